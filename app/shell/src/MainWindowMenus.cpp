// The main window's menu bar, toolbar and popup menus, built from their
// tables, and the routing of each item to its command.

#include "shell/MainWindow.h"

#include "shell/AboutBox.h"
#include "shell/MainMenu.h"
#include "shell/MainToolbar.h"
#include "shell/PopupCommands.h"
#include "shell/PrinterDialog.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>

namespace fundara {

namespace {

// Items are numbered from 0, giving "mnuRepType(0)" to "mnuRepType(2)"; the same number is passed
// to report_.
constexpr int16_t kReportItems = 3;  // standard, custom, HTML

// Passes the length explicitly, because a string_view need not end in a null character.
QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The caption as given when the window is built: its string-table number,
// which LocalizeForm replaces by the text.
QString DesignCaption(const MainMenuItem& item)
{
    // Number 120 becomes the caption "120"; zero or less gives an empty caption.
    return item.number > 0 ? QString::number(item.number) : QString();
}

// Every binding the platform gives the key (some have two), so that the
// command answers wherever the user's fingers expect it.
QList<QKeySequence> KeysOf(MenuKey key)
{
    // MenuKey::None falls through to the empty list, which leaves the action without a shortcut.
    switch (key) {
    case MenuKey::New: return QKeySequence::keyBindings(QKeySequence::New);
    case MenuKey::Open: return QKeySequence::keyBindings(QKeySequence::Open);
    case MenuKey::Save: return QKeySequence::keyBindings(QKeySequence::Save);
    case MenuKey::None: break;
    }
    return {};
}

}  // namespace

// Builds the tree in one pass over the table, so a menu must stand before its items. An entry at
// depth 2 goes into the last menu opened at depth 1, which in turn sits in the last one at depth
// 0. With three slots in the array, menus can go down to depth 2 and plain items to depth 3.
void MainWindow::BuildMenus()
{
    std::array<QMenu*, 3> open{};  // the menu open at each depth
    for (const MainMenuItem& item : kMainMenu) {
        QMenu* parent = item.depth > 0 ? open[static_cast<std::size_t>(item.depth - 1)] : nullptr;
        QAction* action = nullptr;
        if (item.entry == MenuEntry::Menu) {
            auto* menu = new QMenu(DesignCaption(item), this);
            menu->setObjectName(Text(item.name));
            action = parent ? parent->addMenu(menu) : menuBar()->addMenu(menu);
            open[static_cast<std::size_t>(item.depth)] = menu;
        } else if (item.entry == MenuEntry::Separator) {
            // A separator has no menu bar branch, so the table must place it at depth 1 or more.
            action = parent->addSeparator();
        } else {
            action = parent ? parent->addAction(DesignCaption(item)) : menuBar()->addAction(DesignCaption(item));
            action->setShortcuts(KeysOf(item.key));
            // One table flag makes the item checkable and also sets its starting state, so
            // checkable items start out checked.
            action->setCheckable(item.checked);
            action->setChecked(item.checked);
            const std::string name(item.name);
            // The command is looked up by name when the item is triggered, so SetCommand may be
            // called after the menus are built. The name is copied into the lambda.
            connect(action, &QAction::triggered, this, [this, name] { RunCommand(name); });
        }
        action->setObjectName(Text(item.name));
        action->setVisible(!item.hidden);
        action->setEnabled(!item.disabled);
        // Names must be unique in the table: a repeated name would replace the earlier action that
        // MenuAction finds.
        actions_[std::string(item.name)] = action;
    }
    // Connected after the loop, once the Window entry exists; the table must hold it as a menu.
    // The list is then rebuilt each time the menu is about to open.
    connect(MenuAction(menu_item::kWindow)->menu(), &QMenu::aboutToShow, this, &MainWindow::FillWindowList);
}

void MainWindow::BuildToolBar()
{
    toolBar_ = addToolBar(QStringLiteral("tbToolBar"));
    toolBar_->setObjectName(QStringLiteral("tbToolBar"));
    toolBar_->setMovable(false);
    for (const ToolbarButton& button : kMainToolbar) {
        QAction* action = button.separator ? toolBar_->addSeparator() : toolBar_->addAction(Text(button.tip));
        if (!button.icon.empty())
            action->setIcon(QIcon(QStringLiteral(":/fundara/icons/%1.png").arg(Text(button.icon))));
        if (!button.separator) {
            action->setToolTip(Text(button.tip));
            action->setData(Text(button.key));
        }
        action->setVisible(!button.hidden);
        const std::string key(button.key);
        // Separators are connected too, but ToolbarClick ignores an empty key.
        connect(action, &QAction::triggered, this, [this, key] { ToolbarClick(key); });
    }
}

// The open child windows, listed below the Window menu's own items.
void MainWindow::FillWindowList()
{
    QMenu* menu = MenuAction(menu_item::kWindow)->menu();
    for (QAction* listed : windowList_)
        menu->removeAction(listed);
    // windowList_ holds just the entries added here, separator included, so the menu's fixed items
    // survive the clearing.
    qDeleteAll(windowList_);
    windowList_.clear();
    int shown = 0;
    for (QMdiSubWindow* frame : area_->subWindowList()) {
        if (!frame->isVisible())
            continue;
        // The separator comes with the first visible window, so with none visible the menu ends at
        // its own items.
        if (shown == 0)
            windowList_.append(menu->addSeparator());
        ++shown;
        // The digit after "&" is the access key: the second window reads "&2" and its title. From
        // the tenth on, the key is the first digit again. The title is inserted last, so a "%1"
        // inside it is left alone.
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(shown).arg(frame->windowTitle()));
        item->setCheckable(true);
        item->setChecked(frame == area_->activeSubWindow());
        connect(item, &QAction::triggered, this, [this, frame] { area_->setActiveSubWindow(frame); });
        windowList_.append(item);
    }
}

// Gives nullptr for an unknown name. Callers that use the result directly rely on the name being
// in the table.
QAction* MainWindow::MenuAction(std::string_view name) const
{
    const auto found = actions_.find(name);
    return found == actions_.end() ? nullptr : found->second;
}

// A second call for the same name replaces the first command.
void MainWindow::SetCommand(std::string_view name, std::function<void()> command)
{
    commands_[std::string(name)] = std::move(command);
}

// True means that a command was found and called, not that it had an effect: the Run command
// returns true even when run_ is empty.
bool MainWindow::RunCommand(std::string_view name)
{
    const auto found = commands_.find(name);
    if (found == commands_.end() || !found->second)
        return false;
    found->second();
    return true;
}

// Translates a button's key into a command name and runs it through RunCommand, so a button and a
// menu item can share one command. The first button with that key and a command wins.
void MainWindow::ToolbarClick(std::string_view key)
{
    if (key.empty())
        return;
    for (const ToolbarButton& button : kMainToolbar)
        if (button.key == key && !button.command.empty()) {
            RunCommand(button.command);
            return;
        }
}

void MainWindow::ConnectOwnCommands()
{
    namespace m = menu_item;
    SetCommand(m::kFileExit, [this] {
        // An open About box is still inside its exec loop; closing it ends that loop before the
        // main window closes.
        for (AboutBox* about : findChildren<AboutBox*>())
            about->close();
        close();
    });
    SetCommand(m::kFilePageSetup, [this] {
        QPrinter printer;
        ShowPrinterDialog(printer, this, messages_);
    });
    // File > Print gives the standard spreadsheet report, item 0 of Reports.
    SetCommand(m::kFilePrint, [this] { RunCommand("mnuRepType(0)"); });
    // Qt flips the check mark before it emits triggered, so isChecked already gives the state the
    // user wants. The status bar item works the same way.
    SetCommand(m::kViewToolbar, [this] { toolBar_->setVisible(MenuAction(m::kViewToolbar)->isChecked()); });
    SetCommand(m::kViewStatusBar, [this] { statusBar()->setVisible(MenuAction(m::kViewStatusBar)->isChecked()); });
    SetCommand(m::kViewCurrentDesign, [this] { ShowCurrentDesign(); });
    SetCommand(m::kViewAllDesigns, [this] { ToggleAllDesigns(); });
    SetCommand(m::kViewWebBrowser, [this] { OpenWebBrowser(); });
    SetCommand(m::kDesignAdd, [this] { AddDesign(); });
    SetCommand(m::kDesignRemove, [this] { RemoveCurrentDesign(); });
    for (int16_t item = 0; item < kReportItems; ++item)
        SetCommand("mnuRepType(" + std::to_string(item) + ")", [this, item] {
            // Tested when the command runs, not here, so report_ may be set later; until then the
            // item does nothing. The same holds for run_ below.
            if (report_)
                RunOnSettledPages([this, item] { report_(item); });
        });
    SetCommand(m::kWindowCascade, [this] { CascadeDocuments(); });
    SetCommand(m::kWindowTileHorizontal, [this] { TileDocumentsHorizontally(); });
    SetCommand(m::kWindowTileVertical, [this] { TileDocumentsVertically(); });
    SetCommand(m::kWindowArrangeIcons, [this] { ArrangeIcons(); });
    SetCommand(m::kCloseAllWindows, [this] { CloseAllWindows(); });
    SetCommand(m::kHelpContents, [this] { ShowHelp(); });
    SetCommand(m::kHelpSearch, [this] { ShowHelp(); });
    SetCommand(m::kHelpAbout, [this] { ShowAbout(); });
    SetCommand(m::kRun, [this] {
        if (run_)
            RunOnSettledPages(run_);
    });
    ConnectPopupCommands();
}

namespace {

// The current design's hosted page when it is `page` and offers `Commands`.
template <typename Commands>
Commands* HostedCommands(DocumentWindow* document, DesignPage page)
{
    // The kind is compared before the page is dereferenced. Callers must test the result, since a
    // missing document or a different page gives nullptr.
    if (!document || document->HostedPageKind() != page)
        return nullptr;
    return PageCommands<Commands>(*document->HostedPage());
}

}  // namespace

// Each command asks for the current document when it runs, so it acts on the design active at that
// moment and does nothing if that design shows another page.
void MainWindow::ConnectPopupCommands()
{
    // Makes a command from a member function. The returned lambda copies the member pointer, so it
    // outlives this helper; the bool result is dropped.
    const auto rebar = [this](bool (RebarCommands::*command)()) {
        return [this, command] {
            if (auto* page = HostedCommands<RebarCommands>(CurrentDocument(), DesignPage::DesignParameters))
                (page->*command)();
        };
    };
    SetCommand("mnuAddRebar", rebar(&RebarCommands::AddRebar));
    SetCommand("mnuModifyRebar", rebar(&RebarCommands::ModifyRebar));
    SetCommand("mnuDeleteRebar", rebar(&RebarCommands::DeleteRebar));

    // The number in the name is the argument: "mnuLC(1)" calls DetermineLCAction(1).
    for (int16_t index = 0; index < 3; ++index)
        SetCommand("mnuLC(" + std::to_string(index) + ")", [this, index] {
            if (auto* page = HostedCommands<LoadCaseCommands>(CurrentDocument(), DesignPage::LoadCases))
                page->DetermineLCAction(index);
        });
    const auto loads = [this](void (LoadCaseCommands::*command)()) {
        return [this, command] {
            if (auto* page = HostedCommands<LoadCaseCommands>(CurrentDocument(), DesignPage::LoadCases))
                (page->*command)();
        };
    };
    SetCommand("mnuLCCut", loads(&LoadCaseCommands::CutLoadCase));
    SetCommand("mnuLCCopy", loads(&LoadCaseCommands::CopyLoadCase));
    SetCommand("mnuLCPaste", loads(&LoadCaseCommands::PasteLoadCase));

    // Registers five commands for one page. The prefix "mnuAllComb" gives "mnuAllComb(0)",
    // "mnuAllComb(1)", "mnuAllCombCut", "mnuAllCombCopy" and "mnuAllCombPaste".
    const auto combinations = [this](const std::string& prefix, DesignPage page) {
        for (int16_t index = 0; index < 2; ++index)
            SetCommand(prefix + "(" + std::to_string(index) + ")", [this, page, index] {
                if (auto* grid = HostedCommands<CombinationCommands>(CurrentDocument(), page))
                    grid->DetermineLCombAction(index);
            });
        const std::pair<const char*, void (CombinationCommands::*)()> edits[] = {
            {"Cut", &CombinationCommands::CutLoadComb},
            {"Copy", &CombinationCommands::CopyLoadComb},
            {"Paste", &CombinationCommands::PasteLoadComb}};
        for (const auto& [edit, command] : edits)
            SetCommand(prefix + edit, [this, page, command = command] {
                if (auto* grid = HostedCommands<CombinationCommands>(CurrentDocument(), page))
                    (grid->*command)();
            });
    };
    // Both pages offer the same CombinationCommands interface, so the page kind alone keeps a
    // command of one grid from acting on the other.
    combinations("mnuAllComb", DesignPage::UnfactoredLoadCombinations);
    combinations("mnuUltComb", DesignPage::FactoredLoadCombinations);
}

void MainWindow::ShowPopupMenu(PopupMenu menu, const QPoint& globalPosition)
{
    // Indexed by the enumerator's value, so the order must match PopupMenu: value 2 opens the
    // unfactored popup. A new enumerator needs an entry here.
    static constexpr std::array<std::string_view, 4> kPopups = {menu_item::kRebarPopup, menu_item::kLoadCasePopup,
                                                                menu_item::kUnfactoredPopup,
                                                                menu_item::kFactoredPopup};
    if (QAction* popup = MenuAction(kPopups[static_cast<std::size_t>(menu)]))
        popup->menu()->exec(globalPosition);
}

// Lets a page open a popup without knowing its window: it climbs from the page through its parents
// to the first MainWindow. True means that a window was found, even if the user picks nothing;
// false means that the page is in no MainWindow.
bool ShowPopupMenu(QWidget& page, PopupMenu menu, const QPoint& globalPosition)
{
    for (QWidget* up = &page; up; up = up->parentWidget())
        if (auto* window = qobject_cast<MainWindow*>(up)) {
            window->ShowPopupMenu(menu, globalPosition);
            return true;
        }
    return false;
}

}  // namespace fundara
