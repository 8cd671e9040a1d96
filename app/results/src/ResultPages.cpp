#include "results/ResultPages.h"

#include "results/FlexResultsPage.h"
#include "shell/DesignPages.h"

namespace fundara {

void RegisterResultPages(DesignPages& pages)
{
    pages.Register(DesignPage::LateralResults, MakeFlexResultsPage);
}

}  // namespace fundara
