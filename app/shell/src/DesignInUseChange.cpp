#include "shell/DesignInUseChange.h"

#include "shell/ExplorerState.h"
#include "shell/ExplorerWidget.h"

namespace fundara {

void DesignInUseChanged(ExplorerNodes& nodes, const ProjectState& project, QWidget* page)
{
    ShowResultsVerdict(nodes, project);
    RefreshExplorerMarks(page);
}

}  // namespace fundara
