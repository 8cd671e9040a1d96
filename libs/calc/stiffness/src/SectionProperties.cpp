// Beam properties of the elements: the shaft's stiffness everywhere, replaced
// by a layer's own moment of inertia where the element's lower end lies in it
// (a lower end within the depth tolerance of a layer's bottom lies in it).

#include "ModelSteps.h"
#include "core/Numbers.h"

namespace fundara::lateral {

void AssignSectionProperties(GroupFlexStructure& model, const SoilProfile& soil,
                             const std::vector<float>& bottoms, double elasticModulus,
                             double defaultMomOfInertia, float diameter, double tolerance)
{
    const float modulus = SingleOrOverflow(elasticModulus);
    const float inertia = SingleOrOverflow(defaultMomOfInertia);
    // The record checks hold the node count to iNumElements + 1, itself a
    // 16-bit count: every node number below fits the records' field.
    const auto nodes = NodeRecords(model);
    const auto elements = ElementRecords(model);
    for (int32_t e = 1; e <= model.iNumElements; ++e) {
        ElementStructure& element = elements[e];
        element.rModulusOfElasticity = modulus;
        element.rMomentOfInertia = inertia;
        element.rShaftDiameter = diameter;
        element.iNode1 = static_cast<int16_t>(e);
        element.iNode2 = static_cast<int16_t>(e + 1);
    }

    for (std::size_t layer = 1; layer < bottoms.size(); ++layer) {
        const float layerInertia = SingleOrOverflow(soil.rMomOfInertia[static_cast<int32_t>(layer)]);
        for (int32_t e = 1; e <= model.iNumElements; ++e) {
            const float lowerEnd = nodes[e + 1].rDepth;  // element e joins nodes e and e + 1
            if (lowerEnd > 0.0f && bottoms[layer - 1] + tolerance < lowerEnd &&
                lowerEnd <= bottoms[layer] + tolerance) {
                elements[e].rMomentOfInertia = layerInertia;
            }
        }
    }
}

}  // namespace fundara::lateral
