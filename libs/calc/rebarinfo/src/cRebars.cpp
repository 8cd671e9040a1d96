#include "rebarinfo/cRebars.h"

namespace fundara {

void cRebars::GetRebarParameters(RebarData& udtRebarResults) const
{
    udtRebarResults.iId = id_;
    udtRebarResults.iSize = size_;
    udtRebarResults.rDiameter = diameter_;
    udtRebarResults.rArea = area_;
    udtRebarResults.rWeight = weight_;
}

}  // namespace fundara
