#pragma once
// The analysis basis on the explorer: the "AnalysisMode" tabs of the selected
// node show the rigid (0) or finite-element (1) basis as current (image 7)
// and the other as image 8. A detailing page that sets the tab does so
// quietly: a tab change made by the user builds the page again, one made by
// the page itself must not.

#include "shell/ExplorerNodes.h"

class QWidget;

namespace fundara {

// Makes `basis` the current analysis tab and marks both tabs; the explorer
// that hosts `page` (if any) shows it at once. Other values change nothing.
void ShowAnalysisTab(ExplorerNodes& nodes, int basis, QWidget* page);

}  // namespace fundara
