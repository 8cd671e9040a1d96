#include "DiskFullSteps.h"
#include "model/ScriptedMessageService.h"
#include "model/UnitConversion.h"
#include "tables/CostTemplate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <optional>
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
    "\t\t\t<UnitSystem>English</UnitSystem>\r\n"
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
    ASSERT_TRUE(ShaftCostTemplateSave(path, TwoRows(), UnitSystem::English, messages));
    EXPECT_EQ(Read(path), kTwoRowTemplate);

    CostOptionsRecord loaded;
    loaded.iCostMethod = 1;
    loaded.sCostDesignation = "A1";
    EXPECT_EQ(LoadShaftCostTemplate(path, loaded, UnitSystem::English, messages), kTemplateLoaded);
    EXPECT_EQ(loaded.iNumCostRows, 2);
    EXPECT_EQ(loaded.udtCostRows, TwoRows().udtCostRows);
    EXPECT_EQ(loaded.sCostDesignation, "A1");  // only the rows come from the file
    EXPECT_EQ(messages.Messages().back().text, "Shaft Cost Template loaded successfully!");
}

// The rows of TwoRows() as an SI or Metric design holds them: 30 in = 762 mm,
// 36.5 in = 927.1 mm, 120 per ft = 393.70 per m, 150.25 per ft = 492.95 per m.
BoundedArray<ShaftCostRow> TwoRowsInMillimetres(BoundedArray<ShaftCostRow> rows)
{
    rows[1].rCostDiameter = 762.0f;
    rows[1].rUnitCost = 393.70078f;
    rows[2].rCostDiameter = 927.1f;
    rows[2].rUnitCost = 492.9462f;
    for (int i = 1; i <= 2; ++i)
        rows[i].sUnit = "LM";
    return rows;
}

// A template records the unit system it was written in. Loaded into a design
// of another system its numbers are converted and the user is told; one that
// records none (an older file) is taken as it stands, and the user is told in
// which units.
TEST_F(CostTemplateTest, ATemplateIsLoadedInTheUnitsOfTheDesign)
{
    const std::string loaded = "Shaft Cost Template loaded successfully!";
    const BoundedArray<ShaftCostRow> inches = TwoRows().udtCostRows;
    const BoundedArray<ShaftCostRow> millimetres = TwoRowsInMillimetres(inches);
    struct Case {
        const char* what;
        std::optional<UnitSystem> writtenIn;  // nothing: a file of an older program
        BoundedArray<ShaftCostRow> written;
        UnitSystem design;
        BoundedArray<ShaftCostRow> expected;
        std::string message;
    };
    const Case cases[] = {
        {"English into SI", UnitSystem::English, inches, UnitSystem::SI, millimetres,
         loaded + "\nThe template was written in English units: its shaft diameters were converted from in to mm "
                  "and its unit costs from per ft to per m."},
        {"Metric into English", UnitSystem::Metric, millimetres, UnitSystem::English, inches,
         loaded + "\nThe template was written in Metric units: its shaft diameters were converted from mm to in "
                  "and its unit costs from per m to per ft."},
        {"Metric into SI", UnitSystem::Metric, millimetres, UnitSystem::SI, millimetres, loaded},
        {"an older file into SI", std::nullopt, inches, UnitSystem::SI, inches,
         loaded + "\nThe template does not say in which units it was written: its shaft diameters are taken in mm "
                  "and its unit costs per m."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = File("units.kvxml");
        CostOptionsRecord written = TwoRows();
        written.udtCostRows = c.written;
        ASSERT_TRUE(ShaftCostTemplateSave(path, written, c.writtenIn.value_or(UnitSystem::English), messages));
        if (!c.writtenIn) {
            std::string text = Read(path);
            const size_t element = text.find("\r\n\t\t\t<UnitSystem>");
            text.erase(element, text.find("</UnitSystem>") + std::strlen("</UnitSystem>") - element);
            Write(path, text);
        }
        CostOptionsRecord costs;
        messages.Clear();
        ASSERT_EQ(LoadShaftCostTemplate(path, costs, c.design, messages), kTemplateLoaded);
        ASSERT_EQ(costs.iNumCostRows, 2);
        for (int i = 1; i <= 2; ++i) {
            // 30 in is 762 mm, not 761.9999 mm.
            EXPECT_EQ(costs.udtCostRows[i].rCostDiameter, c.expected[i].rCostDiameter) << i;
            EXPECT_FLOAT_EQ(costs.udtCostRows[i].rUnitCost, c.expected[i].rUnitCost) << i;
            EXPECT_EQ(costs.udtCostRows[i].sUnit, c.expected[i].sUnit) << i;
            EXPECT_EQ(costs.udtCostRows[i].sDesignation, c.expected[i].sDesignation) << i;
        }
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].text, c.message);
    }
}

TEST_F(CostTemplateTest, AFileOfAnotherKindIsNeverOverwritten)
{
    const std::string loadTemplate = "<LoadInformation>\r\n\t<LoadCases/></LoadInformation>";
    for (const std::string& content : {loadTemplate, std::string("not XML at all")}) {
        const auto path = File("other.kvxml");
        Write(path, content);
        EXPECT_FALSE(ShaftCostTemplateSave(path, TwoRows(), UnitSystem::English, messages));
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
    EXPECT_FALSE(ShaftCostTemplateSave(path, TwoRows(), UnitSystem::English, messages));
    EXPECT_EQ(Read(path), before);

    messages.QueueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(ShaftCostTemplateSave(path, TwoRows(), UnitSystem::English, messages));
    EXPECT_EQ(Read(path), "<?xml version=\"1.0\"?><KVTarvoTemplate><LoadInformation>\r\n\t<LoadCases/>"
                          "</LoadInformation>" + kTwoRowTemplate + "</KVTarvoTemplate>");
    EXPECT_EQ(messages.Messages()[0].text, "This is a KV Tarvo Template file.  Do you want to replace the "
                                           "existing Options Template node?");
    CostOptionsRecord loaded;
    EXPECT_EQ(LoadShaftCostTemplate(path, loaded, UnitSystem::English, messages), kTemplateLoaded);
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
    EXPECT_FALSE(ShaftCostTemplateSave(path, TwoRows(), UnitSystem::English, messages));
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
        ASSERT_TRUE(ShaftCostTemplateSave(path, costs, UnitSystem::English, messages)) << what;
        CostOptionsRecord loaded;
        ASSERT_EQ(LoadShaftCostTemplate(path, loaded, UnitSystem::English, messages), kTemplateLoaded) << what;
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
        {"units this program does not know",
         "<ShaftCostInformation><UnitSystem>Imperial</UnitSystem><ShaftCostStructure><Total_Number_ShaftCosts>0"
         "</Total_Number_ShaftCosts></ShaftCostStructure></ShaftCostInformation>",
         kTemplateLoadFailed,
         "The template says it was written in \"Imperial\" units, which Fundara does not know.\n"
         "Nothing was loaded."},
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
        EXPECT_EQ(LoadShaftCostTemplate(path, costs, UnitSystem::English, messages), c.status);
        EXPECT_EQ(costs, TwoRows());
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].text, c.message);
    }
}

TEST_F(CostTemplateTest, AnEmptyTableSavesAndLoadsAsAnEmptyTable)
{
    const auto path = File("empty.kvxml");
    ASSERT_TRUE(ShaftCostTemplateSave(path, CostOptionsRecord{}, UnitSystem::English, messages));
    EXPECT_EQ(Read(path), "<ShaftCostInformation>\r\n\t\t\t<UnitSystem>English</UnitSystem>\r\n\t\t\t"
                          "<ShaftCostStructure>\r\n\t<Total_Number_ShaftCosts>0</Total_Number_ShaftCosts>"
                          "</ShaftCostStructure>\r\n</ShaftCostInformation>");
    CostOptionsRecord costs = TwoRows();
    EXPECT_EQ(LoadShaftCostTemplate(path, costs, UnitSystem::English, messages), kTemplateLoaded);
    EXPECT_EQ(costs.iNumCostRows, 0);
}

}  // namespace
}  // namespace fundara
