// Soil stiffness of the elements: the Winkler soil along an element, of
// reaction k(z) D v(z) per unit length, enters with the beam's own cubic
// (Hermite) shape functions N, K_soil = integral of k(z) D N^T N dz over the
// supported part of the element: the consistent foundation matrix of the beam
// on an elastic foundation (for constant k it is k D L / 420 times the
// classical [156 22L 54 -13L; ...] matrix; e.g. Cook, Malkus, Plesha,
// Concepts and Applications of Finite Element Analysis, 4th ed., 2002, 2.7).
// Each element takes only the soil that lies along it, split at the layer
// boundaries, so a node on a boundary gets stiffness from both layers and no
// element ever sees the modulus of the layer below it. A layer's constant
// modulus is integrated in closed form: over the whole element the classical
// matrix, over part of it the exact integral of the polynomials N_i N_j (of
// degree 6). The modulus of the equation k = A + B z^n is integrated by
// five-point Gauss-Legendre quadrature (exact for n = 1).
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

// Gauss-Legendre over one piece whose modulus varies with depth; returns the
// integral of k dz.
double AddVaryingPiece(const SoilPiece& piece, double top, double length, double width,
                       const SubgradeProfile& profile, ElementMatrix& stiffness)
{
    // The lower triangle summed in locals, each term factor n_row n_column.
    double k00 = 0.0, k10 = 0.0, k11 = 0.0, k20 = 0.0, k21 = 0.0, k22 = 0.0, k30 = 0.0, k31 = 0.0, k32 = 0.0,
           k33 = 0.0;
    double modulusIntegral = 0.0;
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
    const std::array<double, 10> sums{k00, k10, k11, k20, k21, k22, k30, k31, k32, k33};
    for (std::size_t entry = 0; entry < sums.size(); ++entry) {
        stiffness.Lower()[entry] += sums[entry];
    }
    return modulusIntegral;
}

// Coefficients of xi^0 .. xi^3 of the shape functions, the rotations' without
// their factor L.
constexpr std::array<std::array<double, 4>, 4> kShapeCoefficients{{
    {0.0, 1.0, -2.0, 1.0},
    {1.0, 0.0, -3.0, 2.0},
    {0.0, 0.0, -1.0, 1.0},
    {0.0, 0.0, 3.0, -2.0},
}};

// Integrals of N_i N_j over xi in [from, to], lower triangle row by row.
std::array<double, 10> ShapeProductIntegrals(double from, double to, double length)
{
    std::array<double, 7> powers{};  // integrals of xi^0 .. xi^6
    double powerFrom = from;
    double powerTo = to;
    for (std::size_t p = 0; p < powers.size(); ++p) {
        powers[p] = (powerTo - powerFrom) / static_cast<double>(p + 1);
        powerFrom *= from;
        powerTo *= to;
    }
    std::array<double, 10> integrals{};
    for (std::size_t entry = 0; entry < integrals.size(); ++entry) {
        const auto [row, column] = ElementMatrix::kLowerPositions[entry];
        const std::array<double, 4>& a = kShapeCoefficients[static_cast<std::size_t>(row)];
        const std::array<double, 4>& b = kShapeCoefficients[static_cast<std::size_t>(column)];
        double sum = 0.0;
        for (std::size_t p = 0; p < 4; ++p) {
            for (std::size_t q = 0; q < 4; ++q) {
                sum += a[p] * b[q] * powers[p + q];
            }
        }
        integrals[entry] = (row % 2 == 0 ? length : 1.0) * (column % 2 == 0 ? length : 1.0) * sum;
    }
    return integrals;
}

// Exact integral of k D N_i N_j over a piece of constant modulus; returns the
// integral of k dz.
double AddConstantPiece(const SoilPiece& piece, double top, double length, double width, ElementMatrix& stiffness)
{
    const double pieceLength = piece.bottom - piece.top;
    const double scale = piece.layerModulus * width * length;
    std::array<double, 10>& lower = stiffness.Lower();
    if (piece.top == top && pieceLength == length) {
        // The classical matrix times k D L / 420, for the order (rotation,
        // deflection). Written out entry by entry: a table of the entries in
        // memory, read back at once, stalls on the stores that just made it.
        const double l = length;
        const double factor = scale / 420.0;
        lower[0] += 4.0 * l * l * factor;
        lower[1] += 22.0 * l * factor;
        lower[2] += 156.0 * factor;
        lower[3] += -3.0 * l * l * factor;
        lower[4] += -13.0 * l * factor;
        lower[5] += 4.0 * l * l * factor;
        lower[6] += 13.0 * l * factor;
        lower[7] += 54.0 * factor;
        lower[8] += -22.0 * l * factor;
        lower[9] += 156.0 * factor;
    } else {
        const std::array<double, 10> integrals =
            ShapeProductIntegrals((piece.top - top) / length, (piece.bottom - top) / length, length);
        for (std::size_t entry = 0; entry < lower.size(); ++entry) {
            lower[entry] += scale * integrals[entry];
        }
    }
    return piece.layerModulus * pieceLength;
}

// The element's soil matrix into `stiffness` (zeroed first); returns the
// integral of k dz along it. `pieces` is working space, kept between elements.
double IntegrateSoil(double top, double bottom, double width, const SubgradeProfile& profile,
                     std::vector<SoilPiece>& pieces, ElementMatrix& stiffness)
{
    stiffness = ElementMatrix{};
    double modulusIntegral = 0.0;
    const double length = bottom - top;
    profile.PiecesAlong(top, bottom, pieces);
    for (const SoilPiece& piece : pieces) {
        modulusIntegral += profile.ConstantAlongPieces()
                               ? AddConstantPiece(piece, top, length, width, stiffness)
                               : AddVaryingPiece(piece, top, length, width, profile, stiffness);
    }
    return modulusIntegral;
}

}  // namespace

void BuildSoilStiffness(GroupFlexStructure& model, const SubgradeProfile& profile, FlexWorkingSystem& system)
{
    std::vector<ElementMatrix>& matrices = system.soilStiffness;
    matrices.resize(static_cast<std::size_t>(model.iNumElements));
    std::vector<SoilPiece> pieces;
    const auto nodes = NodeRecords(model);
    const auto elements = ElementRecords(model);
    LargestMagnitude largest;
    double springFromAbove = 0.0;  // the share of the element above the current one
    for (int32_t e = 1; e <= model.iNumElements; ++e) {
        const double top = nodes[e].rDepth;  // element e joins nodes e and e + 1
        const double bottom = nodes[e + 1].rDepth;
        ElementMatrix& soil = matrices[static_cast<std::size_t>(e) - 1];
        const double modulusIntegral =
            IntegrateSoil(top, bottom, elements[e].rShaftDiameter, profile, pieces, soil);
        // Shape functions of the two deflections sum to 1: a unit translation.
        const double spring = springFromAbove + (soil(1, 1) + soil(1, 3));
        springFromAbove = soil(3, 1) + soil(3, 3);
        const double meanModulus = modulusIntegral / (bottom - top);
        largest.Add(spring);
        largest.Add(meanModulus);
        nodes[e].rNodeSpringConstant = static_cast<float>(spring);
        elements[e].rSoilSubgradeModulus = static_cast<float>(meanModulus);
    }
    largest.Add(springFromAbove);
    nodes[model.iNumNodes].rNodeSpringConstant = static_cast<float>(springFromAbove);
    largest.Require();
}

}  // namespace fundara::lateral
