/*
 * Ties the popup menus' commands to the design pages they act on. AttachPopupCommands gives
 * DesignPages a callback for each kind of page; the callback casts the built page to its concrete
 * class and creates a small adapter that forwards commands to it. Each adapter is a QObject child
 * of its page, so it is deleted with the page and needs no other owner.
 */
#include "PagePopups.h"

#include "loads/CombinationsPage.h"
#include "loads/LoadCasesPage.h"
#include "shell/DesignPages.h"
#include "shell/PopupCommands.h"
#include "tables/RebarSizesTab.h"

#include <QObject>

namespace fundara {

namespace {

class LoadCasePopup final : public QObject, public LoadCaseCommands {
public:
    explicit LoadCasePopup(frmAppLoads& page) : QObject(&page), page_(page) {}
    void DetermineLCAction(int16_t index) override { page_.DetermineLCAction(index); }
    void CutLoadCase() override { page_.CutLoadCase(); }
    void CopyLoadCase() override { page_.CopyLoadCase(); }
    void PasteLoadCase() override { page_.PasteLoadCase(); }

private:
    frmAppLoads& page_;
};

class CombinationPopup final : public QObject, public CombinationCommands {
public:
    explicit CombinationPopup(CombinationsPage& page) : QObject(&page), page_(page) {}
    void DetermineLCombAction(int16_t index) override { page_.DetermineLCombAction(index); }
    void CutLoadComb() override { page_.CutLoadComb(); }
    void CopyLoadComb() override { page_.CopyLoadComb(); }
    void PasteLoadComb() override { page_.PasteLoadComb(); }

private:
    CombinationsPage& page_;
};

// The bar and anchor table is a tab of the design parameters page; a page
// built without it offers nothing to do.
class RebarPopup final : public QObject, public RebarCommands {
public:
    explicit RebarPopup(QWidget& page) : QObject(&page), page_(page) {}
    bool AddRebar() override { return Call(&RebarSizesTab::AddRebar); }
    bool ModifyRebar() override { return Call(&RebarSizesTab::ModifyRebar); }
    bool DeleteRebar() override { return Call(&RebarSizesTab::DeleteRebar); }

private:
    // The three commands share this lookup. The tab is searched for on each call, at any depth
    // below the page, and a missing one gives false before the member pointer is used.
    bool Call(bool (RebarSizesTab::*command)())
    {
        RebarSizesTab* table = page_.findChild<RebarSizesTab*>();
        return table && (table->*command)();
    }
    QWidget& page_;
};

}  // namespace

void AttachPopupCommands(DesignPages& pages)
{
    pages.Attach(DesignPage::LoadCases, [](QWidget& page) {
        // A page of another class casts to null and simply gets no adapter.
        if (auto* loads = qobject_cast<frmAppLoads*>(&page))
            new LoadCasePopup(*loads);
    });
    for (const DesignPage combinations : {DesignPage::UnfactoredLoadCombinations, DesignPage::FactoredLoadCombinations})
        pages.Attach(combinations, [](QWidget& page) {
            if (auto* grid = qobject_cast<CombinationsPage*>(&page))
                new CombinationPopup(*grid);
        });
    // The table's right click shows the main window's "RebarSubmenu".
    pages.Attach(DesignPage::DesignParameters, [](QWidget& page) {
        // The adapter is attached even without a table; only the right-click connection needs one
        // at this point.
        new RebarPopup(page);
        if (RebarSizesTab* table = page.findChild<RebarSizesTab*>())
            QObject::connect(table, &RebarSizesTab::rebarMenuRequested, &page,
                             [&page](QPoint globalPosition) { ShowPopupMenu(page, PopupMenu::Rebar, globalPosition); });
    });
}

}  // namespace fundara
