#include "shell/MainWindow.h"

#include "core/Numbers.h"
#include "model/DesignList.h"
#include "project/ProjectReset.h"
#include "settings/Installation.h"
#include "settings/ProgramMessage.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "shell/DesignCodeText.h"
#include "shell/DocumentTree.h"
#include "shell/ExplorerImages.h"
#include "shell/ExplorerState.h"
#include "shell/ReportViewer.h"
#include "shell/LocalizeForm.h"
#include "shell/MainMenu.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QWheelEvent>

#include <optional>

namespace fundara {

namespace {

// Window positions are stored in twips, as the settings have always held them.
constexpr int kTwipsPerPixel = 15;
constexpr int kChildNormal = 0;
constexpr int kChildMinimised = 1;
constexpr int kChildMaximised = 2;
constexpr int kClockIntervalMs = 1000;

// A frame that outlives its closing. The frame's own close closes (hides) the
// page inside it as well; a frame shown again shows its page, or it would
// stay an empty frame. The window below one that closes becomes active, as
// when a window is closed for good: otherwise no window would be active after
// the report viewer's close box, and Save As, which works on the active
// design, would do nothing.
class KeptFrame : public QMdiSubWindow {
public:
    KeptFrame() { setAttribute(Qt::WA_DeleteOnClose, false); }

protected:
    void showEvent(QShowEvent* event) override
    {
        if (widget())
            widget()->show();
        QMdiSubWindow::showEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        QMdiSubWindow::closeEvent(event);
        if (!event->isAccepted())
            return;
        hide();
        ActivateWindowBelow();
    }

private:
    void ActivateWindowBelow()
    {
        QMdiArea* area = mdiArea();
        const QMdiSubWindow* active = area ? area->activeSubWindow() : nullptr;
        if (!area || (active && active != this && active->isVisible()))
            return;
        const QList<QMdiSubWindow*> recent = area->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto frame = recent.crbegin(); frame != recent.crend(); ++frame)
            if (*frame != this && (*frame)->isVisible()) {
                area->setActiveSubWindow(*frame);
                return;
            }
    }
};

// A design's document frame. Closing it hides it: the document stays with its
// design and is shown again by View > Current Design. Every way the frame is
// closed (its close box, maximised in the menu bar or not, Ctrl+F4, the
// window menu) comes here, and `mayClose` may keep it open.
class DesignFrame : public KeptFrame {
public:
    explicit DesignFrame(std::function<bool()> mayClose) : mayClose_(std::move(mayClose)) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (isVisible() && !mayClose_()) {
            event->ignore();
            return;
        }
        KeptFrame::closeEvent(event);
    }

private:
    std::function<bool()> mayClose_;
};

std::optional<int> StoredWhole(const std::string& text)
{
    const std::optional<double> value = ReadWholeNumber(text);
    if (!value)
        return std::nullopt;
    return ToInt32(*value);
}

std::string TwipsText(int pixels)
{
    return std::to_string(pixels * kTwipsPerPixel);
}

}  // namespace

MainWindow::MainWindow(MessageService& messages, const DesignPages& pages, QWidget* parent)
    : QMainWindow(parent),
      messages_(messages),
      pages_(pages),
      designs_(project_, messages_),
      settings_(std::make_unique<SettingsStore>())
{
    setWindowTitle(QString::fromUtf8(settings::kApplicationName.data(),
                                     static_cast<qsizetype>(settings::kApplicationName.size())));
    area_ = new QMdiArea;
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(area_, &QMdiArea::subWindowActivated, this, &MainWindow::OnSubWindowActivated);
    BuildDesignsTree();
    auto* central = new QWidget;
    auto* beside = new QHBoxLayout(central);
    beside->setContentsMargins(0, 0, 0, 0);
    beside->setSpacing(0);
    beside->addWidget(designsTree_);
    beside->addWidget(area_, 1);
    setCentralWidget(central);

    // Ctrl+F4 closes the active document, through the document's close like
    // its close box, also where the document's own close key is another one
    // (on X11 it is Ctrl+W alone); where it is Ctrl+F4 already, a second
    // binding would make the key ambiguous and close nothing.
    const QKeySequence closeKey(Qt::CTRL | Qt::Key_F4);
    if (!QKeySequence::keyBindings(QKeySequence::Close).contains(closeKey)) {
        auto* closeDocument = new QShortcut(closeKey, this);
        connect(closeDocument, &QShortcut::activated, area_, &QMdiArea::closeActiveSubWindow);
    }

    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    ConnectOwnCommands();
    LocalizeForm(*this);
    resize(1100, 760);

    ReadInstallType();
    const std::string key = designs_.AddShaftDesign();
    designs_.SetCurrent(key);
    // The first project starts as every new one does.
    StartProjectAfresh(project_, messages_);
    OpenDesignDocument(key);
    FillDesignsTree();
    // The first document is fitted and placed when the window first shows,
    // once the document area has its size.
    area_->viewport()->installEventFilter(this);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    layout()->activate();
    QMdiSubWindow* frame = DocumentFrame(designs_.CurrentKey());
    FitDocument(frame);
    RestoreDocumentPlacement(frame);
}

// A fitted document keeps filling the area while the area changes size (the
// window being maximised after it was shown), until the user moves or sizes it.
// The wheel turned over a document that reached the end of its page stays with
// the document: passed on, it scrolled the whole area (at a large scaling,
// where a document is taller than the area) and hid the document's title bar.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == area_->viewport() && event->type() == QEvent::Wheel) {
        const QPoint at = static_cast<QWheelEvent*>(event)->position().toPoint();
        for (const QMdiSubWindow* frame : area_->subWindowList())
            if (frame->isVisible() && frame->geometry().contains(at))
                return true;
    }
    if (watched == area_->viewport() && event->type() == QEvent::Resize) {
        for (QMdiSubWindow* frame : area_->subWindowList())
            if (frame->isVisible() && frame->geometry() == fittedPlace_)
                FitDocument(frame);
    }
    return QMainWindow::eventFilter(watched, event);
}

// The documents go first: their pages may still read the project while they
// are deleted. The area answers each document that goes, and Qt's taking
// apart of this window after this destructor, by activating another one: no
// member of this window may run while it is destroyed.
MainWindow::~MainWindow()
{
    disconnect(area_, nullptr, this, nullptr);
    for (const auto& [key, frame] : frames_)
        delete frame;
    frames_.clear();
}

void MainWindow::BuildStatusBar()
{
    statusText_ = new QLabel(QStringLiteral("Status"));
    dateText_ = new QLabel;
    timeText_ = new QLabel;
    for (QLabel* panel : {dateText_, timeText_}) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setAlignment(Qt::AlignCenter);
        panel->setMinimumWidth(90);
    }
    statusText_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    runText_ = new QLabel;
    runText_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar()->addWidget(statusText_, 1);
    statusBar()->addWidget(runText_, 1);
    statusBar()->addPermanentWidget(dateText_);
    statusBar()->addPermanentWidget(timeText_);
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &MainWindow::UpdateClock);
    clock->start(kClockIntervalMs);
    UpdateClock();
}

void MainWindow::UpdateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    dateText_->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
    timeText_->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
}

void MainWindow::ReadInstallType()
{
    std::string installType;
    if (RegReadValue(kHkeyLocalMachine, settings::kSetupKey, settings::kInstallTypeValue, installType, kReadAccess) ==
        0)
        ShowProgramMessage(messages_, kInstallTypeFailure);
    Installation().sInstallType = installType;
}

DocumentServices MainWindow::ServicesFor()
{
    return DocumentServices{project_, shell_, messages_, pages_, checks_,
                            [this](const std::string& key) { designs_.SetCurrent(key); }};
}

void MainWindow::OpenDesignDocument(const std::string& key)
{
    const int number = NumberFromKey(key, kDesignKeyPrefix.substr(kDesignKeyPrefix.size() - 1), messages_);
    auto* document = new DocumentWindow(key, number, ServicesFor());
    auto* frame = new DesignFrame([this, key] { return OnDocumentClosing(key); });
    frame->setWidget(document);
    frame->setWindowIcon(ExplorerImage(explorer_image::kNoMark));
    frame->setWindowTitle(document->windowTitle());
    area_->addSubWindow(frame);
    frames_[key] = frame;
    frame->show();
    document->BuildDocumentTree();
}

DocumentWindow* MainWindow::Document(const std::string& key) const
{
    QMdiSubWindow* frame = DocumentFrame(key);
    return frame ? qobject_cast<DocumentWindow*>(frame->widget()) : nullptr;
}

DocumentWindow* MainWindow::CurrentDocument() const
{
    return Document(designs_.CurrentKey());
}

DocumentWindow* MainWindow::ActiveDocument() const
{
    QMdiSubWindow* active = area_->activeSubWindow();
    return active && active->isVisible() ? qobject_cast<DocumentWindow*>(active->widget()) : nullptr;
}

QMdiSubWindow* MainWindow::DocumentFrame(const std::string& key) const
{
    const auto found = frames_.find(key);
    return found == frames_.end() ? nullptr : found->second;
}

void MainWindow::FitDocument(QMdiSubWindow* frame)
{
    if (!frame || frame->isMaximized() || frame->isMinimized())
        return;
    fittedPlace_ = QRect(QPoint(0, 0), area_->viewport()->size());
    frame->setGeometry(fittedPlace_);
}

void MainWindow::RestoreDocumentPlacement(QMdiSubWindow* frame)
{
    const std::optional<int> state = StoredWhole(settings_->GetSetting(settings::ChildWindowState));
    if (!state || !frame)
        return;
    if (*state == kChildNormal) {
        const QRect now = frame->geometry();
        auto read = [this](const settings::Setting& setting, int fallback) {
            const std::optional<int> twips = StoredWhole(settings_->GetSetting(setting));
            return twips ? *twips / kTwipsPerPixel : fallback;
        };
        frame->showNormal();
        frame->setGeometry(read(settings::ChildLeft, now.x()), read(settings::ChildTop, now.y()),
                           read(settings::ChildWidth, now.width()), read(settings::ChildHeight, now.height()));
    } else if (*state == kChildMinimised) {
        frame->showMinimized();
    } else if (*state == kChildMaximised) {
        frame->showMaximized();
    }
}

void MainWindow::SaveDocumentPlacement(QMdiSubWindow* frame)
{
    if (frame->isMaximized() || frame->isMinimized()) {
        settings_->SaveSetting(settings::ChildWindowState, std::to_string(kChildMaximised));
        return;
    }
    const QRect place = frame->geometry();
    settings_->SaveSetting(settings::ChildWindowState, std::to_string(kChildNormal));
    settings_->SaveSetting(settings::ChildLeft, TwipsText(place.x()));
    settings_->SaveSetting(settings::ChildTop, TwipsText(place.y()));
    settings_->SaveSetting(settings::ChildWidth, TwipsText(place.width()));
    settings_->SaveSetting(settings::ChildHeight, TwipsText(place.height()));
}

// A document closed on its own asks one question, its page's, when the page
// holds edits: Yes applies them, No gives them up, Cancel keeps the window
// with the page and its edits. The project stays open, changes and all (View
// > Current Design shows the document again); the project's own question
// comes when the project is left.
bool MainWindow::OnDocumentClosing(const std::string& key)
{
    designs_.SetCurrent(key);
    DocumentWindow* document = Document(key);
    if (!closingSettled_ && document && !document->UnloadDesignWindows())
        return false;
    SaveDocumentPlacement(DocumentFrame(key));
    return true;
}

bool MainWindow::SettleDocuments(const QWidget* origin)
{
    const std::string current = designs_.CurrentKey();
    settledKeys_.clear();
    for (const auto& [key, frame] : frames_) {
        auto* document = qobject_cast<DocumentWindow*>(frame->widget());
        if (!document || !document->HostedPage() || document->HostedPage() == origin)
            continue;
        // A page stores into the current design: its own, while it settles.
        designs_.SetCurrent(key);
        if (!document->UnloadDesignWindows()) {
            area_->setActiveSubWindow(frame);
            return false;
        }
        settledKeys_.push_back(key);
    }
    designs_.SetCurrent(current);
    return true;
}

void MainWindow::ShowSettledPagesAgain()
{
    const std::string current = designs_.CurrentKey();
    for (const std::string& key : settledKeys_) {
        QMdiSubWindow* frame = DocumentFrame(key);
        DocumentWindow* document = Document(key);
        if (frame && document && frame->isVisible() && !document->HostedPage())
            document->Update();
    }
    settledKeys_.clear();
    designs_.SetCurrent(current);
}

int16_t MainWindow::LeaveProject()
{
    if (SettleDocuments() && (!saveQuestion_ || saveQuestion_() == 0))
        return 0;
    ShowSettledPagesAgain();
    return -1;
}

bool MainWindow::RunOnSettledPages(const std::function<void()>& command, const QWidget* origin)
{
    const bool settled = SettleDocuments(origin);
    if (settled)
        command();
    ShowSettledPagesAgain();
    return settled;
}

void MainWindow::DiscardPages()
{
    for (const auto& [key, frame] : frames_)
        if (auto* document = qobject_cast<DocumentWindow*>(frame->widget()))
            document->Explorer().DiscardPage();
    settledKeys_.clear();
}

void MainWindow::CloseSettled(QMdiSubWindow* frame)
{
    closingSettled_ = true;
    frame->close();
    closingSettled_ = false;
}

void MainWindow::OnSubWindowActivated(QMdiSubWindow* frame)
{
    if (!frame || closingAll_)
        return;
    if (auto* document = qobject_cast<DocumentWindow*>(frame->widget())) {
        designs_.SetCurrent(document->Key());
        HighlightActiveDesign();
    }
}

std::string MainWindow::AddDesign()
{
    const std::string key = designs_.AddShaftDesign();
    if (!key.empty()) {
        OpenDesignDocument(key);
        FillDesignsTree();
    }
    return key;
}

bool MainWindow::RemoveCurrentDesign()
{
    DocumentWindow* document = ActiveDocument();
    std::string key = document ? document->Key() : designs_.CurrentKey();
    // With the tree hidden the design removed is the active document's; with
    // none active there is nothing to remove.
    if (!designsTree_->isVisible() && !document && designs_.Count() > 1)
        return false;
    // With the designs tree shown, the design removed is the one selected there.
    if (designsTree_->isVisible() && designs_.Count() > 1) {
        const QTreeWidgetItem* node = designsTree_->currentItem();
        if (!node || !node->parent()) {
            ShowProgramMessage(messages_, kSelectDesignToRemove);
            return false;
        }
        key = node->data(0, Qt::UserRole).toString().toStdString();
    }
    if (!designs_.RemoveShaftDesign(key))
        return false;
    if (QMdiSubWindow* frame = DocumentFrame(key)) {
        frames_.erase(key);
        closingAll_ = true;
        // The page goes with its design: applied now, it would store into
        // the design that has taken the removed one's place.
        if (auto* removed = qobject_cast<DocumentWindow*>(frame->widget()))
            removed->Explorer().DiscardPage();
        area_->removeSubWindow(frame);
        delete frame;
        closingAll_ = false;
    }
    // The current design follows the document that is active now.
    QMdiSubWindow* now = area_->activeSubWindow();
    if (auto* next = now ? qobject_cast<DocumentWindow*>(now->widget()) : nullptr)
        designs_.SetCurrent(next->Key());
    else if (!designs_.Designs().empty() && designs_.CurrentKey().empty())
        designs_.SetCurrent(designs_.Designs().front().key);
    FillDesignsTree();
    return true;
}

void MainWindow::ShowCurrentDesign()
{
    QMdiSubWindow* frame = DocumentFrame(designs_.CurrentKey());
    if (!frame || frame->isVisible())
        return;
    ShowFreshDocument();
}

void MainWindow::ShowFreshDocument()
{
    QMdiSubWindow* frame = DocumentFrame(designs_.CurrentKey());
    DocumentWindow* document = CurrentDocument();
    if (!frame || !document)
        return;
    if (!frame->isVisible()) {
        frame->show();
        FitDocument(frame);
    }
    document->BuildDocumentTree();
    MarkInputEntered(*document);
    // A project read from its file shows at once whether its design fails.
    ShowResultsVerdict(document->Nodes(), project_);
    document->Explorer().RefreshMarks();
    area_->setActiveSubWindow(frame);
    ShowDesignCodeInStatusBar();
}

void MainWindow::MarkInputEntered(DocumentWindow& document)
{
    if (project_.udtFileHeader.sProjectPath.empty())
        return;
    SetNodeImageRecursive(document.Nodes(), FindNodeIndex(document.Nodes(), node_text::kInputData),
                          explorer_image::kInputEntered);
    document.Explorer().RefreshMarks();
}

void MainWindow::HideCurrentDocument()
{
    QMdiSubWindow* frame = DocumentFrame(designs_.CurrentKey());
    if (frame && frame->isVisible())
        CloseSettled(frame);
    // No project is open now: no code names what the next run would follow.
    statusText_->clear();
}

void MainWindow::ReplaceProject(ProjectState&& project)
{
    DiscardPages();
    project_ = std::move(project);
    if (resetRunState_)
        resetRunState_();
    ShowProjectInStatusBar();
}

// The design code and the outcome of the last run belong to the project on
// screen, never to one closed or replaced since.
void MainWindow::ShowProjectInStatusBar()
{
    runText_->clear();
    ShowDesignCodeInStatusBar();
}

void MainWindow::ShowDesign(const std::string& key)
{
    QMdiSubWindow* frame = DocumentFrame(key);
    DocumentWindow* document = Document(key);
    if (!frame || !document)
        return;
    if (!frame->isVisible()) {
        frame->show();
        document->BuildDocumentTree();
        frame->move(0, 0);
    }
    area_->setActiveSubWindow(frame);
}

void MainWindow::CascadeDocuments()
{
    area_->cascadeSubWindows();
}

void MainWindow::TileDocumentsHorizontally()
{
    Tile(Qt::Vertical);
}

void MainWindow::TileDocumentsVertically()
{
    Tile(Qt::Horizontal);
}

// Horizontal tiling stacks the windows one above the other, each the full
// width; vertical tiling sets them side by side, each the full height.
void MainWindow::Tile(Qt::Orientation stacking)
{
    QList<QMdiSubWindow*> frames;
    for (QMdiSubWindow* frame : area_->subWindowList())
        if (frame->isVisible() && !frame->isMinimized())
            frames.append(frame);
    if (frames.isEmpty())
        return;
    const QSize space = area_->viewport()->size();
    const int count = static_cast<int>(frames.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* frame = frames[i];
        frame->showNormal();
        if (stacking == Qt::Vertical) {
            const int height = space.height() / count;
            frame->setGeometry(0, i * height, space.width(), height);
        } else {
            const int width = space.width() / count;
            frame->setGeometry(i * width, 0, width, space.height());
        }
    }
}

void MainWindow::ArrangeIcons()
{
    const QSize space = area_->viewport()->size();
    int left = 0;
    for (QMdiSubWindow* frame : area_->subWindowList()) {
        if (!frame->isVisible() || !frame->isMinimized())
            continue;
        frame->move(left, space.height() - frame->height());
        left += frame->width();
    }
}

void MainWindow::ShowDesignCodeInStatusBar()
{
    const BoundedArray<ShaftRecord>& designs = project_.udtShafts.udtShaft;
    if (!designs.Contains(project_.iCurrentShaft))
        return;
    statusText_->setText(
        QString::fromStdString(DesignCodeStatusText(designs[project_.iCurrentShaft].udtDesignParams)));
}

QString MainWindow::StatusText() const
{
    return statusText_->text();
}

void MainWindow::ShowRunOutcome(bool completed)
{
    const QString time = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    runText_->setText(completed ? tr("Design run completed %1").arg(time) : tr("Design run failed %1").arg(time));
}

QString MainWindow::RunStatusText() const
{
    return runText_->text();
}

bool MainWindow::CurrentDesignShown() const
{
    const QMdiSubWindow* frame = DocumentFrame(designs_.CurrentKey());
    return frame && !frame->isHidden();
}

void MainWindow::SetRunCommand(std::function<void()> run)
{
    run_ = std::move(run);
}

void MainWindow::ShowReportViewer(const std::string& path)
{
    shell_.sReportFilePath = path;
    if (!reportFrame_) {
        // One viewer for the program's life: closing it hides it.
        reportViewer_ = new ReportViewer;
        reportFrame_ = new KeptFrame;
        reportFrame_->setWidget(reportViewer_);
        area_->addSubWindow(reportFrame_);
        reportFrame_->resize(743, 502);
    }
    reportViewer_->ShowReport(path);
    reportFrame_->move(0, 0);
    reportFrame_->show();
    area_->setActiveSubWindow(reportFrame_);
}

int16_t MainWindow::ResetProject()
{
    DiscardPages();
    const int16_t result = StartProjectAfresh(project_, messages_, resetRunState_);
    ShowProjectInStatusBar();
    return result;
}

// The pages settle before the question, so that what they apply as they
// close is in the project the question is about.
int16_t MainWindow::ExitApplication()
{
    if (!SettleDocuments())
        return -1;
    if (project_.flags.bProjectDirty != 0) {
        const MessageAnswer answer = messages_.Show(kUnsavedChangesQuestion, MessageButtons::YesNoCancel,
                                                    MessageIcon::Question, std::string(settings::kApplicationName));
        if (answer == MessageAnswer::Cancel || (answer == MessageAnswer::Yes && save_ && save_() != 0)) {
            ShowSettledPagesAgain();
            return -1;
        }
        project_.flags.bProjectDirty = 0;
    }
    closingAll_ = true;
    for (QMdiSubWindow* frame : area_->subWindowList())
        if (frame->isVisible())
            CloseSettled(frame);
    closingAll_ = false;
    if (shutdown_)
        shutdown_();
    return 0;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (ExitApplication() == -1) {
        event->ignore();
        ShowCurrentDesign();
        return;
    }
    if (!isMinimized()) {
        const QRect place = geometry();
        settings_->SaveSetting(settings::MainLeft, TwipsText(place.x()));
        settings_->SaveSetting(settings::MainTop, TwipsText(place.y()));
        settings_->SaveSetting(settings::MainWidth, TwipsText(place.width()));
        settings_->SaveSetting(settings::MainHeight, TwipsText(place.height()));
    }
    event->accept();
}

}  // namespace fundara
