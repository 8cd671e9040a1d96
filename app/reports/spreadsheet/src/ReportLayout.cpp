/*
 * Keeps the choices of what a report contains: flags for the sections and sketch, and for each
 * lateral quantity the charts with the combinations they draw. The standard layout turns the flags
 * on, sizes the chart tables, adds a chart of all combinations for deflection and bending moment,
 * and then copies the working charts into the layout. Tables must be sized before charts are
 * added, as sizing also sets the chart count to 0. Section and quantity numbers are fixed codes,
 * and an unknown one throws.
 */
#include "spreadsheet/ReportLayout.h"

#include <stdexcept>

namespace fundara {

namespace {

// The pointers lead into the layout itself, so writing through them changes the caller's record,
// and they must not outlive it.
std::array<ReportLateralSection*, 4> UsedLateralSections(ReportLayoutRecord& layout)
{
    auto& sections = layout.udtSections;
    return {&sections.udtLatDeflection, &sections.udtSoilPressure, &sections.udtShearForce,
            &sections.udtBendingMoment};
}

// One row for each possible chart and one column for each combination, both counted from 1.
void SizeSelection(ReportGraphSelection& selection, int16_t combinations)
{
    selection.iGraphCombs.Redim(1, kGraphLimit, 1, combinations);
    selection.iNumGraphs = 0;
}

}  // namespace

ReportGraphGroup& QuantityGraphs(ReportGraphsRecord& graphs, int quantity)
{
    switch (quantity) {
    case 1: return graphs.udtLatDeflection;
    case 2: return graphs.udtSoilPressure;
    case 3: return graphs.udtShearForce;
    case 4: return graphs.udtBendingMoment;
    }
    throw std::out_of_range("no chart quantity " + std::to_string(quantity));
}

// The cast only lets the switch above be shared: that overload picks a member and writes nothing,
// and the result is const again for the caller.
const ReportGraphGroup& QuantityGraphs(const ReportGraphsRecord& graphs, int quantity)
{
    return QuantityGraphs(const_cast<ReportGraphsRecord&>(graphs), quantity);
}

// The value is stored as given, so the same function can set or clear the flags; the standard
// layout passes -1 for on. The sketch and summary flags have their own function below.
void SetAllReportSections(ReportLayoutRecord& layout, int16_t value)
{
    layout.bSectionsChosen = value;
    auto& sections = layout.udtSections;
    for (int16_t* flag : {&sections.bDesignInfo, &sections.bSoilProfile, &sections.bAppLoads,
                          &sections.bUnfactoredCombs, &sections.bFactoredCombs, &sections.bAxialCapa})
        *flag = value;
    for (ReportLateralSection* lateral : UsedLateralSections(layout)) {
        lateral->bChosen = value;
        lateral->bSpare = value;
    }
}

void SetReportSketchOptions(ReportLayoutRecord& layout, int16_t value)
{
    layout.bLayoutDone = value;
    auto& design = layout.udtDesignSections;
    design.bDesignSketch = design.bDesignSummary = value;
    design.iSpare1 = design.iSpare2 = design.iSpare3 = value;
}

void SetAllReportGraphs(ReportLayoutRecord& layout, int16_t value)
{
    layout.bGraphsChosen = value;
    for (int quantity = 1; quantity <= 4; ++quantity) {
        ReportGraphGroup& group = QuantityGraphs(layout.udtGraphs, quantity);
        group.iSpare1 = group.iSpare2 = value;
        for (ReportGraphSelection* selection : {&group.udtAllX, &group.udtUltX}) {
            selection->iSpareFlag = value;
            selection->bAllCombs = value;
        }
    }
}

// The All selections are sized by the unfactored combinations and the Ult selections by the
// factored ones, so the two counts must not be swapped.
void InitGraphSelections(ReportGraphsRecord& graphs, int16_t unfactoredCount, int16_t factoredCount)
{
    for (int quantity = 1; quantity <= 4; ++quantity) {
        ReportGraphGroup& group = QuantityGraphs(graphs, quantity);
        SizeSelection(group.udtAllX, unfactoredCount);
        SizeSelection(group.udtAllZ, unfactoredCount);
        SizeSelection(group.udtUltX, factoredCount);
        SizeSelection(group.udtUltZ, factoredCount);
    }
}

// With n = 3 and no charts yet, row 1 receives 1, 2, 3 and the count becomes 1. A full selection
// is left unchanged and gives false. The table must already have at least n columns.
bool AddAllCombinationsGraph(ReportGraphSelection& selection, int16_t n)
{
    if (selection.iNumGraphs >= kGraphLimit) return false;
    ++selection.iNumGraphs;
    for (int16_t position = 1; position <= n; ++position)
        selection.iGraphCombs(selection.iNumGraphs, position) = position;
    return true;
}

void ApplyStandardReportLayout(ReportLayoutRecord& layout, ReportGraphsRecord& workGraphs,
                               int16_t unfactoredCount, int16_t factoredCount)
{
    SetAllReportSections(layout, -1);
    SetAllReportGraphs(layout, -1);
    InitGraphSelections(workGraphs, unfactoredCount, factoredCount);
    ReportGraphGroup& deflections = workGraphs.udtLatDeflection;
    ReportGraphGroup& moments = workGraphs.udtBendingMoment;
    for (ReportGraphSelection* selection : {&deflections.udtAllX, &deflections.udtAllZ, &moments.udtAllX, &moments.udtAllZ})
        AddAllCombinationsGraph(*selection, unfactoredCount);
    for (ReportGraphSelection* selection : {&deflections.udtUltX, &deflections.udtUltZ, &moments.udtUltX, &moments.udtUltZ})
        AddAllCombinationsGraph(*selection, factoredCount);
    // Comes after the charts are added, because the layout takes over the working selections as
    // they stand at this point.
    layout.udtGraphs = workGraphs;
    SetReportSketchOptions(layout, -1);
}

// Reads one chart's row up to the first 0 or the end of the table, so 2, 5, 0 gives 2 and 5. An
// unallocated table or a chart number outside it gives an empty list.
std::vector<int16_t> GraphCombinations(const ReportGraphSelection& selection, int16_t graph)
{
    std::vector<int16_t> combinations;
    const auto& table = selection.iGraphCombs;
    if (!table.IsAllocated() || graph < table.LBound(1) || graph > table.UBound(1)) return combinations;
    for (int32_t position = table.LBound(2); position <= table.UBound(2) && table(graph, position) != 0; ++position)
        combinations.push_back(table(graph, position));
    return combinations;
}

// Of the numbers 0 to 16, these five are headings without a flag; the other twelve are the ones
// ReportSectionFlag accepts. Test a number here first, as a heading makes that function throw.
bool IsReportHeading(int16_t number) { return number == 0 || number == 3 || number == 7 || number == 9 || number == 14; }

int16_t& ReportSectionFlag(ReportLayoutRecord& layout, int16_t number)
{
    auto& sections = layout.udtSections;
    switch (number) {
    case 1: return sections.bDesignInfo;
    case 2: return sections.bSoilProfile;
    case 4: return sections.bAppLoads;
    case 5: return sections.bUnfactoredCombs;
    case 6: return sections.bFactoredCombs;
    case 8: return sections.bAxialCapa;
    case 10: return sections.udtLatDeflection.bChosen;
    case 11: return sections.udtSoilPressure.bChosen;
    case 12: return sections.udtShearForce.bChosen;
    case 13: return sections.udtBendingMoment.bChosen;
    case 15: return layout.udtDesignSections.bDesignSummary;
    case 16: return layout.udtDesignSections.bDesignSketch;
    }
    throw std::out_of_range("no report section " + std::to_string(number));
}

}  // namespace fundara
