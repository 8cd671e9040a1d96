#include "shell/ExplorerWidget.h"

#include "shell/ExplorerImages.h"
#include "shell/PageLeave.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fundara {

namespace {

constexpr int kTreePaneWidth = 300;

}  // namespace

ExplorerWidget::ExplorerWidget(ExplorerNodes& nodes, QWidget* parent) : QWidget(parent), nodes_(nodes)
{
    tree_ = new QTreeWidget;
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    // Deep topics scroll sideways rather than lose their texts.
    tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setAccessibleName(tr("Design topics"));

    tabs_ = new QTabBar;
    tabs_->setDrawBase(true);
    tabs_->setExpanding(false);
    tabs_->hide();

    list_ = new QTreeWidget;
    list_->setRootIsDecorated(false);
    list_->setColumnCount(1);
    list_->setHeaderLabels({tr("Name")});
    list_->setSelectionMode(QAbstractItemView::SingleSelection);

    // A page keeps the room its captions and values need: where the pane is
    // smaller (a small screen, large scaling) the page scrolls both ways
    // rather than squeeze its boxes or lose its lower part.
    host_ = new QScrollArea;
    host_->setWidgetResizable(true);
    host_->setFrameShape(QFrame::NoFrame);
    empty_ = new QWidget;
    notice_ = new QLabel;
    notice_->setWordWrap(true);
    notice_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notice_->setMargin(notice_->fontMetrics().height());
    notice_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    pane_ = new QStackedWidget;
    pane_->addWidget(list_);
    pane_->addWidget(host_);
    pane_->addWidget(empty_);
    pane_->addWidget(notice_);
    pane_->setCurrentWidget(empty_);

    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    rightLayout->addWidget(tabs_);
    rightLayout->addWidget(pane_, 1);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(tree_);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kTreePaneWidth, 2 * kTreePaneWidth});
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    setTabOrder(tree_, tabs_);
    setTabOrder(tabs_, pane_);

    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) { OnCurrentItemChanged(current, previous); });
    connect(tabs_, &QTabBar::currentChanged, this, &ExplorerWidget::OnTabChanged);
    // Enter or a double-click on a topic of the list opens it, as its node in the tree does.
    connect(list_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { Select(item->data(0, Qt::UserRole).toInt()); });
}

void ExplorerWidget::Rebuild()
{
    quiet_ = true;
    DiscardPage();
    tree_->clear();
    items_.clear();
    for (int i = 0; i < nodes_.Count(); ++i) {
        const ExplorerNode& node = nodes_.Item(i);
        auto* item = node.parent == -1 ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(items_[node.parent]);
        item->setText(0, QString::fromStdString(node.text));
        item->setData(0, Qt::UserRole, i);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        items_.push_back(item);
    }
    // The top two levels open, so that the topics show at once.
    for (QTreeWidgetItem* item : items_)
        if (!item->parent() || !item->parent()->parent())
            item->setExpanded(true);
    RefreshMarks();
    ShowTabs(TabGroup::None);
    pane_->setCurrentWidget(empty_);
    quiet_ = false;
}

void ExplorerWidget::RefreshMarks()
{
    const int count = std::min(nodes_.Count(), static_cast<int>(items_.size()));
    for (int i = 0; i < count; ++i) {
        const ExplorerNode& node = nodes_.Item(i);
        items_[i]->setIcon(0, ExplorerImage(node.image, node.checked));
        items_[i]->setToolTip(0, node.checked ? tr("Completed") : QString());
    }
    if (shownGroup_ != TabGroup::None) {
        const auto& tabs = nodes_.Tabs(shownGroup_);
        for (int i = 0; i < tabs_->count() && i < static_cast<int>(tabs.size()); ++i)
            tabs_->setTabIcon(i, ExplorerImage(tabs[i].image));
    }
}

void ExplorerWidget::Select(int index)
{
    if (index < 0 || index >= static_cast<int>(items_.size()))
        return;
    if (tree_->currentItem() == items_[index]) {
        OnCurrentItemChanged(items_[index], items_[index]);
        return;
    }
    tree_->setCurrentItem(items_[index]);
}

void ExplorerWidget::OnCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    if (quiet_ || !current)
        return;
    // A page that refuses to close (its changes could not be applied) keeps
    // its node selected and stays on screen.
    if (!ReleasePage()) {
        quiet_ = true;
        tree_->setCurrentItem(previous);
        quiet_ = false;
        // A click selects the node it pressed after this change of the
        // current node: once the click is done, the page's node is selected
        // again, so the highlight stays on the page shown.
        QTimer::singleShot(0, this, [this, kept = nodes_.Selected()] {
            if (kept < 0 || kept >= static_cast<int>(items_.size()))
                return;
            quiet_ = true;
            tree_->setCurrentItem(items_[static_cast<size_t>(kept)]);
            quiet_ = false;
        });
        return;
    }
    const int index = current->data(0, Qt::UserRole).toInt();
    nodes_.SetSelected(index);
    emit nodeSelected(index);
}

void ExplorerWidget::ShowList(bool detail)
{
    list_->clear();
    const int selected = nodes_.Selected();
    if (selected >= 0 && selected < nodes_.Count()) {
        for (int child = nodes_.Item(selected).firstChild; child != -1; child = nodes_.Item(child).next) {
            auto* item = new QTreeWidgetItem(list_);
            item->setText(0, QString::fromStdString(nodes_.Item(child).text));
            item->setIcon(0, ExplorerImage(nodes_.Item(child).image));
            item->setData(0, Qt::UserRole, child);
        }
    }
    // The detail layout shows the column header; the plain list does not.
    list_->setHeaderHidden(!detail);
    pane_->setCurrentWidget(list_);
}

void ExplorerWidget::ShowEmptyPane()
{
    pane_->setCurrentWidget(empty_);
}

void ExplorerWidget::ShowNotice(const QString& text)
{
    notice_->setText(text);
    pane_->setCurrentWidget(notice_);
}

QString ExplorerWidget::ShownNotice() const
{
    return pane_->currentWidget() == notice_ ? notice_->text() : QString();
}

void ExplorerWidget::Host(QWidget* page)
{
    Q_ASSERT(!page_);
    if (!page) {
        ShowEmptyPane();
        return;
    }
    page_ = page;
    host_->setWidget(page_);
    page_->show();
    pane_->setCurrentWidget(host_);
}

bool ExplorerWidget::ReleasePage()
{
    if (!page_)
        return true;
    if (refusalHeld_ || !FinishEditOnPage(page_) || !page_->close())
        return false;
    RemovePage();
    return true;
}

void ExplorerWidget::DiscardPage()
{
    if (page_)
        RemovePage();
}

void ExplorerWidget::RemovePage()
{
    QWidget* page = page_;
    page_ = nullptr;
    host_->takeWidget();
    delete page;
}

void ExplorerWidget::ShowTabs(TabGroup group)
{
    quiet_ = true;
    shownGroup_ = group;
    while (tabs_->count() > 0)
        tabs_->removeTab(0);
    for (const ExplorerTab& tab : nodes_.Tabs(group))
        tabs_->addTab(ExplorerImage(tab.image), QString::fromStdString(tab.caption));
    tabs_->setVisible(tabs_->count() > 0);
    if (tabs_->count() > 0)
        tabs_->setCurrentIndex(nodes_.CurrentTabIndex(group));
    quiet_ = false;
}

void ExplorerWidget::OnTabChanged(int index)
{
    if (quiet_ || index < 0 || shownGroup_ == TabGroup::None)
        return;
    // The page of the other tab replaces this one only when this one lets go
    // (its changes applied or given up); otherwise the tab goes back.
    if (!ReleasePage()) {
        quiet_ = true;
        tabs_->setCurrentIndex(nodes_.CurrentTabIndex(shownGroup_));
        quiet_ = false;
        return;
    }
    nodes_.SetCurrentTabIndex(shownGroup_, index);
    emit currentTabChanged(index);
}

void HoldPageForRefusal(QWidget* page)
{
    for (QWidget* up = page; up; up = up->parentWidget()) {
        if (auto* explorer = qobject_cast<ExplorerWidget*>(up)) {
            explorer->refusalHeld_ = true;
            // Held to the end of the event being handled: the next command
            // of the engineer finds the page free to close as usual.
            QTimer::singleShot(0, explorer, [explorer] { explorer->refusalHeld_ = false; });
            return;
        }
    }
}

void RefreshExplorerMarks(QWidget* page)
{
    for (QWidget* up = page; up; up = up->parentWidget()) {
        if (auto* explorer = qobject_cast<ExplorerWidget*>(up)) {
            explorer->RefreshMarks();
            return;
        }
    }
}

}  // namespace fundara
