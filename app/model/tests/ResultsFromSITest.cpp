#include "model/ResultsFromSI.h"

#include "model/UnitConversion.h"

#include "IndependentUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace fundara {
namespace {

using namespace independent_units;

// The unit in which one output system reports each quantity.
struct OutputUnits {
    UnitSystem system;
    double force, moment, length, soilPressure, subgradeModulus, springConstant;
    double settlement, unitResistance, tipCohesion, unitWeight, effectiveStress;
};

const OutputUnits kEnglishOut{UnitSystem::English, kKip, kKip * kFt, kFt, 1000 * kPsf, kPcf, kKip / kFt,
                              kIn, 1000 * kPsf, kPsf, kPcf, kPsf};
const OutputUnits kMetricOut{UnitSystem::Metric, kKgf, kKgf, 1, kKgfPerSqCm, kKgf, kKgf,
                             kMm, kKgf, kKgfPerSqCm, kKgf, kKgf};
const OutputUnits kSIOut{UnitSystem::SI, 1, 1, 1, 1, 1, 1, kMm, 1, 1, 1, 1};

void PrintTo(const OutputUnits& units, std::ostream* os)
{
    static const char* const kNames[] = {"English", "Metric", "SI"};
    *os << kNames[units.system] << " output";
}

// Distinct values, so that a field taken from the wrong place shows.
class Values {
public:
    explicit Values(float start) : next_(start) {}
    float operator()() { return next_ += 0.37f; }

private:
    float next_;
};

void FillStations(BoundedArray<float>& stations, Values& value)
{
    stations.Redim(0, kLastMomentStation);
    for (float& v : stations) v = value();
}

void Fill(UnfactoredCombRecord& c, Values& value)
{
    c.sComb = "Dead  +  Wind";
    c.rAllFactors.Redim(0, 2);
    c.rAllFactors[1] = c.rAllFactors[2] = 1;
    for (float* f : {&c.rAxialload, &c.rShearX, &c.rShearZ, &c.rMomX, &c.rMomZ, &c.rOverturnMomX, &c.rOverturnMomZ,
                     &c.rResistMomX, &c.rResistMomZ, &c.rFSOverturningX, &c.rFSOverturningZ, &c.rMaxMomentX,
                     &c.rMaxMomentZ, &c.rMinMomentX, &c.rMinMomentZ, &c.rMomCrossOverDistX, &c.rMomCrossOverDistZ,
                     &c.rReactionHydroStatic, &c.rMinSoilPressureX, &c.rMaxSoilPressureX, &c.rMinSoilPressureZ,
                     &c.rMaxSoilPressureZ, &c.rAllSoilPressure, &c.rLocMaxMomX, &c.rLocMaxMomZ, &c.rNetUplift}) {
        *f = value();
    }
    for (BoundedArray<float>* s : {&c.rMomentsX, &c.rMomentsZ, &c.rLocMomentsX, &c.rLocMomentsZ}) {
        FillStations(*s, value);
    }
    c.bBearingExceededX = -1;
}

void Fill(FactoredCombRecord& c, Values& value, bool withXStations)
{
    c.sComb = "1.2Dead  +  1.6Wind";
    c.rAllFactors.Redim(0, 2);
    c.rAllFactors[1] = 1.2f;
    for (float* f : {&c.rAxialload, &c.rShearX, &c.rShearZ, &c.rMomX, &c.rMomZ, &c.rMaxMomentX, &c.rMaxMomentZ,
                     &c.rMinMomentX, &c.rMinMomentZ, &c.rMomCrossOverDistX, &c.rMomCrossOverDistZ,
                     &c.rReactionHydroStatic, &c.rLocMaxMomX, &c.rLocMaxMomZ, &c.rNetUplift}) {
        *f = value();
    }
    FillStations(c.rMomentsZ, value);
    FillStations(c.rLocMomentsZ, value);
    if (withXStations) {
        FillStations(c.rMomentsX, value);
        FillStations(c.rLocMomentsX, value);
    }
}

template <class Record, class... Extra>
void FillCombinations(BoundedArray<Record>& combs, Values& value, Extra... extra)
{
    combs.Redim(0, 2);
    for (Record& c : combs) Fill(c, value, extra...);
}

// Two unfactored and two factored combinations, as the result storage of a
// run leaves them: every array dimensioned, the stations 0 to 20.
void FillDesign(ShaftRecord& design, Values& value)
{
    design.iNumAllLoadComb = 2;
    design.iNumUltLoadComb = 2;
    FillCombinations(design.udtAllLoadCombs, value);
    FillCombinations(design.udtDesAllLoadCombs, value);
    FillCombinations(design.udtUltLoadCombs, value, true);
    FillCombinations(design.udtDesUltLoadCombs, value, false);
}

// One lateral solution with three nodes and two elements.
FlexResults FlexSolution(Values& value)
{
    FlexResults r;
    r.iNumNodes = 3;
    r.iNumElements = 2;
    r.rDisplacementVector.Redim(0, 6);
    r.rSpringForceVector.Redim(0, 3);
    r.udtNode.Redim(0, 3);
    r.udtElement.Redim(0, 2);
    FlexAnaResultStructure& out = r.udtOutResults;
    for (BoundedArray<float>* a : {&out.rDisplacement, &out.rSoilPressure, &out.rBendingMoment}) a->Redim(0, 3);
    out.rElementShearForce.Redim(0, 2);
    for (BoundedArray<float>* a : {&r.rDisplacementVector, &r.rSpringForceVector, &out.rDisplacement,
                                   &out.rSoilPressure, &out.rBendingMoment, &out.rElementShearForce}) {
        for (float& v : *a) v = value();
    }
    for (NodeStructure& n : r.udtNode) {
        for (float* f : {&n.rDepth, &n.rSoilSubgradeModulus, &n.rNodeSpringConstant, &n.rSoilPressure,
                         &n.rBendingMoment, &n.rShearForce}) {
            *f = value();
        }
    }
    for (ElementStructure& e : r.udtElement) {
        e.rLength = value();
        e.rSoilSubgradeModulus = value();
        e.rShearForce = value();
    }
    return r;
}

// Lateral results for combinations 0 to 3, one more than the design has.
BoundedArray<FlexResults> FlexSolutions(Values& value)
{
    BoundedArray<FlexResults> results(0, 3);
    for (FlexResults& r : results) r = FlexSolution(value);
    return results;
}

// The state at the end of a run: results in SI in the working copy, the
// previous run's results in the design as entered.
ProjectState RunProject(UnitSystem output)
{
    ProjectState p;
    p.iCurrentShaft = 1;
    for (ShaftListRecord* list : {&p.udtShafts, &p.udtShaftsSI}) {
        list->iNumShafts = 1;
        list->udtShaft.Redim(0, 1);
    }
    Values entered(1000), value(1);
    FillDesign(p.udtShafts.udtShaft[1], entered);
    FillDesign(p.udtShaftsSI.udtShaft[1], value);
    p.udtShafts.udtShaft[1].udtDesignParams.iOutUnits = output;
    p.udtShaftsSI.udtShaft[1].udtDesignParams.iOutUnits = 7;  // the output system is that of the design as entered
    p.rLastTotalLengthSI = 7.0104f;

    p.udtAllFlexResultsXSI = FlexSolutions(value);
    p.udtAllFlexResultsZSI = FlexSolutions(value);
    p.udtUltFlexResultsXSI = FlexSolutions(value);
    p.udtUltFlexResultsZSI = FlexSolutions(value);

    AxialCapacityRecord& a = p.udtAxialSI;
    AxialParamRecord& params = a.udtAxialParams;
    for (float* f : {&a.rTotalAxialCapacity, &a.rPullOutCapacity, &params.rTipCohesion, &params.rTipSoilUnitWt,
                     &params.rTipAngleOfFriction, &params.rUltEndBearing, &params.rUltSkinResistance,
                     &params.rUltPullOutResistance, &params.rSFEndBearing, &params.rCasingLength,
                     &params.rSkinResistance, &params.rAllowSkinResistance, &params.rEndBearing,
                     &a.udtBearingFactors.rNq}) {
        *f = value();
    }
    a.rSettlement.Redim(0, 2);
    for (float& s : a.rSettlement) s = value();
    for (BoundedArray<LayerSkinFactor>* factors : {&a.udtComputedSkinFactors, &a.udtUserSkinFactors}) {
        factors->Redim(0, 2);
        for (LayerSkinFactor& f : *factors) {
            f.rAlpha = value();
            f.rEffStress = value();
        }
    }
    return p;
}

// A field that the conversion writes, with the unit its value is reported in
// (none: taken over unchanged from the SI source).
template <class Record>
struct WrittenField {
    std::string name;
    std::function<float&(Record&)> at;
    double OutputUnits::*unit;
};

// Within the rounding of single precision and of the factors.
void ExpectNear(double actual, double expected, const std::string& what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-6) << what;
}

// Checks each written field against its SI source, then puts back the field's
// previous value: what remains must equal the record as it was, so no other
// field was touched.
template <class Record>
void ExpectWritten(const std::vector<WrittenField<Record>>& fields, Record source, Record before, Record after,
                   const OutputUnits& units)
{
    for (const WrittenField<Record>& field : fields) {
        const double expected = field.unit ? field.at(source) / (units.*field.unit) : field.at(source);
        ExpectNear(field.at(after), expected, field.name);
        field.at(after) = field.at(before);
    }
    EXPECT_EQ(after, before);
}

std::string At(int i) { return "(" + std::to_string(i) + ")"; }

// Adds the fields of combination i of one of the design's combination lists.
template <class Record>
class CombinationFields {
public:
    CombinationFields(std::vector<WrittenField<ShaftRecord>>& rows, BoundedArray<Record> ShaftRecord::*list,
                      const std::string& listName, int i)
        : rows_(rows), list_(list), prefix_(listName + At(i) + "."), i_(i) {}

    void Add(float Record::*field, const char* name, double OutputUnits::*unit)
    {
        rows_.push_back({prefix_ + name, [list = list_, i = i_, field](ShaftRecord& d) -> float& {
                             return (d.*list)[i].*field;
                         }, unit});
    }
    void AddStation(BoundedArray<float> Record::*stations, const char* name, int b, double OutputUnits::*unit)
    {
        rows_.push_back({prefix_ + name + At(b), [list = list_, i = i_, stations, b](ShaftRecord& d) -> float& {
                             return ((d.*list)[i].*stations)[b];
                         }, unit});
    }
    void AddStability()
    {
        using U = UnfactoredCombRecord;
        Add(&U::rMaxSoilPressureX, "rMaxSoilPressureX", &OutputUnits::soilPressure);
        Add(&U::rMaxSoilPressureZ, "rMaxSoilPressureZ", &OutputUnits::soilPressure);
        Add(&U::rMinSoilPressureX, "rMinSoilPressureX", &OutputUnits::soilPressure);
        Add(&U::rMinSoilPressureZ, "rMinSoilPressureZ", &OutputUnits::soilPressure);
        Add(&U::rAllSoilPressure, "rAllSoilPressure", &OutputUnits::soilPressure);
        Add(&U::rOverturnMomX, "rOverturnMomX", &OutputUnits::moment);
        Add(&U::rOverturnMomZ, "rOverturnMomZ", &OutputUnits::moment);
        Add(&U::rResistMomX, "rResistMomX", &OutputUnits::moment);
        Add(&U::rResistMomZ, "rResistMomZ", &OutputUnits::moment);
        Add(&U::rNetUplift, "rNetUplift", &OutputUnits::force);
        Add(&U::rFSOverturningX, "rFSOverturningX", nullptr);
        Add(&U::rFSOverturningZ, "rFSOverturningZ", nullptr);
    }
    void AddMomentDiagram(bool withXStations)
    {
        for (int b = 0; b <= kLastMomentStation; ++b) {
            if (withXStations) {
                AddStation(&Record::rLocMomentsX, "rLocMomentsX", b, &OutputUnits::length);
                AddStation(&Record::rMomentsX, "rMomentsX", b, &OutputUnits::moment);
            }
            AddStation(&Record::rLocMomentsZ, "rLocMomentsZ", b, &OutputUnits::length);
            AddStation(&Record::rMomentsZ, "rMomentsZ", b, &OutputUnits::moment);
        }
        Add(&Record::rMaxMomentX, "rMaxMomentX", &OutputUnits::moment);
        Add(&Record::rMaxMomentZ, "rMaxMomentZ", &OutputUnits::moment);
        Add(&Record::rMinMomentX, "rMinMomentX", &OutputUnits::moment);
        Add(&Record::rMinMomentZ, "rMinMomentZ", &OutputUnits::moment);
        Add(&Record::rMomCrossOverDistX, "rMomCrossOverDistX", &OutputUnits::length);
        Add(&Record::rMomCrossOverDistZ, "rMomCrossOverDistZ", &OutputUnits::length);
        Add(&Record::rLocMaxMomX, "rLocMaxMomX", &OutputUnits::length);
        Add(&Record::rLocMaxMomZ, "rLocMaxMomZ", &OutputUnits::length);
    }

private:
    std::vector<WrittenField<ShaftRecord>>& rows_;
    BoundedArray<Record> ShaftRecord::*list_;
    std::string prefix_;
    int i_;
};

// What the conversion of the combination results writes into the design:
// the stability results of both unfactored lists, the moment diagrams of the
// unfactored and both factored lists (Z stations only in the design factored
// one), and the resultant axial load of the two design copies.
std::vector<WrittenField<ShaftRecord>> CombinationResultFields()
{
    std::vector<WrittenField<ShaftRecord>> rows;
    for (int i = 1; i <= 2; ++i) {
        CombinationFields<UnfactoredCombRecord> all(rows, &ShaftRecord::udtAllLoadCombs, "udtAllLoadCombs", i);
        all.AddStability();
        all.AddMomentDiagram(true);
        CombinationFields<UnfactoredCombRecord> desAll(rows, &ShaftRecord::udtDesAllLoadCombs, "udtDesAllLoadCombs", i);
        desAll.Add(&UnfactoredCombRecord::rAxialload, "rAxialload", &OutputUnits::force);
        desAll.AddStability();
        CombinationFields<FactoredCombRecord> ult(rows, &ShaftRecord::udtUltLoadCombs, "udtUltLoadCombs", i);
        ult.AddMomentDiagram(true);
        CombinationFields<FactoredCombRecord> desUlt(rows, &ShaftRecord::udtDesUltLoadCombs, "udtDesUltLoadCombs", i);
        desUlt.Add(&FactoredCombRecord::rAxialload, "rAxialload", &OutputUnits::force);
        desUlt.AddMomentDiagram(false);
    }
    return rows;
}

// What the conversion of a lateral solution writes; the rotations, the node
// fields the solver leaves unfilled and the element records keep their SI values.
std::vector<WrittenField<FlexResults>> FlexResultFields()
{
    std::vector<WrittenField<FlexResults>> rows;
    auto add = [&rows](std::string name, std::function<float&(FlexResults&)> at, double OutputUnits::*unit) {
        rows.push_back({std::move(name), std::move(at), unit});
    };
    for (int l = 1; l <= 3; ++l) {
        add("rDepth" + At(l), [l](FlexResults& r) -> float& { return r.udtNode[l].rDepth; }, &OutputUnits::length);
        add("rSoilSubgradeModulus" + At(l), [l](FlexResults& r) -> float& { return r.udtNode[l].rSoilSubgradeModulus; },
            &OutputUnits::subgradeModulus);
        add("rNodeSpringConstant" + At(l), [l](FlexResults& r) -> float& { return r.udtNode[l].rNodeSpringConstant; },
            &OutputUnits::springConstant);
        add("rSpringForceVector" + At(l), [l](FlexResults& r) -> float& { return r.rSpringForceVector[l]; },
            &OutputUnits::force);
        add("deflection" + At(l), [l](FlexResults& r) -> float& { return r.rDisplacementVector[2 * l]; },
            &OutputUnits::length);
        add("rDisplacement" + At(l), [l](FlexResults& r) -> float& { return r.udtOutResults.rDisplacement[l]; },
            &OutputUnits::length);
        add("rSoilPressure" + At(l), [l](FlexResults& r) -> float& { return r.udtOutResults.rSoilPressure[l]; },
            &OutputUnits::soilPressure);
        add("rBendingMoment" + At(l), [l](FlexResults& r) -> float& { return r.udtOutResults.rBendingMoment[l]; },
            &OutputUnits::moment);
    }
    for (int l = 1; l <= 2; ++l) {
        add("rElementShearForce" + At(l),
            [l](FlexResults& r) -> float& { return r.udtOutResults.rElementShearForce[l]; }, &OutputUnits::force);
    }
    return rows;
}

std::vector<WrittenField<AxialCapacityRecord>> AxialFields()
{
    using A = AxialCapacityRecord;
    std::vector<WrittenField<A>> rows = {
        {"rPullOutCapacity", [](A& a) -> float& { return a.rPullOutCapacity; }, &OutputUnits::force},
        {"rTotalAxialCapacity", [](A& a) -> float& { return a.rTotalAxialCapacity; }, &OutputUnits::force},
        {"rUltEndBearing", [](A& a) -> float& { return a.udtAxialParams.rUltEndBearing; },
         &OutputUnits::unitResistance},
        {"rUltPullOutResistance", [](A& a) -> float& { return a.udtAxialParams.rUltPullOutResistance; },
         &OutputUnits::unitResistance},
        {"rUltSkinResistance", [](A& a) -> float& { return a.udtAxialParams.rUltSkinResistance; },
         &OutputUnits::unitResistance},
        {"rTipCohesion", [](A& a) -> float& { return a.udtAxialParams.rTipCohesion; }, &OutputUnits::tipCohesion},
        {"rTipSoilUnitWt", [](A& a) -> float& { return a.udtAxialParams.rTipSoilUnitWt; }, &OutputUnits::unitWeight},
        {"rEndBearing", [](A& a) -> float& { return a.udtAxialParams.rEndBearing; }, &OutputUnits::force},
        {"rAllowSkinResistance", [](A& a) -> float& { return a.udtAxialParams.rAllowSkinResistance; },
         &OutputUnits::force},
        {"rCasingLength", [](A& a) -> float& { return a.udtAxialParams.rCasingLength; }, &OutputUnits::length},
    };
    for (int i = 1; i <= 2; ++i) {
        rows.push_back({"rSettlement" + At(i), [i](A& a) -> float& { return a.rSettlement[i]; },
                        &OutputUnits::settlement});
        rows.push_back({"computed rEffStress" + At(i),
                        [i](A& a) -> float& { return a.udtComputedSkinFactors[i].rEffStress; },
                        &OutputUnits::effectiveStress});
        rows.push_back({"user rEffStress" + At(i), [i](A& a) -> float& { return a.udtUserSkinFactors[i].rEffStress; },
                        &OutputUnits::effectiveStress});
    }
    return rows;
}

const ShaftRecord& Current(const ShaftListRecord& list) { return list.udtShaft[1]; }

// A total record carries the five load totals and nothing else.
template <class Record>
void ExpectLoadTotals(const BoundedArray<Record>& totals, const BoundedArray<Record>& source,
                      const OutputUnits& units)
{
    ASSERT_EQ(totals.UBound(), 2);
    EXPECT_EQ(totals[0], Record{});
    for (int i = 1; i <= 2; ++i) {
        Record rest = totals[i];
        for (float Record::*force : {&Record::rAxialload, &Record::rShearX, &Record::rShearZ}) {
            ExpectNear(rest.*force, source[i].*force / units.force, "load total");
            rest.*force = 0;
        }
        for (float Record::*moment : {&Record::rMomX, &Record::rMomZ}) {
            ExpectNear(rest.*moment, source[i].*moment / units.moment, "load total");
            rest.*moment = 0;
        }
        EXPECT_EQ(rest, Record{});
    }
}

class ResultsInEachOutputSystem : public testing::TestWithParam<OutputUnits> {};

TEST_P(ResultsInEachOutputSystem, CombinationResultsAndLoadTotals)
{
    ProjectState project = RunProject(GetParam().system);
    const ShaftRecord before = Current(project.udtShafts);
    const ShaftRecord& source = Current(project.udtShaftsSI);

    ASSERT_EQ(ConvertResultsFromSI(project), 0);

    ExpectWritten(CombinationResultFields(), source, before, Current(project.udtShafts), GetParam());
    ExpectLoadTotals(project.udtAllCombResults, source.udtAllLoadCombs, GetParam());
    ExpectLoadTotals(project.udtDesAllCombResults, source.udtDesAllLoadCombs, GetParam());
    ExpectLoadTotals(project.udtUltCombResults, source.udtUltLoadCombs, GetParam());
    EXPECT_NEAR(project.rLastTotalLengthSI, 7.0104 / GetParam().length, 1e-5);
}

TEST_P(ResultsInEachOutputSystem, LateralResults)
{
    ProjectState project = RunProject(GetParam().system);
    ASSERT_EQ(ConvertAllDiagramsFromSI(project), 0);

    const std::pair<const BoundedArray<FlexResults>*, const BoundedArray<FlexResults>*> arrays[] = {
        {&project.udtAllFlexResultsXSI, &project.udtAllFlexResultsX},
        {&project.udtAllFlexResultsZSI, &project.udtAllFlexResultsZ},
        {&project.udtUltFlexResultsXSI, &project.udtUltFlexResultsX},
        {&project.udtUltFlexResultsZSI, &project.udtUltFlexResultsZ},
    };
    for (const auto& [si, out] : arrays) {
        ASSERT_EQ(out->UBound(), 3);
        EXPECT_EQ((*out)[0], (*si)[0]);
        for (int i = 1; i <= 2; ++i) ExpectWritten(FlexResultFields(), (*si)[i], (*si)[i], (*out)[i], GetParam());
        EXPECT_EQ((*out)[3], (*si)[3]) << "a solution beyond the design's combinations";
    }

    const FlexResultSet& stored = project.udtFlexResultSet;
    EXPECT_EQ(stored.iNumAllCombs, 2);
    EXPECT_EQ(stored.iNumUltCombs, 2);
    EXPECT_EQ(stored.udtAllFlexX, project.udtAllFlexResultsX);
    EXPECT_EQ(stored.udtAllFlexZ, project.udtAllFlexResultsZ);
    EXPECT_EQ(stored.udtUltFlexX, project.udtUltFlexResultsX);
    EXPECT_EQ(stored.udtUltFlexZ, project.udtUltFlexResultsZ);
}

TEST_P(ResultsInEachOutputSystem, AxialRecord)
{
    const ProjectState project = RunProject(GetParam().system);
    AxialCapacityRecord out;
    ASSERT_EQ(ConvertDesignRecordFromSI(project, out), 0);
    ExpectWritten(AxialFields(), project.udtAxialSI, project.udtAxialSI, out, GetParam());
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, ResultsInEachOutputSystem, testing::Values(kEnglishOut, kMetricOut, kSIOut));

TEST(ResultsFromSI, SpringConstantOfOneKilonewtonPerMetreInKipPerFoot)
{
    ProjectState project = RunProject(UnitSystem::English);
    project.udtAllFlexResultsXSI[1].udtNode[1].rNodeSpringConstant = 1;
    ConvertAllDiagramsFromSI(project);
    EXPECT_NEAR(project.udtAllFlexResultsX[1].udtNode[1].rNodeSpringConstant, 0.0685218, 1e-7);
}

TEST(ResultsFromSI, UnknownOutputSystemConvertsNothing)
{
    ProjectState project = RunProject(UnitSystem::English);
    project.udtShafts.udtShaft[1].udtDesignParams.iOutUnits = 3;
    const ProjectState before = project;

    EXPECT_EQ(ConvertResultsFromSI(project), 0);
    EXPECT_EQ(ConvertAllDiagramsFromSI(project), 0);
    EXPECT_EQ(ConvertDesignRecordFromSI(project, project.udtAxialOut), 0);

    EXPECT_EQ(project.udtShafts, before.udtShafts);
    EXPECT_EQ(project.rLastTotalLengthSI, before.rLastTotalLengthSI);
    EXPECT_EQ(project.udtAllCombResults, BoundedArray<UnfactoredCombRecord>(0, 2));
    EXPECT_EQ(project.udtUltCombResults, BoundedArray<FactoredCombRecord>(0, 2));
    EXPECT_EQ(project.udtAllFlexResultsZ, project.udtAllFlexResultsZSI);
    EXPECT_EQ(project.udtUltFlexResultsX, project.udtUltFlexResultsXSI);
    EXPECT_EQ(project.udtAxialOut, project.udtAxialSI);
}

TEST(ResultsFromSI, DesignWithoutFactoredCombinations)
{
    ProjectState project = RunProject(UnitSystem::SI);
    for (ShaftListRecord* list : {&project.udtShafts, &project.udtShaftsSI}) {
        list->udtShaft[1].iNumUltLoadComb = 0;
    }
    const ShaftRecord before = Current(project.udtShafts);

    ConvertResultsFromSI(project);
    ConvertAllDiagramsFromSI(project);

    EXPECT_EQ(project.udtUltCombResults, BoundedArray<FactoredCombRecord>(0, 0));
    EXPECT_EQ(Current(project.udtShafts).udtUltLoadCombs, before.udtUltLoadCombs);
    EXPECT_EQ(Current(project.udtShafts).udtDesUltLoadCombs, before.udtDesUltLoadCombs);
    EXPECT_EQ(project.udtUltFlexResultsX, project.udtUltFlexResultsXSI);
    EXPECT_EQ(project.udtFlexResultSet.iNumUltCombs, 0);
}

TEST(ResultsFromSI, ShortStationArrayStopsTheCombinationResultsWhereItIs)
{
    ProjectState project = RunProject(UnitSystem::English);
    project.udtShaftsSI.udtShaft[1].udtUltLoadCombs[2].rMomentsZ.Redim(0, 10);
    const ShaftRecord before = Current(project.udtShafts);

    EXPECT_THROW(ConvertResultsFromSI(project), SubscriptOutOfRange);

    const ShaftRecord& after = Current(project.udtShafts);
    EXPECT_NE(after.udtAllLoadCombs[2].rMaxMomentX, before.udtAllLoadCombs[2].rMaxMomentX) << "converted before";
    EXPECT_NE(after.udtUltLoadCombs[1].rMaxMomentX, before.udtUltLoadCombs[1].rMaxMomentX) << "converted before";
    EXPECT_EQ(after.udtDesUltLoadCombs, before.udtDesUltLoadCombs) << "not reached";
}

TEST(ResultsFromSI, NodeCountBeyondTheArraysStopsTheLateralResults)
{
    ProjectState project = RunProject(UnitSystem::Metric);
    project.udtAllFlexResultsXSI[2].iNumNodes = 4;
    EXPECT_THROW(ConvertAllDiagramsFromSI(project), SubscriptOutOfRange);
}

TEST(ResultsFromSI, AnyNodeOrElementArrayShorterThanItsCountStopsTheLateralResults)
{
    const std::function<void(FlexResults&)> shorten[] = {
        [](FlexResults& r) { r.udtNode.Redim(0, r.iNumNodes - 1); },
        [](FlexResults& r) { r.rSpringForceVector.Redim(0, r.iNumNodes / 2); },
        [](FlexResults& r) { r.rDisplacementVector.Redim(0, 2 * r.iNumNodes - 1); },
        [](FlexResults& r) { r.udtOutResults.rBendingMoment.Redim(2, r.iNumNodes); },
        [](FlexResults& r) { r.udtOutResults.rElementShearForce.Redim(0, r.iNumElements - 1); },
    };
    for (const auto& change : shorten) {
        ProjectState project = RunProject(UnitSystem::Metric);
        FlexResults& result = project.udtUltFlexResultsZSI[2];
        ASSERT_GT(result.iNumNodes, 2);
        change(result);
        EXPECT_THROW(ConvertAllDiagramsFromSI(project), SubscriptOutOfRange);
    }
}

TEST(ResultsFromSI, ShortSettlementArrayIsReportedAndKeepsWhatWasConverted)
{
    ProjectState project = RunProject(UnitSystem::English);
    project.udtAxialSI.rSettlement.Redim(0, 1);
    AxialCapacityRecord out;

    EXPECT_EQ(ConvertDesignRecordFromSI(project, out), 9);
    EXPECT_NEAR(out.rPullOutCapacity, project.udtAxialSI.rPullOutCapacity / kKip, 1e-5);
    EXPECT_NEAR(out.rSettlement[1], project.udtAxialSI.rSettlement[1] / kIn, 1e-3);
    EXPECT_EQ(out.rTotalAxialCapacity, project.udtAxialSI.rTotalAxialCapacity) << "not reached";
}

}  // namespace
}  // namespace fundara
