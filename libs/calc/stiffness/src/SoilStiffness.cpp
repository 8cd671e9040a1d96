// Soil stiffness of the elements: the Winkler soil along an element, of
// reaction k(z) D v(z) per unit length, enters with the beam's own cubic
// (Hermite) shape functions N, K_soil = integral of k(z) D N^T N dz over the
// supported part of the element: the consistent foundation matrix of the beam
// on an elastic foundation (for constant k it is k D L / 420 times the
// classical [156 22L 54 -13L; ...] matrix; e.g. Cook, Malkus, Plesha,
// Concepts and Applications of Finite Element Analysis, 4th ed., 2002, 2.7).
// Each element takes only the soil that lies along it, split at the layer
// boundaries, so a node on a boundary gets stiffness from both layers and no
// element ever sees the modulus of the layer below it. Each piece is
// integrated by five-point Gauss-Legendre quadrature: exact for a layer's
// constant modulus (N^T N is of degree 6) and for k linear in depth.
//
// The records keep what an engineer reads from a spring model: the node
// spring is the soil force at the node when the whole shaft translates by a
// unit (the integral of k D N_v over the elements beside it), the element
// modulus the mean of k along the element. Units: kN/m3, m, kN/m.

#include "ModelSteps.h"
#include "SingleCopies.h"

#include <array>
#include <vector>

namespace fundara::lateral {

namespace {

struct GaussPoint {
    double position;  // on [0, 1]
    double weight;
};

// Gauss-Legendre on [0, 1] (Abramowitz and Stegun, Table 25.4, n = 5).
constexpr std::array<GaussPoint, 5> kGauss{{
    {0.5 - 0.5 * 0.906179845938664, 0.5 * 0.236926885056189},
    {0.5 - 0.5 * 0.538469310105683, 0.5 * 0.478628670499366},
    {0.5, 0.5 * 0.568888888888889},
    {0.5 + 0.5 * 0.538469310105683, 0.5 * 0.478628670499366},
    {0.5 + 0.5 * 0.906179845938664, 0.5 * 0.236926885056189},
}};

// Hermite shape functions at xi = x / L, ordered (rotation, deflection) of the
// upper node, then of the lower node.
std::array<double, 4> ShapeFunctions(double xi, double length)
{
    const double xi2 = xi * xi;
    const double xi3 = xi2 * xi;
    return {length * (xi - 2.0 * xi2 + xi3), 1.0 - 3.0 * xi2 + 2.0 * xi3, length * (xi3 - xi2),
            3.0 * xi2 - 2.0 * xi3};
}

struct ElementSoil {
    ElementMatrix stiffness;
    double modulusIntegral = 0.0;  // integral of k dz
};

// `pieces` is working space, kept between elements.
ElementSoil IntegrateSoil(double top, double bottom, double width, const SubgradeProfile& profile,
                          std::vector<SoilPiece>& pieces)
{
    // The lower triangle summed in locals, each term factor n_row n_column.
    double k00 = 0.0, k10 = 0.0, k11 = 0.0, k20 = 0.0, k21 = 0.0, k22 = 0.0, k30 = 0.0, k31 = 0.0, k32 = 0.0,
           k33 = 0.0;
    double modulusIntegral = 0.0;
    const double length = bottom - top;
    profile.PiecesAlong(top, bottom, pieces);
    for (const SoilPiece& piece : pieces) {
        const double pieceLength = piece.bottom - piece.top;
        for (const GaussPoint& point : kGauss) {
            const double depth = piece.top + point.position * pieceLength;
            const double modulus = profile.Within(piece, depth);
            const double weight = point.weight * pieceLength;
            modulusIntegral += weight * modulus;
            const std::array<double, 4> n = ShapeFunctions((depth - top) / length, length);
            const double factor = weight * modulus * width;
            const double f0 = factor * n[0];
            const double f1 = factor * n[1];
            const double f2 = factor * n[2];
            const double f3 = factor * n[3];
            k00 += f0 * n[0];
            k10 += f1 * n[0];
            k11 += f1 * n[1];
            k20 += f2 * n[0];
            k21 += f2 * n[1];
            k22 += f2 * n[2];
            k30 += f3 * n[0];
            k31 += f3 * n[1];
            k32 += f3 * n[2];
            k33 += f3 * n[3];
        }
    }
    ElementSoil soil;
    soil.modulusIntegral = modulusIntegral;
    ElementMatrix& k = soil.stiffness;
    k(0, 0) = k00;
    k(1, 0) = k10;
    k(1, 1) = k11;
    k(2, 0) = k20;
    k(2, 1) = k21;
    k(2, 2) = k22;
    k(3, 0) = k30;
    k(3, 1) = k31;
    k(3, 2) = k32;
    k(3, 3) = k33;
    return soil;
}

}  // namespace

void BuildSoilStiffness(GroupFlexStructure& model, const SubgradeProfile& profile, FlexWorkingSystem& system)
{
    std::vector<ElementMatrix>& matrices = system.soilStiffness;
    matrices.clear();
    std::vector<double> springs(static_cast<std::size_t>(model.iNumNodes) + 1, 0.0);
    std::vector<double> meanModuli(static_cast<std::size_t>(model.iNumElements) + 1, 0.0);
    std::vector<SoilPiece> pieces;
    const auto nodes = NodeRecords(model);
    const auto elements = ElementRecords(model);
    for (int32_t e = 1; e <= model.iNumElements; ++e) {
        const ElementStructure& element = elements[e];
        const double top = nodes[e].rDepth;  // element e joins nodes e and e + 1
        const double bottom = nodes[e + 1].rDepth;
        const ElementSoil soil = IntegrateSoil(top, bottom, element.rShaftDiameter, profile, pieces);
        // Shape functions of the two deflections sum to 1: a unit translation.
        springs[static_cast<std::size_t>(e)] += soil.stiffness(1, 1) + soil.stiffness(1, 3);
        springs[static_cast<std::size_t>(e) + 1] += soil.stiffness(3, 1) + soil.stiffness(3, 3);
        meanModuli[static_cast<std::size_t>(e)] = soil.modulusIntegral / (bottom - top);
        matrices.push_back(soil.stiffness);
    }
    RequireSingleRange(meanModuli);
    RequireSingleRange(springs);
    for (int32_t e = 1; e <= model.iNumElements; ++e) {
        elements[e].rSoilSubgradeModulus = static_cast<float>(meanModuli[static_cast<std::size_t>(e)]);
    }
    for (int32_t node = 1; node <= model.iNumNodes; ++node) {
        nodes[node].rNodeSpringConstant = static_cast<float>(springs[static_cast<std::size_t>(node)]);
    }
}

}  // namespace fundara::lateral
