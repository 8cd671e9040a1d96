#pragma once
// The desktop's share of the design parameters dialog: the colour dialog.
// (The help file opens with shell/DesktopFile.h.)

#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <optional>

namespace fundara::options {

// The colour dialog, preset with `current` (a platform colour value, red in
// the low byte); nullopt when the user cancels.
std::optional<int32_t> ChooseColourWithDialog(QWidget* parent, int32_t current);

}  // namespace fundara::options
