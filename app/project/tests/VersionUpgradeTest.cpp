// Files of earlier versions, built by fixtures/make_fixtures.py: one English
// design of a 3 ft shaft with two soil layers under ACI 318-1995, metric output.

#include "FieldDump.h"
#include "FilledProject.h"
#include "model/ScriptedMessageService.h"
#include "project/ProjectFile.h"
#include "project/ProjectReset.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

struct Opened {
    int16_t result;
    ProjectState project;
    ScriptedMessageService messages;
};

std::unique_ptr<Opened> Open(const std::string& name)
{
    auto opened = std::make_unique<Opened>();
    opened->project = test::StartedProject();
    InitProjectData(opened->project, opened->messages);
    opened->result = ReadProjectFile(opened->project, test::Fixture(name + ".fdr"), opened->messages);
    return opened;
}

const ShaftRecord& Design(const ProjectState& project) { return project.udtShafts.udtShaft[1]; }

TEST(VersionUpgrade, EveryOlderFileReadsTheScriptsValuesByName)
{
    for (const auto& [name, version] : {std::pair{"version_1_9", 1.9f}, {"version_2_0", 2.0f}, {"version_2_1", 2.1f},
                                        {"version_2_25", 2.25f}, {"version_2_5", 2.5f}, {"version_2_6", 2.6f}}) {
        ProjectState read = test::StartedProject();
        ASSERT_EQ(DecodeProjectFile(test::ReadFileBytes(test::Fixture(std::string(name) + ".fdr")), read),
                  DecodeResult::Read)
            << name;
        EXPECT_EQ(test::DumpStoredFields(read, version), test::ReadLines(test::Fixture(std::string(name) + ".fields")))
            << name;
    }
}

TEST(VersionUpgrade, Version19GetsTheGrossInertiaOfTheShaftInEveryLayer)
{
    const auto opened = Open("version_1_9");
    ASSERT_EQ(opened->result, 0);
    const FlexInputRecord& flex = opened->project.udtFlexInput;
    ASSERT_EQ(flex.rLayerMomOfInertia.UBound(), 2);
    EXPECT_EQ(flex.rLayerMomOfInertia[0], 0.0f);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_NEAR(flex.rLayerMomOfInertia[i], 3.976, 5e-4);  // pi 3^4 / 64 ft^4
        EXPECT_EQ(flex.rLayerSubgradeModulus[i], 0.0f);
    }
}

TEST(VersionUpgrade, Version19BuildsTheAnchorLayoutFromTheBoltPattern)
{
    const auto opened = Open("version_1_9");
    ASSERT_EQ(opened->result, 0);
    const AnchorLayoutRecord& layout = opened->project.udtAnchorLayout;
    ASSERT_EQ(layout.iNumAnchors, 2);
    ASSERT_EQ(layout.udtAnchorGeom.UBound(), 2);
    EXPECT_EQ(layout.udtAnchorGeom[1].rAnchorDia, 1.25f);
    EXPECT_EQ(layout.udtAnchorGeom[2].rAnchorDia, 1.5f);
    EXPECT_EQ(layout.udtAnchorGeom[2].rProjectionHeight, 4.0f);
    EXPECT_EQ(layout.udtAnchorGeom[2].rGroutThickness, 1.5f);
    EXPECT_EQ(layout.udtAnchorXZ.UBound(), 2);
}

TEST(VersionUpgrade, FilesBefore22GetTheAxialDefaultsAndNoResults)
{
    for (const char* name : {"version_1_9", "version_2_0", "version_2_1"}) {
        const auto opened = Open(name);
        ASSERT_EQ(opened->result, 0) << name;
        const ProjectState& p = opened->project;
        const AxialParamRecord& axial = p.udtAxial.udtAxialParams;
        EXPECT_EQ(axial.rPercEndBearing, 100.0f);
        EXPECT_EQ(axial.rPercSkinResistance, 0.0f);
        EXPECT_EQ(axial.rSFEndBearing, 2.0f);
        EXPECT_EQ(axial.rSFSkinFriction, 2.0f);
        EXPECT_EQ(axial.rSFPullOut, 2.0f);
        EXPECT_EQ(axial.iAxialCapMethod, 0);
        EXPECT_EQ(axial.rUltEndBearing, 6000.0f);  // twice the allowable 3000 psf
        EXPECT_EQ(p.udtAxial.udtUserSkinFactors.UBound(), 2);
        EXPECT_EQ(p.udtAnchorRowFlags.iNumEngRows, 2);
        EXPECT_EQ(p.udtAnchorRowFlags.iMetAnchorRow.UBound(), 3);
        // Column 7 in the output unit: 3 ft shown in metres.
        ASSERT_EQ(p.udtShaftTableCols.rRowShaftDia.UBound(), 2);
        EXPECT_NEAR(p.udtShaftTableCols.rRowShaftDia[2], 0.9144, 1e-6);
        EXPECT_EQ(p.udtBlowCounts.udtBlowCounts.UBound(), 2);
        EXPECT_EQ(p.flags.bDesignRunDone, 0);
    }
}

TEST(VersionUpgrade, Version20KeepsItsLateralInputAndGetsNoAnchorLayout)
{
    const auto opened = Open("version_2_0");
    ASSERT_EQ(opened->result, 0);
    EXPECT_FALSE(opened->project.udtFlexInput.rLayerMomOfInertia.IsAllocated());
    EXPECT_EQ(opened->project.udtAnchorLayout.iNumAnchors, 0);
}

TEST(VersionUpgrade, Version225ReadsLikeVersion22WithItsResults)
{
    const auto opened = Open("version_2_25");
    ASSERT_EQ(opened->result, 0);
    const ProjectState& p = opened->project;
    ASSERT_EQ(p.udtAllFlexResultsX.UBound(), 1);
    EXPECT_EQ(p.udtAllFlexResultsX[1].iNumNodes, 11);
    // The design keeps its own combination counts, not the stored run's 7 and 9.
    EXPECT_EQ(Design(opened->project).iNumAllLoadComb, 0);
    EXPECT_EQ(Design(opened->project).iNumUltLoadComb, 0);
    EXPECT_NEAR(p.udtShaftsSI.udtShaft[1].rShaftDia, 0.9144, 1e-6);
    EXPECT_EQ(p.udtShaftsSI.iNumShafts, 1);
    EXPECT_EQ(p.udtBlowCounts.udtBlowCounts.UBound(), 2);  // below 2.6
    EXPECT_EQ(opened->project.flags.bDesignRunDone, 0);
}

TEST(VersionUpgrade, Aci1995BecomesAci1999BeforeVersion26Only)
{
    EXPECT_EQ(Design(Open("version_2_5")->project).udtDesignParams.sCodeVersion, "ACI 318 - 1999");
    EXPECT_EQ(Design(Open("version_1_9")->project).udtDesignParams.sCodeVersion, "ACI 318 - 1999");
    EXPECT_EQ(Design(Open("version_2_6")->project).udtDesignParams.sCodeVersion, "ACI 318 - 1995");
}

TEST(VersionUpgrade, AciEditionTable)
{
    struct Case {
        const char* type;
        const char* edition;
        float version;
        const char* expected;
    };
    const Case cases[] = {
        {"American", "ACI 318 - 1999", 2.5f, "ACI 318 - 1999"}, {"American", "ACI 318 - 2002", 2.5f, "ACI 318 - 2002"},
        {"American", "", 2.5f, "ACI 318 - 2005"},               {"American", "ACI 318 - 1995", 0.0f, "ACI 318 - 1995"},
        {"IBC", "ACI 318 - 1995", 2.5f, "ACI 318 - 1995"},      {"American", "ACI 318 - 1995", 2.6f, "ACI 318 - 1995"},
    };
    for (const Case& c : cases) {
        ProjectState project = test::StartedProject();
        project.udtShafts.udtShaft[1].udtDesignParams.sCodeType = c.type;
        project.udtShafts.udtShaft[1].udtDesignParams.sCodeVersion = c.edition;
        project.udtFileHeader.rFileVersion = c.version;
        EXPECT_EQ(UpgradeAciCodeVersion(project), c.expected) << c.type << " " << c.edition << " " << c.version;
    }
}

TEST(VersionUpgrade, Version26ReadsTheFhwaItems)
{
    const auto opened = Open("version_2_6");
    ASSERT_EQ(opened->result, 0);
    EXPECT_FALSE(opened->project.udtBlowCounts.udtBlowCounts.IsAllocated());  // as the file holds it
    // Its design holds no bar limit and no concrete strength: parameters never
    // set, which its run takes from the user's defaults.
    EXPECT_EQ(opened->project.bParametersSet, 0);
    EXPECT_EQ(opened->project.iFileOutUnits, 1);
    EXPECT_EQ(opened->project.flags.sLastSavedPath, test::Fixture("version_2_6.fdr").string());
}

TEST(VersionUpgrade, HigherVersionIsRefusedAndChangesNothing)
{
    ProjectState project = test::FilledProject();
    const std::string before = test::Snapshot(project);
    ScriptedMessageService messages;
    EXPECT_EQ(ReadProjectFile(project, test::Fixture("version_3_5.fdr"), messages), kFileRefused);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, kNewerVersionMessage);
    EXPECT_EQ(test::Snapshot(project), before);
}

}  // namespace
}  // namespace fundara
