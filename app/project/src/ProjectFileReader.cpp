#include "FileEncoding.h"
#include "ProjectFileItems.h"
#include "ReadCompletion.h"
#include "core/Text.h"
#include "project/ProjectFile.h"
#include "settings/SettingsKeys.h"

#include <fstream>
#include <new>

namespace fundara {

namespace {

// No project comes near this size; a larger file is refused before it is read.
constexpr std::uintmax_t kMaxProjectFileBytes = 256u * 1024u * 1024u;

bool SignatureMatches(std::span<const uint8_t> bytes)
{
    if (bytes.size() < kSignatureLength) return false;
    const std::string_view signature(reinterpret_cast<const char*>(bytes.data()), kSignatureLength);
    return TrimBlanks(signature) == kProjectSignature;
}

std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& path, std::uintmax_t limit)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<std::size_t>(limit));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(limit));
    if (file.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

void ShowProgramNotice(MessageService& messages, std::string_view text)
{
    messages.Show(std::string(text), MessageButtons::Ok, MessageIcon::None, std::string(settings::kApplicationName));
}

int16_t ReadProjectFileOrThrow(ProjectState& project, const std::filesystem::path& path, MessageService& messages);
int16_t ReadProjectBytesOrThrow(ProjectState& project, std::span<const uint8_t> bytes, const std::string& path,
                                MessageService& messages);

}  // namespace

DecodeResult DecodeProjectFile(std::span<const uint8_t> bytes, ProjectState& project)
{
    if (!SignatureMatches(bytes)) return DecodeResult::NotAProjectFile;
    try {
        RecordDecoder decoder(bytes, 0);
        ProjectFileHeader& header = project.udtFileHeader;
        decoder.Get(header);
        if (header.rFileVersion < 0) decoder.Fail("a negative file version");
        if (header.rFileVersion > kProgramFileVersion) return DecodeResult::NewerVersion;
        VisitFileItems(decoder, project, header.rFileVersion);
    } catch (const CorruptProjectFile&) {
        return DecodeResult::Corrupt;
    }
    return DecodeResult::Read;
}

int16_t ShowOpenError(int16_t code, MessageService& messages)
{
    switch (code) {
    case kOpenErrorSignature:
        ShowProgramNotice(messages, kNotProjectFileMessage);
        return -1;
    case kOpenErrorNewerVersion:
        ShowProgramNotice(messages, kNewerVersionMessage);
        return -1;
    default:
        return 0;
    }
}

int16_t ReadProjectFile(ProjectState& project, const std::filesystem::path& path, MessageService& messages)
{
    // A read that runs out of memory (the file's bytes, or the records they
    // ask for) is a file this program cannot open; the project stays as it was.
    try {
        return ReadProjectFileOrThrow(project, path, messages);
    } catch (const std::bad_alloc&) {
        ShowProgramNotice(messages, kNotProjectFileMessage);
        return kFileUnreadable;
    }
}

int16_t ReadProjectBytes(ProjectState& project, std::span<const uint8_t> bytes, const std::string& path,
                         MessageService& messages)
{
    try {
        return ReadProjectBytesOrThrow(project, bytes, path, messages);
    } catch (const std::bad_alloc&) {
        ShowProgramNotice(messages, kNotProjectFileMessage);
        return kFileUnreadable;
    }
}

namespace {

int16_t ReadProjectFileOrThrow(ProjectState& project, const std::filesystem::path& path, MessageService& messages)
{
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    const bool tooLarge = !ec && size > kMaxProjectFileBytes;
    const std::optional<std::vector<uint8_t>> bytes =
        ec ? std::nullopt : ReadBytes(path, tooLarge ? kSignatureLength : size);
    if (!bytes) {
        ShowProgramNotice(messages, kUnreadableFileMessage);
        return kFileUnreadable;
    }
    if (tooLarge) {
        ShowProgramNotice(messages, kNotProjectFileMessage);
        return SignatureMatches(*bytes) ? kFileUnreadable : kFileRefused;
    }
    return ReadProjectBytesOrThrow(project, *bytes, path.string(), messages);
}

int16_t ReadProjectBytesOrThrow(ProjectState& project, std::span<const uint8_t> bytes, const std::string& path,
                                MessageService& messages)
{
    // Everything is read into a copy, which replaces the project only when the
    // whole file has been read, checked and completed.
    ProjectState read = project;
    switch (DecodeProjectFile(bytes, read)) {
    case DecodeResult::NotAProjectFile:
        return ShowOpenError(kOpenErrorSignature, messages);
    case DecodeResult::NewerVersion:
        return ShowOpenError(kOpenErrorNewerVersion, messages);
    case DecodeResult::Corrupt:
        ShowProgramNotice(messages, kNotProjectFileMessage);
        return kFileUnreadable;
    case DecodeResult::Read:
        break;
    }
    read.udtFileHeader.sProjectPath = path;
    // How a run of this session set the cage belongs to the project it ran.
    read.cageRule = {};
    try {
        CheckListCounts(read);
        CompleteReadProject(read);
    } catch (const std::exception&) {
        ShowProgramNotice(messages, kNotProjectFileMessage);
        return kFileUnreadable;
    }
    project = std::move(read);
    return 0;
}

}  // namespace

}  // namespace fundara
