#pragma once
// The main window's toolbar as data: its buttons in order with their keys,
// tips (string-table numbers, or a text where the tip is no number), icons
// and the menu item whose command each runs. The editing buttons and one
// plain button are hidden and run nothing.

#include "shell/MainMenu.h"

#include <array>
#include <string_view>

namespace fundara {

struct ToolbarButton {
    std::string_view key;  // "" for a separator or the plain button
    std::string_view tip;  // a string-table number, or the tip itself
    std::string_view icon;  // the icon's name in resources/icons; "" for none
    std::string_view command;  // the menu item whose command the button runs
    bool separator = false;
    bool hidden = false;
};

// clang-format off
inline constexpr std::array<ToolbarButton, 23> kMainToolbar{{
    {"New", "1029", "New", menu_item::kFileNew},
    {"Open", "1030", "Open", menu_item::kFileOpen},
    {"Save", "1031", "Save", menu_item::kFileSave},
    {{}, {}, {}, {}, true},
    {"Print", "1032", "Print", menu_item::kFilePrint},
    {{}, {}, {}, {}, true},
    {"Current Design", "Current Design", "CurrProj", menu_item::kViewCurrentDesign},
    {{}, {}, {}, {}, true},
    {"Help", "Help", "Help", menu_item::kHelpContents},
    {"Web", "Web", "Web", menu_item::kViewWebBrowser},
    {{}, {}, {}, {}, true},
    {{}, {}, {}, {}, true},
    {{}, {}, {}, {}, true},
    {"Cut", "1033", {}, {}, false, true},
    {"Copy", "1034", {}, {}, false, true},
    {"Paste", "1035", {}, {}, false, true},
    {"Bold", "1036", {}, {}, false, true},
    {"Italic", "1037", {}, {}, false, true},
    {"Underline", "1038", {}, {}, false, true},
    {"Align Left", "1039", {}, {}, false, true},
    {"Center", "1040", {}, {}, false, true},
    {"Align Right", "1041", {}, {}, false, true},
    {{}, {}, {}, {}, false, true},
}};
// clang-format on

}  // namespace fundara
