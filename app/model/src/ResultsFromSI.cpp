#include "model/ResultsFromSI.h"

#include "ConversionSupport.h"

#include <algorithm>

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

// The stations from 0 that an array holds, up to the last one.
int32_t LastStationHeld(const BoundedArray<float>& stations)
{
    return stations.LBound() <= 0 ? std::min(stations.UBound(), kLastMomentStation) : -1;
}

template <class Record, class At>
void StationFromSI(const Record& source, Record& target, int32_t b, const UnitFactorsOf& units, bool withXStations,
                   At at)
{
    if (withXStations) at(target.rLocMomentsX, b) = ConvertFromSI(at(source.rLocMomentsX, b), units.length);
    at(target.rLocMomentsZ, b) = ConvertFromSI(at(source.rLocMomentsZ, b), units.length);
    if (withXStations) at(target.rMomentsX, b) = ConvertFromSI(at(source.rMomentsX, b), units.moment);
    at(target.rMomentsZ, b) = ConvertFromSI(at(source.rMomentsZ, b), units.moment);
}

// The moment diagram along the shaft. The design factored combinations carry
// the resultant of both directions in their Z stations only. The stations
// every array holds are converted without a subscript check each; from the
// first one that an array lacks on, the checked subscripts throw where the
// array ends, after the same conversions as a check at every subscript.
template <class Record>
void MomentDiagramFromSI(const Record& source, Record& target, const UnitFactorsOf& units, bool withXStations)
{
    int32_t held = std::min({LastStationHeld(source.rLocMomentsZ), LastStationHeld(source.rMomentsZ),
                             LastStationHeld(target.rLocMomentsZ), LastStationHeld(target.rMomentsZ)});
    if (withXStations) {
        held = std::min({held, LastStationHeld(source.rLocMomentsX), LastStationHeld(source.rMomentsX),
                         LastStationHeld(target.rLocMomentsX), LastStationHeld(target.rMomentsX)});
    }
    for (int32_t b = 0; b <= held; ++b) StationFromSI(source, target, b, units, withXStations, UncheckedAt{});
    for (int32_t b = held + 1; b <= kLastMomentStation; ++b) {
        StationFromSI(source, target, b, units, withXStations, CheckedAt{});
    }
    const float length = units.length;
    const float moment = units.moment;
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
