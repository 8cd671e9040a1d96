#pragma once
// The texts the load case and combination editors show: captions, prompts and
// messages. Lines are joined by a carriage return, as in every message box of
// the program.

#include <string>
#include <string_view>

namespace fundara::load_texts {

// Load case editor.
inline constexpr std::string_view kLoadCasesCaption = "Load Cases";
inline constexpr std::string_view kLoadCaseHeader = "Load Case";
inline constexpr std::string_view kTemplatesFrame = "Templates";
inline constexpr std::string_view kTemplateLoad = "Load";
inline constexpr std::string_view kTemplateSave = "Save";
inline constexpr std::string_view kNewLoadCasePrompt = "Enter the New Load Case Name!";
inline constexpr std::string_view kStoreLoadCasesFailed = "There was an error populating the load case structure.";
inline constexpr std::string_view kDefaultLoadCasesFailed = "There was an error setting default load cases";

inline std::string RenameLoadCasePrompt(const std::string& oldName)
{
    return "Enter the new load case name to replace the existing load case \"" + oldName + "\".";
}
inline std::string DeleteLoadCaseQuestion(const std::string& name)
{
    return "Are you sure you want to delete load case \"" + name + "\"?";
}
inline std::string UnnameableLoadCaseMessage(const std::string& name)
{
    return "The load case name \"" + name +
           "\" cannot be used in the load combinations: they join their load cases with \"+\" and read a digit, "
           "\".\" or \"-\" at the start of a name as the load case's factor.\rPlease enter a name without \"+\" "
           "that begins with none of these characters.";
}
inline std::string DuplicateLoadCaseMessage(const std::string& name)
{
    return "The load case \"" + name + "\" already exists.\rPlease enter a different load case name.";
}

// Block commands of both grids.
inline constexpr std::string_view kSelectBlockToCopy = "Please select a block of cells to copy";
inline constexpr std::string_view kUnselectColumnHeader = "Please unselect the column header from the selection";
inline constexpr std::string_view kUnselectRowHeader = "Please unselect the row header from the selection";
inline constexpr std::string_view kNoPasteToColumnHeader = "Cannot paste data to a Column header";
inline constexpr std::string_view kNoPasteToRowHeader = "Cannot paste data to a Row header";

// Combination editors.
inline constexpr std::string_view kCombinationCornerHeader = "Load Comb.";
inline constexpr std::string_view kDefaultCombinationsButton = "Default Load Combinations";
inline constexpr std::string_view kOverrideWithDefaults = "Override saved load combinations with default load combinations?";
inline constexpr std::string_view kModifyCombinationFailed = "There was an unknown error modifying the load combination. Error - ";

inline constexpr std::string_view kLoadCaseKindTitle = "Kind of Load";
inline std::string LoadCaseKindPrompt(const std::string& name)
{
    return "What kind of load is load case \"" + name +
           "\"?\rType D (dead), L (live), W (wind), E (earthquake)\ror O (its own, alone at 1.0 in the default combinations).";
}
inline std::string KindNotGivenText(const std::string& name)
{
    return "No default load combinations were made: the kind of load case \"" + name +
           "\" was not given. The load combinations stay as they were; \"" +
           std::string(kDefaultCombinationsButton) + "\" asks again.";
}
inline std::string UnnamedLoadCaseText(int loadCase)
{
    return "Load case " + std::to_string(loadCase) +
           " has no name: every load case needs a name before default load combinations can be made.";
}

inline std::string DeleteCombinationQuestion(int row)
{
    return "Are you sure you want to delete load combination " + std::to_string(row) + "?";
}

}  // namespace fundara::load_texts
