#include "loads/templates/LoadTemplateFile.h"

#include "loads/CombinationTextCheck.h"

#include "DiskFullSteps.h"
#include "SettingsTestFolder.h"
#include "TemplateTestFiles.h"
#include "model/ScriptedMessageService.h"
#include "model/UnitConversion.h"
#include "tables/CostTemplate.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

class LoadTemplateFileTest : public testing::SettingsTestFolder {
protected:
    std::filesystem::path File(const std::string& name) { return root_ / name; }
    ScriptedMessageService messages_;
};

TEST_F(LoadTemplateFileTest, WorkedExampleIsWrittenByteForByte)
{
    const auto path = File("example.kvxml");
    ASSERT_TRUE(SaveLoadTemplate(path, testing::WorkedExampleDesign(), messages_));
    EXPECT_EQ(ReadBytes(path), testing::kWorkedExampleFile);
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(LoadTemplateFileTest, ASaveRefusedByTheDiskLeavesTheOldTemplateWhole)
{
    const auto path = File("example.kvxml");
    ASSERT_TRUE(SaveLoadTemplate(path, testing::WorkedExampleDesign(), messages_));
    test::DiskFullSteps diskFull;
    const ScopedFileSystemSteps failing(diskFull);
    EXPECT_FALSE(SaveLoadTemplate(path, testing::DesignWith({"Dead"}, {}, {}), messages_));
    EXPECT_EQ(ReadBytes(path), testing::kWorkedExampleFile);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    const std::string& reported = messages_.Messages()[0].text;
    EXPECT_EQ(reported.rfind("There was an error in function SaveTemplate.  The error was ", 0), 0u) << reported;
    EXPECT_NE(reported.find(path.string()), std::string::npos) << reported;
    EXPECT_NE(reported.find("No space left on device"), std::string::npos) << reported;
}

TEST_F(LoadTemplateFileTest, ListsWithoutItemsAreEmptyElements)
{
    const auto path = File("cases-only.kvxml");
    ASSERT_TRUE(SaveLoadTemplate(path, testing::DesignWith({"Dead"}, {}, {}), messages_));
    const std::string bytes = ReadBytes(path);
    EXPECT_NE(bytes.find("</LoadCases>\r\n\r\n\t<AllowableLoadCombinations/>\r\n\r\n\t<UltimateLoadCombinations/>"
                         "\r\n</LoadInformation>"),
              std::string::npos)
        << bytes;
}

TEST_F(LoadTemplateFileTest, CombinationTextsNameTheLoadCasesAsTheyAreNow)
{
    ShaftRecord design = testing::WorkedExampleDesign();
    design.udtUltLoadCombs[1].sComb = "1.2Dead  +  1.6Live";  // written before the cases were renamed
    design.udtLoads[1].sCase = "DL";
    design.udtLoads[2].sCase = "LL";
    const auto path = File("renamed.kvxml");
    ASSERT_TRUE(SaveLoadTemplate(path, design, messages_));
    const LoadTemplateRead read = LoadTemplate(path, messages_);
    EXPECT_EQ(read.lists.loadCases, (std::vector<std::string>{"DL", "LL"}));
    EXPECT_EQ(read.lists.allowableCombinations, std::vector<std::string>{"DL  +  LL"});
    EXPECT_EQ(read.lists.ultimateCombinations, std::vector<std::string>{"1.2DL  +  1.6LL"});
}

// Whatever the design, the template the program writes loads back unchanged
// (no question asked) with the design's factors: names that start like an
// exponent ("E1", "D2 Roof") after a factor, blanks and brackets in names,
// factors of 1, below 1, negative and large.
TEST_F(LoadTemplateFileTest, ATemplateSavedFromAnyDesignLoadsBack)
{
    const ShaftRecord designs[] = {
        testing::WorkedExampleDesign(),
        testing::DesignWith({"Dead", "Live", "Wind", "Earthquake"}, {{1, 1, 0, 0}, {1, 0.75f, 0.75f, 0}},
                            {{1.2f, 1.6f, 0, 0}, {0.9f, 0, 1.6f, 0}, {1.2f, 1, 0, 1}}),
        testing::DesignWith({"D", "E1", "D2 Roof", "Wind X (gust)", "e"}, {{1, 0.7f, 0, 0, 1}},
                            {{1.25f, 1.5f, -0.9f, 10000000, 0.5f}, {0, 1, 1, 0, 0}}),
    };
    const auto path = File("any.kvxml");
    for (const ShaftRecord& design : designs) {
        SCOPED_TRACE(design.udtLoads[1].sCase + "...");
        ASSERT_TRUE(SaveLoadTemplate(path, design, messages_));
        LoadTemplateRead read = LoadTemplate(path, messages_);
        ASSERT_TRUE(read.complete);
        TemplateLoadLists lists{read.lists.loadCases, read.lists.allowableCombinations, read.lists.ultimateCombinations};
        const CombinationCheckResult checked = ErrorCheckXMLFile(lists, messages_);
        EXPECT_EQ(checked.outcome, CombinationCheckOutcome::Unchanged);
        EXPECT_TRUE(messages_.Prompts().empty());
        ASSERT_EQ(checked.records.iNumUltLoadComb, design.iNumUltLoadComb);
        for (int32_t i = 1; i <= design.iNumUltLoadComb; ++i)
            EXPECT_EQ(checked.records.udtUltLoadCombs[i].rAllFactors, design.udtUltLoadCombs[i].rAllFactors) << i;
        ASSERT_EQ(checked.records.iNumAllLoadComb, design.iNumAllLoadComb);
        for (int32_t i = 1; i <= design.iNumAllLoadComb; ++i)
            EXPECT_EQ(checked.records.udtAllLoadCombs[i].rAllFactors, design.udtAllLoadCombs[i].rAllFactors) << i;
    }
    EXPECT_TRUE(messages_.Messages().empty());
}

// A design read from an older file may hold a name no combination text can
// carry: its template, which could never load, is not written.
TEST_F(LoadTemplateFileTest, ANameNoCombinationCanHoldIsReportedNotWritten)
{
    const auto path = File("unloadable.kvxml");
    EXPECT_FALSE(SaveLoadTemplate(path, testing::DesignWith({"Dead", "W+X"}, {}, {{1.2f, 0.8f}}), messages_));
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_NE(messages_.Messages()[0].text.find("\"W+X\" cannot be used"), std::string::npos)
        << messages_.Messages()[0].text;
}

TEST_F(LoadTemplateFileTest, FactorsThatDoNotCoverTheLoadCasesAreReportedNotWritten)
{
    ShaftRecord design = testing::WorkedExampleDesign();
    design.udtUltLoadCombs[1].rAllFactors.Redim(1);
    const auto path = File("broken.kvxml");
    EXPECT_FALSE(SaveLoadTemplate(path, design, messages_));
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text.rfind("There was an error in function SaveLoadTemplate.  The error was ", 0),
              0u);
}

// A file of another kind is never replaced by a load template.
TEST_F(LoadTemplateFileTest, FilesOfAnotherKindAreNotOverwritten)
{
    const auto costTemplate = File("costs.kvxml");
    CostOptionsRecord costs;
    costs.iNumCostRows = 1;
    costs.udtCostRows.Redim(1);
    costs.udtCostRows[1].sDesignation = "T1";
    ASSERT_TRUE(ShaftCostTemplateSave(costTemplate, costs, UnitSystem::English, messages_));
    WriteBytes(File("notes.kvxml"), "Loads for pier 4: ask the client\r\n");
    WriteBytes(File("interface.kvxml"), "<Foundations><Pier>P1</Pier></Foundations>");
    WriteBytes(File("empty.kvxml"), "");

    for (const char* name : {"costs.kvxml", "notes.kvxml", "interface.kvxml", "empty.kvxml"}) {
        SCOPED_TRACE(name);
        const std::string before = ReadBytes(File(name));
        messages_.Clear();
        EXPECT_FALSE(SaveLoadTemplate(File(name), testing::WorkedExampleDesign(), messages_));
        EXPECT_EQ(ReadBytes(File(name)), before);
        ASSERT_EQ(messages_.Messages().size(), 1u);
        EXPECT_NE(messages_.Messages()[0].text.find("is not a load template and was not replaced"),
                  std::string::npos);
    }
}

TEST_F(LoadTemplateFileTest, AStandAloneTemplateIsReplacedWhole)
{
    const auto path = File("old.kvxml");
    WriteBytes(path, "<LoadInformation><LoadCases><LoadCase><LoadCaseName>Wind</LoadCaseName></LoadCase>"
                     "</LoadCases></LoadInformation>");
    ASSERT_TRUE(SaveLoadTemplate(path, testing::WorkedExampleDesign(), messages_));
    EXPECT_EQ(ReadBytes(path), testing::kWorkedExampleFile);
    EXPECT_TRUE(messages_.Messages().empty());
}

constexpr const char* kCombinedFile =
    "<?xml version=\"1.0\"?>\r\n<KVTarvoTemplate>\r\n"
    "<LoadInformation><LoadCases><LoadCase><LoadCaseName>Wind</LoadCaseName></LoadCase></LoadCases>"
    "</LoadInformation>\r\n"
    "<ShaftCostInformation><ShaftCostStructure><Total_Number_ShaftCosts>0</Total_Number_ShaftCosts>"
    "</ShaftCostStructure></ShaftCostInformation>\r\n<!-- kept -->\r\n"
    "</KVTarvoTemplate>";

TEST_F(LoadTemplateFileTest, ACombinedTemplateKeepsItsOtherChildren)
{
    const auto path = File("combined.kvxml");
    WriteBytes(path, kCombinedFile);
    messages_.QueueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(SaveLoadTemplate(path, testing::WorkedExampleDesign(), messages_));

    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].buttons, MessageButtons::YesNo);
    const std::string bytes = ReadBytes(path);
    // The declaration is kept (the line break after it is not: XML holds no
    // text outside the root).
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\"?><KVTarvoTemplate>\r\n\r\n<ShaftCostInformation>"
                          "<ShaftCostStructure><Total_Number_ShaftCosts>0</Total_Number_ShaftCosts>"
                          "</ShaftCostStructure></ShaftCostInformation>\r\n<!-- kept -->\r\n",
                          0),
              0u)
        << bytes;
    // The new template is the last child, laid out as a stand-alone one.
    EXPECT_NE(bytes.find(testing::kWorkedExampleFile + "</KVTarvoTemplate>"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("Wind"), std::string::npos);
    EXPECT_EQ(LoadTemplate(path, messages_).lists.loadCases, (std::vector<std::string>{"Dead", "Live"}));
}

TEST_F(LoadTemplateFileTest, NoToTheCombinedQuestionLeavesTheFileAlone)
{
    const auto path = File("combined.kvxml");
    WriteBytes(path, kCombinedFile);
    messages_.QueueAnswer(MessageAnswer::No);
    EXPECT_FALSE(SaveLoadTemplate(path, testing::WorkedExampleDesign(), messages_));
    EXPECT_EQ(ReadBytes(path), kCombinedFile);
}

TEST_F(LoadTemplateFileTest, ACombinedTemplateWithoutLoadsGetsOneWithoutAQuestion)
{
    const auto path = File("costs-only.kvxml");
    WriteBytes(path, "<KVTarvoTemplate><ShaftCostInformation/></KVTarvoTemplate>");
    ASSERT_TRUE(SaveLoadTemplate(path, testing::WorkedExampleDesign(), messages_));
    EXPECT_TRUE(messages_.Messages().empty());
    EXPECT_EQ(ReadBytes(path), "<KVTarvoTemplate><ShaftCostInformation/>" + testing::kWorkedExampleFile +
                                   "</KVTarvoTemplate>");
}

TEST_F(LoadTemplateFileTest, ReadsTheTemplateInsideAnyRootAndJoinsSplitTexts)
{
    const auto path = File("inside-costs.kvxml");
    WriteBytes(path, "<ShaftCostInformation><LoadInformation>"
                     "<LoadCases><LoadCase><LoadCaseName>De</LoadCaseName><Note>ad</Note></LoadCase>"
                     "<Remark>skipped</Remark></LoadCases>"
                     "<AllowableLoadCombinations/>"
                     "<UltimateLoadCombinations><UltimateLoadCombination><UltimateLoadCombinationName>"
                     "1.4Dead</UltimateLoadCombinationName></UltimateLoadCombination></UltimateLoadCombinations>"
                     "</LoadInformation></ShaftCostInformation>");
    const LoadTemplateRead read = LoadTemplate(path, messages_);
    EXPECT_TRUE(read.complete);
    EXPECT_EQ(read.lists, (LoadTemplateLists{{"Dead"}, {}, {"1.4Dead"}}));
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(LoadTemplateFileTest, AMissingListEndsTheReadingSilently)
{
    const auto path = File("no-allowable.kvxml");
    WriteBytes(path, "<LoadInformation><LoadCases><LoadCase><LoadCaseName>Dead</LoadCaseName></LoadCase>"
                     "</LoadCases><UltimateLoadCombinations><UltimateLoadCombination>"
                     "<UltimateLoadCombinationName>1.4Dead</UltimateLoadCombinationName>"
                     "</UltimateLoadCombination></UltimateLoadCombinations></LoadInformation>");
    const LoadTemplateRead read = LoadTemplate(path, messages_);
    EXPECT_FALSE(read.complete);
    EXPECT_EQ(read.lists, (LoadTemplateLists{{"Dead"}, {}, {}}));
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(LoadTemplateFileTest, FilesThatHoldNoTemplateAreReported)
{
    const struct {
        const char* content;
        const char* message;
    } cases[] = {
        {"<LoadInformation>\r\n<LoadCases>\r\n</LoadInformation>",
         "The file you are trying to load has the following error: "},
        {"<LoadInformation>\r\n\t\r\n</LoadInformation>", "The XML document loaded is empty. Please try again."},
        {"<Foundations><Pier>P1</Pier></Foundations>", "This is not a Veltrane Load Template file!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        const auto path = File("bad.kvxml");
        WriteBytes(path, c.content);
        messages_.Clear();
        const LoadTemplateRead read = LoadTemplate(path, messages_);
        EXPECT_FALSE(read.complete);
        EXPECT_EQ(read.lists, LoadTemplateLists{});
        ASSERT_EQ(messages_.Messages().size(), 1u);
        EXPECT_EQ(messages_.Messages()[0].text.rfind(c.message, 0), 0u) << messages_.Messages()[0].text;
        EXPECT_EQ(ReadBytes(path), c.content);
    }
}

TEST_F(LoadTemplateFileTest, AParseErrorNamesItsLine)
{
    const auto path = File("bad.kvxml");
    WriteBytes(path, "<LoadInformation>\r\n\t<LoadCases>\r\n</LoadInformation>");
    LoadTemplate(path, messages_);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_NE(messages_.Messages()[0].text.find("\rThis occurred at line number 3"), std::string::npos)
        << messages_.Messages()[0].text;
}

}  // namespace
}  // namespace fundara
