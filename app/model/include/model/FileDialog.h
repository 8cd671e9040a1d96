#pragma once
// The program's one common file dialog. Its initial folder carries over from
// one use to the next; the file name set before a use is the name the dialog
// proposes; after a use it holds the folder the user ended in and the chosen
// file name. The window that shows it is a FileChooser, so the
// model needs no widget and tests can script the user's answer.

#include <optional>
#include <string>
#include <string_view>

namespace fundara {

struct FileDialogRequest {
    bool save = false;          // a save dialog asks before overwriting a file
    std::string initialFolder;  // "" leaves the chooser's own choice
    std::string fileName;       // the name the dialog proposes; "" none
    std::string filter;         // "Description|*.ext|Description|*.*"
};

struct FileDialogAnswer {
    std::optional<std::string> fileName;  // nullopt when the user cancelled
    std::string folder;                   // the folder shown when the dialog closed
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual FileDialogAnswer Choose(const FileDialogRequest& request) = 0;
};

// Appends `extension` (".fdr", ".kvxml") when the file name, the folders not
// counted, holds no point: a file saved without it is one its open dialog,
// which lists that extension, never shows.
void AddDefaultExtension(std::string& name, std::string_view extension);

class CommonFileDialog {
public:
    explicit CommonFileDialog(FileChooser& chooser) : chooser_(chooser) {}

    std::string InitDir;
    std::string FileName;
    std::string Filter;

    // false when the user cancelled; FileName is then "".
    bool ShowOpen() { return Show(false); }
    bool ShowSave() { return Show(true); }

private:
    bool Show(bool save);

    FileChooser& chooser_;
};

}  // namespace fundara
