#include "shell/InterfaceExport.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "interface/InterfaceCodes.h"
#include "interface/InterfaceDocumentText.h"
#include "interface/KorvanShaftInterface.h"
#include "model/ObjectFactory.h"
#include "model/SketchTakeOff.h"
#include "project/FileVersion.h"
#include "project/SafeFileWrite.h"
#include "run/InputChecks.h"
#include "settings/DesignParameterDefaults.h"
#include "settings/ProgramMessage.h"
#include "shell/InterfaceUnits.h"

#include <map>
#include <memory>
#include <system_error>

namespace fundara {

namespace {

UnitSystem DesignUnitSystem(int16_t code)
{
    const std::optional<UnitSystem> system = AsUnitSystem(code);
    if (!system) throw RuntimeError(RuntimeErrorNumber::InvalidArgument, "unknown unit system of a design");
    return *system;
}

double FileUnitOrFail(const std::optional<double>& size)
{
    if (!size) throw RuntimeError(RuntimeErrorNumber::InvalidArgument, "unknown unit of the export file");
    return *size;
}

// A quantity as the file carries it: formatted with two decimals and read back.
float TwoDecimals(float value)
{
    return SingleOrOverflow(ReadWholeNumber(FormatNumber(value, "###0.00")).value_or(0.0));
}

// The current design passes the checks of a run (which report for themselves).
bool CurrentDesignChecked(ExportCommandContext& context)
{
    ProjectState& project = context.project;
    MessageService& messages = context.messages;
    return SetDesignParameters(project, context.bParametersSet, context.settings, messages) == 0 &&
           CheckShaftGeometry(project, messages) == 0 && CheckShaftLoads(project, messages) == 0 &&
           CheckSoilProfileDepth(project, project.udtShafts, messages) != 0;
}

FoundationInfoXML FoundationOfDesigns(const ProjectState& project, const UnitsInfoXML& fileUnits)
{
    const ShaftListRecord& designs = project.udtShafts;
    const ShaftListRecord& siCopies = project.udtShaftsSI;
    FoundationInfoXML foundation;
    foundation.iNumPiers = designs.iNumShafts;
    foundation.sShape = "Square";  // its X and Y dimensions are both 0
    foundation.udtPierInfo.Redim(1, designs.iNumShafts);
    for (int16_t k = 1; k <= designs.iNumShafts; ++k) {
        const ShaftRecord* siCopy = siCopies.udtShaft.Contains(k) ? &siCopies.udtShaft[k] : nullptr;
        foundation.udtPierInfo[k] = PierFromDesign(designs.udtShaft[k], siCopy, fileUnits);
    }
    return foundation;
}

// The messages of CreateXMLDoc's code; false when the export ends.
bool ReportCreateCode(int16_t code, MessageService& messages)
{
    static const std::map<int16_t, std::pair<std::string, bool>> table{
        {interface_code::kNoFoundation, {"There is no foundation to export.", false}},
        {interface_code::kNoPiers,
         {"There are no piers on the foundation.\nThere must be at least one pier on the foundation.", false}},
        {interface_code::kFoundationNotBuilt,
         {"There was an error creating the XML document.\nPlease try again.", false}},
        {interface_code::kHeaderNotBuilt, {"There was an error creating the XML header.", true}},
        {interface_code::kStructureNotBuilt,
         {"There was an error creating main XML elements.\nPlease try again.", false}},
    };
    const auto found = table.find(code);
    if (found == table.end()) return true;
    ShowProgramMessage(messages, found->second.first);
    return found->second.second;
}

bool SaveChosenFile(const pugi::xml_document& document, CommonFileDialog& dialog, MessageService& messages)
{
    dialog.Filter = kExportFileFilter;
    dialog.FileName.clear();
    if (!dialog.ShowSave()) return false;
    if (dialog.FileName.empty()) {
        ShowProgramMessage(messages, "Please specify a valid file name to export the data.");
        return false;
    }
    try {
        WriteFileSafely(dialog.FileName, InterfaceDocumentText(document));
    } catch (const std::system_error& failure) {
        ShowProgramMessage(messages, "There was an error saving the export file " + dialog.FileName + " (" +
                                         failure.code().message() +
                                         ").\nPlease check the folder and the file name and try again.");
        return false;
    }
    return true;
}

bool Export(ExportCommandContext& context)
{
    ProjectState& project = context.project;
    MessageService& messages = context.messages;
    if (project.iNumDesigns == 0 || project.udtShafts.iNumShafts == 0) {
        ShowProgramMessage(messages, std::string(kNoShaftDataMessage));
        return false;
    }
    if (!CurrentDesignChecked(context)) return false;
    // The pier carries the take-off of the design as it stands, whether or
    // not its sketch was drawn.
    ComputeSketchTakeOff(project);

    int16_t failed = 0;
    const std::unique_ptr<KorvanShaftInterface> writer =
        CreateObjectWrapper<KorvanShaftInterface>(kShaftInterfaceIdentifier, failed);

    EngineeringDesignInfoXML records;
    const int16_t unitSystem = project.udtShafts.udtShaft[project.iCurrentShaft].udtDesignParams.iInpUnits;
    if (!BuildInterfaceHeader(0, unitSystem, records.udtGenInfo)) {
        ShowProgramMessage(messages, "There was an unknown error creating the Header information.");
        return false;
    }
    StructureInfoXML& structure = records.udtStructureInfo;
    structure.iNumFoundations = 1;
    structure.udtFoundationInfo.Redim(1, 1);
    structure.udtFoundationInfo[1] = FoundationOfDesigns(project, records.udtGenInfo.udtUnits);

    std::unique_ptr<pugi::xml_document> document;
    int16_t code = 0;
    const bool created = writer->CreateXMLDoc(records, document, code);
    if (!ReportCreateCode(code, messages)) return false;
    if (!created || !document) {
        ShowProgramMessage(messages, "There was an error creating the export file.\nPlease check your data and try again.");
        return false;
    }
    return SaveChosenFile(*document, context.fileDialog, messages);
}

}  // namespace

bool BuildInterfaceHeader(int16_t index, int16_t unitSystem, GenParameterXML& header)
{
    header.udtAppInterface.Redim(1, 3);
    header.udtAppInterface[1] = {std::string(settings::kApplicationName), kProgramFileVersion, "Veltrane, Inc",
                                 "Shaft Analysis and Design"};
    if (index == 0) {
        header.udtAppInterface[2] = {"Spanlite Design", 1, "Quillon, Inc.", "Transmission Line Design"};
        header.udtAppInterface[3] = {"SchemaInformation", 1, "Quillon,Veltrane", "XMLSchema"};
    }
    const std::optional<UnitsInfoXML> units = InterfaceUnitsFor(unitSystem);
    header.udtUnits = units.value_or(UnitsInfoXML{});
    return units.has_value();
}

PierInfoXML PierFromDesign(const ShaftRecord& design, const ShaftRecord* siCopy, const UnitsInfoXML& fileUnits)
{
    const double fileLength = FileUnitOrFail(InterfaceLengthUnit(fileUnits.sLength));
    const double fileForce = FileUnitOrFail(InterfaceForceUnit(fileUnits.sForce));
    const double designLength = DesignInputUnits(DesignUnitSystem(design.udtDesignParams.iInpUnits)).length;
    const auto length = [&](float value) { return ConvertUnits(value, designLength, fileLength); };

    PierInfoXML pier;
    pier.sPierName = design.sShaftName;
    pier.sPierShape = "Circular";
    pier.rXDim = length(design.rShaftDia);
    pier.rYDim = length(design.rBellDia != 0 ? design.rBellDia : design.rShaftDia);
    pier.rZDim = length(design.rTotalLength);
    if (siCopy != nullptr) {
        // The take-off is kept in the units of the copy's output system.
        const UnitSystem takeOffSystem = DesignUnitSystem(siCopy->udtDesignParams.iOutUnits);
        const QuantityRecord& quantities = siCopy->udtQuantities;
        pier.rConcVol = TwoDecimals(ConvertUnits(quantities.rTotalConcVol, TakeOffVolumeUnit(takeOffSystem),
                                                 fileLength * fileLength * fileLength));
        pier.rRebarWt =
            TwoDecimals(ConvertUnits(quantities.rTotalRebarWt, TakeOffWeightUnit(takeOffSystem), fileForce));
    }
    return pier;
}

bool ExportInterfaceFile(int16_t index, ExportCommandContext& context)
{
    if (index != 0) return false;
    try {
        return Export(context);
    } catch (const std::exception&) {
        ShowProgramMessage(context.messages, "There was an unknown error creating the export file.");
        return false;
    }
}

}  // namespace fundara
