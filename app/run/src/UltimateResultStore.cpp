#include "run/ResultStores.h"

#include "GradeToShaftTop.h"
#include "run/DevelopmentLength.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace fundara {

namespace {

void NewFactoredStations(FactoredCombRecord& combination, FactoredCombRecord& designCopy)
{
    NewStations(combination.rLocMomentsX, combination.rLocMomentsZ);
    NewStations(combination.rMomentsX, combination.rMomentsZ);
    NewStations(designCopy.rLocMomentsZ, designCopy.rMomentsZ);
}

void StoreCombination(ShaftRecord& si, ShaftRecord& input, const DrilledShaftResults& results, int16_t i)
{
    FactoredCombRecord& c = si.udtUltLoadCombs[i];
    FactoredCombRecord& d = si.udtDesUltLoadCombs[i];
    NewFactoredStations(input.udtUltLoadCombs[i], input.udtDesUltLoadCombs[i]);
    NewFactoredStations(c, d);
    d.sComb = input.udtDesUltLoadCombs[i].sComb = c.sComb;

    const UltLoadCombStruct& lib = results.udtUltLoadCombOut[i];
    const UltLoadCombStruct& des = results.udtDesUltLoadCombOut[i];
    const float h = si.rHtAboveGrade;
    const float aboutX = AboveGradeMoment(c.rShearZ, h);
    const float aboutZ = AboveGradeMoment(c.rShearX, h);
    // The design factored analysis loads the shaft with the resultant of both
    // shears in one plane; its diagram gains the resultant shear times h.
    const float resultant = AboveGradeMoment(std::hypot(c.rShearX, c.rShearZ), h);

    c.rAxialload = lib.rAxialload;
    d.rAxialload = des.rAxialload;
    StoreMomentDiagrams(lib, h, aboutX, aboutZ, c);
    d.rLocMaxMomZ = MaxMomentDepthBelowTop(des.rMaxMomentZ, des.rMomZ, des.rLocMaxMomZ, h);
    d.rMaxMomentZ = Plus(des.rMaxMomentZ, resultant);
    d.rMinMomentZ = Plus(des.rMinMomentZ, resultant);
    d.rMomCrossOverDistZ = DepthBelowTop(WholeMetreCrossOver(des.rMomCrossOverDistZ, des.rLocMomentsZ), h);
    StoreStations(des.rLocMomentsZ, des.rMomentsZ, h, resultant, d.rLocMomentsZ, d.rMomentsZ);
}

// The rigid-basis cage: down to the deepest station at which a design factored
// moment changes sign (its own depth, not the whole metre shown), plus the development length of the bars, never past
// the tip; the whole shaft when no moment changes sign or when the bars have
// no development length by their code's rule. Kept with its parts for the
// engineer to check.
void StoreRigidCage(ProjectState& project, ShaftRecord& si, const DrilledShaftResults& results)
{
    const int16_t n = si.iNumUltLoadComb;
    BoundedArray<float> crossOvers(n);
    for (int16_t k = 1; k <= n; ++k)
        crossOvers[k] = DepthBelowTop(results.udtDesUltLoadCombOut[k].rMomCrossOverDistZ, si.rHtAboveGrade);
    int16_t deepest = 0;
    CageLengthRule& rule = project.cageRule;
    rule.totalLength = si.rTotalLength;
    rule.rigidCrossOver = ArrayMaximum(crossOvers, static_cast<int16_t>(n - 1), 1, 1, deepest);
    rule.developmentLength = ComputeDevelopmentLength(project);
    const float start = rule.rigidCrossOver == 0 ? si.rTotalLength : rule.rigidCrossOver;
    float cage = si.rTotalLength;
    if (rule.developmentLength) cage = std::min(SingleOrOverflow(static_cast<double>(start) + *rule.developmentLength),
                                                si.rTotalLength);
    rule.rigidCage = si.rRebarCageLength = cage;
}

}  // namespace

int16_t StoreUltimateResults(ProjectState& project, const DrilledShaftResults& results)
{
    try {
        ShaftRecord& si = project.udtShaftsSI.udtShaft[project.iCurrentShaft];
        ShaftRecord& input = project.udtShafts.udtShaft[project.iCurrentShaft];
        const int16_t n = si.iNumUltLoadComb;
        si.udtDesUltLoadCombs.Redim(n);
        input.udtDesUltLoadCombs.Redim(n);
        for (int16_t i = 1; i <= n; ++i) StoreCombination(si, input, results, i);
        StoreRigidCage(project, si, results);
        return 0;
    } catch (const std::exception&) {
        return ResultStoreError::Ultimate;
    }
}

}  // namespace fundara
