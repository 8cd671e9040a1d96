// File > Import of a design interface file, as the engineer gives it.

#include "ProgramTest.h"

#include "settings/ProgramPlaces.h"
#include "shell/DesignCodeText.h"

#include <QComboBox>
#include <QLineEdit>

#include <fstream>

namespace fundara {
namespace {

using ImportCommandTest = testing::ProgramTest;

std::string Pier(const std::string& name, const std::string& axialLoad, const std::string& diameter = "3",
                 const std::string& length = "20")
{
    return "<PierGeometry><PierName>" + name +
           "</PierName><PierCenterXCoordinate>0</PierCenterXCoordinate>"
           "<PierCenterYCoordinate>0</PierCenterYCoordinate><PierCenterZCoordinate>0</PierCenterZCoordinate>"
           "<PierXDimension>" +
           diameter + "</PierXDimension><PierYDimension>" + diameter + "</PierYDimension><PierZDimension>" + length +
           "</PierZDimension><LoadCases><LoadCase><LoadCaseName>Dead</LoadCaseName>"
           "<DesignLoadInformation><ShearAlongXAxis>1</ShearAlongXAxis><ShearAlongYAxis>" +
           axialLoad +
           "</ShearAlongYAxis><ShearAlongZAxis>2</ShearAlongZAxis><MomentAboutXAxis>3</MomentAboutXAxis>"
           "<MomentAboutZAxis>4</MomentAboutZAxis></DesignLoadInformation></LoadCase></LoadCases></PierGeometry>";
}

std::string Application(const std::string& role, const std::string& name, const std::string& version)
{
    return "<" + role + "><ApplicationDetail><ApplicationName>" + name + "</ApplicationName><Version>" + version +
           "</Version><CompanyName>Company</CompanyName><ProductType>Product</ProductType></ApplicationDetail></" +
           role + ">";
}

// A design file of the piers of one foundation, in the units `unitTypes` names.
std::string DesignFile(const std::string& unitTypes, const std::string& piers)
{
    return "<EngineeringDesignParameters><GeneralParameters><ApplicationsInformation>" +
           Application("FromApplication", "Spanlite Design", "4.1") +
           Application("ToApplication", "Veltrane Fundara", "2.3") +
           Application("SchemaInformation", "SchemaInformation", "1") + "</ApplicationsInformation><UnitTypes>" +
           unitTypes + "</UnitTypes></GeneralParameters><StructureInformation><FoundationGeometry>" + piers +
           "</FoundationGeometry></StructureInformation></EngineeringDesignParameters>";
}

// Two piers of one foundation, each with its load.
std::string TwoPierFile()
{
    return DesignFile("<SystemOfInterfaceUnits>English</SystemOfInterfaceUnits>",
                      Pier("DS-1", "250") + Pier("DS-2", "300"));
}

// The engineer learns which pier became the design and which were left out,
// and the status bar names the code the design will be run to.
TEST_F(ImportCommandTest, AFileOfTwoPiersNamesThePierTakenAndThePierLeftOut)
{
    const std::filesystem::path file = Folder() / "two piers.xml";
    std::ofstream(file, std::ios::binary) << TwoPierFile();
    projectChooser_.QueueFile(file.string());
    Choose({"File", "Import", "Quillon Spanlite Design File"});

    const std::filesystem::path saved = CurrentProgramPlaces().userDataFolder / "ShaftImp1.fdr";
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Interface file loaded successfully.\nThe project was saved as " + saved.string() +
                              ".\n"
                              "Pier DS-1 was imported as the design of this project.\n"
                              "A project holds one pier: the file's other piers were left out (DS-2)."});
    EXPECT_EQ(Project().udtShafts.iNumShafts, 1);
    EXPECT_EQ(Design().sShaftName, "DS-1");
    EXPECT_EQ(Design().udtLoads[1].rAxialload, 250.0f);
    EXPECT_TRUE(DesignWindowShown());
    EXPECT_EQ(Window().StatusText(), QStringLiteral("  ACI-318 2002"));
}

// Imported over an open project of another code, the status bar names the
// new project's code, not the one closed.
TEST_F(ImportCommandTest, TheStatusBarNamesTheImportedProjectsCode)
{
    Choose({"Examples", "Shaft with bell ~ Imperial Units"});
    Design().udtDesignParams.sCodeVersion = "ACI 318 - 2005";
    Window().ShowDesignCodeInStatusBar();
    ASSERT_EQ(Window().StatusText(), QStringLiteral("  ACI-318 2005"));
    messages_.QueueAnswer(MessageAnswer::No);  // save the open project?
    Choose({"File", "New"});

    const std::filesystem::path file = Folder() / "two piers.xml";
    std::ofstream(file, std::ios::binary) << TwoPierFile();
    projectChooser_.QueueFile(file.string());
    Choose({"File", "Import", "Quillon Spanlite Design File"});
    ASSERT_EQ(Design().sShaftName, "DS-1") << ::testing::PrintToString(Messages());
    EXPECT_EQ(Window().StatusText(), QString::fromStdString(DesignCodeStatusText(Design().udtDesignParams)));
    EXPECT_EQ(Window().StatusText(), QStringLiteral("  ACI-318 2002"));
}

// A pier measured in millimetres becomes a design in metres: its boxes show
// every digit of the converted sizes, whatever the design's decimals.
TEST_F(ImportCommandTest, AnImportedPiersSizesShowEveryDigit)
{
    const std::filesystem::path file = Folder() / "pier.xml";
    std::ofstream(file, std::ios::binary)
        << DesignFile("<SystemOfInterfaceUnits>SI</SystemOfInterfaceUnits><LengthUnit>Millimeters</LengthUnit>",
                      Pier("DS-1", "250", "1350.5", "12750.25"));
    projectChooser_.QueueFile(file.string());
    Choose({"File", "Import", "Quillon Spanlite Design File"});
    ASSERT_TRUE(DesignWindowShown());
    SelectNode("Shaft/Bell Geometry");
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->findChild<QComboBox*>(QStringLiteral("cboShaftDia"))->currentText(), QStringLiteral("1.3505"));
    EXPECT_EQ(Page()->findChild<QLineEdit*>(QStringLiteral("txtDepthBelowScour"))->text(),
              QStringLiteral("12.75025"));
}

}  // namespace
}  // namespace fundara
