#include "HeaderReader.h"

#include "PointNumber.h"
#include "UnitElements.h"
#include "XmlLookup.h"

#include <array>

namespace fundara {

namespace {

constexpr int kApplicationDetailFields = 4;

}  // namespace

AppInfoXML ReadApplicationDetail(pugi::xml_node application)
{
    AppInfoXML info;
    const pugi::xml_node detail = FirstChildElement(application, "ApplicationDetail");
    const int count = ChildNodeCount(detail);
    if (count < 1 || count > kApplicationDetailFields) {
        return info;
    }
    int position = 1;
    for (pugi::xml_node child : detail.children()) {
        switch (position++) {
        case 1:
            if (IsElementNamed(child, "ApplicationName")) info.sName = ElementText(child);
            break;
        case 2:
            if (IsElementNamed(child, "Version")) {
                const std::optional<float> version = ReadLeadingSingle(ElementText(child));
                // A version that cannot be held (beyond single range, digit
                // groups) is left at 0; what follows it stays unread.
                if (!version) return info;
                info.rVersion = *version;
            }
            break;
        case 3:
            if (IsElementNamed(child, "CompanyName")) info.sCompanyName = ElementText(child);
            break;
        default:
            if (IsElementNamed(child, "ProductType")) info.sProductType = ElementText(child);
            break;
        }
    }
    return info;
}

UnitsInfoXML ReadUnitTypes(pugi::xml_node unitTypes)
{
    UnitsInfoXML units;
    std::array<bool, kUnitElements.size()> named{};
    // Children in document order, so a later element of the same name wins;
    // an element that is present but empty gives an empty name.
    for (pugi::xml_node child : unitTypes.children()) {
        for (size_t i = 0; i < kUnitElements.size(); ++i) {
            if (!IsElementNamed(child, kUnitElements[i].name)) continue;
            units.*kUnitElements[i].field = ElementText(child);
            named[i] = true;
        }
    }
    // A unit the file does not name is its system's unit: an SI file that
    // gives only its system measures in metres and kilonewtons, not in feet.
    const UnitsInfoXML& systemUnits = InterfaceUnitsOfSystem(units.sSystem);
    for (size_t i = 0; i < kUnitElements.size(); ++i) {
        if (!named[i]) units.*kUnitElements[i].field = systemUnits.*kUnitElements[i].field;
    }
    return units;
}

}  // namespace fundara
