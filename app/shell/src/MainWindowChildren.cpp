// The main window's other child windows: the web browser, the help, the
// about box, and the designs tree with its commands.

#include "shell/MainWindow.h"

#include "settings/ProgramPlaces.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "shell/AboutBox.h"
#include "shell/HelpContents.h"
#include "shell/WebBrowser.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>

namespace fundara {

namespace {

// Text of the tree's single top-level node. It can differ from the design nodes' own text, which
// comes from each design.
const QString kDesignsRootText = QStringLiteral("Drilled Shafts");
// Yellow on black serves twice: as the item colours set by MarkDesignNode and as the tree's
// selection colours set in BuildDesignsTree. The two uses must agree, since the active node is
// also the selected one.
const QColor kActiveText(0xFF, 0xFF, 0x00);
const QColor kActiveBack(0x00, 0x00, 0x00);

// The name is the file's base name in the resources, so "LightOn" gives
// ":/fundara/icons/LightOn.png".
QIcon TreeIcon(const char* name)
{
    return QIcon(QStringLiteral(":/fundara/icons/%1.png").arg(QString::fromLatin1(name)));
}


}  // namespace

void MainWindow::ShowChildWindow(QWidget* window, const QSize& size)
{
    QMdiSubWindow* frame = area_->addSubWindow(window);
    // Closing the frame deletes it together with the window inside, so a pointer returned by
    // OpenWebBrowser or ShowHelp is good only while that window stays open.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->resize(size);
    frame->show();
    area_->setActiveSubWindow(frame);
}

// Opens a new window on each call, without looking for a browser already open.
WebBrowser* MainWindow::OpenWebBrowser()
{
    const QString home = QString::fromStdString(settings_->GetSetting(settings::MakerWebAddress));
    const std::filesystem::path contents =
        CurrentProgramPlaces().installFolder / kHelpFolderName / kHelpContentsPage;
    auto* browser = new WebBrowser({home, QString::fromStdString(contents.string())}, &QDesktopServices::openUrl);
    ShowChildWindow(browser, QSize(436, 342));
    browser->Start(home);
    return browser;
}

WebBrowser* MainWindow::ShowHelp(const HelpTopic& topic)
{
    // No page means no window: the caller gets nullptr, and nothing has been added to the area.
    const std::optional<std::filesystem::path> page = HelpPage(helpShare_, messages_, topic.page);
    if (!page)
        return nullptr;
    // The browser's Search goes to the contents, beside the page shown.
    const QString contents = QString::fromStdString((page->parent_path() / kHelpContentsPage).string());
    // The section is added after the path has become a URL. A "#" inside the path string would be
    // encoded as part of the file name, whereas setFragment turns page "a.htm" and section "b"
    // into "a.htm#b".
    QUrl address = QUrl::fromLocalFile(QString::fromStdString(page->string()));
    if (!topic.section.empty())
        address.setFragment(QString::fromUtf8(topic.section.data(), static_cast<qsizetype>(topic.section.size())));
    auto* browser = new WebBrowser({QString::fromStdString(settings_->GetSetting(settings::MakerWebAddress)), contents},
                                   &QDesktopServices::openUrl);
    ShowChildWindow(browser, QSize(720, 540));
    browser->Start(address.toString());
    return browser;
}

void MainWindow::ShowAbout()
{
    // The box lives on the stack while exec runs its own event loop. Being a child of this window
    // lets the File Exit command find it and close it.
    AboutBox about(messages_, this);
    about.exec();
}

void MainWindow::BuildDesignsTree()
{
    designsTree_ = new QTreeWidget;
    designsTree_->setObjectName(QStringLiteral("SSTree1"));
    designsTree_->setHeaderHidden(true);
    // Wide enough for the active "Drilled Shaft 999", in bold, below the root
    // with its icon.
    QFont bold = designsTree_->font();
    bold.setBold(true);
    designsTree_->setFixedWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("Drilled Shaft 999")) +
                                4 * designsTree_->indentation());
    // The active design's node is selected; it keeps its yellow on black.
    QPalette marked = designsTree_->palette();
    // A selected item is painted with the palette's highlight colours, not its own brushes, so
    // without these two the active node would lose its marking.
    marked.setColor(QPalette::Highlight, kActiveBack);
    marked.setColor(QPalette::HighlightedText, kActiveText);
    designsTree_->setPalette(marked);
    designsTree_->hide();
    connect(designsTree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { OnDesignNodeClicked(node); });
}

// The tree mirrors the designs: the root, then one node per design in index order.
void MainWindow::FillDesignsTree()
{
    // Deletes the old items, so no node pointer may be kept across a refill.
    designsTree_->clear();
    auto* root = new QTreeWidgetItem(designsTree_, QStringList(kDesignsRootText));
    root->setIcon(0, TreeIcon("Misc"));
    root->setData(0, Qt::UserRole, QString::fromStdString(std::string(kDesignKeyPrefix)));
    for (const DesignNode& design : designs_.Designs()) {
        auto* node = new QTreeWidgetItem(root, QStringList(QString::fromStdString(design.text)));
        node->setData(0, Qt::UserRole, QString::fromStdString(design.key));
    }
    root->setExpanded(true);
    // Also gives the new nodes their normal look, because the reset at its start sets icon, font
    // and colours on each one.
    HighlightActiveDesign();
}

void MainWindow::ResetDesignNodes()
{
    QTreeWidgetItem* root = designsTree_->topLevelItem(0);
    // The root test covers a tree that has not been filled yet; the root itself keeps its icon and
    // font.
    for (int i = 0; root && i < root->childCount(); ++i) {
        QTreeWidgetItem* node = root->child(i);
        QFont font = node->font(0);
        font.setBold(false);
        font.setItalic(false);
        node->setFont(0, font);
        node->setIcon(0, TreeIcon("LightOff"));
        node->setForeground(0, Qt::black);
        node->setBackground(0, Qt::white);
    }
}

void MainWindow::MarkDesignNode(QTreeWidgetItem* node)
{
    QFont font = node->font(0);
    font.setBold(true);
    font.setItalic(false);
    node->setFont(0, font);
    node->setIcon(0, TreeIcon("LightOn"));
    node->setForeground(0, kActiveText);
    node->setBackground(0, kActiveBack);
    // Changing the current item does not emit itemClicked, so this cannot lead back into
    // OnDesignNodeClicked.
    designsTree_->setCurrentItem(node);
}

// Clears every node first, then marks at most one. If the current design has no frame, or its
// frame is hidden, no node is lit.
void MainWindow::HighlightActiveDesign()
{
    ResetDesignNodes();
    QTreeWidgetItem* root = designsTree_->topLevelItem(0);
    QMdiSubWindow* frame = DocumentFrame(designs_.CurrentKey());
    if (!root || !frame || !frame->isVisible())
        return;
    // Design indexes start at 1 and child positions at 0: index 3 lights child 2. An index outside
    // 1 to the child count marks nothing.
    const int index = designs_.IndexOf(designs_.CurrentKey());
    if (index >= 1 && index <= root->childCount())
        MarkDesignNode(root->child(index - 1));
}

void MainWindow::OnDesignNodeClicked(QTreeWidgetItem* node)
{
    if (!node || !node->parent())
        return;  // the root
    ShowDesign(node->data(0, Qt::UserRole).toString().toStdString());
    // Comes after ShowDesign because it reads the current key and whether that frame is visible.
    HighlightActiveDesign();
}

void MainWindow::ToggleAllDesigns()
{
    if (designsTree_->isVisible()) {
        designsTree_->hide();
        return;
    }
    designsTree_->show();
    // Refilled at each showing, so designs added or removed while the tree was hidden appear
    // correctly.
    FillDesignsTree();
    if (area_->subWindowList().size() > 1)
        CascadeDocuments();
}

// The documents' pages settle and the save question is asked once for all of
// them; a refusal or Cancel closes nothing.
void MainWindow::CloseAllWindows()
{
    // Without a document shown the project stays open: there is nothing to ask.
    const bool documentShown = std::any_of(frames_.begin(), frames_.end(),
                                           [](const auto& entry) { return entry.second->isVisible(); });
    // LeaveProject lets the closing go on by returning 0, SettleDocuments by returning true, hence
    // the opposite tests.
    if (documentShown ? LeaveProject() != 0 : !SettleDocuments())
        return;
    // The list is a copy, so frames leaving the area do not disturb the loop. It runs backwards,
    // from the newest window to the oldest.
    QList<QMdiSubWindow*> frames = area_->subWindowList();
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame)
        if ((*frame)->isVisible())
            CloseSettled(*frame);
}

}  // namespace fundara
