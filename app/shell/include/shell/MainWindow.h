#pragma once
// The program's main window: the documents of the designs in a
// multiple-document area, the menu bar, the toolbar and the status bar with
// the design code, the date and the time. It keeps the designs of the project
// with their document windows, and it closes the program with the question
// about unsaved changes.

#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "shell/DesignPages.h"
#include "shell/DesignSet.h"
#include "shell/DocumentWindow.h"
#include "shell/HelpContents.h"
#include "shell/ServerShare.h"
#include "shell/ShellProjectState.h"

#include <QList>
#include <QMainWindow>
#include <QRect>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPoint;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace fundara {

class ReportViewer;
class SettingsStore;
class WebBrowser;
enum class PopupMenu;

inline constexpr const char* kInstallTypeFailure = "Could not access install type information";
inline constexpr const char* kUnsavedChangesQuestion =
    "You have made changes that have not been saved. Do you wish to save this project?";
inline constexpr const char* kSelectDesignToRemove =
    "Please select the drilled shaft design you want removed from this project in the left pane";

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Loads the window: captions, install type, the first design with its
    // document, and the document's saved placement.
    MainWindow(MessageService& messages, const DesignPages& pages, QWidget* parent = nullptr);
    ~MainWindow() override;

    ProjectState& Project() { return project_; }
    ShellProjectState& Shell() { return shell_; }
    DesignSet& Designs() { return designs_; }
    SettingsStore& Settings() { return *settings_; }
    MessageService& Messages() { return messages_; }

    // The document of a design, and of the current design; nullptr when none.
    DocumentWindow* Document(const std::string& key) const;
    DocumentWindow* CurrentDocument() const;
    QMdiSubWindow* DocumentFrame(const std::string& key) const;
    // The document of the active child window; nullptr when another window, or none, is active.
    DocumentWindow* ActiveDocument() const;
    QMdiArea* DocumentArea() const { return area_; }

    // Design > Add: a new design with its document. Returns its key, "" when refused.
    std::string AddDesign();
    // Design > Remove for the active document's design.
    bool RemoveCurrentDesign();
    // View > Current Design: shows the current design's document again when it
    // was closed, with a freshly built explorer.
    void ShowCurrentDesign();
    // The designs tree's click: brings the design's document forward, or shows
    // it again at the top left with a freshly built explorer.
    void ShowDesign(const std::string& key);

    // Window menu.
    void CascadeDocuments();
    void TileDocumentsHorizontally();
    void TileDocumentsVertically();
    void ArrangeIcons();

    // The menu bar's items by name (see MainMenu.h) and the commands they run.
    // A command connected again replaces the one before; an item without a
    // command does nothing.
    QAction* MenuAction(std::string_view name) const;
    void SetCommand(std::string_view name, std::function<void()> command);
    bool RunCommand(std::string_view name);
    // The toolbar's click: runs the command of the button with `key`; any
    // other key does nothing.
    void ToolbarClick(std::string_view key);
    // The popup menus, shown for a page hosted in a design's document; their
    // items reach the current design's page (PopupCommands.h).
    void ShowPopupMenu(PopupMenu menu, const QPoint& globalPosition);

    // View > Web Browser: a new browser window on the maker's web address.
    WebBrowser* OpenWebBrowser();
    // A page of the help in a new browser window of the program, at its
    // section: Help > Contents shows the contents page, a window's Help its
    // own page. nullptr after a message when the help cannot be found.
    WebBrowser* ShowHelp(const HelpTopic& topic = kHelpContents);
    // Help > About.
    void ShowAbout();

    // The designs tree: View > All Designs shows or hides it; the active
    // design's node is marked; a click shows the design.
    QTreeWidget* DesignsTree() const { return designsTree_; }
    void ToggleAllDesigns();
    void HighlightActiveDesign();
    // Window > Close All Windows: every child window closes, after the
    // documents' pages settled and the save question.
    void CloseAllWindows();

    // The Reports menu's items 0 to 2, File > Print and the toolbar's Print
    // (item 0) call the report command with the item's index.
    void SetReportCommand(std::function<void(int16_t item)> command) { report_ = std::move(command); }
    // Shows the HTML report `path` in the program's one report viewer, read
    // afresh from the file.
    void ShowReportViewer(const std::string& path);
    ReportViewer* ReportViewerWindow() const { return reportViewer_; }

    // The current design's code in the first panel of the status bar.
    void ShowDesignCodeInStatusBar();
    QString StatusText() const;
    // The outcome of the last run and its time, in the status bar's second panel.
    void ShowRunOutcome(bool completed);
    QString RunStatusText() const;
    // Whether the current design's document is on screen (File > Close hides it).
    bool CurrentDesignShown() const;

    // Connections to the commands other parts of the program provide.
    void SetResultInputChecks(ResultInputChecks checks) { checks_ = std::move(checks); }
    void SetRunCommand(std::function<void()> run);
    // The save the shutdown question calls: 0 when saved. A save that fails
    // or is cancelled keeps the program open with the project.
    void SetSaveCommand(std::function<int16_t()> save) { save_ = std::move(save); }
    // The project's save question asked before the project is left (0 to go
    // on, -1 to stay).
    void SetSaveQuestion(std::function<int16_t()> question) { saveQuestion_ = std::move(question); }
    // Runs last when the program shuts down (the project file's lock goes).
    void SetShutdownCommand(std::function<void()> shutdown) { shutdown_ = std::move(shutdown); }
    // What the design run keeps for the project outside its records; the
    // project reset empties it through this.
    void SetRunStateReset(std::function<void()> reset) { resetRunState_ = std::move(reset); }

    // Before the project is closed or replaced: every document's page runs
    // its own close handling (its apply question) for the project and the
    // design it was built from; `origin`, the page a command was given from,
    // is left as it is. False when a page refused to close: it stays, its
    // document active, and the command stops.
    bool SettleDocuments(const QWidget* origin = nullptr);
    // After a command that settled the documents stopped (Cancel at the save
    // question, an Open dialog cancelled) or was done: the pages settled show
    // again, built from what the project now holds. A document that shows a
    // page again already (the command chose its node) keeps it.
    void ShowSettledPagesAgain();
    // A command that reads the project (Run, Save, the reports, the export)
    // takes what the pages show: they settle first, as before the project is
    // left, `command` runs, and they show again. False, with the command not
    // run, when a page refused.
    bool RunOnSettledPages(const std::function<void()>& command, const QWidget* origin = nullptr);
    // Before New, Open, Close, a recent file, an example, the import or Close
    // All Windows: the pages settle, then the project's save question. 0 to
    // go on; -1 when a page refused or the user cancelled (the pages show
    // again).
    int16_t LeaveProject();

    // The project reset of New, Open, Close, the recent files and the
    // examples: the records and the run's state of the project; the status
    // bar shows the reset design's code and no run outcome. A page still
    // hosted goes without its close handling: it belongs to the old project.
    int16_t ResetProject();
    // Puts a project read from a file in place of the open one; the run's
    // state of the previous project goes with it, and the status bar shows
    // the new project's design code and no run outcome. Pages as for the reset.
    void ReplaceProject(ProjectState&& project);
    // The current design's document shown with a freshly built explorer; when
    // the project has a file, its input counts as entered.
    void ShowFreshDocument();
    // Closes the current design's document (View > Current Design shows it
    // again) and takes its code off the status bar.
    void HideCurrentDocument();

    // The pages settled, the save question and the closing of every
    // document: -1 when a page refused or the user cancelled, 0 when the
    // program may end.
    int16_t ExitApplication();

    QToolBar* ToolBar() const { return toolBar_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void ShowProjectInStatusBar();
    void BuildDesignsTree();
    void ConnectOwnCommands();
    void ConnectPopupCommands();
    void ShowChildWindow(QWidget* window, const QSize& size);
    void OnDesignNodeClicked(QTreeWidgetItem* node);
    void FillDesignsTree();
    void ResetDesignNodes();
    void MarkDesignNode(QTreeWidgetItem* node);
    void ReadInstallType();
    void OpenDesignDocument(const std::string& key);
    void FitDocument(QMdiSubWindow* frame);
    void RestoreDocumentPlacement(QMdiSubWindow* frame);
    void SaveDocumentPlacement(QMdiSubWindow* frame);
    bool OnDocumentClosing(const std::string& key);
    // Closes a document frame whose pages are settled and whose save question
    // was answered (or needs none: the project was just replaced).
    void CloseSettled(QMdiSubWindow* frame);
    void DiscardPages();
    void OnSubWindowActivated(QMdiSubWindow* frame);
    void FillWindowList();
    void MarkInputEntered(DocumentWindow& document);
    void Tile(Qt::Orientation orientation);
    void UpdateClock();
    DocumentServices ServicesFor();

    MessageService& messages_;
    const DesignPages& pages_;
    ProjectState project_;
    ShellProjectState shell_;
    DesignSet designs_;
    ResultInputChecks checks_;
    std::function<void()> run_;
    std::function<int16_t()> save_;
    std::function<int16_t()> saveQuestion_;
    std::function<void()> shutdown_;
    std::function<void()> resetRunState_;
    std::function<void(int16_t)> report_;
    std::unique_ptr<SettingsStore> settings_;
    std::map<std::string, QMdiSubWindow*> frames_;  // by design key

    QMdiArea* area_ = nullptr;
    std::map<std::string, QAction*, std::less<>> actions_;  // by item name
    std::map<std::string, std::function<void()>, std::less<>> commands_;
    QList<QAction*> windowList_;  // the open child windows below the Window menu's items
    ReportViewer* reportViewer_ = nullptr;
    QMdiSubWindow* reportFrame_ = nullptr;
    QTreeWidget* designsTree_ = nullptr;
    ServerShare helpShare_;  // the help's server and share, read once
    QToolBar* toolBar_ = nullptr;
    QLabel* statusText_ = nullptr;
    QLabel* runText_ = nullptr;
    QLabel* dateText_ = nullptr;
    QLabel* timeText_ = nullptr;
    QRect fittedPlace_;
    bool placed_ = false;
    bool closingAll_ = false;
    bool closingSettled_ = false;
    std::vector<std::string> settledKeys_;  // the documents whose pages the last settling closed
};

}  // namespace fundara
