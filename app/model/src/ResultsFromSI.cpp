#include "model/ResultsFromSI.h"

#include "ConversionSupport.h"

namespace fundara {

namespace {


template <class Record>
void FieldFromSI(const Record& source, Record& target, float Record::*field, float factor)
{
    target.*field = ConvertFromSI(source.*field, factor);
}

// A fresh record that carries only the output-unit load totals of `source`.
template <class Record>
Record LoadTotalsFromSI(const Record& source, const UnitFactorsOf& units)
{
    Record totals;
    for (float Record::*force : {&Record::rAxialload, &Record::rShearX, &Record::rShearZ}) {
        FieldFromSI(source, totals, force, units.force);
    }
    for (float Record::*moment : {&Record::rMomX, &Record::rMomZ}) {
        FieldFromSI(source, totals, moment, units.moment);
    }
    return totals;
}

template <class Record>
void EachLoadTotalsFromSI(const BoundedArray<Record>& source, BoundedArray<Record>& totals, int16_t count,
                          const UnitFactorsOf& units)
{
    for (int32_t i = 1; i <= count; ++i) totals[i] = LoadTotalsFromSI(source[i], units);
}

// Bearing pressures, overturning and resisting moments and uplift of an
// unfactored combination; the safety factors are taken over as they are.
void StabilityFromSI(const UnfactoredCombRecord& source, UnfactoredCombRecord& target, const UnitFactorsOf& units)
{
    using Comb = UnfactoredCombRecord;
    for (float Comb::*pressure : {&Comb::rMaxSoilPressureX, &Comb::rMaxSoilPressureZ, &Comb::rMinSoilPressureX,
                                  &Comb::rMinSoilPressureZ, &Comb::rAllSoilPressure}) {
        FieldFromSI(source, target, pressure, units.reportedSoilPressure);
    }
    for (float Comb::*moment : {&Comb::rOverturnMomX, &Comb::rOverturnMomZ, &Comb::rResistMomX, &Comb::rResistMomZ}) {
        FieldFromSI(source, target, moment, units.moment);
    }
    FieldFromSI(source, target, &Comb::rNetUplift, units.force);
    target.rFSOverturningX = source.rFSOverturningX;
    target.rFSOverturningZ = source.rFSOverturningZ;
}

// The moment diagram along the shaft. The design factored combinations carry
// the resultant of both directions in their Z stations only.
template <class Record>
void MomentDiagramFromSI(const Record& source, Record& target, const UnitFactorsOf& units, bool withXStations)
{
    const float length = units.length;
    const float moment = units.moment;
    for (int32_t b = 0; b <= kLastMomentStation; ++b) {
        if (withXStations) target.rLocMomentsX[b] = ConvertFromSI(source.rLocMomentsX[b], length);
        target.rLocMomentsZ[b] = ConvertFromSI(source.rLocMomentsZ[b], length);
        if (withXStations) target.rMomentsX[b] = ConvertFromSI(source.rMomentsX[b], moment);
        target.rMomentsZ[b] = ConvertFromSI(source.rMomentsZ[b], moment);
    }
    for (float Record::*extreme : {&Record::rMaxMomentX, &Record::rMaxMomentZ, &Record::rMinMomentX,
                                   &Record::rMinMomentZ}) {
        FieldFromSI(source, target, extreme, moment);
    }
    for (float Record::*depth : {&Record::rMomCrossOverDistX, &Record::rMomCrossOverDistZ, &Record::rLocMaxMomX,
                                 &Record::rLocMaxMomZ}) {
        FieldFromSI(source, target, depth, length);
    }
}

}  // namespace

int16_t ConvertResultsFromSI(ProjectState& project)
{
    const ShaftRecord& source = project.udtShaftsSI.udtShaft[project.iCurrentShaft];
    ShaftRecord& target = project.udtShafts.udtShaft[project.iCurrentShaft];

    project.udtAllCombResults.Redim(0, source.iNumAllLoadComb);
    project.udtDesAllCombResults.Redim(0, source.iNumAllLoadComb);
    project.udtUltCombResults.Redim(0, source.iNumUltLoadComb);

    const std::optional<UnitSystem> units = AsUnitSystem(target.udtDesignParams.iOutUnits);
    if (!units) return 0;
    const UnitFactorsOf factors(*units);
    const int16_t numAll = target.iNumAllLoadComb;
    const int16_t numUlt = target.iNumUltLoadComb;

    EachLoadTotalsFromSI(source.udtAllLoadCombs, project.udtAllCombResults, numAll, factors);
    EachLoadTotalsFromSI(source.udtDesAllLoadCombs, project.udtDesAllCombResults, numAll, factors);
    EachLoadTotalsFromSI(source.udtUltLoadCombs, project.udtUltCombResults, numUlt, factors);

    for (int32_t i = 1; i <= numAll; ++i) {
        StabilityFromSI(source.udtAllLoadCombs[i], target.udtAllLoadCombs[i], factors);
    }
    // The design copies also keep their resultant axial load, in every system.
    for (int32_t i = 1; i <= numAll; ++i) {
        FieldFromSI(source.udtDesAllLoadCombs[i], target.udtDesAllLoadCombs[i], &UnfactoredCombRecord::rAxialload,
                    factors.force);
        StabilityFromSI(source.udtDesAllLoadCombs[i], target.udtDesAllLoadCombs[i], factors);
    }
    project.rLastTotalLengthSI = ConvertFromSI(project.rLastTotalLengthSI, factors.length);

    for (int32_t i = 1; i <= numAll; ++i) {
        MomentDiagramFromSI(source.udtAllLoadCombs[i], target.udtAllLoadCombs[i], factors, true);
    }
    for (int32_t i = 1; i <= numUlt; ++i) {
        MomentDiagramFromSI(source.udtUltLoadCombs[i], target.udtUltLoadCombs[i], factors, true);
    }
    for (int32_t i = 1; i <= numUlt; ++i) {
        FieldFromSI(source.udtDesUltLoadCombs[i], target.udtDesUltLoadCombs[i], &FactoredCombRecord::rAxialload,
                    factors.force);
        MomentDiagramFromSI(source.udtDesUltLoadCombs[i], target.udtDesUltLoadCombs[i], factors, false);
    }
    return 0;
}

}  // namespace fundara
