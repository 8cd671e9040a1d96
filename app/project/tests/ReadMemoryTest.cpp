// A file that asks for more records than a design holds is refused before the
// records are made, and a read that runs out of memory ends in the reader's
// refusal, never in an abort.

#include "FileEncoding.h"
#include "FilledProject.h"
#include "model/ScriptedMessageService.h"
#include "project/FileVersion.h"
#include "project/ProjectFile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace fundara {
namespace {

// A valid file whose unfactored X results hold `count` empty results: some 22
// bytes each in the file and about thirteen times that in memory.
std::vector<uint8_t> FileOfEmptyResults(int32_t count)
{
    constexpr int32_t kWritten = 3;
    ProjectState project = test::StartedProject();
    project.udtFileHeader = {std::string(kProjectSignature), kProgramFileVersion, "many.fdr"};
    project.udtFlexResultSet.udtAllFlexX.Redim(0, kWritten - 1);
    std::vector<uint8_t> bytes = EncodeProjectFile(project).bytes;

    std::vector<uint8_t> one;
    RecordEncoder(one).Walk(FlexResults{});
    std::vector<uint8_t> list;
    RecordEncoder header(list);
    header.ArrayHeader(project.udtFlexResultSet.udtAllFlexX);
    const std::size_t headerSize = list.size();
    for (int32_t i = 0; i < kWritten; ++i) list.insert(list.end(), one.begin(), one.end());
    const auto at = std::search(bytes.begin(), bytes.end(), list.begin(), list.end());
    EXPECT_NE(at, bytes.end());

    const std::size_t start = static_cast<std::size_t>(at - bytes.begin());
    std::memcpy(bytes.data() + start + 2, &count, sizeof count);
    std::vector<uint8_t> more;
    for (int32_t i = kWritten; i < count; ++i) more.insert(more.end(), one.begin(), one.end());
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(start + headerSize), more.begin(), more.end());
    return bytes;
}

TEST(ReadMemory, TheEnlargedFileIsWellFormedWithinWhatADesignHolds)
{
    ProjectState project = test::StartedProject();
    ScriptedMessageService messages;
    ASSERT_EQ(ReadProjectBytes(project, FileOfEmptyResults(kMaxListCount + 1), "many.fdr", messages), 0);
    EXPECT_EQ(project.udtFlexResultSet.udtAllFlexX.Count(), kMaxListCount + 1);
}

TEST(ReadMemory, MoreResultsThanADesignHoldsAreRefused)
{
    ProjectState project = test::FilledProject();
    const std::string before = test::Snapshot(project);
    ScriptedMessageService messages;
    EXPECT_EQ(ReadProjectBytes(project, FileOfEmptyResults(kMaxListCount + 2), "too-many.fdr", messages),
              kFileUnreadable);
    EXPECT_EQ(test::Snapshot(project), before);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, kNotProjectFileMessage);
}

// AddressSanitizer reserves terabytes of address space for its shadow memory
// when the process starts: no address-space limit leaves that process room.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

// The address space this process uses now, in bytes.
rlim_t AddressSpaceInUse()
{
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

// Reads `path` twice with an address space that may grow by 256 MiB, the
// second time with the memory nearly used up; 0 when both reads are refused.
int ReadTwiceWithinAnAddressSpaceLimit(const std::filesystem::path& path)
{
    constexpr rlim_t kHeadroom = 256u << 20;
    const rlim_t limit = AddressSpaceInUse() + kHeadroom;
    const rlimit bound{limit, limit};
    if (::setrlimit(RLIMIT_AS, &bound) != 0) return 2;
    ProjectState project = test::StartedProject();
    ScriptedMessageService messages;
    const bool refused = ReadProjectFile(project, path, messages) == kFileUnreadable;
    std::vector<std::vector<uint8_t>> ballast;
    try {
        for (;;) ballast.emplace_back(16u << 20);
    } catch (const std::bad_alloc&) {
        ballast.pop_back();
    }
    const bool refusedWhenOutOfMemory = ReadProjectFile(project, path, messages) == kFileUnreadable;
    return refused && refusedWhenOutOfMemory ? 0 : 1;
}

// A 44 MB file that asks for two million results (some 600 MB each time they
// are held) is refused, and so is any file read while memory runs out.
TEST(ReadMemoryDeathTest, AHugeFileIsRefusedWithinAnAddressSpaceLimit)
{
    if (kUnderAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer's shadow memory cannot live within an address-space limit";
    const std::filesystem::path path = test::FreshFolder("memory") / "huge.fdr";
    test::WriteFileBytes(path, FileOfEmptyResults(2'000'000));
    EXPECT_EXIT(std::_Exit(ReadTwiceWithinAnAddressSpaceLimit(path)), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace fundara
