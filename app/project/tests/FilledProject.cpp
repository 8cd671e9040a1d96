#include "FilledProject.h"

#include "FieldDump.h"
#include "FileEncoding.h"

#include <fstream>
#include <unistd.h>
#include <iterator>

namespace fundara::test {

namespace {

// Gives every field its own value, as fixtures/make_fixtures.py does.
class Filler {
public:
    template <class T>
    void operator()(const char* name, T& field)
    {
        isCount_ = std::string_view(name).starts_with("iNum") || std::string_view(name) == "iTotal";
        Fill(field);
    }
    void FixedText(const char*, std::string& text, std::size_t) { text = "KorvaneFundaraFdnProg"; }

    void Fill(int16_t& v) { v = isCount_ ? int16_t{2} : static_cast<int16_t>((Next() * 37) % 32000 - 16000); }
    void Fill(int32_t& v) { v = Next() * 100003; }
    void Fill(float& v) { v = static_cast<float>(Next()) + 0.25f; }
    void Fill(std::string& text) { text = "T" + std::to_string(Next()) + " é€ß"; }
    void Fill(SpareVariant& v)
    {
        const int n = Next();
        v = n % 2 == 0 ? SpareVariant{2, {static_cast<uint8_t>(n), 0}} : SpareVariant{8, {3, 0, 'a', 0xE9, 'z'}};
    }
    template <std::size_t N>
    void Fill(std::array<uint8_t, N>& bytes)
    {
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(Next());
    }
    template <std::size_t N>
    void Fill(std::array<float, N>& values)
    {
        for (float& value : values) Fill(value);
    }
    template <class T>
    void Fill(BoundedArray<T>& a)
    {
        a.Redim(0, 2);
        for (T& element : a) Fill(element);
    }
    template <class T>
    void Fill(BoundedArray2D<T>& a)
    {
        a.Redim(1, 2);
        for (int32_t j = 0; j <= 2; ++j) {
            for (int32_t i = 0; i <= 1; ++i) Fill(a(i, j));
        }
    }
    template <class R>
        requires HasFields<Filler, R>
    void Fill(R& record)
    {
        VisitFields(*this, record);
    }

private:
    int Next() { return ++n_; }
    int n_ = 0;
    bool isCount_ = false;
};

}  // namespace

ProjectState StartedProject()
{
    ProjectState project;
    project.iCurrentShaft = 1;
    project.udtShafts.iNumShafts = 1;
    project.udtShafts.udtShaft.Redim(0, 1);
    return project;
}

ProjectState FilledProject()
{
    ProjectState project;
    Filler filler;
    filler.Fill(project.udtFileHeader);
    VisitFileItems(filler, project, kProgramFileVersion);
    ShaftListRecord& designs = project.udtShafts;
    designs.udtShaft.RedimPreserve(3);
    designs.udtShaft[3] = designs.udtShaft[1];
    designs.udtShaft[3].sShaftName = "Third";
    designs.iNumShafts = 3;
    for (int16_t i = 1; i <= 3; ++i) {
        designs.udtShaft[i].udtDesignParams.iInpUnits = static_cast<int16_t>(i - 1);
        designs.udtShaft[i].udtDesignParams.iOutUnits = static_cast<int16_t>(3 - i);
    }
    project.iCurrentShaft = 1;
    return project;
}

std::string Snapshot(const ProjectState& project)
{
    std::string text;
    for (const std::string& line : DumpStoredFields(project, kProgramFileVersion)) text += line + "\n";
    const int values[] = {project.flags.bDesignRunDone,  project.bParametersSet, project.flags.bProjectDirty,
                          project.iFileInpUnits,   project.iFileOutUnits,  project.flags.bBaseInSandAnswered,
                          project.flags.iTipCohesionWarnings, project.flags.iPercEndBearingConfirms,
                          project.iCurrentShaft, project.udtShaftsSI.iNumShafts};
    for (const int value : values) text += std::to_string(value) + " ";
    return text + project.flags.sLastSavedPath;
}

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> ReadLines(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

namespace {

// The fresh folders made so far, removed when the program ends, also those a
// test left read-only.
class FoldersMade {
public:
    ~FoldersMade()
    {
        namespace fs = std::filesystem;
        for (const fs::path& folder : folders_) {
            std::error_code error;
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, error);
            for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
                 entry.increment(error))
                fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, error);
            fs::remove_all(folder, error);
        }
    }
    void Add(const std::filesystem::path& folder) { folders_.push_back(folder); }

private:
    std::vector<std::filesystem::path> folders_;
};

}  // namespace

std::filesystem::path FreshFolder(const std::string& name)
{
    static FoldersMade made;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("fundara-project-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    made.Add(folder);
    return folder;
}

}  // namespace fundara::test
