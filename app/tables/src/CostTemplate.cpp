#include "tables/CostTemplate.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "model/CostRowUnits.h"
#include "model/UnitNames.h"
#include "settings/ProgramMessage.h"
#include "tables/CostRows.h"
#include "project/TemplateXml.h"

#include <pugixml.hpp>

#include <optional>
#include <stdexcept>
#include <string>

namespace fundara {

namespace {

const std::string kFailurePrefix = "Error in function ShaftCostTemplateSave: ";

class TemplateFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Numbered(std::string_view name, int16_t i) { return std::string(name) + std::to_string(i); }

void BuildCostElement(pugi::xml_node costInformation, const CostOptionsRecord& costs, int16_t inpUnits)
{
    const TemplateIndentation& layout = kCostTemplateIndentation;
    pugi::xml_node structure;
    pugi::xml_node unused;
    AppendTemplateUnitSystem(layout, costInformation, inpUnits);
    AppendTemplateElement(layout, costInformation, structure, "ShaftCostStructure", std::string());
    AppendTemplateElement(layout, structure, unused, "Total_Number_ShaftCosts", costs.iNumCostRows);
    for (int16_t i = 1; i <= costs.iNumCostRows; ++i) {
        const ShaftCostRow& row = costs.udtCostRows[i];
        pugi::xml_node detail;
        AppendTemplateElement(layout, structure, detail, Numbered("ShaftCostDetail_", i), std::string());
        AppendTemplateElement(layout, detail, unused, Numbered("Designation_", i), row.sDesignation);
        AppendTemplateElement(layout, detail, unused, Numbered("Description_", i), row.sDescription);
        AppendTemplateElement(layout, detail, unused, Numbered("Diameter_", i), row.rCostDiameter);
        AppendTemplateElement(layout, detail, unused, Numbered("Casing_", i), TemplateFlag{row.bCasing});
        AppendTemplateElement(layout, detail, unused, Numbered("SubsurfaceCondn_", i), row.sSubsurfaceCondn);
        AppendTemplateElement(layout, detail, unused, Numbered("Unit_", i), row.sUnit);
        AppendTemplateElement(layout, detail, unused, Numbered("UnitCost_", i), row.rUnitCost);
    }
}

pugi::xml_node RequiredChild(pugi::xml_node parent, const std::string& name)
{
    pugi::xml_node element;
    if (!GetTemplateElement(parent, name, element))
        throw TemplateFault("the element " + name + " is missing.");
    return element;
}

std::string ValueOf(pugi::xml_node node, const std::string& name)
{
    std::string text;
    ReadTemplateValue(node, name, text);
    return text;
}

// A count as the file holds it: a whole number, halves rounded to even.
long CountOf(const std::string& text)
{
    if (TrimBlanks(text).empty())
        return 0;
    const std::optional<double> value = ReadWholeNumber(text);
    if (!value)
        throw TemplateFault("Type mismatch");
    const std::optional<int32_t> count = ToInt32(*value);
    if (!count)
        throw TemplateFault("Overflow");
    return *count;
}

float LeadingSingle(const std::string& text)
{
    const std::optional<float> value = ToSingle(LeadingNumber(text));
    if (!value)
        throw TemplateFault("Overflow");
    return *value;
}

// "True" or "False" in any letter case, or a number (non-zero for true); a
// row without the element has no casing.
int16_t FlagOf(const std::string& text)
{
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty())
        return 0;
    if (EqualsIgnoringCase(trimmed, "True"))
        return -1;
    if (EqualsIgnoringCase(trimmed, "False"))
        return 0;
    const std::optional<double> value = ReadWholeNumber(trimmed);
    if (!value)
        throw TemplateFault("Type mismatch");
    return *value != 0.0 ? int16_t{-1} : int16_t{0};
}

ShaftCostRow ReadRow(pugi::xml_node structure, int16_t i)
{
    const pugi::xml_node detail = RequiredChild(structure, Numbered("ShaftCostDetail_", i));
    ShaftCostRow row;
    row.sDesignation = ValueOf(detail, Numbered("Designation_", i));
    row.sDescription = ValueOf(detail, Numbered("Description_", i));
    row.rCostDiameter = LeadingSingle(ValueOf(detail, Numbered("Diameter_", i)));
    row.bCasing = FlagOf(ValueOf(detail, Numbered("Casing_", i)));
    row.sSubsurfaceCondn = ValueOf(detail, Numbered("SubsurfaceCondn_", i));
    row.sUnit = ValueOf(detail, Numbered("Unit_", i));
    row.rUnitCost = LeadingSingle(ValueOf(detail, Numbered("UnitCost_", i)));
    return row;
}

// The units of a cost row's numbers in each system, as the user reads them.
constexpr PerSystem<std::string_view> kDiameterUnit{"in", "mm", "mm"};
constexpr PerSystem<std::string_view> kCostLengthUnit{"per ft", "per m", "per m"};

// The unit system the template records, read before anything is taken.
struct RecordedUnits {
    bool recorded = false;             // an older file records none
    std::optional<UnitSystem> system;  // nothing for a name this program does not know
    std::string name;
};

RecordedUnits RecordedUnitsOf(pugi::xml_node costInformation)
{
    RecordedUnits units;
    units.recorded = ReadTemplateValue(costInformation, kTemplateUnitSystem, units.name);
    units.system = UnitSystemNamed(TrimBlanks(units.name));
    return units;
}

// What the success message adds about the units of the rows loaded into a
// design of `designUnits`: the conversion made, or for a template that does
// not say, the units its numbers are taken in. Nothing when the template's
// units are the design's.
std::string UnitsNote(const RecordedUnits& units, UnitSystem designUnits)
{
    const std::string diameterTo(kDiameterUnit.For(designUnits));
    const std::string costTo(kCostLengthUnit.For(designUnits));
    if (!units.recorded)
        return "\nThe template does not say in which units it was written: its shaft diameters are taken in " +
               diameterTo + " and its unit costs " + costTo + ".";
    const UnitSystem from = *units.system;
    if (kDiameterUnit.For(from) == diameterTo)
        return {};
    return "\nThe template was written in " + std::string(kUnitSystemNames.For(from)) +
           " units: its shaft diameters were converted from " + std::string(kDiameterUnit.For(from)) + " to " +
           diameterTo + " and its unit costs from " + std::string(kCostLengthUnit.For(from)) + " to " + costTo + ".";
}

}  // namespace

bool ShaftCostTemplateSave(const std::filesystem::path& path, const CostOptionsRecord& costs, int16_t inpUnits,
                           MessageService& messages)
{
    if (const auto fault = CostRowCountFault(costs.iNumCostRows)) {
        ShowProgramMessage(messages, *fault);
        return false;
    }
    try {
        pugi::xml_document document;
        const std::optional<pugi::xml_node> costInformation =
            PlaceTemplateElement(path, document, kCostTemplateRoot, "shaft cost template", messages);
        if (!costInformation)
            return false;
        BuildCostElement(*costInformation, costs, inpUnits);
        SaveTemplateDocument(document, path);
        return true;
    } catch (const std::exception& failure) {
        ShowProgramMessage(messages, kFailurePrefix + failure.what());
        return false;
    }
}

int16_t LoadShaftCostTemplate(const std::filesystem::path& path, CostOptionsRecord& costs, int16_t inpUnits,
                              MessageService& messages)
{
    pugi::xml_document document;
    pugi::xml_node costInformation;
    switch (OpenTemplateElement(path, document, pugi::parse_default | pugi::parse_ws_pcdata, kCostTemplateRoot,
                                "This is not a Veltrane Rebar Template file!", messages, costInformation)) {
    case TemplateOpening::Opened:
        break;
    case TemplateOpening::Failed:
        return kTemplateLoadFailed;
    case TemplateOpening::OtherKind:
        return kNotACostTemplate;
    }

    const RecordedUnits units = RecordedUnitsOf(costInformation);
    if (units.recorded && !units.system) {
        ShowProgramMessage(messages, "The template says it was written in \"" + units.name +
                                         "\" units, which Fundara does not know.\nNothing was loaded.");
        return kTemplateLoadFailed;
    }
    const std::optional<UnitSystem> designUnits = AsUnitSystem(inpUnits);
    std::string note;
    try {
        const pugi::xml_node structure = RequiredChild(costInformation, "ShaftCostStructure");
        const long count = CountOf(ValueOf(structure, "Total_Number_ShaftCosts"));
        if (const auto fault = CostRowCountFault(count)) {
            ShowProgramMessage(messages, *fault);
            return kTemplateLoadFailed;
        }
        const auto numRows = static_cast<int16_t>(count);
        BoundedArray<ShaftCostRow> rows(numRows);
        for (int16_t i = 1; i <= numRows; ++i)
            rows[i] = ReadRow(structure, i);
        if (const auto duplicate = DuplicateDesignation(DesignationsOf(rows, numRows))) {
            ShowProgramMessage(messages, *duplicate);
            return kTemplateLoadFailed;
        }
        if (designUnits) {
            if (units.system) {
                for (int16_t i = 1; i <= numRows; ++i)
                    ConvertCostRow(rows[i], *units.system, *designUnits);
            }
            note = UnitsNote(units, *designUnits);
        }
        costs.iNumCostRows = numRows;
        costs.udtCostRows = std::move(rows);
    } catch (const std::exception& failure) {
        ShowProgramMessage(messages, kFailurePrefix + failure.what());
        return kTemplateLoadFailed;
    }
    ShowProgramMessage(messages, "Shaft Cost Template loaded successfully!" + note);
    return kTemplateLoaded;
}

}  // namespace fundara
