#include "FileEncoding.h"
#include "ProjectFileItems.h"
#include "project/ProjectFile.h"
#include "settings/SettingsKeys.h"

#include <system_error>

namespace fundara {

namespace {

// A list of field paths for a message, the first few in full.
std::string FieldList(const std::vector<std::string>& fields)
{
    constexpr std::size_t kShown = 10;
    std::string text;
    for (std::size_t i = 0; i < fields.size() && i < kShown; ++i) text += "\n" + fields[i];
    if (fields.size() > kShown) text += "\nand " + std::to_string(fields.size() - kShown) + " more";
    return text;
}

void ReportReplacements(const EncodedProject& encoded, MessageService& messages)
{
    std::string text;
    if (!encoded.replacedTexts.empty()) {
        text += "These texts hold characters that a project file cannot store; they were saved with \"?\" in "
                "their place:" + FieldList(encoded.replacedTexts);
    }
    if (!encoded.replacedNumbers.empty()) {
        if (!text.empty()) text += "\n\n";
        text += "These values were not numbers and were saved as 0:" + FieldList(encoded.replacedNumbers);
    }
    if (!text.empty()) {
        messages.Show(text, MessageButtons::Ok, MessageIcon::Exclamation, std::string(settings::kApplicationName));
    }
}

}  // namespace

EncodedProject EncodeProjectFile(const ProjectState& project)
{
    return EncodeProjectFile(project, project.udtFileHeader);
}

EncodedProject EncodeProjectFile(const ProjectState& project, const ProjectFileHeader& fileHeader)
{
    EncodedProject encoded;
    // The header's path is only a note of where the file was written: no
    // reader uses it, so a character it loses is not worth a message.
    RecordEncoder header(encoded.bytes);
    header.Walk(fileHeader);
    RecordEncoder items(encoded.bytes);
    VisitFileItems(items, project, kProgramFileVersion);
    encoded.replacedTexts = std::move(items.replacedTexts);
    encoded.replacedNumbers = std::move(items.replacedNumbers);
    return encoded;
}

std::string WriteProjectFile(ProjectState& project, const std::filesystem::path& path, MessageService& messages,
                             FileSystemSteps& steps)
{
    ProjectFileHeader& header = project.udtFileHeader;
    header.sSignature = kProjectSignature;
    header.rFileVersion = kProgramFileVersion;
    header.sProjectPath = path.string();
    std::string failure;
    EncodedProject encoded;
    try {
        encoded = EncodeProjectFile(project);
        WriteFileSafely(path, encoded.bytes, steps);
    } catch (const std::system_error& e) {
        failure = e.code().message() + ":\n" + path.string();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        project.flags.bProjectDirty = -1;
        return failure;
    }
    project.flags.bProjectDirty = 0;
    ReportReplacements(encoded, messages);
    return {};
}

int16_t SaveProjectFile(ProjectState& project, const std::filesystem::path& path, MessageService& messages,
                        FileSystemSteps& steps)
{
    const std::string failure = WriteProjectFile(project, path, messages, steps);
    if (failure.empty())
        return 0;
    messages.Show(failure, MessageButtons::Ok, MessageIcon::Exclamation, std::string(settings::kApplicationName));
    return -1;
}

std::string WriteBackupCopy(const ProjectState& project, const std::filesystem::path& path, FileSystemSteps& steps)
{
    ProjectFileHeader header = project.udtFileHeader;
    header.sSignature = kProjectSignature;
    header.rFileVersion = kProgramFileVersion;
    header.sProjectPath = path.string();
    try {
        WriteFileSafely(path, EncodeProjectFile(project, header).bytes, steps);
    } catch (const std::system_error& e) {
        return e.code().message() + ":\n" + path.string();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

}  // namespace fundara
