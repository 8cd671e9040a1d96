#include "model/ResultsFromSI.h"

#include "ConversionSupport.h"

namespace fundara {

namespace {


template <class Record>
void FieldFromSI(const Record& source, Record& target, float Record::*field, std::string_view unit)
{
    target.*field = ConvertValueFromSI(source.*field, unit);
}

// A fresh record that carries only the output-unit load totals of `source`.
template <class Record>
Record LoadTotalsFromSI(const Record& source, UnitSystem system)
{
    Record totals;
    for (float Record::*force : {&Record::rAxialload, &Record::rShearX, &Record::rShearZ}) {
        FieldFromSI(source, totals, force, kForceUnits.For(system));
    }
    for (float Record::*moment : {&Record::rMomX, &Record::rMomZ}) {
        FieldFromSI(source, totals, moment, kMomentUnits.For(system));
    }
    return totals;
}

template <class Record>
void EachLoadTotalsFromSI(const BoundedArray<Record>& source, BoundedArray<Record>& totals, int16_t count,
                          UnitSystem system)
{
    for (int32_t i = 1; i <= count; ++i) totals[i] = LoadTotalsFromSI(source[i], system);
}

// Bearing pressures, overturning and resisting moments and uplift of an
// unfactored combination; the safety factors are taken over as they are.
void StabilityFromSI(const UnfactoredCombRecord& source, UnfactoredCombRecord& target, UnitSystem system)
{
    using Comb = UnfactoredCombRecord;
    for (float Comb::*pressure : {&Comb::rMaxSoilPressureX, &Comb::rMaxSoilPressureZ, &Comb::rMinSoilPressureX,
                                  &Comb::rMinSoilPressureZ, &Comb::rAllSoilPressure}) {
        FieldFromSI(source, target, pressure, kReportedSoilPressureUnits.For(system));
    }
    for (float Comb::*moment : {&Comb::rOverturnMomX, &Comb::rOverturnMomZ, &Comb::rResistMomX, &Comb::rResistMomZ}) {
        FieldFromSI(source, target, moment, kMomentUnits.For(system));
    }
    FieldFromSI(source, target, &Comb::rNetUplift, kForceUnits.For(system));
    target.rFSOverturningX = source.rFSOverturningX;
    target.rFSOverturningZ = source.rFSOverturningZ;
}

// The moment diagram along the shaft. The design factored combinations carry
// the resultant of both directions in their Z stations only.
template <class Record>
void MomentDiagramFromSI(const Record& source, Record& target, UnitSystem system, bool withXStations)
{
    const std::string_view length = kLengthUnits.For(system);
    const std::string_view moment = kMomentUnits.For(system);
    for (int32_t b = 0; b <= kLastMomentStation; ++b) {
        if (withXStations) target.rLocMomentsX[b] = ConvertValueFromSI(source.rLocMomentsX[b], length);
        target.rLocMomentsZ[b] = ConvertValueFromSI(source.rLocMomentsZ[b], length);
        if (withXStations) target.rMomentsX[b] = ConvertValueFromSI(source.rMomentsX[b], moment);
        target.rMomentsZ[b] = ConvertValueFromSI(source.rMomentsZ[b], moment);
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
    const UnitSystem system = *units;
    const int16_t numAll = target.iNumAllLoadComb;
    const int16_t numUlt = target.iNumUltLoadComb;

    EachLoadTotalsFromSI(source.udtAllLoadCombs, project.udtAllCombResults, numAll, system);
    EachLoadTotalsFromSI(source.udtDesAllLoadCombs, project.udtDesAllCombResults, numAll, system);
    EachLoadTotalsFromSI(source.udtUltLoadCombs, project.udtUltCombResults, numUlt, system);

    for (int32_t i = 1; i <= numAll; ++i) {
        StabilityFromSI(source.udtAllLoadCombs[i], target.udtAllLoadCombs[i], system);
    }
    // The design copies also keep their resultant axial load, in every system.
    for (int32_t i = 1; i <= numAll; ++i) {
        FieldFromSI(source.udtDesAllLoadCombs[i], target.udtDesAllLoadCombs[i], &UnfactoredCombRecord::rAxialload,
                    kForceUnits.For(system));
        StabilityFromSI(source.udtDesAllLoadCombs[i], target.udtDesAllLoadCombs[i], system);
    }
    project.rLastTotalLengthSI = ConvertValueFromSI(project.rLastTotalLengthSI, kLengthUnits.For(system));

    for (int32_t i = 1; i <= numAll; ++i) {
        MomentDiagramFromSI(source.udtAllLoadCombs[i], target.udtAllLoadCombs[i], system, true);
    }
    for (int32_t i = 1; i <= numUlt; ++i) {
        MomentDiagramFromSI(source.udtUltLoadCombs[i], target.udtUltLoadCombs[i], system, true);
    }
    for (int32_t i = 1; i <= numUlt; ++i) {
        FieldFromSI(source.udtDesUltLoadCombs[i], target.udtDesUltLoadCombs[i], &FactoredCombRecord::rAxialload,
                    kForceUnits.For(system));
        MomentDiagramFromSI(source.udtDesUltLoadCombs[i], target.udtDesUltLoadCombs[i], system, false);
    }
    return 0;
}

}  // namespace fundara
