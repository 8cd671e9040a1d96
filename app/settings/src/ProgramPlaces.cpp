/*
 * Finds the program folder, the user's data folder and the temporary folder at the first request
 * and keeps them until SetProgramPlaces replaces them.
 */
#include "settings/ProgramPlaces.h"

#include <QStandardPaths>

#include <optional>

namespace fundara {

namespace {

std::filesystem::path StandardFolder(QStandardPaths::StandardLocation location)
{
    return std::filesystem::path(QStandardPaths::writableLocation(location).toStdString());
}

ProgramPlaces PlatformPlaces()
{
    std::error_code error;
    // With an error code passed in, a link that cannot be read gives an empty path instead of an
    // exception, and the program folder is then empty.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return {executable.parent_path(), StandardFolder(QStandardPaths::AppDataLocation),
            StandardFolder(QStandardPaths::TempLocation)};
}

std::optional<ProgramPlaces>& ChosenPlaces()
{
    static std::optional<ProgramPlaces> places;
    return places;
}

}  // namespace

const ProgramPlaces& CurrentProgramPlaces()
{
    if (!ChosenPlaces())
        ChosenPlaces() = PlatformPlaces();
    return *ChosenPlaces();
}

void SetProgramPlaces(ProgramPlaces places) { ChosenPlaces() = std::move(places); }

}  // namespace fundara
