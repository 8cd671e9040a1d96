#include "detailing/AnalysisTabs.h"

#include "shell/ExplorerWidget.h"

#include <QSignalBlocker>
#include <QTabBar>

namespace fundara {

void ShowAnalysisTab(ExplorerNodes& nodes, int basis, QWidget* page)
{
    if (basis != 0 && basis != 1)
        return;
    nodes.SetCurrentTabIndex(TabGroup::AnalysisMode, basis);
    std::vector<ExplorerTab>& tabs = nodes.Tabs(TabGroup::AnalysisMode);
    if (tabs.size() == 2) {
        tabs[static_cast<std::size_t>(basis)].image = explorer_image::kCurrentTab;
        tabs[static_cast<std::size_t>(1 - basis)].image = explorer_image::kOtherTab;
    }
    for (QWidget* up = page; up; up = up->parentWidget()) {
        if (auto* explorer = qobject_cast<ExplorerWidget*>(up)) {
            QTabBar* row = explorer->TabRow();
            if (row->count() == 2) {
                const QSignalBlocker quiet(row);
                row->setCurrentIndex(basis);
            }
            explorer->RefreshMarks();
            return;
        }
    }
}

}  // namespace fundara
