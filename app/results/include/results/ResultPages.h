#pragma once
// The result views register their pages with the document here.

#include "results/FlexAnalysisPage.h"

namespace fundara {

class DesignPages;

// `print` writes the stiffness workbook of the finite-element results table.
void RegisterResultPages(DesignPages& pages, StiffnessPrint print);

}  // namespace fundara
