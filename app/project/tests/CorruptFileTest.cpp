// Files that end too soon or whose counts, bounds, lengths or numbers were
// damaged or made up: each is refused with -99 and the not-a-project-file
// message (-1 when even the signature is gone), and the open project stays as
// it was.

#include "FilledProject.h"
#include "model/DesignLimits.h"
#include "model/ScriptedMessageService.h"
#include "project/FileVersion.h"
#include "project/ProjectFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <random>

#include <gtest/gtest.h>

namespace fundara {
namespace {

constexpr float kInertiaMarker = 1234.5f;
constexpr float kReservedMarker = 4321.5f;

// A small valid project whose bytes the cases below find by their markers.
ProjectState MarkedProject()
{
    ProjectState project = test::StartedProject();
    ShaftRecord& design = project.udtShafts.udtShaft[1];
    design.sShaftName = "MARKED-NAME";
    design.iNumLoadCase = 2;
    design.udtLoads.Redim(0, 2);
    FlexInputRecord& flex = project.udtFlexInput;
    flex.rDefaultMomOfInertia = kInertiaMarker;  // followed by rReservedArray1
    flex.rReservedArray1.Redim(0, 1);
    flex.rReservedArray7.Redim(0, 0);
    flex.rReservedArray7[0] = kReservedMarker;  // followed by vReserved
    ReportGraphSelection& graphs = project.udtReportLayout.udtGraphs.udtSpareGroup.udtAllX;
    graphs.iSpareFlag = 0x5A5A;  // with bAllCombs, marks the graph list two fields on
    graphs.bAllCombs = 0x3C3C;
    graphs.iGraphCombs.Redim(0, -1, 0, 0);  // no graphs of one position
    project.udtFileHeader = {std::string(kProjectSignature), kProgramFileVersion, "marked.fdr"};
    return project;
}

std::size_t Find(const std::vector<uint8_t>& bytes, const void* pattern, std::size_t size)
{
    const auto* p = static_cast<const uint8_t*>(pattern);
    const auto at = std::search(bytes.begin(), bytes.end(), p, p + size);
    EXPECT_NE(at, bytes.end());
    return static_cast<std::size_t>(at - bytes.begin());
}

std::size_t AfterFloat(const std::vector<uint8_t>& bytes, float marker)
{
    return Find(bytes, &marker, sizeof marker) + sizeof marker;
}

template <class T>
void Poke(std::vector<uint8_t>& bytes, std::size_t at, T value)
{
    ASSERT_LE(at + sizeof value, bytes.size());
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

struct Outcome {
    int16_t result;
    bool untouched;
    std::vector<ScriptedMessageService::Shown> messages;
};

// Reads `bytes` into a filled project and reports whether it survived.
Outcome ReadInto(ProjectState& project, const std::vector<uint8_t>& bytes)
{
    const std::string before = test::Snapshot(project);
    ScriptedMessageService messages;
    const int16_t result = ReadProjectBytes(project, bytes, "damaged.fdr", messages);
    return {result, test::Snapshot(project) == before, messages.Messages()};
}

TEST(CorruptFile, TheMarkedProjectItselfReads)
{
    ProjectState project = test::StartedProject();
    EXPECT_EQ(ReadInto(project, EncodeProjectFile(MarkedProject()).bytes).result, 0);
}

TEST(CorruptFile, DamagedBytesAreRefusedWithoutChangingTheProject)
{
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    const Case cases[] = {
        {"text length beyond the file",
         [](auto& b) { Poke(b, Find(b, "MARKED-NAME", 11) - 2, uint16_t{0xFFFF}); }},
        {"three dimensions", [](auto& b) { Poke(b, AfterFloat(b, kInertiaMarker), int16_t{3}); }},
        {"two dimensions for a list", [](auto& b) { Poke(b, AfterFloat(b, kInertiaMarker), int16_t{2}); }},
        {"negative dimension count", [](auto& b) { Poke(b, AfterFloat(b, kInertiaMarker), int16_t{-1}); }},
        {"negative element count", [](auto& b) { Poke(b, AfterFloat(b, kInertiaMarker) + 2, int32_t{-1}); }},
        {"absurd element count", [](auto& b) { Poke(b, AfterFloat(b, kInertiaMarker) + 2, int32_t{0x7FFFFFFF}); }},
        {"bounds beyond 32 bits", [](auto& b) { Poke(b, AfterFloat(b, kInertiaMarker) + 6, int32_t{0x7FFFFFFF}); }},
        {"upper bound at the top of 32 bits",
         [](auto& b) { Poke(b, AfterFloat(b, kInertiaMarker) + 6, int32_t{INT32_MAX - 1}); }},
        {"lower bound at the bottom of 32 bits",
         [](auto& b) {
             Poke(b, AfterFloat(b, kInertiaMarker) + 2, int32_t{0});
             Poke(b, AfterFloat(b, kInertiaMarker) + 6, int32_t{INT32_MIN});
         }},
        {"not a number", [](auto& b) { Poke(b, AfterFloat(b, kInertiaMarker) - 4, uint32_t{0x7FC00000}); }},
        {"infinity", [](auto& b) { Poke(b, AfterFloat(b, kInertiaMarker) - 4, uint32_t{0x7F800000}); }},
        {"unknown variant type", [](auto& b) { Poke(b, AfterFloat(b, kReservedMarker), int16_t{99}); }},
        {"variant text beyond the file",
         [](auto& b) {
             Poke(b, AfterFloat(b, kReservedMarker), int16_t{8});
             Poke(b, AfterFloat(b, kReservedMarker) + 2, uint16_t{0xFFFF});
         }},
        {"negative file version", [](auto& b) { Poke(b, 21, -1.0f); }},
        {"version not a number", [](auto& b) { Poke(b, 21, uint32_t{0xFFC00000}); }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = EncodeProjectFile(MarkedProject()).bytes;
        c.damage(bytes);
        ProjectState project = test::FilledProject();
        const Outcome outcome = ReadInto(project, bytes);
        EXPECT_EQ(outcome.result, kFileUnreadable) << c.what;
        EXPECT_TRUE(outcome.untouched) << c.what;
        ASSERT_EQ(outcome.messages.size(), 1u) << c.what;
        EXPECT_EQ(outcome.messages[0].text, kNotProjectFileMessage) << c.what;
    }
}

std::size_t GraphList(const std::vector<uint8_t>& bytes)
{
    const uint16_t marker[] = {0x5A5A, 0x3C3C};
    return Find(bytes, marker, sizeof marker) + 6;
}

// Bounds at the edge of 32 bits, and a list of no rows but 2^31 - 1 columns,
// are lawful and hold almost nothing: they are read and written back at once.
// (An upper bound of 2^31 - 1 itself is refused: the array type computes
// lower + count in 32 bits.)
TEST(CorruptFile, ExtremeBoundsReadAndWriteBackWithoutLooping)
{
    std::vector<uint8_t> bytes = EncodeProjectFile(MarkedProject()).bytes;
    Poke(bytes, AfterFloat(bytes, kInertiaMarker) + 6, int32_t{INT32_MAX - 2});  // elements up to 2^31 - 2
    Poke(bytes, GraphList(bytes) + 10, int32_t{INT32_MAX});                      // no graphs of 2^31 - 1 positions
    ProjectState project = test::StartedProject();
    ASSERT_EQ(ReadInto(project, bytes).result, 0);
    EXPECT_EQ(project.udtFlexInput.rReservedArray1.UBound(), INT32_MAX - 1);
    project.udtFileHeader.sProjectPath = "marked.fdr";
    EXPECT_EQ(EncodeProjectFile(project).bytes, bytes);
}

TEST(CorruptFile, CountsThatDoNotFitTheirListsAreRefused)
{
    struct Case {
        const char* what;
        std::function<void(ProjectState&)> damage;
    };
    const Case cases[] = {
        {"more load cases than the list", [](auto& p) { p.udtShafts.udtShaft[1].iNumLoadCase = 5; }},
        {"negative layer count", [](auto& p) { p.udtShafts.udtShaft[1].udtSoil.iNumLayers = -1; }},
        {"more designs than the list", [](auto& p) { p.udtShafts.iNumShafts = 3; }},
        {"no design at all",
         [](auto& p) {
             p.udtShafts.iNumShafts = 0;
             p.udtShafts.udtShaft.Redim(0, 0);
         }},
        {"design options without their list", [](auto& p) { p.udtFEDesign.iNumOptions = 4; }},
        {"shaft table rows beyond the list", [](auto& p) { p.udtShaftTable.iNumRows = 1; }},
        {"more anchors in an old file than bolts",
         [](auto& p) {
             p.udtFileHeader.rFileVersion = 1.9f;
             p.udtShafts.udtShaft[1].udtAnchorBolts.iTotal = 5;
             p.udtShafts.udtShaft[1].udtAnchorBolts.udtEachAnchorBolt.Redim(0, 2);
         }},
        {"combination factors shorter than the load cases",
         [](auto& p) {
             ShaftRecord& design = p.udtShafts.udtShaft[1];
             design.iNumAllLoadComb = 1;
             design.udtAllLoadCombs.Redim(0, 1);
             design.udtAllLoadCombs[1].rAllFactors.Redim(0, 1);
         }},
        {"layer moduli shorter than the layers",
         [](auto& p) {
             p.udtShafts.udtShaft[1].udtSoil.iNumLayers = 2;
             p.udtShafts.udtShaft[1].udtSoil.udtSoilProfile.Redim(0, 2);
             p.udtFlexInput.rLayerSubgradeModulus.Redim(0, 1);
             p.udtFlexInput.rLayerMomOfInertia.Redim(0, 2);
         }},
        {"more anchors than their positions",
         [](auto& p) {
             p.udtAnchorLayout.iNumAnchors = 4;
             p.udtAnchorLayout.udtAnchorGeom.Redim(0, 4);
             p.udtAnchorLayout.udtAnchorInfo.Redim(0, 4);
             p.udtAnchorLayout.udtAnchorXZ.Redim(0, 3);
         }},
        {"skin factors shorter than the axial layers",
         [](auto& p) {
             p.udtAxial.iNumLayers = 2;
             p.udtAxial.udtComputedSkinFactors.Redim(0, 2);
             p.udtAxial.udtUserSkinFactors.Redim(0, 1);
         }},
        {"stored lateral results with more nodes than their list",
         [](auto& p) {
             p.udtFlexResultSet.udtAllFlexX.Redim(0, 1);
             p.udtFlexResultSet.udtAllFlexX[1].iNumNodes = 3;
             p.udtFlexResultSet.udtAllFlexX[1].udtNode.Redim(0, 2);
         }},
        {"stored lateral results beyond the lateral model",
         [](auto& p) {
             p.udtFlexResultSet.udtUltFlexZ.Redim(0, 1);
             p.udtFlexResultSet.udtUltFlexZ[1].iNumElements = kMaxLateralElements + 1;
             p.udtFlexResultSet.udtUltFlexZ[1].udtElement.Redim(0, kMaxLateralElements + 1);
         }},
        {"more soil layers than a design holds",
         [](auto& p) {
             ShaftRecord& design = p.udtShafts.udtShaft[1];
             design.udtSoil.iNumLayers = kMaxSoilLayers + 1;
             design.udtSoil.udtSoilProfile.Redim(0, kMaxSoilLayers + 1);
         }},
        {"more lateral results than a design has combinations",
         [](auto& p) { p.udtFlexResultSet.udtAllFlexZ.Redim(0, kMaxListCount + 1); }},
        {"shaft too large for its inertia in an old file",
         [](auto& p) {
             p.udtFileHeader.rFileVersion = 1.9f;
             p.udtShafts.udtShaft[1].rShaftDia = 1e12f;
             p.udtShafts.udtShaft[1].udtSoil.iNumLayers = 1;
             p.udtShafts.udtShaft[1].udtSoil.udtSoilProfile.Redim(0, 1);
         }},
    };
    for (const Case& c : cases) {
        ProjectState damaged = MarkedProject();
        c.damage(damaged);
        ProjectState project = test::FilledProject();
        const Outcome outcome = ReadInto(project, EncodeProjectFile(damaged).bytes);
        EXPECT_EQ(outcome.result, kFileUnreadable) << c.what;
        EXPECT_TRUE(outcome.untouched) << c.what;
    }
}

TEST(CorruptFile, EveryTruncationIsRefused)
{
    const std::vector<uint8_t> whole = test::ReadFileBytes(test::Fixture("every_field_3_0.fdr"));
    ASSERT_FALSE(whole.empty());
    ProjectState project = test::StartedProject();
    const std::string before = test::Snapshot(project);
    ScriptedMessageService messages;
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const std::span<const uint8_t> part(whole.data(), length);
        const int16_t expected = length < 21 ? kFileRefused : kFileUnreadable;
        ASSERT_EQ(ReadProjectBytes(project, part, "cut.fdr", messages), expected) << length;
    }
    EXPECT_EQ(test::Snapshot(project), before);
}

TEST(CorruptFile, MissingFileIsAnUnknownErrorAndAnotherSignatureIsRefused)
{
    ScriptedMessageService messages;
    ProjectState project = test::FilledProject();
    const std::string before = test::Snapshot(project);
    const std::filesystem::path folder = test::FreshFolder("signature");
    EXPECT_EQ(ReadProjectFile(project, folder / "missing.fdr", messages), kFileUnreadable);
    EXPECT_EQ(messages.Messages().back().text, kUnreadableFileMessage);

    std::vector<uint8_t> bytes = EncodeProjectFile(MarkedProject()).bytes;
    bytes[0] = 'k';  // the signature compares with letter case
    test::WriteFileBytes(folder / "lower.fdr", bytes);
    EXPECT_EQ(ReadProjectFile(project, folder / "lower.fdr", messages), kFileRefused);
    EXPECT_EQ(messages.Messages().back().text, kNotProjectFileMessage);
    EXPECT_EQ(test::Snapshot(project), before);
}

// Random damage to a file with every field set, the same every run: the reader
// reads it or refuses it, never more.
TEST(CorruptFile, DeterministicMutationsEndInAReadOrARefusal)
{
    const std::vector<uint8_t> whole = test::ReadFileBytes(test::Fixture("every_field_3_0.fdr"));
    ASSERT_FALSE(whole.empty());
    std::mt19937 random(20261217);
    const int32_t interesting[] = {0, -1, 1, 2, 0x7FFF, -0x8000, 0x7FFFFFFF, INT32_MIN, 0xFFFF, 0x7FC00000};
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> bytes = whole;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits && bytes.size() > 30; ++e) {
            const std::size_t at = 21 + random() % (bytes.size() - 25);
            switch (random() % 4) {
            case 0: bytes[at] = static_cast<uint8_t>(random()); break;
            case 1: Poke(bytes, at, static_cast<int16_t>(interesting[random() % std::size(interesting)])); break;
            case 2: Poke(bytes, at, interesting[random() % std::size(interesting)]); break;
            default: bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at)); break;
            }
        }
        ProjectState project = test::StartedProject();
        const Outcome outcome = ReadInto(project, bytes);
        ASSERT_TRUE(outcome.result == 0 || outcome.result == kFileUnreadable || outcome.result == kFileRefused)
            << round;
        if (outcome.result != 0) {
            ++refused;
            ASSERT_TRUE(outcome.untouched) << round;
        }
    }
    EXPECT_GT(refused, 1000);
}

}  // namespace
}  // namespace fundara
