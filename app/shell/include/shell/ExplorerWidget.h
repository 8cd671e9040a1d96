#pragma once
// The explorer of a design's document: on the left the tree of the design's
// topics, on the right the pane of the selected node with its row of tabs.
// The pane shows the list of the node's children, a hosted dialog page, or
// nothing. The nodes themselves live in an ExplorerNodes model; this widget
// shows them and reports the user's choices.

#include "shell/ExplorerNodes.h"

#include <QWidget>

#include <vector>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace fundara {

class ExplorerWidget : public QWidget {
    Q_OBJECT
public:
    explicit ExplorerWidget(ExplorerNodes& nodes, QWidget* parent = nullptr);

    // Makes the tree show the nodes afresh (after the model was rebuilt).
    void Rebuild();
    // Shows the nodes' current images and checks.
    void RefreshMarks();
    // Selects a node; its selection is handled before this returns, also when
    // it was selected already.
    void Select(int index);

    // What the pane shows for the selected node.
    void ShowList(bool detail);
    void ShowEmptyPane();
    // A line saying why the selected node has no page.
    void ShowNotice(const QString& text);
    QString ShownNotice() const;  // empty unless a notice is shown
    // Takes ownership of `page`; the page shown before has been released.
    void Host(QWidget* page);
    // Closes and deletes the hosted page, if any, after the box being edited
    // on it is finished and its own close handling (which may ask to apply
    // its changes, PageLeave.h); false when the box or the page refused, or a
    // refusal it has just shown holds it (HoldPageForRefusal), and it stays
    // on screen.
    bool ReleasePage();
    // Deletes the hosted page without its close handling: the project it was
    // built from has been replaced, and nothing of it may reach the new one.
    void DiscardPage();
    QWidget* HostedPage() const { return page_; }

    // The tab row above the pane: the group's tabs, or none.
    void ShowTabs(TabGroup group);

    QTreeWidget* Tree() const { return tree_; }
    QTabBar* TabRow() const { return tabs_; }
    QTreeWidget* List() const { return list_; }

signals:
    void nodeSelected(int index);
    void currentTabChanged(int index);

private:
    void OnCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void OnTabChanged(int index);
    void RemovePage();

    ExplorerNodes& nodes_;
    QTreeWidget* tree_;
    QTabBar* tabs_;
    QStackedWidget* pane_;
    QTreeWidget* list_;
    QScrollArea* host_;
    QWidget* empty_;
    QLabel* notice_;
    QWidget* page_ = nullptr;
    std::vector<QTreeWidgetItem*> items_;
    TabGroup shownGroup_ = TabGroup::None;
    bool quiet_ = false;  // set while the widget itself changes the selection or the tabs
    bool refusalHeld_ = false;  // until the event that raised a page's refusal is done

    friend void HoldPageForRefusal(QWidget* page);
};

// Shows the marks a hosted page has set in the explorer that hosts it;
// nothing for a page that no explorer hosts.
void RefreshExplorerMarks(QWidget* page);

// A page has just refused what the engineer typed, with its message, and
// kept the box or cell for correcting. The click that took the focus from it
// (on a node of the tree, on a tab) leaves the page, its edits and its node
// as they are: the move that raised the refusal ends there, as the move of
// Tab or a click within the page does.
void HoldPageForRefusal(QWidget* page);

}  // namespace fundara
