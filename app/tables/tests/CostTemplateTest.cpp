#include "DiskFullSteps.h"
#include "model/ScriptedMessageService.h"
#include "tables/CostTemplate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

namespace fundara {
namespace {

class CostTemplateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() / ("fundara-cost-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path File(const char* name) const { return folder_ / name; }

    static void Write(const std::filesystem::path& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static CostOptionsRecord TwoRows()
    {
        CostOptionsRecord costs;
        costs.iNumCostRows = 2;
        costs.udtCostRows.Redim(2);
        const auto row = [](const char* designation, const char* description, float diameter, int16_t casing,
                             const char* condition, float unitCost) {
            ShaftCostRow r;
            r.sDesignation = designation;
            r.sDescription = description;
            r.rCostDiameter = diameter;
            r.bCasing = casing;
            r.sSubsurfaceCondn = condition;
            r.sUnit = "LF";
            r.rUnitCost = unitCost;
            return r;
        };
        costs.udtCostRows[1] = row("A1", "Conc Shaft A1", 30.0f, -1, "Common Soil", 120.0f);
        costs.udtCostRows[2] = row("B2", "", 36.5f, 0, "Rock", 150.25f);
        return costs;
    }

    std::filesystem::path folder_;
    ScriptedMessageService messages;
};

// The file as the cost templates lay it out, typed out line by line.
const std::string kTwoRowTemplate =
    "<ShaftCostInformation>\r\n"
    "\t\t\t<ShaftCostStructure>\r\n"
    "\t<Total_Number_ShaftCosts>2</Total_Number_ShaftCosts>\r\n"
    "\t<ShaftCostDetail_1>\r\n"
    "\t\t\t<Designation_1>A1</Designation_1>\r\n"
    "\t\t\t<Description_1>Conc Shaft A1</Description_1>\r\n"
    "\t\t\t<Diameter_1>30</Diameter_1>\r\n"
    "\t\t\t<Casing_1>True</Casing_1>\r\n"
    "\t\t\t<SubsurfaceCondn_1>Common Soil</SubsurfaceCondn_1>\r\n"
    "\t\t\t<Unit_1>LF</Unit_1>\r\n"
    "\t\t\t<UnitCost_1>120</UnitCost_1></ShaftCostDetail_1>\r\n"
    "\t\r\n"
    "\t<ShaftCostDetail_2>\r\n"
    "\t\t\t<Designation_2>B2</Designation_2>\r\n"
    "\t\t\t<Description_2/>\r\n"
    "\t\r\n"
    "\t\t\t<Diameter_2>36.5</Diameter_2>\r\n"
    "\t\t\t<Casing_2>False</Casing_2>\r\n"
    "\t\t\t<SubsurfaceCondn_2>Rock</SubsurfaceCondn_2>\r\n"
    "\t\t\t<Unit_2>LF</Unit_2>\r\n"
    "\t\t\t<UnitCost_2>150.25</UnitCost_2></ShaftCostDetail_2>\r\n"
    "\t</ShaftCostStructure>\r\n"
    "</ShaftCostInformation>";

TEST_F(CostTemplateTest, ATwoRowTableIsWrittenAsLaidOutAndReadsBackEqual)
{
    const auto path = File("two.kvxml");
    ASSERT_TRUE(ShaftCostTemplateSave(path, TwoRows(), messages));
    EXPECT_EQ(Read(path), kTwoRowTemplate);

    CostOptionsRecord loaded;
    loaded.iCostMethod = 1;
    loaded.sCostDesignation = "A1";
    EXPECT_EQ(LoadShaftCostTemplate(path, loaded, messages), kTemplateLoaded);
    EXPECT_EQ(loaded.iNumCostRows, 2);
    EXPECT_EQ(loaded.udtCostRows, TwoRows().udtCostRows);
    EXPECT_EQ(loaded.sCostDesignation, "A1");  // only the rows come from the file
    EXPECT_EQ(messages.Messages().back().text, "Shaft Cost Template loaded successfully!");
}

TEST_F(CostTemplateTest, AFileOfAnotherKindIsNeverOverwritten)
{
    const std::string loadTemplate = "<LoadInformation>\r\n\t<LoadCases/></LoadInformation>";
    for (const std::string& content : {loadTemplate, std::string("not XML at all")}) {
        const auto path = File("other.kvxml");
        Write(path, content);
        EXPECT_FALSE(ShaftCostTemplateSave(path, TwoRows(), messages));
        EXPECT_EQ(Read(path), content);
    }
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_NE(messages.Messages()[0].text.find("is not a shaft cost template and was not replaced"),
              std::string::npos);
}

TEST_F(CostTemplateTest, ACombinedTemplateKeepsItsOtherTemplates)
{
    const auto path = File("combined.kvxml");
    const std::string before = "<?xml version=\"1.0\"?><KVTarvoTemplate><LoadInformation>\r\n\t<LoadCases/>"
                               "</LoadInformation><ShaftCostInformation/></KVTarvoTemplate>";
    Write(path, before);
    messages.QueueAnswer(MessageAnswer::No);
    EXPECT_FALSE(ShaftCostTemplateSave(path, TwoRows(), messages));
    EXPECT_EQ(Read(path), before);

    messages.QueueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(ShaftCostTemplateSave(path, TwoRows(), messages));
    EXPECT_EQ(Read(path), "<?xml version=\"1.0\"?><KVTarvoTemplate><LoadInformation>\r\n\t<LoadCases/>"
                          "</LoadInformation>" + kTwoRowTemplate + "</KVTarvoTemplate>");
    EXPECT_EQ(messages.Messages()[0].text, "This is a KV Tarvo Template file.  Do you want to replace the "
                                           "existing Options Template node?");
    CostOptionsRecord loaded;
    EXPECT_EQ(LoadShaftCostTemplate(path, loaded, messages), kTemplateLoaded);
    EXPECT_EQ(loaded.udtCostRows, TwoRows().udtCostRows);
}

TEST_F(CostTemplateTest, ASaveRefusedByTheDiskLeavesTheCombinedTemplateWhole)
{
    const auto path = File("combined.kvxml");
    const std::string before = "<KVTarvoTemplate><OptionsInformation>\r\n\t<Concrete>4000</Concrete>"
                               "</OptionsInformation><ShaftCostInformation/></KVTarvoTemplate>";
    Write(path, before);
    test::DiskFullSteps diskFull;
    const ScopedFileSystemSteps failing(diskFull);
    messages.QueueAnswer(MessageAnswer::Yes);
    EXPECT_FALSE(ShaftCostTemplateSave(path, TwoRows(), messages));
    EXPECT_EQ(Read(path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
    ASSERT_EQ(messages.Messages().size(), 2u);
    const std::string& reported = messages.Messages()[1].text;
    EXPECT_NE(reported.find(path.string()), std::string::npos) << reported;
    EXPECT_NE(reported.find("No space left on device"), std::string::npos) << reported;
}

TEST_F(CostTemplateTest, TextsReadBackAsWritten)
{
    const std::pair<const char*, const char*> texts[] = {
        {"a carriage return", "Conc\rShaft"},
        {"a Windows line break", "Conc\r\nShaft"},
        {"blanks around the text", "  Conc Shaft  "},
        {"markup characters", "<A&B> \"C\""},
    };
    for (const auto& [what, text] : texts) {
        CostOptionsRecord costs = TwoRows();
        costs.udtCostRows[1].sDescription = text;
        costs.udtCostRows[2].rUnitCost = 2.5e8f;
        const auto path = File("texts.kvxml");
        ASSERT_TRUE(ShaftCostTemplateSave(path, costs, messages)) << what;
        CostOptionsRecord loaded;
        ASSERT_EQ(LoadShaftCostTemplate(path, loaded, messages), kTemplateLoaded) << what;
        EXPECT_EQ(loaded.udtCostRows, costs.udtCostRows) << what;
    }
}

TEST_F(CostTemplateTest, ARefusedTemplateLoadsNothing)
{
    struct Case {
        const char* name;
        std::string text;
        int16_t status;
        const char* message;
    };
    const std::string rows = "<ShaftCostDetail_1><Designation_1>A1</Designation_1></ShaftCostDetail_1>"
                             "<ShaftCostDetail_2><Designation_2>A1</Designation_2></ShaftCostDetail_2>";
    const Case cases[] = {
        {"too many rows",
         "<ShaftCostInformation><ShaftCostStructure><Total_Number_ShaftCosts>500</Total_Number_ShaftCosts>"
         "</ShaftCostStructure></ShaftCostInformation>",
         kTemplateLoadFailed, "The cost table holds 500 rows; it can hold 0 to 499 rows."},
        {"equal designations",
         "<ShaftCostInformation><ShaftCostStructure><Total_Number_ShaftCosts>2</Total_Number_ShaftCosts>" + rows +
             "</ShaftCostStructure></ShaftCostInformation>",
         kTemplateLoadFailed,
         "The shaft designation in row 1 is the same as that in row 2.\r"
         "Please give a unique designation to each shaft cost row."},
        {"a missing row",
         "<ShaftCostInformation><ShaftCostStructure><Total_Number_ShaftCosts>3</Total_Number_ShaftCosts>" + rows +
             "</ShaftCostStructure></ShaftCostInformation>",
         kTemplateLoadFailed,
         "Error in function ShaftCostTemplateSave: the element ShaftCostDetail_3 is missing."},
        {"a load template", "<LoadInformation><LoadCases/></LoadInformation>", kNotACostTemplate,
         "This is not a Veltrane Rebar Template file!"},
        {"an empty root", "<ShaftCostInformation></ShaftCostInformation>", kTemplateLoadFailed,
         "The XML document loaded is empty. Please try again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = File("refused.kvxml");
        Write(path, c.text);
        CostOptionsRecord costs = TwoRows();
        messages.Clear();
        EXPECT_EQ(LoadShaftCostTemplate(path, costs, messages), c.status);
        EXPECT_EQ(costs, TwoRows());
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].text, c.message);
    }
}

TEST_F(CostTemplateTest, AnEmptyTableSavesAndLoadsAsAnEmptyTable)
{
    const auto path = File("empty.kvxml");
    ASSERT_TRUE(ShaftCostTemplateSave(path, CostOptionsRecord{}, messages));
    EXPECT_EQ(Read(path), "<ShaftCostInformation>\r\n\t\t\t<ShaftCostStructure>\r\n\t<Total_Number_ShaftCosts>0"
                          "</Total_Number_ShaftCosts></ShaftCostStructure>\r\n</ShaftCostInformation>");
    CostOptionsRecord costs = TwoRows();
    EXPECT_EQ(LoadShaftCostTemplate(path, costs, messages), kTemplateLoaded);
    EXPECT_EQ(costs.iNumCostRows, 0);
}

}  // namespace
}  // namespace fundara
