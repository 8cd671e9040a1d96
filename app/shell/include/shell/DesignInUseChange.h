#pragma once
// What a page tells the shell after it changed the design in use of the
// current design: a capacity check of the edited bars, another option or
// tie put into use, a change undone. The pages, the sketch and the reports
// read the failure record afresh whenever they are built; the explorer's
// Results node does not, so it takes its verdict again here and shows it at
// once.

#include "model/ProjectState.h"
#include "shell/ExplorerNodes.h"

class QWidget;

namespace fundara {

// `page` is the page that made the change, hosted in the explorer of `nodes`
// (a page not hosted yet only has the node marked).
void DesignInUseChanged(ExplorerNodes& nodes, const ProjectState& project, QWidget* page);

}  // namespace fundara
