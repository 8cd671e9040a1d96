#include "FileEncoding.h"
#include "MessageLines.h"
#include "ProjectFileItems.h"
#include "project/ProjectFile.h"
#include "settings/SettingsKeys.h"

#include <system_error>

namespace fundara {

namespace {

// A single that was not a number comes from a fault upstream, not from the
// user: the message names its field for whoever traces it.
void ReportReplacedNumbers(const EncodedProject& encoded, MessageService& messages)
{
    if (encoded.replacedNumbers.empty()) return;
    messages.Show("These values were not numbers and were saved as 0:" + MessageLines(encoded.replacedNumbers),
                  MessageButtons::Ok, MessageIcon::Exclamation, std::string(settings::kApplicationName));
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
    // reader uses it, so nothing it loses is reported or asked about.
    RecordEncoder header(encoded.bytes);
    header.Walk(fileHeader);
    RecordEncoder items(encoded.bytes);
    VisitFileItems(items, project, kProgramFileVersion);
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
    ReportReplacedNumbers(encoded, messages);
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
