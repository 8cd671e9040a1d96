// One lateral spring per node: the consistent lumping of a modulus that varies
// linearly along each element, times the shaft width. A node whose own modulus
// is 0 still gets a share from a supported neighbour.

#include "ModelSteps.h"
#include "StepGuard.h"

namespace fundara::lateral {

void ComputeNodeSprings(GroupFlexStructure& model)
{
    std::vector<double> springs(static_cast<std::size_t>(model.iNumNodes) + 1, 0.0);
    for (int32_t e = 1; e <= model.iNumElements; ++e) {
        const ElementStructure& element = model.udtElement[e];
        const double kUpper = model.udtNode[element.iNode1].rSoilSubgradeModulus;
        const double kLower = model.udtNode[element.iNode2].rSoilSubgradeModulus;
        const double widthTimesLength = static_cast<double>(element.rShaftDiameter) * element.rLength / 6.0;
        springs.at(element.iNode1) += (2.0 * kUpper + kLower) * widthTimesLength;
        springs.at(element.iNode2) += (2.0 * kLower + kUpper) * widthTimesLength;
    }
    for (int32_t node = 1; node <= model.iNumNodes; ++node) {
        model.udtNode[node].rNodeSpringConstant = StoreFloat(springs.at(node));
    }
}

}  // namespace fundara::lateral
