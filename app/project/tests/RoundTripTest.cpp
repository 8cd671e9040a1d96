#include "FieldDump.h"
#include "FilledProject.h"
#include "model/ScriptedMessageService.h"
#include "model/UnitConversion.h"
#include "project/ProjectFile.h"
#include "project/ProjectReset.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

// Three designs in the three unit systems, every record filled: saved, read
// into a started project and saved again, the files are the same byte for
// byte and every stored field came back.
TEST(RoundTrip, FilledProjectComesBackFieldByFieldAndByteForByte)
{
    const std::filesystem::path folder = test::FreshFolder("round-trip");
    const std::filesystem::path path = folder / "full.fdr";
    ScriptedMessageService messages;
    ProjectState original = test::FilledProject();
    ASSERT_EQ(SaveProjectFile(original, path, messages), 0);
    EXPECT_TRUE(messages.Messages().empty());
    const std::vector<uint8_t> first = test::ReadFileBytes(path);

    ProjectState read = test::StartedProject();
    ASSERT_EQ(ReadProjectFile(read, path, messages), 0);
    EXPECT_EQ(test::DumpStoredFields(read, kProgramFileVersion),
              test::DumpStoredFields(original, kProgramFileVersion));
    EXPECT_EQ(read.udtShafts, original.udtShafts);
    EXPECT_EQ(read.udtShafts.udtShaft[2].udtDesignParams.iInpUnits, UnitSystem::Metric);
    EXPECT_EQ(read.udtShafts.udtShaft[3].udtDesignParams.iInpUnits, UnitSystem::SI);
    EXPECT_EQ(read.udtShafts.udtShaft[1].sShaftName, original.udtShafts.udtShaft[1].sShaftName);
    EXPECT_NE(read.udtShafts.udtShaft[1].sShaftName.find("é€ß"), std::string::npos);

    ASSERT_EQ(SaveProjectFile(read, path, messages), 0);
    EXPECT_EQ(test::ReadFileBytes(path), first);
}

// A project saved right after File New, before its parameters were applied
// or run, holds no concrete strength: read back, its run takes the user's
// defaults rather than f'c = 0. A design that stored them keeps them.
TEST(RoundTrip, AFileSetsTheParametersOnlyWhereItsDesignStoredThem)
{
    const std::filesystem::path path = test::FreshFolder("parameters-set") / "new.fdr";
    for (const bool stored : {true, false}) {
        ScriptedMessageService messages;
        ProjectState saved = test::FilledProject();
        if (!stored)
            ForgetDesignParameters(saved);
        ASSERT_EQ(SaveProjectFile(saved, path, messages), 0);
        ProjectState read = test::StartedProject();
        ASSERT_EQ(ReadProjectFile(read, path, messages), 0);
        EXPECT_EQ(read.bParametersSet, stored ? -1 : 0) << stored;
    }
}

// The independent script's file with every field set: the reader finds each
// value under its own name, and the writer gives the script's bytes back.
TEST(RoundTrip, ScriptFileWithEveryFieldReadsByNameAndWritesBackTheSameBytes)
{
    const std::vector<uint8_t> bytes = test::ReadFileBytes(test::Fixture("every_field_3_0.fdr"));
    ASSERT_FALSE(bytes.empty());
    ProjectState read = test::StartedProject();
    ASSERT_EQ(DecodeProjectFile(bytes, read), DecodeResult::Read);
    EXPECT_EQ(test::DumpStoredFields(read, kProgramFileVersion),
              test::ReadLines(test::Fixture("every_field_3_0.fields")));
    EXPECT_EQ(EncodeProjectFile(read).bytes, bytes);
}

}  // namespace
}  // namespace fundara
