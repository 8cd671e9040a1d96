// A report depends on the design, never on which pages were opened or which
// tab was applied: the spreadsheet report written after a run, after looking
// at every page, and after an Apply that changed nothing and a run again.

#include "ProgramTest.h"

#include "options/frmOption.h"
#include "shell/DocumentWindow.h"
#include "spreadsheet/ExcelReport.h"
#include "spreadsheet/ReportLayout.h"
#include "spreadsheet/ReportShellServices.h"
#include "spreadsheet/StandardWriters.h"

#include <QApplication>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <variant>

namespace fundara {
namespace {

class ReportStabilityTest : public testing::ProgramTest {
protected:
    // Every cell of the standard report as "A1=value", and the sketch.
    std::vector<std::string> Report()
    {
        // The sketch picture is kept in the per-user data folder.
        std::filesystem::create_directories(Folder() / "data");
        ProjectState& project = Project();
        ReportGraphsRecord graphs;
        ApplyStandardReportLayout(project.udtReportLayout, graphs, Design().iNumAllLoadComb, Design().iNumUltLoadComb);
        const ExcelSectionWriters writers = StandardSectionWriters();
        const std::optional<sheet::Workbook> book =
            BuildExcelReport({project, messages_, writers, CaptureDesignSketch(Window()), {2026, 12, 17}});
        if (!book)
            return {"no workbook: " + (Messages().empty() ? std::string() : Messages().back())};
        std::vector<std::string> lines;
        for (const sheet::Worksheet& sheet : book->worksheets) {
            for (const auto& [at, cell] : sheet.Cells()) {
                std::string value;
                if (const auto* text = std::get_if<std::string>(&cell.value))
                    value = *text;
                else if (const auto* number = std::get_if<double>(&cell.value))
                    value = std::to_string(*number);
                lines.push_back(sheet::CellName(at.first, at.second) + "=" + value);
            }
            if (const std::optional<sheet::Picture>& picture = sheet.GetPicture())
                lines.push_back("sketch " + std::to_string(std::hash<std::string>{}(
                                                std::string(picture->png.begin(), picture->png.end()))));
        }
        return lines;
    }
};

TEST_F(ReportStabilityTest, NeitherOpeningPagesNorAnApplyChangesTheReport)
{
    for (const char* example : {"Shaft with bell ~ Imperial Units", "Shaft without bell ~ SI Units"}) {
        SCOPED_TRACE(example);
        Choose({"Examples", example});
        RunToCompletion();
        const std::vector<std::string> run = Report();
        ASSERT_GT(run.size(), 100u) << run.front();

        DocumentWindow* document = Window().CurrentDocument();
        ASSERT_NE(document, nullptr);
        for (int node = 0; node < document->Nodes().Count(); ++node) {
            document->SelectNode(node);
            QApplication::processEvents();
        }
        EXPECT_EQ(testing::LineDifferences(run, Report(), "cells"), std::vector<std::string>{}) << "every page opened";

        SelectNode("Design Parameters");
        auto* parameters = dynamic_cast<options::frmOption*>(Page());
        ASSERT_NE(parameters, nullptr);
        ASSERT_TRUE(parameters->Apply());
        RunToCompletion();
        EXPECT_EQ(testing::LineDifferences(run, Report(), "cells"), std::vector<std::string>{}) << "applied and run again";
        messages_.QueueAnswer(MessageAnswer::No);  // save the project?
        Choose({"File", "Close"});
    }
}

}  // namespace
}  // namespace fundara
