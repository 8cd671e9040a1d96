#include "spreadsheet/StandardWriters.h"

#include "spreadsheet/CapacitySection.h"
#include "spreadsheet/DesignSummary.h"
#include "spreadsheet/InputTables.h"
#include "spreadsheet/LateralSection.h"
#include "spreadsheet/ProjectSection.h"

namespace fundara {

ExcelSectionWriters StandardSectionWriters()
{
    ExcelSectionWriters writers;
    writers.project = WriteExcelProjectSection;
    writers.soilLayers = WriteExcelSoilLayers;
    writers.appliedLoads = WriteExcelAppliedLoads;
    writers.unfactoredCombs = WriteExcelUnfactoredCombs;
    writers.factoredCombs = WriteExcelFactoredCombs;
    writers.capacity = WriteExcelCapacitySection;
    writers.lateral = WriteExcelLateralSection;
    writers.designSummary = WriteExcelShaftDesignSection;
    return writers;
}

}  // namespace fundara
