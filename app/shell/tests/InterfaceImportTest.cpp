/*
 * Checks the way from an interface XML file to a saved and opened project, together with the
 * messages the user gets. The fixture offers two ways in: the whole command, with a queued file
 * choice and stubbed shell steps, and the inner import, which skips the dialog, the reset and the
 * opening. Both leave their result in the fixture's project, where the tests read it. A successful
 * import is saved under the next free ShaftImp name, so the order of imports within a test decides
 * the file name it expects. The tests without the fixture feed hand-made records to the error
 * reports, the read codes and the copy into a design.
 */
#include "InterfaceExchangeTestSupport.h"

#include "interface/KorvanShaftInterface.h"
#include "model/ObjectFactory.h"
#include "project/ProjectFile.h"
#include "settings/ProgramPlaces.h"
#include "shell/InterfaceImport.h"

#include <fstream>
#include <sstream>

namespace fundara::testing {
namespace {

// Adds the import command's surroundings to ExchangeTest. The stubbed steps write to resets and
// opened, so a test can tell how far the command went before it ended.
class InterfaceImport : public ExchangeTest {
protected:
    // Asked anew on each call, so the expected paths follow whatever program places are current at
    // that moment.
    std::filesystem::path ImportFolder() const { return CurrentProgramPlaces().userDataFolder; }

    // The command with a new project: no file open, the reset and the save
    // question pass, and the saved project is opened with the project reader.
    ImportCommandContext Command()
    {
        // The steps capture the fixture itself, not copies of its fields: a test may set fileOpen
        // before or after building the context, as long as it does so before the command runs.
        ImportShellSteps steps{
            [this] { return fileOpen; },
            [this] {
                // Counts the reset and answers true, which lets the command go on to the file
                // dialog.
                ++resets;
                return true;
            },
            [this](const std::filesystem::path& path) {
                // The path is noted before the read, so opened also lists a project whose reading
                // fails.
                opened.push_back(path);
                // The reader's code 0 means success and is turned into the true this step has to
                // return. Since the saved file is read back into project, checks made after Import
                // cover the written file as well.
                return ReadProjectFile(project, path, messages) == 0;
            }};
        return {project, parametersSet, *settings, messages, dialog, ImportFolder(), steps};
    }

    // Runs the whole command. The file is written and its path queued first, because the command
    // asks the chooser for it while it runs.
    bool Import(const InterfaceFile& file)
    {
        chooser.QueueFile(WriteInterfaceFile(file));
        ImportCommandContext context = Command();
        return RunImportCommand(context);
    }

    // Calls the inner import directly, for tests that need the path it returns or have no use for
    // the dialog and the reset. Nothing is added to opened or resets here.
    std::optional<ImportedProject> ImportRecords(const InterfaceFile& file)
    {
        return ImportInterfaceFile(project, parametersSet, WriteInterfaceFile(file), ImportFolder(), *settings,
                                   messages);
    }

    // Shafts are counted from 1, so the single imported design is at index 1. The array must have
    // been filled before this is called.
    const ShaftRecord& Design1() const { return project.udtShafts.udtShaft[1]; }

    // The success message of an import saved as ShaftImp<n>.fdr.
    std::string Loaded(int n) const
    {
        return "Interface file loaded successfully.\nThe project was saved as " +
               (ImportFolder() / ("ShaftImp" + std::to_string(n) + ".fdr")).string() + ".";
    }

    // Stands for a project file being open in the shell; true makes the command refuse.
    bool fileOpen = false;
    int resets = 0;
    std::vector<std::filesystem::path> opened;
};

// Reads a whole file for an exact comparison. Binary mode keeps line ends as they are on disk, and
// a file that cannot be opened gives an empty string.
std::string Bytes(const std::filesystem::path& path)
{
    std::ostringstream bytes;
    // The temporary stream lives until the end of this statement, so its buffer is still there
    // while it is copied.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// The open file is checked before anything else happens: neither the reset step nor the file
// dialog is reached, which the zero count and the empty request list prove.
TEST_F(InterfaceImport, AnOpenProjectFileRefusesTheImportAndChangesNothing)
{
    fileOpen = true;
    ImportCommandContext context = Command();
    EXPECT_FALSE(RunImportCommand(context));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Please open a new project for file import."});
    EXPECT_EQ(resets, 0);
    EXPECT_TRUE(chooser.requests.empty());
}

TEST_F(InterfaceImport, CancelInTheFileDialogEndsSilentlyWithTheProjectReset)
{
    // An empty choice plays the user pressing Cancel.
    chooser.QueueFile(std::nullopt);
    ImportCommandContext context = Command();
    EXPECT_FALSE(RunImportCommand(context));
    // The reset comes before the dialog, so it has already happened once when the user cancels.
    EXPECT_EQ(resets, 1);
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_FALSE(chooser.requests[0].save);
    EXPECT_EQ(chooser.requests[0].filter, "XML Files (*.xml)|*.xml|All files(*.*)|*.*");
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(InterfaceImport, PierOneBecomesDesignOneOfANewProjectThatIsSavedAndOpened)
{
    InterfaceFile file;
    // In a load case the second number is the shear along Y. "Dead" with 1 and 250 therefore ends
    // as axial load 250 followed by 1, while 2, 3 and 4 keep their order.
    file.foundations = {{FilePier{"P1", "3", "20", {{"Dead", "1", "250", "2", "3", "4"}, {"Wind", "5", "0", "6", "7", "8"}}}}};
    // Flags hold -1 for true. Setting this one first makes the check for 0 at the end show that
    // the import cleared it, not that it was never set.
    project.flags.bDesignRunDone = -1;
    ASSERT_TRUE(Import(file));

    EXPECT_EQ(MessageTexts(), std::vector<std::string>{Loaded(1)});
    // The recorded path shows that the project opened is the one just saved, under the first free
    // name.
    ASSERT_EQ(opened, std::vector<std::filesystem::path>{ImportFolder() / "ShaftImp1.fdr"});
    // What was opened is what the file held.
    const ShaftRecord& d = Design1();
    EXPECT_EQ(project.udtShafts.iNumShafts, 1);
    EXPECT_EQ(d.sShaftName, "P1");
    EXPECT_FLOAT_EQ(d.rShaftDia, 3);
    EXPECT_FLOAT_EQ(d.rDepthBelowWeatheringZone, 20);
    // Stops the test here if the count is wrong, since the next lines read load cases 1 and 2.
    ASSERT_EQ(d.iNumLoadCase, 2);
    EXPECT_EQ(d.udtLoads[1], (LoadCaseRecord{"Dead", 250, 1, 2, 3, 4}));  // axial load from the shear along Y
    EXPECT_EQ(d.udtLoads[2], (LoadCaseRecord{"Wind", 0, 5, 6, 7, 8}));
    EXPECT_EQ(d.udtDesignParams.iDecimalDisplay, 2);
    // The code the next run takes from the user's defaults.
    EXPECT_EQ(d.udtDesignParams.sCodeType, "American");
    EXPECT_EQ(d.udtDesignParams.sCodeVersion, "ACI 318 - 2002");
    // Changed, parameters to be loaded by the next run, and no results until then.
    EXPECT_EQ(project.flags.bProjectDirty, -1);
    EXPECT_EQ(project.bParametersSet, 0);
    EXPECT_EQ(parametersSet, 0);
    EXPECT_EQ(project.flags.bDesignRunDone, 0);
}

// A pier and a load case named with characters the project file cannot keep:
// the user is asked, in the captions' words, before the import writes a
// byte. Cancel imports nothing; OK imports them with "?".
TEST_F(InterfaceImport, TextsTheProjectFileCannotKeepAreAskedAboutBeforeTheSave)
{
    InterfaceFile file;
    // The second load case name begins with a character the project file cannot keep, and the pier
    // name below has two of them. The question lists both places, the load case by its row.
    const std::vector<FileLoadCase> loads{{"Dead", "1", "250", "2", "3", "4"}, {"风 Wind", "5", "0", "6", "7", "8"}};
    file.foundations = {{FilePier{"桥墩 P1", "3", "20", loads}}};
    const std::string question =
        "These texts hold characters that a project file cannot keep:\n\nShaft/Bell Geometry: Shaft Name\n"
        "Load Cases: Load Case, row 2\n\n" + std::string(kImportUnstorableTextsChoice);
    // One answer is queued, and the first import uses it up. The second import runs without a
    // queued answer and goes on as after OK.
    messages.QueueAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(Import(file));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{question});
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(std::filesystem::exists(ImportFolder() / "ShaftImp1.fdr"));

    // Drops the first question, so the list checked next holds the second import's messages alone.
    // That import still gets number 1, because the cancelled one wrote no file.
    messages.Clear();
    ASSERT_TRUE(Import(file));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{question, Loaded(1)}));
    EXPECT_EQ(Design1().sShaftName, "?? P1");
    EXPECT_EQ(Design1().udtLoads[2].sCase, "? Wind");
}

TEST_F(InterfaceImport, EveryImportGetsANewFileAndNoFileIsOverwritten)
{
    // The folder has to exist before the stream below can create a file in it.
    std::filesystem::create_directories(ImportFolder());
    // Takes number 1 with a file that is no import. The two imports must then step over it and use
    // 2 and 3.
    std::ofstream(ImportFolder() / "ShaftImp1.fdr") << "the project on screen";
    ASSERT_TRUE(ImportRecords(InterfaceFile{}));
    const std::optional<ImportedProject> second = ImportRecords(InterfaceFile{});
    // The content is compared, not just the presence of the file, so an overwrite under the same
    // name would show.
    EXPECT_EQ(Bytes(ImportFolder() / "ShaftImp1.fdr"), "the project on screen");
    EXPECT_TRUE(std::filesystem::exists(ImportFolder() / "ShaftImp2.fdr"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->path, ImportFolder() / "ShaftImp3.fdr");
}

TEST_F(InterfaceImport, AFailedSaveIsReportedAndNothingIsOpened)
{
    // The per-user data folder cannot be made: a file stands in its place.
    std::filesystem::create_directories(ImportFolder().parent_path());
    // With a plain file at the folder's path, the import can neither create the folder nor write
    // ShaftImp1.fdr below it. The parent must exist, or this file could not be made either.
    std::ofstream(ImportFolder()) << "not a folder";
    ASSERT_FALSE(Import(InterfaceFile{}));
    EXPECT_TRUE(opened.empty());
    // Only the save's own message, which names the file; no success.
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_NE(MessageTexts()[0].find((ImportFolder() / "ShaftImp1.fdr").string()), std::string::npos);
}

TEST_F(InterfaceImport, TheFilesUnitSystemBecomesTheDesignsAndTheUsersDefault)
{
    struct Case {
        std::string system;
        int16_t units;
    };
    // The name must match exactly: "metric" in lower case falls back to 0, as "English" does. It
    // follows SI on purpose of the check: the settings hold 2 by then, so reading 0 proves that
    // they were written again.
    for (const Case& c : {Case{"Metric", 1}, Case{"SI", 2}, Case{"metric", 0}, Case{"English", 0}}) {
        InterfaceFile file;
        file.system = c.system;
        ASSERT_TRUE(ImportRecords(file)) << c.system;
        EXPECT_EQ(Design1().udtDesignParams.iInpUnits, c.units) << c.system;
        EXPECT_EQ(Design1().udtDesignParams.iOutUnits, c.units) << c.system;
        // The settings are kept as text, hence the comparison with the number turned into a
        // string.
        EXPECT_EQ(settings->GetSetting(settings::InpUnits), std::to_string(c.units)) << c.system;
        EXPECT_EQ(settings->GetSetting(settings::OutUnits), std::to_string(c.units)) << c.system;
    }
}

TEST_F(InterfaceImport, ValuesAreConvertedFromTheUnitsTheFileNames)
{
    InterfaceFile file;
    file.system = "SI";
    file.length = "Millimeters";
    file.force = "kN";
    file.moment = "kNM";
    file.foundations = {{FilePier{"P1", "900", "12000", {{"Dead", "0", "500", "0", "20", "0"}}}}};
    ASSERT_TRUE(ImportRecords(file));
    // The SI design is in metres: 900 mm become 0.9 and 12000 mm become 12. Force and moment are
    // already in kN and kN-m and stay 500 and 20.
    EXPECT_FLOAT_EQ(Design1().rShaftDia, 0.9f);
    EXPECT_FLOAT_EQ(Design1().rDepthBelowWeatheringZone, 12);
    EXPECT_EQ(Design1().udtLoads[1], (LoadCaseRecord{"Dead", 500, 0, 0, 20, 0}));

    // An English design from a file measured in metres.
    file.system = "English";
    file.length = "Meters";
    file.force = "Kips";
    file.moment = "KipFt";
    file.foundations = {{FilePier{"P1", "0.9144", "6.096"}}};
    ASSERT_TRUE(ImportRecords(file));
    // Feet are 0.3048 m, so 0.9144 m give 3 ft and 6.096 m give 20 ft.
    EXPECT_FLOAT_EQ(Design1().rShaftDia, 3);
    EXPECT_FLOAT_EQ(Design1().rDepthBelowWeatheringZone, 20);
}

// A unit is read as engineers spell it; only a name that is no unit of its
// kind is refused, and the message names it.
TEST_F(InterfaceImport, UnitNamesAreReadWhateverTheirCaseAndJoiningSign)
{
    struct Case {
        const char* length;
        const char* force;
        const char* moment;
        float diameter;  // ft of the English design
        float moment20;  // the file's moment of 20, kip-ft
    };
    // 1000 N in a kN, divided by the newtons in a kip and the metres in a foot: about 0.7376
    // kip-ft for 1 kN-m, so the file's 20 kN-m become about 14.75.
    constexpr float kKnmInKipFt = 1000.0f / 4448.2216152605f / 0.3048f;
    // The same numbers, 900 and 20, are read under each spelling. As millimetres 900 is 900 /
    // 304.8 = 2.952756 ft, as metres a thousand times that, and as feet it stays 900. One row
    // joins kN and m with a middle dot, written as its UTF-8 bytes.
    const Case cases[] = {
        {"millimeters", "KN", "kNm", 2.952756f, 20 * kKnmInKipFt},
        {"MM", "kn", "kN-m", 2.952756f, 20 * kKnmInKipFt},
        {"Millimetres", "kN", "kN\xC2\xB7m", 2.952756f, 20 * kKnmInKipFt},
        {"ft", "kip", "k-ft", 900, 20},
        {"FEET", "KIPS", "kip-ft", 900, 20},
        {"m", "kgf", "kg-m", 2952.756f, 20 * 9.80665f / 4448.2216152605f / 0.3048f},
        {"Meters", "Kg", "kgf-m", 2952.756f, 20 * 9.80665f / 4448.2216152605f / 0.3048f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.length) + " " + c.force + " " + c.moment);
        InterfaceFile file;
        file.length = c.length;
        file.force = c.force;
        file.moment = c.moment;
        file.foundations = {{FilePier{"P1", "900", "12000", {{"Dead", "0", "500", "0", "20", "0"}}}}};
        messages.Clear();
        ASSERT_TRUE(ImportRecords(file)) << (MessageTexts().empty() ? "" : MessageTexts()[0]);
        // The tolerance is relative, because the expected diameters run from about 3 to about
        // 2953; a fixed one would be too loose for the first or too tight for the last.
        EXPECT_NEAR(Design1().rShaftDia, c.diameter, 1e-5 * c.diameter);
        EXPECT_NEAR(Design1().udtLoads[1].rMomX, c.moment20, 1e-5 * c.moment20);
    }

    InterfaceFile foreign;
    // Length and force keep the support file's own values, so the moment unit alone causes the
    // refusal.
    foreign.moment = "kN-cm";
    foreign.foundations = {{FilePier{"P1", "900", "12000", {{"Dead", "0", "500", "0", "20", "0"}}}}};
    messages.Clear();
    EXPECT_FALSE(ImportRecords(foreign));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"The interface file gives its moments in \"kN-cm\", a unit "
                                                        "Fundara cannot convert.\nThe file was not imported."});
}

// A file that names only its system gives its numbers in that system's units
// (SI: m, kN, kN-m; Metric: m, kgf, kgf-m), which are the design's: they are
// imported as written. A unit the file names is read as named.
TEST_F(InterfaceImport, AFileNamingOnlyItsSystemIsReadInThatSystemsUnits)
{
    struct Case {
        std::string system;
        // An empty force also means that no length unit is given: the loop below derives the
        // length name from it.
        std::string force, moment;  // unit names; empty where the file gives none
        FileLoadCase load;
        float diameter, length;
        LoadCaseRecord design;
    };
    // In the first three rows the numbers come out as they went in. In the last, 3 ft become
    // 0.9144 m, 250 kip become 1112.0554 kN and 40 kip-ft become 54.232718 kN-m.
    const Case cases[] = {
        {"English", "", "", {"Dead", "0", "250", "0", "40", "0"}, 3, 20, {"Dead", 250, 0, 0, 40, 0}},
        {"SI", "", "", {"Dead", "0", "250", "0", "40", "0"}, 3, 20, {"Dead", 250, 0, 0, 40, 0}},
        {"Metric", "", "", {"Dead", "0", "25500", "0", "4080", "0"}, 3, 20, {"Dead", 25500, 0, 0, 4080, 0}},
        // An SI file that names English units: 3 ft, 20 ft, 250 kip, 40 kip-ft.
        {"SI", "Kips", "KipFt", {"Dead", "0", "250", "0", "40", "0"}, 0.9144f, 6.096f,
         {"Dead", 1112.0554f, 0, 0, 54.232718f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system + " " + c.force);
        InterfaceFile file;
        file.system = c.system;
        file.force = c.force;
        file.moment = c.moment;
        file.length = c.force.empty() ? "" : "Feet";
        file.foundations = {{FilePier{"P1", "3", "20", {c.load}}}};
        messages.Clear();
        // Starts from an empty project, so no value of the previous row can pass for an imported
        // one.
        project = ProjectState{};
        ASSERT_TRUE(Import(file));
        EXPECT_EQ(Design1().udtDesignParams.iInpUnits, ImportedUnitSystem(c.system));
        EXPECT_FLOAT_EQ(Design1().rShaftDia, c.diameter);
        EXPECT_FLOAT_EQ(Design1().rDepthBelowWeatheringZone, c.length);
        const LoadCaseRecord& load = Design1().udtLoads[1];
        EXPECT_FLOAT_EQ(load.rAxialload, c.design.rAxialload);
        EXPECT_FLOAT_EQ(load.rMomX, c.design.rMomX);
    }
}

// The user is told which pier became the design and which were left out.
TEST_F(InterfaceImport, OnlyPierOneOfFoundationOneIsImportedAndTheOthersAreNamed)
{
    // The start of the sentence about left-out piers; the rows add the names and the closing
    // bracket.
    const std::string oneDesign = "A project holds one pier: the file's other piers were left out (";
    struct Case {
        std::vector<std::vector<FilePier>> foundations;
        std::string message;
    };
    // Each import is saved under the next name.
    const Case cases[] = {
        {{{FilePier{"A1", "3"}}}, Loaded(1)},
        {{{FilePier{"A1", "3"}, FilePier{"A2", "4"}}},
         Loaded(2) + "\nPier A1 was imported as the design of this project.\n" + oneDesign + "A2)."},
        {{{FilePier{"A1", "3"}}, {FilePier{"B1", "5"}, FilePier{"", "6"}}},  // the reader names the nameless one
         Loaded(3) + "\nPier A1 was imported as the design of this project.\n" + oneDesign + "B1, P2)."},
    };
    // The rows share one import folder, so their order matters: moving a row changes the number
    // its message must show. In the third row the nameless pier is the third of the file but the
    // second of its foundation, and it is called P2.
    for (const Case& c : cases) {
        InterfaceFile file;
        file.foundations = c.foundations;
        messages.Clear();
        project = ProjectState{};
        ASSERT_TRUE(Import(file));
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(project.udtShafts.iNumShafts, 1);
        EXPECT_EQ(Design1().sShaftName, "A1");
        EXPECT_FLOAT_EQ(Design1().rShaftDia, 3);
    }
}

TEST_F(InterfaceImport, ARefusedFileSaysWhyAndSavesNothing)
{
    struct Case {
        InterfaceFile file;
        std::string message;
    };
    InterfaceFile inches;
    inches.length = "Inches";
    InterfaceFile olderVersion;
    olderVersion.toAppVersion = "2.2";
    InterfaceFile badSecondPier;
    // The second pier would not be imported anyway, yet its unreadable dimension refuses the whole
    // file. The message gives its number, 2, not its name.
    badSecondPier.foundations = {{FilePier{"P1"}, FilePier{"P2", "abc"}}};
    const Case cases[] = {
        {inches, "The interface file gives its lengths in \"Inches\", a unit Fundara cannot convert.\n"
                 "The file was not imported."},
        {olderVersion, "The design interface is not supported by Fundara Version lower than 2.3.\n"
                       "Please upgrade your current version of Fundara."},
        {badSecondPier, "Pier(s) 2, do not contain valid value in PierXDimension."},
    };
    for (const Case& c : cases) {
        messages.Clear();
        EXPECT_FALSE(ImportRecords(c.file)) << c.message;
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
        // ShaftImp1.fdr is the name a first save would take, so its absence shows that the refusal
        // came before the save.
        EXPECT_FALSE(std::filesystem::exists(ImportFolder() / "ShaftImp1.fdr")) << c.message;
    }
}

TEST(InterfacePierErrors, EachListIsReportedByItselfNamingItsPiers)
{
    ScriptedMessageService messages;
    PierErrors errors;
    errors.bError = -1;
    // The bounds run from 0 to 2. Entries are pier numbers and zeros are skipped, so the untouched
    // slots 0 and 2 add nothing and the text names pier 2 alone.
    errors.Xdim = BoundedArray<int16_t>(0, 2);
    errors.Xdim[1] = 2;
    errors.Zdim = BoundedArray<int16_t>(0, 1);  // only zeros: nothing to say
    errors.LoadCaseVal = BoundedArray<int16_t>(0, 2);
    errors.LoadCaseVal[1] = 1;
    errors.LoadCaseVal[2] = 3;
    EXPECT_TRUE(CheckPierErrors(errors, messages));
    // Three lists are filled in but two messages appear, since the list of zeros stays silent.
    // Each number in a text is followed by a comma, the last one too.
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].text, "Pier(s) 2, do not contain PierXDimension as the child element.\n"
                                           "The child element PierXDimension must exist.");
    EXPECT_EQ(messages.Messages()[1].text, "Pier(s) 1,3, do not contain valid value in LoadCases.");

    messages.Clear();
    // The flag decides before the lists are looked at: they still hold their piers, but nothing is
    // reported.
    errors.bError = 0;
    EXPECT_FALSE(CheckPierErrors(errors, messages));
    EXPECT_TRUE(messages.Messages().empty());
}

TEST(InterfaceReadCodes, SomeCodesEndTheImportAndSomeGoOn)
{
    struct Case {
        int16_t code;
        std::string message;
        bool goesOn;
    };
    // The third field is the result expected from the report: true lets the import continue. Codes
    // 5014 and 5015 warn and go on, 5010 and 5001 end it, 5019 and 0 pass without a word.
    const Case cases[] = {
        {5014, "Fundara supports only square/rectangular footing shapes.\nA square footing shape is assumed.", true},
        {5015, "Top of footing below grade cannot be less than zero.\nThe top of footing below grade is set equal to zero.", true},
        {5010, "There was an error accessing foundation geometry values. Please try again.", false},
        {5001, "The XML file did not load properly. Try again.", false},
        {5019, "", true},
        {0, "", true},
    };
    for (const Case& c : cases) {
        // A new service for each code, so the first message belongs to this code.
        ScriptedMessageService messages;
        EXPECT_EQ(ReportInterfaceReadCode(c.code, messages), c.goesOn) << c.code;
        if (c.message.empty())
            EXPECT_TRUE(messages.Messages().empty()) << c.code;
        else
            EXPECT_EQ(messages.Messages().at(0).text, c.message) << c.code;
    }
}

// Builds the smallest interface data the copy accepts: one foundation with one pier and no load
// cases. Counts and arrays are separate here and have to be kept in step by hand.
EngineeringDesignInfoXML OnePier(float xDim, float zDim)
{
    EngineeringDesignInfoXML data;
    data.udtGenInfo.udtUnits = {"English", "Feet", "degF", "Kips", "KipsPerSqFt", "KipFt"};
    data.udtStructureInfo.iNumFoundations = 1;
    // Lower and upper bound are both 1, giving a single element at index 1.
    data.udtStructureInfo.udtFoundationInfo.Redim(1, 1);
    FoundationInfoXML& foundation = data.udtStructureInfo.udtFoundationInfo[1];
    foundation.iNumPiers = 1;
    foundation.udtPierInfo.Redim(1, 1);
    foundation.udtPierInfo[1].sPierName = "P1";
    foundation.udtPierInfo[1].rXDim = xDim;
    foundation.udtPierInfo[1].rZDim = zDim;
    return data;
}

TEST(InterfaceDesignCopy, ANegativeDimensionRefusesThePierAndZeroPasses)
{
    ScriptedMessageService messages;
    // Both dimensions are negative and both are reported: the check does not stop at the first.
    EXPECT_FALSE(CopyInterfaceToDesign(OnePier(-1, -2), UnitSystem::English, messages));
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].text, "The X dimension of pier P1 must be >= 0.\nPlease correct the pier X dimension.");
    EXPECT_EQ(messages.Messages()[1].text, "The Z dimension of pier P1 must be >= 0.\nPlease correct the pier Z dimension.");

    messages.Clear();
    const std::optional<ShaftRecord> zero = CopyInterfaceToDesign(OnePier(0, 20), UnitSystem::English, messages);
    ASSERT_TRUE(zero);
    // Zero is the limit that still passes, and a pier without load cases gives a design without
    // any.
    EXPECT_EQ(zero->rShaftDia, 0);
    EXPECT_EQ(zero->iNumLoadCase, 0);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST(InterfaceDesignCopy, TheAxialLoadIsTheShearAlongYAndTheFilesAxialLoadIsIgnored)
{
    ScriptedMessageService messages;
    EngineeringDesignInfoXML data = OnePier(3, 20);
    // A reference into data, so changing the count further down also changes what the second copy
    // sees.
    PierInfoXML& pier = data.udtStructureInfo.udtFoundationInfo[1].udtPierInfo[1];
    pier.iNumLoadCases = 1;
    pier.udtLoadCases.Redim(1, 1);
    // 999 is the file's axial load and 250 its shear along Y. The two differ so that the result
    // tells which one was taken.
    pier.udtLoadCases[1] = {"Dead", 1, 999, 0, 250, 0, 0, 0, 0};
    const std::optional<ShaftRecord> design = CopyInterfaceToDesign(data, UnitSystem::English, messages);
    ASSERT_TRUE(design);
    EXPECT_FLOAT_EQ(design->udtLoads[1].rAxialload, 250);

    // A load case list shorter than its count cannot be copied.
    pier.iNumLoadCases = 2;
    EXPECT_FALSE(CopyInterfaceToDesign(data, UnitSystem::English, messages));
    EXPECT_EQ(messages.Messages().back().text, "There was error validating pier dimensions.");
}

TEST_F(InterfaceImport, ARefusedFileLeavesTheResetProjectAsItWas)
{
    project.udtShafts.iNumShafts = 1;
    project.udtShafts.udtShaft.Redim(1);
    project.udtShafts.udtShaft[1].udtDesignParams.sCodeType = "American";
    // A copy of the whole shaft list, taken before the import, so the comparison covers every
    // field that the record's equality looks at.
    const ShaftListRecord before = project.udtShafts;
    InterfaceFile file;
    file.length = "Furlongs";
    EXPECT_FALSE(ImportRecords(file));
    EXPECT_EQ(project.udtShafts, before);
}

TEST_F(InterfaceImport, AFailureToCreateTheInterfaceObjectIsReported)
{
    // Replaces the way the interface object is made with one that yields a null pointer. It has to
    // be registered before the import asks for the object.
    ProgramObjects().Register<KorvanShaftInterface>(kShaftInterfaceIdentifier,
                                                    [] { return std::unique_ptr<KorvanShaftInterface>(); });
    EXPECT_FALSE(Import(InterfaceFile{}));
    ASSERT_EQ(messages.Messages().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the text and leaves the description after the error number open.
    EXPECT_EQ(MessageTexts()[0].rfind("There was an error importing the document. Error number - 429 - ", 0), 0u)
        << MessageTexts()[0];
}

}  // namespace
}  // namespace fundara::testing
