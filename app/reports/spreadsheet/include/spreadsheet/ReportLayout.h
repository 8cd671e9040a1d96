#pragma once
// The report layout of a project: which sections the spreadsheet report holds
// and which charts of the lateral results it draws. The standard report sets
// every section and one chart of all combinations per direction for the
// deflections and the bending moments; the layout dialog sets the engineer's
// choice. Charts are built in a working copy and copied whole into the layout.

#include "model/ProjectRecords.h"
#include "settings/SettingsKeys.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fundara {

// Room for graphs in one selection.
inline constexpr int16_t kGraphLimit = 15;

// Every section flag, the spare flags of the first four lateral entries and
// bSectionsChosen take `value`.
void SetAllReportSections(ReportLayoutRecord& layout, int16_t value);
// bLayoutDone, the design sketch and summary and the spare integers of the
// design sections take `value`.
void SetReportSketchOptions(ReportLayoutRecord& layout, int16_t value);
// bGraphsChosen, the spare integers of the four used quantity records and the
// spare and all-combinations flags of their unfactored and factored X
// selections take `value`; no count or table changes.
void SetAllReportGraphs(ReportLayoutRecord& layout, int16_t value);

// Fresh empty tables in the four used quantity records: graph 1 to 15 by
// position 1 to the combinations of the selection's kind; every count 0.
void InitGraphSelections(ReportGraphsRecord& graphs, int16_t unfactoredCount, int16_t factoredCount);

// One more graph in `selection` listing combinations 1 to n. False (nothing
// added) when the selection already holds 15 graphs.
bool AddAllCombinationsGraph(ReportGraphSelection& selection, int16_t n);

// The standard report: every section, the design block, and the all-combination
// graphs of the deflections and bending moments (built in `workGraphs`).
void ApplyStandardReportLayout(ReportLayoutRecord& layout, ReportGraphsRecord& workGraphs,
                               int16_t unfactoredCount, int16_t factoredCount);

// The combination numbers of graph `graph` of a selection, up to the first 0.
std::vector<int16_t> GraphCombinations(const ReportGraphSelection& selection, int16_t graph);

// The four used quantity records, by quantity 1 (deflections) to 4 (bending moments).
ReportGraphGroup& QuantityGraphs(ReportGraphsRecord& graphs, int quantity);
const ReportGraphGroup& QuantityGraphs(const ReportGraphsRecord& graphs, int quantity);

// The sections of the layout dialog's lists: number, text, and for a
// section that can be chosen its settings key; headings have none.
struct ReportSectionEntry {
    int16_t number;
    std::string_view text;
    const settings::Setting* key;
};
inline constexpr std::array<ReportSectionEntry, 17> kReportSectionEntries{{
    {0, "General", nullptr},
    {1, "   Design Information", &settings::DesignInfo},
    {2, "   Soil Profile", &settings::SoilProfile},
    {3, "Loads & Load Combinations", nullptr},
    {4, "   Applied Loads", &settings::AppLoads},
    {5, "   Unfactored Load Combinations", &settings::UnfactoredCombs},
    {6, "   Factored Load Combinations", &settings::FactoredCombs},
    {7, "Rigid Analysis Results", nullptr},
    {8, "   Axial Capacity", &settings::AxialCapa},
    {9, "Finite Element Analysis Results", nullptr},
    {10, "   FEA Lateral Deflections", &settings::FELatDeflection},
    {11, "   FEA Soil Pressures", &settings::FESoilPressure},
    {12, "   FEA Shear Forces", &settings::FEShearForce},
    {13, "   FEA Bending Moments", &settings::FEBendingMom},
    {14, "Design", nullptr},
    {15, "   Design Summary", &settings::DesignSummary},
    {16, "   Design Sketch", &settings::DesignSketch},
}};

bool IsReportHeading(int16_t number);
// The flag of a section that can be chosen (1, 2, 4 to 6, 8, 10 to 13, 15, 16).
int16_t& ReportSectionFlag(ReportLayoutRecord& layout, int16_t number);

}  // namespace fundara
