// The tie-area component's inputs. The shaft is one pier of diameter D, and
// each factored combination enters with the largest resultant shear along
// the shaft, √(Vx² + Vz²), as the shear along Z and the resultant moment at
// the same place as the moment about X, so the component designs for the
// largest shear whatever its direction and depth. Below grade the soil
// reaction reverses the shear, which the finite-element results show and the
// rigid analysis cannot: the ties of both bases are designed for the larger of
// the head shear and every element shear of the finite-element results.
// Moments go in the family's own units: lbf·in for ACI 318 and IBC, kN·m for
// the others.

#include "TieAreaInputs.h"

#include "BarTableRows.h"
#include "core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace fundara::ties {
namespace {

// A resultant shear (kN) and the resultant moment (kN·m) where it acts.
struct ShearAtSection {
    double shear = 0;
    double moment = 0;
};

double Resultant(float x, float z) { return std::hypot(double{x}, double{z}); }

// The larger resultant moment of the two ends of element `e`.
double ElementMoment(const FlexResults& x, const FlexResults& z, int32_t e)
{
    double moment = 0;
    const BoundedArray<float>& mx = x.udtOutResults.rBendingMoment;
    const BoundedArray<float>& mz = z.udtOutResults.rBendingMoment;
    for (const int32_t node : {e, e + 1}) {
        if (mx.Contains(node) && mz.Contains(node)) moment = std::max(moment, Resultant(mx[node], mz[node]));
    }
    return moment;
}

// The largest resultant shear of combination i along the shaft: at the head,
// and in every element of the finite-element results of both directions.
ShearAtSection LargestShear(const ProjectState& project, const FactoredCombRecord& comb, int32_t i)
{
    ShearAtSection largest{Resultant(comb.rShearX, comb.rShearZ), Resultant(comb.rMomX, comb.rMomZ)};
    const BoundedArray<FlexResults>& xs = project.udtUltFlexResultsXSI;
    const BoundedArray<FlexResults>& zs = project.udtUltFlexResultsZSI;
    if (!xs.Contains(i) || !zs.Contains(i)) return largest;
    const BoundedArray<float>& vx = xs[i].udtOutResults.rElementShearForce;
    const BoundedArray<float>& vz = zs[i].udtOutResults.rElementShearForce;
    const int32_t elements = std::min(xs[i].iNumElements, zs[i].iNumElements);
    for (int32_t e = 1; e <= elements && vx.Contains(e) && vz.Contains(e); ++e) {
        const double shear = Resultant(vx[e], vz[e]);
        if (shear > largest.shear) largest = {shear, ElementMoment(xs[i], zs[i], e)};
    }
    return largest;
}

void SetPierLoads(TieAreaInputs& pier, const ProjectState& project, const ShaftRecord& designSI,
                  const TieCodeFamily& code)
{
    const int16_t n = designSI.iNumUltLoadComb;
    pier.loads.iNumUltLoads = n;
    pier.loads.iNumPiers = 1;
    pier.loads.tPierLoads.Redim(1, 1);
    pier.moments.tMoments.Redim(1, 1);
    udtPierLoads& loads = pier.loads.tPierLoads[kShaftPier];
    udtMoments& moments = pier.moments.tMoments[kShaftPier];
    loads.rPierXDim = loads.rPierZDim = SingleOrOverflow(code.lengthFactor * designSI.rShaftDia);
    for (BoundedArray<double>* perCase :
         {&loads.vAxialLoad, &loads.vShearX, &loads.vShearZ, &moments.vMomX, &moments.vMomZ}) {
        perCase->Redim(1, n);
    }
    for (int32_t i = 1; i <= n; ++i) {
        const FactoredCombRecord& comb = designSI.udtUltLoadCombs[i];
        loads.vAxialLoad[i] = SingleOrOverflow(code.forceFactor * comb.rAxialload);
        const ShearAtSection largest = LargestShear(project, comb, i);
        loads.vShearZ[i] = code.forceFactor * largest.shear;
        moments.vMomX[i] = code.momentFactor * largest.moment;
    }
}

// Distance from the concrete face to the centre of the largest permitted
// longitudinal bar inside the tie the tie rule gives it (never smaller than
// the smallest permitted tie), in the family's length.
double CoverToBarCentre(const ShaftRecord& designSI, const RebarTablesRecord& tables, const TieCodeFamily& code,
                        BarTable table)
{
    const DesignParameterRecord& p = designSI.udtDesignParams;
    const bool english = table == BarTable::English;
    const int16_t longSize = english ? p.iLongMaxEngRebarSize : p.iLongMaxMetRebarSize;
    const int32_t longRow = RowOfSize(tables, table, longSize);
    const RebarData longBar = longRow != 0 ? RowsOf(tables, table)[longRow] : RebarData{};
    const RebarData tie = TieForLongitudinalBar(p, tables, table, longBar);
    const double toFamily = BarLengthToFamily(code, english);
    return code.lengthFactor * p.rConcCover + toFamily * (longBar.rDiameter / 2.0 + tie.rDiameter);
}

// Half the longitudinal steel of the rigid basis's second alternative, taken
// as the tension steel of the section by the families whose concrete shear
// depends on it; 0 for the others and while no such alternative exists.
BoundedArray<float> TensionSteelOf(const ProjectState& project, const TieCodeFamily& code, BarTable table)
{
    BoundedArray<float> steel(0, 1);
    constexpr int32_t kMiddleOption = 2;
    const bool readsSteel = code.family == DesignCode::British || code.family == DesignCode::Euro ||
                            code.family == DesignCode::Indian || code.family == DesignCode::Singapore;
    const BoundedArray<RebarDesignRecord>& options = project.udtRigidDesign.udtOptions;
    if (!readsSteel || !options.Contains(kMiddleOption)) return steel;
    const float provided = options[kMiddleOption].rAreaProvided;
    if (provided > 0) {
        const double toFamily = BarLengthToFamily(code, table == BarTable::English);
        steel[kShaftPier] = SingleOrOverflow(provided / 2.0 * toFamily * toFamily);
    }
    return steel;
}

}  // namespace

TieAreaInputs TieAreaInputsOf(const ProjectState& project, const TieCodeFamily& code)
{
    const ShaftRecord& designSI = project.udtShaftsSI.udtShaft[project.iCurrentShaft];
    const DesignParameterRecord& p = designSI.udtDesignParams;
    const BarTable table = BarTableOf(p.iOutUnits);
    TieAreaInputs inputs;
    inputs.concreteStrength = SingleOrOverflow(code.stressFactor * p.rConcStrength);
    inputs.steelYield = SingleOrOverflow(code.stressFactor * p.rRebarYieldStrength);
    inputs.cover = CoverToBarCentre(designSI, project.udtRebarTables, code, table);
    SetPierLoads(inputs, project, designSI, code);
    inputs.tensionSteel = TensionSteelOf(project, code, table);
    return inputs;
}

}  // namespace fundara::ties
