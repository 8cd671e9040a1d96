/*
 * Connects the four result views to the shell by registering, for each page kind, a function that
 * builds its page from a context.
 */
#include "results/ResultPages.h"

#include "results/BearingCapacityPage.h"
#include "results/FlexResultsPage.h"
#include "results/MaxMomentPage.h"
#include "shell/DesignPages.h"

namespace fundara {

void RegisterResultPages(DesignPages& pages, StiffnessPrint print)
{
    pages.Register(DesignPage::BearingCapacity, MakeBearingCapacityPage);
    pages.Register(DesignPage::MaximumMoments, MakeMaxMomentPage);
    pages.Register(DesignPage::LateralResults, MakeFlexResultsPage);
    // print is moved into the closure, so it outlives this call and serves each page built later.
    pages.Register(DesignPage::StiffnessResults, [print = std::move(print)](const DesignPageContext& context) {
        return new FlexAnalysisPage(context, print);
    });
}

}  // namespace fundara
