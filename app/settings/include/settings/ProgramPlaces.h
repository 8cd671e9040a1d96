#pragma once
// The folders the program works in on this platform. The installation folder
// (the executable's folder) is read-only: whatever the program writes goes into
// the per-user data folder, and scratch files into the temporary folder.

#include <filesystem>

namespace fundara {

struct ProgramPlaces {
    std::filesystem::path installFolder;
    std::filesystem::path userDataFolder;
    std::filesystem::path tempFolder;
};

// The platform's places unless SetProgramPlaces chose others.
const ProgramPlaces& CurrentProgramPlaces();

// For tests, which work in a temporary folder.
void SetProgramPlaces(ProgramPlaces places);

}  // namespace fundara
