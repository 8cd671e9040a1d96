#pragma once
// Test projects: one with every stored field given its own value, and the
// helpers the file tests share.

#include "project/FileVersion.h"
#include "model/ProjectState.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fundara::test {

// Three designs, in English, metric and SI input units, with every record of
// the project file filled: each number its own value, each text with
// characters from the upper half of Windows-1252, each list elements 0 to 2
// (counts 2, so that they fit). Design 1 is current.
ProjectState FilledProject();

// A project as the program holds it after start-up: design 1, empty.
ProjectState StartedProject();

// Everything the file stores, and the flags, as text: equal snapshots mean an
// untouched project.
std::string Snapshot(const ProjectState& project);

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
std::vector<std::string> ReadLines(const std::filesystem::path& path);

// A fresh empty folder under the system's temporary folder; it goes with
// everything in it when the test program ends.
std::filesystem::path FreshFolder(const std::string& name);

inline std::filesystem::path Fixture(const std::string& name)
{
    return std::filesystem::path(FUNDARA_PROJECT_FIXTURES) / name;
}

}  // namespace fundara::test
