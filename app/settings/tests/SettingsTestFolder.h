#pragma once
// Every settings test works in a fresh temporary folder: the per-user store,
// both registry hives and the program's places all live inside it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fundara::testing {

class SettingsTestFolder : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a value into the machine-wide file as an installer would.
    void SetMachineValue(const std::string& keyPath, const std::string& valueName, const std::string& text);

    std::filesystem::path root_;
    std::filesystem::path userDataFolder_;
    std::filesystem::path tempFolder_;
};

}  // namespace fundara::testing
