#pragma once
// A section writer's test: a project, a fresh report worksheet to write on
// and readers of its cells.

#include "ReportTestSupport.h"

#include "model/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace fundara::testing {

class SheetFixture : public ::testing::Test {
protected:
    // A report of `project_` on an empty worksheet.
    ExcelReport& Report()
    {
        book_.worksheets.assign(1, sheet::Worksheet("Fundara Report"));
        book_.chartSheets.clear();
        report_.emplace(ExcelReport{book_, project_, messages_});
        return *report_;
    }
    const sheet::Worksheet& Sheet() const { return book_.worksheets[0]; }
    std::string Text(int row, int column) const { return CellText(Sheet(), row, column); }
    double Number(int row, int column) const { return CellNumber(Sheet(), row, column); }
    bool Empty(int row, int column) const { return CellEmpty(Sheet(), row, column); }

    ProjectState project_ = ReportProject();
    ScriptedMessageService messages_;
    sheet::Workbook book_;
    std::optional<ExcelReport> report_;
};

}  // namespace fundara::testing
