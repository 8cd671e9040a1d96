#pragma once
// The folder of each kind of template file ("CostTable", "Load Cases"), kept
// per user, and the open and save dialog for a template file of that kind.

#include "model/FileDialog.h"
#include "model/MessageService.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fundara {

inline constexpr std::string_view kLoadCasesTemplateKind = "Load Cases";
inline constexpr std::string_view kCostTableTemplateKind = "CostTable";
inline constexpr std::string_view kTemplateFilter = "KV Template Files (*.kvxml)|*.kvxml|All Files(*.*)|*.*";
// Added to a template saved under a name without one.
inline constexpr std::string_view kTemplateExtension = ".kvxml";

inline constexpr int16_t kTemplateDialogCancelled = 32755;
inline constexpr int16_t kTemplateFolderError = 75;  // a folder could not be made

// base / "Templates" / kind
std::filesystem::path TemplateFolderUnder(const std::filesystem::path& base, std::string_view kind);

// Finds the kind's folder (the user's own, else the machine-wide one, else
// "Templates" under the client install folder or the per-user data folder,
// which it creates), remembers it for the user and shows the dialog: the save
// dialog when `save` is non-zero. Returns 0, kTemplateDialogCancelled, or the
// number of the last failed step; the chosen file is in dialog.FileName, a
// name saved without an extension with ".kvxml" added (and asked about when
// a file of that name exists).
// Opening a "Load Cases" template shows no dialog: its caller browses itself.
int16_t TemplateFileDialog(int16_t save, const std::string& kind, CommonFileDialog& dialog,
                           MessageService& messages);

}  // namespace fundara
