// Times the lateral stiffness library against LAPACK alone. For meshes of 14
// to 1000 elements it measures what the design run pays per model (building
// the model, factorising the band and the first load case:
// ComputeLateralDeflections and one CompleteFlexAnalysis into a fresh
// record) and per further load case (one more CompleteFlexAnalysis, into the
// record of the case before), and prints each against LAPACK
// alone on the same band matrix, rebuilt here from the model's records: the
// first against a bare dpbsv (factorisation and solution), a further case
// against a bare dpbtrs (one back-substitution with the factor).
// The shaft: 20 m in soil of k = 1e5 kN/m3, D = 0.05 m (k.D = 5000 kN/m2),
// EI = 5e4 kN-m2, free head, H = 100 kN; the elements beyond the 14 of the
// default mesh come from the height above grade, one per diameter.

#include "stiffness/clsStiffness.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <utility>
#include <vector>

extern "C" {
void dpbsv_(const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab, double* b,
            const int* ldb, int* info, std::size_t uploLength);
void dpbtrs_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab,
             double* b, const int* ldb, int* info, std::size_t uploLength);
}

namespace {

using fundara::clsStiffness;
using fundara::FlexResults;
using fundara::LayerArray;
using Clock = std::chrono::steady_clock;

constexpr float kEmbedded = 20;
constexpr float kDiameter = 0.05f;
constexpr double kModulus = 1e5;
constexpr double kLateralForce = 100;
constexpr int kHalfBandwidth = 3;
constexpr int kBandRows = kHalfBandwidth + 1;

LayerArray OneLayer(double value)
{
    LayerArray array(0, 1);
    array[1] = value;
    return array;
}

clsStiffness ShaftWithElements(int elements)
{
    const float aboveGrade = static_cast<float>(elements - 14) * kDiameter;
    clsStiffness shaft;
    int16_t iErr = 0;
    shaft.SetTotalElemLength(iErr, kEmbedded + aboveGrade);
    shaft.SetElemLenAboveGrade(aboveGrade);
    shaft.SetElemDiameter(iErr, kDiameter);
    shaft.SetElemElasticModulus(iErr, 2.5e7);
    shaft.SetNumSoilLayers(iErr, 1);
    shaft.SetGetSoilLayerDepths(iErr, OneLayer(kEmbedded + 5));
    shaft.SetGetSubgradeModulus(iErr, OneLayer(kModulus));
    shaft.SetElemMomOfInertia(iErr, 0.002);
    shaft.SetGetMomentOfInertia(iErr, OneLayer(0.002));
    shaft.SetElemLateralForce(kLateralForce);
    return shaft;
}

// The band the library solves, lower triangle by columns (LAPACK layout),
// degrees of freedom (rotation, deflection) per node: the Hermite beam element
// and, in soil of constant k, the consistent foundation matrix
// k D L / 420 [156 22L 54 -13L; 22L 4L2 13L -3L2; 54 13L 156 -22L; -13L -3L2 -22L 4L2]
// written for the order (rotation, deflection).
std::vector<double> BandOf(const FlexResults& results)
{
    const int order = 2 * results.iNumNodes;
    std::vector<double> band(static_cast<std::size_t>(order) * kBandRows, 0.0);
    for (int e = 1; e <= results.iNumElements; ++e) {
        const fundara::ElementStructure& element = results.udtElement[e];
        const double l = element.rLength;
        const double ei = static_cast<double>(element.rModulusOfElasticity) * element.rMomentOfInertia;
        const double c = 2.0 * ei / l;
        const std::array<std::array<double, 4>, 4> beam{{{2 * c, 3 * c / l, c, -3 * c / l},
                                                         {3 * c / l, 6 * c / (l * l), 3 * c / l, -6 * c / (l * l)},
                                                         {c, 3 * c / l, 2 * c, -3 * c / l},
                                                         {-3 * c / l, -6 * c / (l * l), -3 * c / l, 6 * c / (l * l)}}};
        const double s = static_cast<double>(element.rSoilSubgradeModulus) * element.rShaftDiameter * l / 420.0;
        const std::array<std::array<double, 4>, 4> soil{{{4 * l * l, 22 * l, -3 * l * l, 13 * l},
                                                         {22 * l, 156, -13 * l, 54},
                                                         {-3 * l * l, -13 * l, 4 * l * l, -22 * l},
                                                         {13 * l, 54, -22 * l, 156}}};
        const int first = 2 * e - 2;  // 0-based dof of the upper node's rotation
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column <= row; ++column) {
                band[static_cast<std::size_t>(first + column) * kBandRows + (row - column)] +=
                    beam[row][column] + s * soil[row][column];
            }
        }
    }
    return band;
}

// The head force on the deflection of node 1, in storage already allocated.
void SetHeadLoad(std::vector<double>& load, int order)
{
    load.assign(static_cast<std::size_t>(order), 0.0);
    load[1] = kLateralForce;
}

// Solves with the band in place (dpbsv overwrites it with its factor).
double HeadDeflectionByDpbsv(std::vector<double>& band, std::vector<double>& load, int order)
{
    const int kd = kHalfBandwidth;
    const int ldab = kBandRows;
    const int nrhs = 1;
    int info = 0;
    dpbsv_("L", &order, &kd, &nrhs, band.data(), &ldab, load.data(), &order, &info, 1);
    return info == 0 ? load[1] : NAN;
}

// Solves in place with the factor dpbsv left in the band.
void SolveByDpbtrs(const std::vector<double>& factor, std::vector<double>& load, int order)
{
    const int kd = kHalfBandwidth;
    const int ldab = kBandRows;
    const int nrhs = 1;
    int info = 0;
    dpbtrs_("L", &order, &kd, &nrhs, factor.data(), &ldab, load.data(), &order, &info, 1);
}

// Mean time per run of the fastest of 61 batches, in microseconds, of each of
// two computations. Their batches alternate, so that on a machine shared with
// other work both meet the same disturbances, and the fastest batch of each
// is the one least disturbed. Every run works in memory the runs before it
// have freed and touched, as the design run does model after model.
template <class RunA, class RunB>
std::pair<double, double> MicrosecondsPerRun(int runsPerBatch, RunA runA, RunB runB)
{
    const auto batch = [runsPerBatch](auto& run) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < runsPerBatch; ++i) {
            run();
        }
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / runsPerBatch;
    };
    std::pair<double, double> fastest{INFINITY, INFINITY};
    for (int round = 0; round < 61; ++round) {
        fastest.first = std::min(fastest.first, batch(runA));
        fastest.second = std::min(fastest.second, batch(runB));
    }
    return fastest;
}

}  // namespace

int main()
{
    std::printf("Lateral stiffness: times per model in microseconds\n");
    std::printf("%8s %20s %12s %7s %14s %12s %7s %11s\n", "elements", "build+factor+solve", "bare dpbsv", "ratio",
                "further case", "bare dpbtrs", "ratio", "same band");
    for (const int elements : {14, 50, 100, 200, 400, 1000}) {
        const clsStiffness prepared = ShaftWithElements(elements);
        clsStiffness solved = prepared;
        FlexResults results;
        if (solved.ComputeLateralDeflections() != 0 || solved.CompleteFlexAnalysis(results) != 0 ||
            results.iNumElements != elements) {
            std::printf("%8d  model failed\n", elements);
            return 1;
        }
        const std::vector<double> band = BandOf(results);
        const int order = 2 * results.iNumNodes;
        std::vector<double> factorised = band;
        std::vector<double> load;
        SetHeadLoad(load, order);
        const double check =
            std::fabs(HeadDeflectionByDpbsv(factorised, load, order) / results.rDisplacementVector[2] - 1.0);

        const int runs = std::max(20, 20000 / elements);
        clsStiffness shaft = prepared;
        std::vector<double> work;
        const auto [library, bare] = MicrosecondsPerRun(
            runs,
            [&] {
                FlexResults out;
                shaft.ComputeLateralDeflections();
                shaft.CompleteFlexAnalysis(out);
            },
            [&] {
                work = band;
                SetHeadLoad(load, order);
                HeadDeflectionByDpbsv(work, load, order);
            });
        // A further case writes into the record of the case before, whose
        // element records already have their storage.
        const auto [further, bareCase] = MicrosecondsPerRun(
            runs, [&] { solved.CompleteFlexAnalysis(results); },
            [&] {
                SetHeadLoad(load, order);
                SolveByDpbtrs(factorised, load, order);
            });
        std::printf("%8d %20.2f %12.2f %7.2f %14.2f %12.2f %7.2f %11.1e\n", elements, library, bare, library / bare,
                    further, bareCase, further / bareCase, check);
    }
    return 0;
}
