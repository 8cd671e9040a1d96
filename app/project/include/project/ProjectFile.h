#pragma once
// The project file: the header (signature, version, path) and twenty items in
// a fixed order, each record field by field (see README.md). The writer always
// writes the current version; the reader reads what the file's version holds,
// upgrades older files with defaults and refuses anything it cannot trust
// without changing the open project.

#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "project/SafeFileWrite.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fundara {

// The backup copy's file name, in the per-user data folder.
inline constexpr std::string_view kBackupFileName = "Shaft1.fdr";

inline constexpr std::string_view kNotProjectFileMessage = "The file being opened is not a valid Fundara file!";
inline constexpr std::string_view kNewerVersionMessage =
    "The file being opened is created with a higher version.\nPlease install the newer version of Fundara.";
inline constexpr std::string_view kUnreadableFileMessage = "There was an unknown error opening file.";

// Results of ReadProjectFile besides 0.
inline constexpr int16_t kFileRefused = -1;     // another signature or a newer version
inline constexpr int16_t kFileUnreadable = -99;  // cannot be read, or truncated or corrupt

// Codes of ShowOpenError.
inline constexpr int16_t kOpenErrorSignature = -1;
inline constexpr int16_t kOpenErrorNewerVersion = -2;

// The bytes of the project as it stands, its header included as it is.
struct EncodedProject {
    std::vector<uint8_t> bytes;
    std::vector<std::string> replacedNumbers;  // singles that were not finite, written as 0
};
// Throws UnwritableProject (a std::runtime_error) for a text too long to store.
EncodedProject EncodeProjectFile(const ProjectState& project);
// The same under another header (the backup copy names itself in its header).
EncodedProject EncodeProjectFile(const ProjectState& project, const ProjectFileHeader& header);

enum class DecodeResult { Read, NotAProjectFile, NewerVersion, Corrupt };
// Reads the header and every item the file's version holds into `project`,
// which keeps what the file does not hold. Checks only the bytes; the counts,
// the upgrades and the path are ReadProjectFile's. `project` is left part
// read when the result is not Read.
DecodeResult DecodeProjectFile(std::span<const uint8_t> bytes, ProjectState& project);

// Writes the project to `path`, through a temporary file, so that a failure
// leaves the previous file as it was. Sets the header (signature, program
// version, path) and clears bProjectDirty; bDesignRunDone is not touched.
// A character the file cannot hold is written as '?': the caller asks first
// (AgreeToUnstorableTexts). 0, or -1 after the failure's message
// (bProjectDirty set).
int16_t SaveProjectFile(ProjectState& project, const std::filesystem::path& path, MessageService& messages,
                        FileSystemSteps& steps = CurrentFileSteps());

// SaveProjectFile without the failure's message, for a caller that reports
// the failure in its own words: "" after success, else the reason and the file.
std::string WriteProjectFile(ProjectState& project, const std::filesystem::path& path, MessageService& messages,
                             FileSystemSteps& steps = CurrentFileSteps());

// The backup copy of the project at `path`, its header naming the copy.
// Nothing of the project changes: its path, its header and its flags stay as
// they are. "" after success, else the failure's text (nothing is shown).
std::string WriteBackupCopy(const ProjectState& project, const std::filesystem::path& path,
                            FileSystemSteps& steps = CurrentFileSteps());

// Reads the file at `path` into the project, which the caller has reset
// (InitProjectData) and whose current design iCurrentShaft is to be read.
// 0 after success: the file's records with their upgrades, the project path
// and sLastSavedPath set to `path`, bParametersSet set (unless the design's
// parameters were never stored: no longitudinal bar limit and no concrete
// strength), bDesignRunDone clear (the results in the file are shown again
// only after a run). kFileRefused or
// kFileUnreadable after its message, with the project exactly as it was.
int16_t ReadProjectFile(ProjectState& project, const std::filesystem::path& path, MessageService& messages);

// ReadProjectFile on the bytes of a file read from `path`.
int16_t ReadProjectBytes(ProjectState& project, std::span<const uint8_t> bytes, const std::string& path,
                         MessageService& messages);

// Shows the refusal message of a reader code and returns -1; any other code
// shows nothing and returns 0.
int16_t ShowOpenError(int16_t code, MessageService& messages);

// The code edition the current design carries after reading a file: files
// before 2.6 knew ACI 318 editions that are no longer offered.
std::string UpgradeAciCodeVersion(const ProjectState& project);

}  // namespace fundara
