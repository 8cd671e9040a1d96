// One lateral spring per node: the consistent lumping of a modulus that varies
// linearly along each element, times the shaft width. A node whose own modulus
// is 0 still gets a share from a supported neighbour, except across the top of
// the soil: an element above grade or in the neglected zone has no soil along
// it, and interpolating to the modulus at its lower end would put springs in
// the air and make the shaft far too stiff near its head.

#include "ModelSteps.h"
#include "core/Numbers.h"

namespace fundara::lateral {

void ComputeNodeSprings(GroupFlexStructure& model, float erosiveZoneDepth)
{
    std::vector<double> springs(static_cast<std::size_t>(model.iNumNodes) + 1, 0.0);
    for (int32_t e = 1; e <= model.iNumElements; ++e) {
        const ElementStructure& element = model.udtElement[e];
        if (!HasSoilSupport(model.udtNode[element.iNode1].rDepth, erosiveZoneDepth)) {
            continue;
        }
        const double kUpper = model.udtNode[element.iNode1].rSoilSubgradeModulus;
        const double kLower = model.udtNode[element.iNode2].rSoilSubgradeModulus;
        const double widthTimesLength = static_cast<double>(element.rShaftDiameter) * element.rLength / 6.0;
        springs.at(element.iNode1) += (2.0 * kUpper + kLower) * widthTimesLength;
        springs.at(element.iNode2) += (2.0 * kLower + kUpper) * widthTimesLength;
    }
    for (int32_t node = 1; node <= model.iNumNodes; ++node) {
        model.udtNode[node].rNodeSpringConstant = SingleOrOverflow(springs.at(node));
    }
}

}  // namespace fundara::lateral
