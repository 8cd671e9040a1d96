/*
 * Brings one pier of an engineering design file into a new one-pier project. RunImportCommand
 * guards the open project, asks for the file and hands it to ImportInterfaceFile, which reads it,
 * checks the reader's findings, lets CopyInterfaceToDesign convert the first pier to the project's
 * units, and saves the result under a free name. RunImportCommand then opens that saved file. An
 * empty optional means the import stopped, while exceptions are caught in RunImportCommand and
 * shown with a number. The file's unit system also goes into the user's settings along the way.
 */
#include "shell/InterfaceImport.h"

#include "core/RuntimeError.h"
#include "interface/KorvanShaftInterface.h"
#include "model/ObjectFactory.h"
#include "model/UnitNames.h"
#include "project/ProjectFile.h"
#include "project/UnstorableTexts.h"
#include "settings/ProgramMessage.h"
#include "settings/StoredNumber.h"
#include "shell/InterfaceUnits.h"

#include <algorithm>
#include <system_error>

namespace fundara {

namespace {

constexpr std::string_view kPierNotCopiedMessage = "There was error validating pier dimensions.";
constexpr std::string_view kValuesNotCopiedMessage = "There was error validating foundation geometry and/or loads.";

// The size of the unit the file names for one kind of value; nothing after a
// message when this program cannot convert that unit.
std::optional<double> FileUnit(std::optional<double> (*lookup)(std::string_view), const std::string& name,
                               std::string_view kind, MessageService& messages)
{
    const std::optional<double> size = lookup(name);
    if (!size)
        ShowProgramMessage(messages, "The interface file gives its " + std::string(kind) + " in \"" + name +
                                         "\", a unit Fundara cannot convert.\nThe file was not imported.");
    return size;
}

// False after the dimension messages: a pier with a negative X or Z dimension
// is refused; zero passes (the run's geometry check refuses a zero diameter).
bool PierDimensionsAccepted(const PierInfoXML& pier, MessageService& messages)
{
    bool accepted = true;
    if (pier.rXDim < 0) {
        ShowProgramMessage(messages, "The X dimension of pier " + pier.sPierName +
                                         " must be >= 0.\nPlease correct the pier X dimension.");
        accepted = false;
    }
    if (pier.rZDim < 0) {
        ShowProgramMessage(messages, "The Z dimension of pier " + pier.sPierName +
                                         " must be >= 0.\nPlease correct the pier Z dimension.");
        accepted = false;
    }
    return accepted;
}

// Guards the loop over 1 to iNumLoadCases in CopyInterfaceToDesign. A count of 0 passes whatever
// the list holds, a negative count fails, and otherwise both ends must exist: a count of 3 needs
// entries 1 and 3.
bool HasLoadCases(const PierInfoXML& pier)
{
    const int16_t count = pier.iNumLoadCases;
    return count == 0 || (count > 0 && pier.udtLoadCases.Contains(1) && pier.udtLoadCases.Contains(count));
}

// Each exception type keeps its number in a different place, so the type is probed first. File
// system errors of the standard library arrive as std::system_error; a type not listed gives 0,
// and the caller's message still carries its what() text.
int32_t FailureNumber(const std::exception& failure)
{
    if (const auto* error = dynamic_cast<const RuntimeError*>(&failure)) return error->Code();
    if (const auto* creation = dynamic_cast<const ObjectCreationError*>(&failure)) return creation->Number();
    if (dynamic_cast<const SubscriptOutOfRange*>(&failure) != nullptr)
        return ErrorCode(RuntimeErrorNumber::SubscriptOutOfRange);
    if (const auto* system = dynamic_cast<const std::system_error*>(&failure)) return system->code().value();
    return 0;
}

// The names of every pier of the file after the first, in the file's order
// (the reader names a pier without a name by its place, "P2").
std::vector<std::string> PiersLeftOut(const EngineeringDesignInfoXML& data)
{
    std::vector<std::string> left;
    const auto& foundations = data.udtStructureInfo.udtFoundationInfo;
    // Both loops start at 1 even when a list has a lower bound below that. With two piers in
    // foundation 1 and one in foundation 2, the places (1,2) and (2,1) are listed, since only
    // (1,1) is imported.
    for (int32_t f = std::max<int32_t>(1, foundations.LBound()); f <= foundations.UBound(); ++f) {
        const auto& piers = foundations[f].udtPierInfo;
        for (int32_t p = std::max<int32_t>(1, piers.LBound()); p <= piers.UBound(); ++p)
            if (f != 1 || p != 1) left.push_back(piers[p].sPierName);
    }
    return left;
}

}  // namespace

std::string ImportSucceededMessage(const ImportedProject& imported)
{
    // Every import is saved under a new name: the user is told which file now holds it.
    std::string text = std::string(kImportSucceededMessage) + "\nThe project was saved as " +
                       imported.path.string() + ".";
    if (imported.piersLeftOut.empty()) return text;
    text += "\nPier " + imported.pierTaken + " was imported as the design of this project.\n" +
            "A project holds one pier: the file's other piers were left out (";
    for (size_t i = 0; i < imported.piersLeftOut.size(); ++i)
        text += (i == 0 ? "" : ", ") + imported.piersLeftOut[i];
    return text + ").";
}

// An unknown system name falls back to English instead of stopping the import. This picks only the
// units the project is kept in: the file's values are converted from the units it names itself, so
// the fallback does not alter their physical size.
UnitSystem ImportedUnitSystem(const std::string& system)
{
    return UnitSystemNamed(system).value_or(UnitSystem::English);
}

// Works on the first pier of the first foundation and returns nothing once a message has told the
// user why. The checks run before any conversion, so the later code can index the pier and its
// loads directly.
std::optional<ShaftRecord> CopyInterfaceToDesign(const EngineeringDesignInfoXML& data, UnitSystem system,
                                               MessageService& messages)
{
    const auto& foundations = data.udtStructureInfo.udtFoundationInfo;
    if (!foundations.Contains(1) || !foundations[1].udtPierInfo.Contains(1)) {
        ShowProgramMessage(messages, std::string(kPierNotCopiedMessage));
        return std::nullopt;
    }
    const PierInfoXML& pier = foundations[1].udtPierInfo[1];
    if (!PierDimensionsAccepted(pier, messages)) return std::nullopt;
    if (!HasLoadCases(pier)) {
        ShowProgramMessage(messages, std::string(kPierNotCopiedMessage));
        return std::nullopt;
    }

    const UnitsInfoXML& units = data.udtGenInfo.udtUnits;
    const std::optional<double> fileLength = FileUnit(InterfaceLengthUnit, units.sLength, "lengths", messages);
    if (!fileLength) return std::nullopt;
    // Force and moment units matter only to a pier with loads.
    std::optional<double> fileForce = 1.0;
    std::optional<double> fileMoment = 1.0;
    // HasLoadCases has already refused a negative count, so the skipped case is exactly 0. The
    // load loop does not run then, and the 1.0 placeholders never reach a conversion.
    if (pier.iNumLoadCases > 0) {
        fileForce = FileUnit(InterfaceForceUnit, units.sForce, "forces", messages);
        if (!fileForce) return std::nullopt;
        fileMoment = FileUnit(InterfaceMomentUnit, units.sMoment, "moments", messages);
        if (!fileMoment) return std::nullopt;
    }
    const DesignUnitSizes design = DesignInputUnits(system);

    ShaftRecord shaft;
    try {
        // Values go from the file's unit to the design's: 900 in a file giving millimetres becomes
        // 0.9 for a design in metres. A RuntimeError from a conversion drops the whole shaft in
        // the catch below, so a partly filled one is never returned.
        const auto length = [&](float value) { return ConvertUnits(value, *fileLength, design.length); };
        const auto force = [&](float value) { return ConvertUnits(value, *fileForce, design.force); };
        const auto moment = [&](float value) { return ConvertUnits(value, *fileMoment, design.moment); };
        shaft.sShaftName = pier.sPierName;
        shaft.rShaftDia = length(pier.rXDim);
        shaft.rDepthBelowWeatheringZone = length(pier.rZDim);
        shaft.iNumLoadCase = pier.iNumLoadCases;
        shaft.udtLoads.Redim(pier.iNumLoadCases);
        for (int16_t k = 1; k <= pier.iNumLoadCases; ++k) {
            // The values are placed by position, so their order has to follow the members of the
            // load record; two forces swapped by mistake would still compile.
            const LoadCaseInfoXML& from = pier.udtLoadCases[k];
            // The file's Y axis is vertical: its shear along Y is the pier's axial load.
            shaft.udtLoads[k] = {from.sName,          force(from.rShearYDir), force(from.rShearXDir),
                                 force(from.rShearZDir), moment(from.rMomXAxis), moment(from.rMomZAxis)};
        }
    } catch (const RuntimeError&) {
        ShowProgramMessage(messages, std::string(kValuesNotCopiedMessage));
        return std::nullopt;
    }
    // The input units must name the system the values were just converted to, or later readers
    // would take them at the wrong size.
    shaft.udtDesignParams.iInpUnits = system;
    shaft.udtDesignParams.iOutUnits = system;
    return shaft;
}

// Takes the lowest free number, so gaps are filled: with ShaftImp1.fdr and ShaftImp3.fdr present
// the result is ShaftImp2.fdr. A folder that does not exist yet gives ShaftImp1.fdr. With all
// 99999 names taken it throws, and RunImportCommand reports that.
std::filesystem::path FreeImportProjectPath(const std::filesystem::path& folder)
{
    constexpr int32_t kMostImports = 99999;
    for (int32_t n = 1; n <= kMostImports; ++n) {
        std::filesystem::path path = folder / ("ShaftImp" + std::to_string(n) + ".fdr");
        if (!std::filesystem::exists(path)) return path;
    }
    throw RuntimeError(RuntimeErrorNumber::Overflow, "No free name for the import project");
}

// The project and bParametersSet are written only after the file has been read, checked and
// converted, so a file refused up to that point leaves them as they were.
std::optional<ImportedProject> ImportInterfaceFile(ProjectState& project, int16_t& bParametersSet,
                                                   const std::string& fileName,
                                                   const std::filesystem::path& importFolder, SettingsStore& settings,
                                                   MessageService& messages)
{
    int16_t failed = 0;
    const std::unique_ptr<KorvanShaftInterface> reader =
        CreateObjectWrapper<KorvanShaftInterface>(kShaftInterfaceIdentifier, failed);
    reader->SetToAppVersionNo(kImportToAppVersion);

    // 0 is not in the table of read codes, so a code the reader leaves alone lets the import go
    // on.
    int16_t code = 0;
    EngineeringDesignInfoXML data;
    PierErrors pierErrors;
    PierErrors pileErrors;
    // The outcome is judged by the pier lists and the code: some codes let the import go on.
    reader->ReadShaftXMLFile(std::string(settings::kApplicationName), fileName, 0, code, data, pierErrors,
                             pileErrors);
    // Pier errors come first because they name the piers; once they have been reported, the read
    // code is no longer shown.
    if (CheckPierErrors(pierErrors, messages)) return std::nullopt;
    if (!ReportInterfaceReadCode(code, messages)) return std::nullopt;

    const UnitSystem system = ImportedUnitSystem(data.udtGenInfo.udtUnits.sSystem);
    std::optional<ShaftRecord> design = CopyInterfaceToDesign(data, system, messages);
    if (!design) return std::nullopt;
    DesignParameterRecord& params = design->udtDesignParams;
    params.iDecimalDisplay = StoredToInt16(settings.GetSetting(settings::DecimalDisplay));
    // The code the next run will take from the user's defaults.
    params.sCodeType = settings.GetSetting(settings::Code);
    params.sCodeVersion = settings.GetSetting(settings::CodeVersion);
    // Entry 1 of both lists is known to exist here because CopyInterfaceToDesign returned a
    // design. The path stays empty until a free name has been found below.
    ImportedProject imported{{}, data.udtStructureInfo.udtFoundationInfo[1].udtPierInfo[1].sPierName,
                             PiersLeftOut(data)};

    // The imported unit system becomes the user's default, from which the
    // next run fills the design parameters the file does not carry.
    settings.SaveSetting(settings::InpUnits, Int16ToStored(system));
    settings.SaveSetting(settings::OutUnits, Int16ToStored(system));

    // The count, the array bound and the current index have to agree: one design, at index 1.
    ShaftListRecord& designs = project.udtShafts;
    designs.iNumShafts = 1;
    designs.udtShaft.Redim(1);
    // params refers into design, so it must not be used after this move.
    designs.udtShaft[1] = std::move(*design);
    project.iCurrentShaft = 1;
    project.bParametersSet = 0;
    bParametersSet = 0;

    // Asked before the folder is made and a name chosen, so that declining leaves no new file
    // behind.
    if (!AgreeToUnstorableTexts(project, {}, kImportUnstorableTextsChoice, messages)) return std::nullopt;
    std::error_code folderError;
    std::filesystem::create_directories(importFolder, folderError);  // a failure shows in the save
    imported.path = FreeImportProjectPath(importFolder);
    if (SaveProjectFile(project, imported.path, messages) != 0) return std::nullopt;
    return imported;
}

bool RunImportCommand(ImportCommandContext& context)
{
    MessageService& messages = context.messages;
    if (context.shell.projectFileOpen()) {
        ShowProgramMessage(messages, std::string(kImportNeedsNewProjectMessage));
        return false;
    }
    if (!context.shell.closeAndResetProject()) return false;

    CommonFileDialog& dialog = context.fileDialog;
    dialog.Filter = kImportFileFilter;
    dialog.FileName.clear();
    if (!dialog.ShowOpen()) return false;
    const std::string fileName = dialog.FileName;
    if (context.project.flags.bProjectDirty != 0) {
        ShowProgramMessage(messages,
                           "Please save this project and then open a new project to import a file,\n"
                           "or simply open a new project to import a file.");
        return false;
    }

    std::optional<ImportedProject> saved;
    try {
        saved = ImportInterfaceFile(context.project, context.bParametersSet, fileName, context.importFolder,
                                    context.settings, messages);
    } catch (const std::exception& failure) {
        ShowProgramMessage(messages, "There was an error importing the document. Error number - " +
                                         std::to_string(FailureNumber(failure)) + " - " + failure.what());
        return false;
    }
    if (!saved) return false;
    ShowProgramMessage(messages, ImportSucceededMessage(*saved));

    if (!context.shell.openProject(saved->path)) return false;
    // The file holds no design parameters beyond the units: the next run loads
    // the user's defaults. Results exist only after that run.
    context.project.bParametersSet = 0;
    context.bParametersSet = 0;
    // Any value other than 0 counts as changed, so leaving the application asks whether to save
    // the project.
    context.project.flags.bProjectDirty = -1;
    context.project.flags.bDesignRunDone = 0;
    return true;
}

}  // namespace fundara
