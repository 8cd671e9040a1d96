// File > Import of a design interface file, as the engineer gives it.

#include "ProgramTest.h"

#include "settings/ProgramPlaces.h"

#include <fstream>

namespace fundara {
namespace {

using ImportCommandTest = testing::ProgramTest;

std::string Pier(const std::string& name, const std::string& axialLoad)
{
    return "<PierGeometry><PierName>" + name +
           "</PierName><PierCenterXCoordinate>0</PierCenterXCoordinate>"
           "<PierCenterYCoordinate>0</PierCenterYCoordinate><PierCenterZCoordinate>0</PierCenterZCoordinate>"
           "<PierXDimension>3</PierXDimension><PierYDimension>3</PierYDimension>"
           "<PierZDimension>20</PierZDimension><LoadCases><LoadCase><LoadCaseName>Dead</LoadCaseName>"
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

// A design file of two piers of one foundation, each with its load.
std::string TwoPierFile()
{
    return "<EngineeringDesignParameters><GeneralParameters><ApplicationsInformation>" +
           Application("FromApplication", "Spanlite Design", "4.1") +
           Application("ToApplication", "Veltrane Fundara", "2.3") +
           Application("SchemaInformation", "SchemaInformation", "1") +
           "</ApplicationsInformation><UnitTypes><SystemOfInterfaceUnits>English</SystemOfInterfaceUnits>"
           "</UnitTypes></GeneralParameters><StructureInformation><FoundationGeometry>" +
           Pier("DS-1", "250") + Pier("DS-2", "300") +
           "</FoundationGeometry></StructureInformation></EngineeringDesignParameters>";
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

}  // namespace
}  // namespace fundara
