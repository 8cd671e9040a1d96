#pragma once
// The main window's menu bar as data: every menu, item and separator in its
// order, with its name, the string-table number of its caption, its key,
// and whether it starts hidden, disabled or checked. Commands connect to an
// item by its name. A hidden item stays hidden: nothing shows it (the recent
// files, filled by the project commands, are the one exception). The four
// popup menus the design pages show on a right click are hidden menus of the
// bar.

#include <array>
#include <string_view>

namespace fundara {

enum class MenuEntry { Menu, Item, Separator };

// The platform's standard key of a command (Ctrl+S for Save on Linux and
// Windows, Cmd+S on a Mac), as every desktop program binds it.
enum class MenuKey { None, New, Open, Save };

struct MainMenuItem {
    int depth;  // 0 a menu of the bar (or Run, an item of the bar itself), 1 its items, 2 a submenu's
    MenuEntry entry;
    std::string_view name;
    int number;  // the caption's string-table number; 0 for a separator or an empty caption
    MenuKey key = MenuKey::None;
    bool hidden = false;
    bool disabled = false;
    bool checked = false;  // a check item, checked at start
};

namespace menu_item {
inline constexpr std::string_view kFileNew = "mnuFileNew";
inline constexpr std::string_view kFileOpen = "mnuFileOpen";
inline constexpr std::string_view kFileClose = "mnuFileClose";
inline constexpr std::string_view kFileSave = "mnuFileSave";
inline constexpr std::string_view kFileSaveAs = "mnuFileSaveAs";
inline constexpr std::string_view kImportFile = "mnuImportFile(0)";
inline constexpr std::string_view kExportFile = "mnuExportFile(0)";
inline constexpr std::string_view kFilePageSetup = "mnuFilePageSetup";
inline constexpr std::string_view kFilePrint = "mnuFilePrint";
inline constexpr std::string_view kFileExit = "mnuFileExit";
inline constexpr std::string_view kViewToolbar = "mnuViewToolbar";
inline constexpr std::string_view kViewStatusBar = "mnuViewStatusBar";
inline constexpr std::string_view kViewCurrentDesign = "mnuViewCurrentDesign";
inline constexpr std::string_view kViewAllDesigns = "mnuViewAllProjects";
inline constexpr std::string_view kViewWebBrowser = "mnuViewWebBrowser";
inline constexpr std::string_view kRun = "mnuRun";
inline constexpr std::string_view kDesignAdd = "mnuAdd";
inline constexpr std::string_view kDesignRemove = "mnuDelete";
inline constexpr std::string_view kExamples = "mnuExamples";
inline constexpr std::string_view kWindow = "mnuWindow";
inline constexpr std::string_view kWindowCascade = "mnuWindowCascade";
inline constexpr std::string_view kWindowTileHorizontal = "mnuWindowTileHorizontal";
inline constexpr std::string_view kWindowTileVertical = "mnuWindowTileVertical";
inline constexpr std::string_view kWindowArrangeIcons = "mnuWindowArrangeIcons";
inline constexpr std::string_view kCloseAllWindows = "mnuCloseAllWindows";
inline constexpr std::string_view kHelpContents = "mnuHelpContents";
inline constexpr std::string_view kHelpSearch = "mnuHelpSearchForHelpOn";
inline constexpr std::string_view kHelpAbout = "mnuHelpAbout";
inline constexpr std::string_view kRebarPopup = "mnuRebar";
inline constexpr std::string_view kLoadCasePopup = "mnuLoadButtons";
inline constexpr std::string_view kUnfactoredPopup = "mnuAllCombButtons";
inline constexpr std::string_view kFactoredPopup = "mnuUltLoadCombs";
}  // namespace menu_item

// "mnuFileMRU(0)" to "mnuFileMRU(3)", "mnuRepType(0)" to "mnuRepType(2)" and
// "mnuExample(0)" to "mnuExample(7)" are items of the table too.

inline constexpr MenuEntry kMenu = MenuEntry::Menu;
inline constexpr MenuEntry kItem = MenuEntry::Item;
inline constexpr MenuEntry kSeparator = MenuEntry::Separator;

// clang-format off
inline constexpr std::array<MainMenuItem, 96> kMainMenu{{
    {0, kMenu, "mnuFile", 1000},
    {1, kItem, "mnuFileNew", 1001, MenuKey::New},
    {1, kItem, "mnuFileOpen", 1002, MenuKey::Open},
    {1, kItem, "mnuFileClose", 1003},
    {1, kSeparator, "mnuFileBar0", 0},
    {1, kItem, "mnuFileSave", 1004, MenuKey::Save},
    {1, kItem, "mnuFileSaveAs", 1005},
    {1, kItem, "mnuFileSaveAll", 1006, {}, true},
    {1, kSeparator, "mnuFileBar1", 0},
    {1, kItem, "mnuFileProperties", 1007, {}, true},
    {1, kSeparator, "mnuFileBar2", 0, {}, true},
    {1, kMenu, "mnuImport", 1109},
    {2, kItem, "mnuImportFile(0)", 1111},
    {1, kMenu, "mnuExport", 1110, {}, false, true},
    {2, kItem, "mnuExportFile(0)", 1112},
    {1, kSeparator, "mnuFileBarImpExp", 0},
    {1, kItem, "mnuFilePageSetup", 1008, {}, true},
    {1, kItem, "mnuFilePrintPreview", 1009, {}, true},
    {1, kItem, "mnuFilePrint", 1010, {}, true},
    {1, kSeparator, "mnuFileBar3", 0, {}, true},
    {1, kItem, "mnuFileSend", 1011, {}, true},
    {1, kSeparator, "mnuFileBar4", 0, {}, true},
    {1, kItem, "mnuFileMRU(0)", 0, {}, true},
    {1, kItem, "mnuFileMRU(1)", 0, {}, true},
    {1, kItem, "mnuFileMRU(2)", 0, {}, true},
    {1, kItem, "mnuFileMRU(3)", 0, {}, true},
    {1, kSeparator, "mnuFileBar5", 0},
    {1, kItem, "mnuFileExit", 1012},
    {0, kMenu, "mnuView", 1013},
    {1, kItem, "mnuViewToolbar", 1014, {}, false, false, true},
    {1, kItem, "mnuViewStatusBar", 1015, {}, false, false, true},
    {1, kSeparator, "mnuViewBar0", 0},
    {1, kItem, "mnuViewRefresh", 1016, {}, true},
    {1, kItem, "mnuViewOptions", 1017, {}, true},
    {1, kItem, "mnuViewCurrentDesign", 1093},
    {1, kItem, "mnuViewAllProjects", 1067, {}, true},
    {1, kSeparator, "mnuViewBar2", 0},
    {1, kItem, "mnuViewWebBrowser", 1018},
    {0, kItem, "mnuRun", 1068},
    {0, kMenu, "mnuProject", 1064, {}, true},
    {1, kItem, "mnuAdd", 1065},
    {1, kSeparator, "mnuSep", 0},
    {1, kItem, "mnuDelete", 1066},
    {0, kMenu, "mnuReports", 1094},
    {1, kItem, "mnuRepType(0)", 1095},
    {1, kItem, "mnuRepType(1)", 1108},
    {1, kItem, "mnuRepType(2)", 1113},
    {0, kMenu, "mnuExamples", 1099},
    {1, kItem, "mnuExample(0)", 1100},
    {1, kItem, "mnuExample(1)", 1101},
    {1, kItem, "mnuExample(2)", 1102},
    {1, kItem, "mnuExample(3)", 1103},
    {1, kItem, "mnuExample(4)", 1104},
    {1, kItem, "mnuExample(5)", 1105},
    {1, kItem, "mnuExample(6)", 1106},
    {1, kItem, "mnuExample(7)", 1107},
    {0, kMenu, "mnuWindow", 1019},
    {1, kItem, "mnuWindowNewWindow", 1020},
    {1, kSeparator, "mnuWindowBar0", 0},
    {1, kItem, "mnuWindowCascade", 1021},
    {1, kItem, "mnuWindowTileHorizontal", 1022},
    {1, kItem, "mnuWindowTileVertical", 1023},
    {1, kItem, "mnuWindowArrangeIcons", 1024},
    {1, kSeparator, "mnuWindowbar(1)", 0},
    {1, kItem, "mnuCloseAllWindows", 1069, {}, true},
    {0, kMenu, "mnuHelp", 1025},
    {1, kItem, "mnuHelpContents", 1026},
    {1, kItem, "mnuHelpSearchForHelpOn", 1027},
    {1, kSeparator, "mnuHelpBar0", 0},
    {1, kItem, "mnuHelpAbout", 1028},
    {0, kMenu, "mnuRebar", 1073, {}, true},
    {1, kItem, "mnuAddRebar", 1070},
    {1, kItem, "mnuModifyRebar", 1071},
    {1, kItem, "mnuDeleteRebar", 1072},
    {0, kMenu, "mnuLoadButtons", 1074, {}, true},
    {1, kItem, "mnuLC(0)", 1075},
    {1, kItem, "mnuLC(1)", 1076},
    {1, kItem, "mnuLC(2)", 1077},
    {1, kSeparator, "mnuLCsep", 0},
    {1, kItem, "mnuLCCut", 1078},
    {1, kItem, "mnuLCCopy", 1079},
    {1, kItem, "mnuLCPaste", 1080},
    {0, kMenu, "mnuAllCombButtons", 1081, {}, true},
    {1, kItem, "mnuAllComb(0)", 1082},
    {1, kItem, "mnuAllComb(1)", 1083},
    {1, kSeparator, "mnuAllCombSep", 0},
    {1, kItem, "mnuAllCombCut", 1084},
    {1, kItem, "mnuAllCombCopy", 1085},
    {1, kItem, "mnuAllCombPaste", 1086},
    {0, kMenu, "mnuUltLoadCombs", 1087, {}, true},
    {1, kItem, "mnuUltComb(0)", 1088},
    {1, kItem, "mnuUltComb(1)", 1089},
    {1, kSeparator, "mnuUltCombSep", 0},
    {1, kItem, "mnuUltCombCut", 1090},
    {1, kItem, "mnuUltCombCopy", 1091},
    {1, kItem, "mnuUltCombPaste", 1092},
}};
// clang-format on

}  // namespace fundara
