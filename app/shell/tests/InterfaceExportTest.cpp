#include "RunTestSupport.h"

#include "InterfaceExchangeTestSupport.h"

#include "DiskFullSteps.h"

#include "interface/KorvanShaftInterface.h"
#include "model/ComponentClasses.h"
#include "model/DesignToSI.h"
#include "shell/InterfaceExport.h"
#include "shell/InterfaceImport.h"
#include "shell/InterfaceUnits.h"

#include <fstream>
#include <iterator>
#include <string>

namespace fundara::testing {
namespace {

// The exported design: the design run's small complete design.
class InterfaceExport : public RunFixture {
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        RegisterComponentClasses();
    }

    bool Export()
    {
        ExportCommandContext context{project, parametersSet, *store, messages, dialog};
        return ExportInterfaceFile(0, context);
    }

    // The file read back as the records it holds.
    EngineeringDesignInfoXML ReadBack(const std::filesystem::path& path)
    {
        KorvanShaftInterface reader;
        int16_t code = 0;
        EngineeringDesignInfoXML data;
        PierErrors pierErrors, pileErrors;
        EXPECT_TRUE(reader.ReadShaftXMLFile("test", path.string(), 0, code, data, pierErrors, pileErrors));
        return data;
    }

    std::filesystem::path OutputFile() const { return folder / "out.xml"; }

    ScriptedFileChooser chooser;
    CommonFileDialog dialog{chooser};
};

std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

UnitsInfoXML EnglishUnits() { return *InterfaceUnitsFor(UnitSystem::English); }

TEST_F(InterfaceExport, WithoutADesignTheOnlyMessageSaysSo)
{
    project.iNumDesigns = 0;
    EXPECT_FALSE(Export());
    project.iNumDesigns = 1;
    project.udtShafts.iNumShafts = 0;
    EXPECT_FALSE(Export());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>(2, "There is no shaft data entered for design."));
    EXPECT_TRUE(chooser.requests.empty());
}

TEST_F(InterfaceExport, ADesignThatFailsTheRunsChecksIsNotExported)
{
    Design().rShaftDia = 0;
    EXPECT_FALSE(Export());
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Please enter a non-zero shaft diameter in the Shaft/Bell Geometry dialog."});
    EXPECT_TRUE(chooser.requests.empty());
}

TEST(InterfaceExportPier, TheBellDiameterIsTheYDimensionWhenThereIsABell)
{
    ShaftRecord design;
    design.sShaftName = "S1";
    design.rShaftDia = 3;
    design.rTotalLength = 20;
    PierInfoXML pier = PierFromDesign(design, nullptr, EnglishUnits());
    EXPECT_EQ(pier.sPierName, "S1");
    EXPECT_EQ(pier.sPierShape, "Circular");
    EXPECT_FLOAT_EQ(pier.rXDim, 3);
    EXPECT_FLOAT_EQ(pier.rYDim, 3);
    EXPECT_FLOAT_EQ(pier.rZDim, 20);
    design.rBellDia = 6;
    EXPECT_FLOAT_EQ(PierFromDesign(design, nullptr, EnglishUnits()).rYDim, 6);
}

TEST(InterfaceExportPier, TakeOffQuantitiesGoOutInTheFilesUnitsToTwoDecimals)
{
    ShaftRecord design;
    ShaftRecord siCopy;
    // English output: cubic yards and pounds, written as cubic feet and kips.
    siCopy.udtQuantities.rTotalConcVol = 12.346f / 27;
    siCopy.udtQuantities.rTotalRebarWt = 1500;
    PierInfoXML pier = PierFromDesign(design, &siCopy, EnglishUnits());
    EXPECT_FLOAT_EQ(pier.rConcVol, 12.35f);
    EXPECT_FLOAT_EQ(pier.rRebarWt, 1.5f);

    // SI output: cubic metres and kilograms, written as cubic millimetres and kN.
    design.udtDesignParams.iInpUnits = UnitSystem::SI;
    siCopy.udtDesignParams.iOutUnits = UnitSystem::SI;
    siCopy.udtQuantities.rTotalConcVol = 12.346f;
    siCopy.udtQuantities.rTotalRebarWt = 203.94f;  // 2 kN
    pier = PierFromDesign(design, &siCopy, *InterfaceUnitsFor(UnitSystem::SI));
    EXPECT_FLOAT_EQ(pier.rConcVol, 12.346e9f);
    EXPECT_FLOAT_EQ(pier.rRebarWt, 2.0f);
}

TEST(InterfaceExportHeader, TheHeaderNamesThisProgramTheReceiverTheSchemaAndTheUnits)
{
    GenParameterXML header;
    EXPECT_TRUE(BuildInterfaceHeader(0, UnitSystem::English, header));
    EXPECT_EQ(header.udtAppInterface[1], (AppInfoXML{"Veltrane Fundara", 3.0f, "Veltrane, Inc", "Shaft Analysis and Design"}));
    EXPECT_EQ(header.udtAppInterface[2], (AppInfoXML{"Spanlite Design", 1, "Quillon, Inc.", "Transmission Line Design"}));
    EXPECT_EQ(header.udtAppInterface[3], (AppInfoXML{"SchemaInformation", 1, "Quillon,Veltrane", "XMLSchema"}));
    EXPECT_EQ(header.udtUnits, (UnitsInfoXML{"English", "Feet", "degF", "Kips", "KipsPerSqFt", "KipFt"}));
    EXPECT_TRUE(BuildInterfaceHeader(0, UnitSystem::Metric, header));
    EXPECT_EQ(header.udtUnits, (UnitsInfoXML{"SI", "Millimeters", "degC", "kN", "kNPerSqM", "kNM"}));
    EXPECT_FALSE(BuildInterfaceHeader(0, 3, header));
    EXPECT_EQ(header.udtUnits, UnitsInfoXML{});
}

TEST_F(InterfaceExport, AMetricDesignIsWrittenInMillimetresAsTheHeaderSays)
{
    StartProject(SmallDesign(UnitSystem::Metric));  // 1 m across, 10 m long
    chooser.QueueFile(OutputFile().string());
    ASSERT_TRUE(Export());
    EXPECT_TRUE(messages.Messages().empty());
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_TRUE(chooser.requests[0].save);
    EXPECT_EQ(chooser.requests[0].filter, "XML Files (*.xml)|*.xml|All Files (*.*)|*.*");

    const EngineeringDesignInfoXML data = ReadBack(OutputFile());
    EXPECT_EQ(data.udtGenInfo.udtUnits.sSystem, "SI");
    EXPECT_EQ(data.udtGenInfo.udtUnits.sLength, "Millimeters");
    ASSERT_EQ(data.udtStructureInfo.iNumFoundations, 1);
    const FoundationInfoXML& foundation = data.udtStructureInfo.udtFoundationInfo[1];
    ASSERT_EQ(foundation.iNumPiers, 1);
    EXPECT_EQ(foundation.udtPierInfo[1].sPierName, "Pier A");
    EXPECT_FLOAT_EQ(foundation.udtPierInfo[1].rXDim, 1000);
    EXPECT_FLOAT_EQ(foundation.udtPierInfo[1].rZDim, 10000);
}

TEST_F(InterfaceExport, ThePierCarriesTheTakeOffOfTheDesignAsItStands)
{
    StartProject(SmallDesign(UnitSystem::Metric));  // 1 m across, 10 m long
    ASSERT_EQ(ConvertInputToSI(project), 0);        // a run's SI copy; its sketch never drawn
    chooser.QueueFile(OutputFile().string());
    ASSERT_TRUE(Export());
    const float volume = DesignSI().udtQuantities.rTotalConcVol;
    EXPECT_GT(volume, 0);
    // The reader keeps no volume: the element is read from the file's text.
    std::ifstream file(OutputFile());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string tag = "<PierConcreteVolume>";
    const std::size_t at = text.find(tag);
    ASSERT_NE(at, std::string::npos);
    EXPECT_NEAR(std::stod(text.substr(at + tag.size())), volume * 1e9, volume * 1e9 * 1e-6);  // mm³
}

TEST_F(InterfaceExport, CancelWritesNothingAndSaysNothing)
{
    chooser.QueueFile(std::nullopt);
    EXPECT_FALSE(Export());
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_FALSE(std::filesystem::exists(OutputFile()));
}

TEST_F(InterfaceExport, AnEmptyNameAndAFailedSaveAreReported)
{
    chooser.QueueFile("");
    EXPECT_FALSE(Export());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Please specify a valid file name to export the data."});

    messages.Clear();
    const std::filesystem::path unwritable = folder / "no such folder" / "out.xml";
    chooser.QueueFile(unwritable.string());
    EXPECT_FALSE(Export());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"There was an error saving the export file " +
                                                       unwritable.string() + " (No such file or directory)" +
                                                       ".\nPlease check the folder and the file name and try again."});
}

TEST_F(InterfaceExport, AnExportRefusedByTheDiskLeavesTheEarlierExportWhole)
{
    StartProject(SmallDesign(UnitSystem::English));
    chooser.QueueFile(OutputFile().string());
    ASSERT_TRUE(Export());
    const std::string earlier = ReadWholeFile(OutputFile());

    project.udtShafts.udtShaft[1].rShaftDia *= 2;
    test::DiskFullSteps diskFull;
    const ScopedFileSystemSteps failing(diskFull);
    chooser.QueueFile(OutputFile().string());
    EXPECT_FALSE(Export());
    EXPECT_EQ(ReadWholeFile(OutputFile()), earlier);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"There was an error saving the export file " +
                                                       OutputFile().string() + " (No space left on device)" +
                                                       ".\nPlease check the folder and the file name and try again."});
}

TEST_F(InterfaceExport, ExportedAndImportedAgainDesignOneKeepsItsGeometryInEachUnitSystem)
{
    struct Case {
        UnitSystem entered;
        UnitSystem imported;  // Metric designs go out in the SI table
    };
    for (const Case c : {Case{UnitSystem::English, UnitSystem::English}, Case{UnitSystem::Metric, UnitSystem::SI},
                         Case{UnitSystem::SI, UnitSystem::SI}}) {
        ShaftRecord design = SmallDesign(c.entered);
        design.rShaftDia = Entered(0.9f, kLength, c.entered);
        design.rDepthBelowWeatheringZone = design.rTotalLength = Entered(9.5f, kLength, c.entered);
        StartProject(design);
        chooser.QueueFile(OutputFile().string());
        ASSERT_TRUE(Export()) << c.entered;

        ScriptedMessageService importMessages;
        const EngineeringDesignInfoXML data = ReadBack(OutputFile());
        const UnitSystem system = ImportedUnitSystem(data.udtGenInfo.udtUnits.sSystem);
        EXPECT_EQ(system, c.imported);
        const std::optional<ShaftRecord> imported = CopyInterfaceToDesign(data, system, importMessages);
        ASSERT_TRUE(imported) << c.entered;
        EXPECT_EQ(imported->sShaftName, design.sShaftName);
        // Metric and SI designs both hold lengths in metres.
        EXPECT_FLOAT_EQ(imported->rShaftDia, design.rShaftDia) << c.entered;
        EXPECT_FLOAT_EQ(imported->rDepthBelowWeatheringZone, design.rDepthBelowWeatheringZone) << c.entered;
        // The file carries the piers' geometry and quantities out, never their loads.
        EXPECT_EQ(imported->iNumLoadCase, 0);
        EXPECT_TRUE(importMessages.Messages().empty());
    }
}

}  // namespace
}  // namespace fundara::testing
