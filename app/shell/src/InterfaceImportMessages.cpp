// The messages of an import: the reader's codes and its pier error lists.

#include "shell/InterfaceImport.h"

#include "core/Numbers.h"
#include "interface/InterfaceCodes.h"
#include "settings/ProgramMessage.h"

#include <algorithm>
#include <map>

namespace fundara {

namespace {

// "Pier(s) 2,5," for the non-zero entries of a list from index 1; "" when none.
std::string ListedPiers(const BoundedArray<int16_t>& piers)
{
    std::string text;
    // The number printed is what the entry holds, not its index: entries 0, 2, 0, 5 from index 1
    // give "2,5,". An entry at index 0 is passed over.
    for (int32_t i = std::max<int32_t>(1, piers.LBound()); i <= piers.UBound(); ++i)
        if (piers[i] != 0) text += std::to_string(piers[i]) + ",";
    return text.empty() ? text : "Pier(s) " + text;
}

// Shows one message for the whole list and returns whether it did; a list without non-zero entries
// shows nothing. The list text ends in a comma and `what` follows it directly, so `what` has to
// bring its own leading blank.
bool ReportListed(const BoundedArray<int16_t>& piers, const std::string& what, MessageService& messages)
{
    const std::string listed = ListedPiers(piers);
    if (listed.empty()) return false;
    ShowProgramMessage(messages, listed + what);
    return true;
}

// endsImport separates the codes that stop the import from notes after which it goes on, such as
// 5014, where a square footing is assumed.
struct ReadCodeMessage {
    std::string text;
    bool endsImport;
};

// Built once, on the first call, and shared by later calls. ReportInterfaceReadCode accepts a code
// missing here without a message, so a new code that should stop the import needs an entry.
const std::map<int16_t, ReadCodeMessage>& ReadCodeMessages()
{
    static const std::map<int16_t, ReadCodeMessage> table{
        {5001, {"The XML file did not load properly. Try again.", true}},
        {5002, {"The XML document loaded is empty. Please try again.", true}},
        {5003, {"The child element GeneralParameters does not exist. Please try again.", true}},
        {5004, {"There was an error accessing GeneralParameters child element. Please try again.", true}},
        {5005, {"The child element UnitTypes does not exist. Please try again.", true}},
        {5006, {"There was an error accessing UnitTypes child element. Please try again.", true}},
        {5007, {"The child element StructureInformation does not exist. Please try again.", true}},
        {5008, {"The child element FoundationGeometry does not exist. Please try again.", true}},
        {5009, {"The child element PierGeometry does not exist. Please try again.", true}},
        {5010, {"There was an error accessing foundation geometry values. Please try again.", true}},
        {5014,
         {"Fundara supports only square/rectangular footing shapes.\nA square footing shape is assumed.", false}},
        {5015,
         {"Top of footing below grade cannot be less than zero.\n"
          "The top of footing below grade is set equal to zero.",
          false}},
        {5114, {"There was an error accessing pile geometry information.", false}},
        {interface_code::kReceiverVersionTooLow,
         {"The design interface is not supported by Fundara Version lower than " +
              SingleToText(static_cast<float>(kImportToAppVersion)) +
              ".\nPlease upgrade your current version of Fundara.",
          true}},
        {5119,
         {"The design interface is not supported by the interfacing application version lower than 1.0.", true}},
        {5120,
         {"The design interface is not supported by the interface Version lower than 1.0.\n"
          "Please upgrade your current version of Fundara.",
          true}},
    };
    return table;
}

}  // namespace

// For piers 2 and 5 and PierXDimension the text begins "Pier(s) 2,5, do not contain PierXDimension
// as the child element." The result is true when a message was shown, which CheckPierErrors
// gathers over its lists.
bool ReportMissingPierElement(const BoundedArray<int16_t>& piers, std::string_view element,
                              MessageService& messages)
{
    const std::string name(element);
    return ReportListed(piers,
                        " do not contain " + name + " as the child element.\nThe child element " + name +
                            " must exist.",
                        messages);
}

bool ReportInvalidPierValue(const BoundedArray<int16_t>& piers, std::string_view element,
                            MessageService& messages)
{
    return ReportListed(piers, " do not contain valid value in " + std::string(element) + ".", messages);
}

// True stops the import. The lists are looked at only when bError is set, and a set bError with
// nothing listed still returns false, which leaves the decision to the read code.
bool CheckPierErrors(const PierErrors& errors, MessageService& messages)
{
    if (errors.bError == 0) return false;
    // The lists are held by reference, so these entries are valid only as long as `errors` is.
    struct NamedList {
        const BoundedArray<int16_t>& piers;
        std::string_view element;
    };
    const NamedList missing[] = {
        {errors.Xcoord, "PierCenterXCoordinate"}, {errors.Ycoord, "PierCenterYCoordinate"},
        {errors.Zcoord, "PierCenterZCoordinate"}, {errors.Xdim, "PierXDimension"},
        {errors.Ydim, "PierYDimension"},          {errors.Zdim, "PierZDimension"},
    };
    // The load cases come last: a pier whose loads cannot be read as they stand
    // is named rather than imported with part of its loads.
    const NamedList invalid[] = {
        {errors.XcoordVal, "PierCenterXCoordinate"}, {errors.YcoordVal, "PierCenterYCoordinate"},
        {errors.ZcoordVal, "PierCenterZCoordinate"}, {errors.XdimVal, "PierXDimension"},
        {errors.YdimVal, "PierYDimension"},          {errors.ZdimVal, "PierZDimension"},
        {errors.LoadCaseVal, "LoadCases"},
    };
    bool reported = false;
    // The report call stands left of the || so that it runs for every list; with `reported` first,
    // short-circuiting would hold back the messages after the first one.
    for (const NamedList& list : missing) reported = ReportMissingPierElement(list.piers, list.element, messages) || reported;
    for (const NamedList& list : invalid) reported = ReportInvalidPierValue(list.piers, list.element, messages) || reported;
    return reported;
}

// Here true means go on, the opposite of CheckPierErrors. 5001 shows its text and returns false,
// 5014 shows its text and returns true, and a code without an entry, 0 included, returns true
// without a message.
bool ReportInterfaceReadCode(int16_t code, MessageService& messages)
{
    const auto found = ReadCodeMessages().find(code);
    if (found == ReadCodeMessages().end()) return true;
    ShowProgramMessage(messages, found->second.text);
    return !found->second.endsImport;
}

}  // namespace fundara
