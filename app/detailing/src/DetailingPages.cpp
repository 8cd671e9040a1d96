#include "detailing/DetailingPages.h"

#include "detailing/frmDesign.h"
#include "detailing/frmTieBars.h"
#include "shell/DesignPages.h"

namespace fundara {

void RegisterDetailingPages(DesignPages& pages, RunStateAccess run)
{
    pages.Register(DesignPage::SuggestedRebarDesign,
                   [](const DesignPageContext& context) -> QWidget* { return new frmDesign(context); });
    pages.Register(DesignPage::UltimateCapacity, [run](const DesignPageContext& context) -> QWidget* {
        return new frmUltCapacity(context, run);
    });
    pages.Register(DesignPage::TieBars, [run = std::move(run)](const DesignPageContext& context) -> QWidget* {
        return new frmTieBars(context, run);
    });
}

}  // namespace fundara
