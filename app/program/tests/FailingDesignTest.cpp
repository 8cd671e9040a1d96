// Six designs that fail, each for its own cause, run as a user runs them.
// Every view that shows the design must say that it fails and why: the
// Suggested Rebar Design, Ultimate Capacity and Actual Rebar Design pages,
// the sketch (drawn and printed alike), both reports and the Results node.

#include "ProgramTest.h"

#include "drawing/FoundationSketch.h"
#include "drawing/ImageSurface.h"
#include "model/DesignFailures.h"
#include "reports/html/HtmlReportDocument.h"
#include "shell/DocumentTree.h"
#include "shell/ExplorerState.h"
#include "shell/FailedResultsImage.h"
#include "spreadsheet/DesignSummary.h"
#include "spreadsheet/ProjectSection.h"
#include "spreadsheet/XlsxWriter.h"
#include "widgets/TableGrid.h"

#include <QFile>
#include <QLabel>
#include <QProcess>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace fundara {
namespace {

int LoadCase(const ShaftRecord& design, const std::string& name)
{
    for (int j = 1; j <= design.iNumLoadCase; ++j) {
        if (design.udtLoads[j].sCase == name) return j;
    }
    return 0;
}

struct FailingDesign {
    const char* name;
    const char* example;
    // The change the engineer makes before the (last) run; true to run once before it.
    std::function<void(ShaftRecord&)> change;
    bool runBefore;
    const char* cause;      // the words every view names the failure with
    const char* rowRemark;  // a remark Actual Rebar Design shows on some row; "" when none
};

void PrintTo(const FailingDesign& design, std::ostream* out) { *out << design.name; }

const std::vector<FailingDesign> kFailingDesigns = {
    {"ColumnOverloaded", "Shaft with bell ~ Imperial Units",
     [](ShaftRecord& d) { d.udtLoads[LoadCase(d, "Dead")].rAxialload = 5000; }, false,
     "its column capacity is inadequate", "Capacity Inadequate"},
    {"RigidAnalysisFailed", "Shaft without bell ~ SI Units",
     [](ShaftRecord& d) {
         LoadCaseRecord& wind = d.udtLoads[LoadCase(d, "Wind")];
         wind.rShearX = wind.rShearZ = 900;
         wind.rMomX = wind.rMomZ = 0;
     },
     false, "Rigid analysis failed for design factored load combinations 3 and 4", "Rigid Analysis Failed"},
    {"UpliftBeyondPullOut", "Shaft with bell ~ Imperial Units",
     [](ShaftRecord& d) { d.udtLoads[LoadCase(d, "Wind")].rAxialload = -400; }, false,
     "exceeds the pull-out capacity", ""},
    {"DesignInUseOverloaded", "Shaft with top above grade ~ Imperial Units",
     [](ShaftRecord& d) {
         LoadCaseRecord& wind = d.udtLoads[LoadCase(d, "Wind")];
         wind.rShearX = 20;
         wind.rMomZ = 400;
     },
     false, "its column capacity is inadequate", "Capacity Inadequate"},
    {"DesignInUseForAnotherDiameter", "Shaft with bell ~ Imperial Units",
     [](ShaftRecord& d) { d.rShaftDia = 5; }, true, "less than the minimum reinforcement ratio", ""},
    {"ShearBeyondTheSection", "Shaft without bell ~ SI Units",
     [](ShaftRecord& d) {
         d.rShaftDia = 0.75F;
         d.udtLoads[LoadCase(d, "Dead")].rShearX = 1800;
     },
     false, "greater than the largest shear the section can carry", ""},
};

class FailingDesignTest : public testing::ProgramTest, public ::testing::WithParamInterface<FailingDesign> {
protected:
    std::string PageNote(std::string_view node, const char* label)
    {
        SelectNode(node);
        QWidget* page = Page();
        const auto* note = page ? page->findChild<QLabel*>(QString::fromLatin1(label)) : nullptr;
        return note && !note->isHidden() ? note->text().toStdString() : std::string();
    }
};

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

TEST_P(FailingDesignTest, EveryViewSaysTheDesignFailsAndWhy)
{
    const FailingDesign& failing = GetParam();
    Choose({"Examples", failing.example});
    Project().iAnalysisBasis = 0;
    if (failing.runBefore) {
        Design().rShaftDia = 4;
        RunToCompletion();
    }
    failing.change(Design());
    messages_.Clear();
    Choose({"Run"});
    ASSERT_NE(Project().flags.bDesignRunDone, 0) << ::testing::PrintToString(Messages());
    const std::string cause = failing.cause;

    // The run tells a failure that no step of it told.
    if (Contains(cause, "pull-out") || Contains(cause, "shear the section")) {
        const std::vector<std::string> shown = Messages();
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const std::string& m) { return Contains(m, failing.cause); }))
            << ::testing::PrintToString(shown);
    }

    const ExplorerNodes& nodes = Window().CurrentDocument()->Nodes();
    EXPECT_EQ(nodes.Item(FindNodeIndex(nodes, "Results")).image, explorer_image::kResultsFailed);

    const std::string actual = PageNote(node_text::kActualRebarDesign, "lblDesignFailure");
    EXPECT_TRUE(Contains(actual, kDesignFailsHeading) && Contains(actual, failing.cause)) << actual;
    if (*failing.rowRemark != '\0') {
        auto* rows = Page()->findChild<TableGrid*>(QStringLiteral("vaSpread1"));
        ASSERT_NE(rows, nullptr);
        bool marked = false;
        for (int row = 1; row <= Design().iNumUltLoadComb; ++row)
            marked = marked || rows->Text(6, row) == QString::fromLatin1(failing.rowRemark);
        EXPECT_TRUE(marked);
    }
    EXPECT_TRUE(SaveScreenshot(QStringLiteral("failing_design_%1").arg(QString::fromLatin1(failing.name))));

    // The suggested designs say so when none carries the loads, or the soil or section fails them all.
    const bool optionsFail = Contains(cause, "column") || Contains(cause, "Rigid") || Contains(cause, "pull-out") ||
                             Contains(cause, "shear the section");
    if (optionsFail && !Contains(cause, "its column")) {
        EXPECT_TRUE(Contains(PageNote(node_text::kSuggestedRebarDesign, "lblDesignFailure"), kDesignFailsHeading));
        EXPECT_TRUE(Contains(PageNote(node_text::kUltimateCapacity, "lblDesignFailure"), kDesignFailsHeading));
    }
    if (Contains(cause, "column") && !Contains(failing.name, "InUse")) {
        EXPECT_TRUE(Contains(PageNote(node_text::kSuggestedRebarDesign, "lblDesignFailure"), "None of the suggested"));
        // The option shown: a row not evaluated shows no 0.00 but says so.
        SelectNode(node_text::kUltimateCapacity);
        auto* rows = Page()->findChild<TableGrid*>(QStringLiteral("vaSpread1"));
        ASSERT_NE(rows, nullptr);
        for (int row = 1; row <= Design().iNumUltLoadComb; ++row) {
            EXPECT_FALSE(rows->Text(6, row).isEmpty()) << row;
            if (rows->Text(6, row) == QStringLiteral("Not checked")) EXPECT_TRUE(rows->Text(2, row).isEmpty());
        }
    }

    // The sketch carries the note on the page it prints.
    ProjectState sketched = Project();
    RecordingSurface surface(11, 8.5, SurfaceKind::Printer);
    surface.Scale(0, 0, 11, 8.5);
    DrawFoundationSketch(surface, sketched);
    const std::vector<DrawnPrimitive> texts = surface.Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const DrawnPrimitive& t) {
        return t.text.startsWith(QString::fromLatin1(kDesignFailsHeading));
    }));

    // Both reports: the summary near the top, the cause and the remarks of the rows.
    const std::vector<std::string> html = html::WriteHtmlReport({Project(), "", 0, 0, {}});
    const auto summary = std::find_if(html.begin(), html.end(), [](const std::string& line) {
        return Contains(line, kDesignFailsHeading);
    });
    ASSERT_NE(summary, html.end());
    EXPECT_LT(summary - html.begin(), 40);
    EXPECT_TRUE(Contains(*summary, failing.cause)) << *summary;

    sheet::Workbook book;
    book.worksheets.assign(1, sheet::Worksheet("Fundara Report"));
    ExcelReport report{book, Project(), messages_};
    int16_t current = 1;
    int16_t next = 0;
    ASSERT_TRUE(WriteExcelProjectSection(report, current, next));
    ASSERT_TRUE(WriteExcelShaftDesignSection(report, current, next));
    std::vector<std::string> cells;
    for (const auto& cell : book.worksheets[0].Cells())
        if (const auto* text = std::get_if<std::string>(&cell.second.value)) cells.push_back(*text);
    const auto has = [&cells](const char* part) {
        return std::any_of(cells.begin(), cells.end(), [part](const std::string& c) { return Contains(c, part); });
    };
    EXPECT_TRUE(has(kDesignFailsHeading));
    EXPECT_TRUE(has(failing.cause));
    if (*failing.rowRemark != '\0') EXPECT_TRUE(has(failing.rowRemark));

    // Read back by html5lib and openpyxl, readers independent of the program.
    const QString htmlFile = QString::fromStdString((Folder() / "failing.html").string());
    const QString xlsxFile = QString::fromStdString((Folder() / "failing.xlsx").string());
    QFile out(htmlFile);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    const std::vector<uint8_t> bytes = html::HtmlReportBytes({Project(), "", 0, 0, {}});
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    out.close();
    ASSERT_FALSE(sheet::WriteXlsx(book, xlsxFile.toStdString()).has_value());
    QProcess check;
    check.start(QStringLiteral(FUNDARA_PYTHON3),
                {QStringLiteral(FUNDARA_FAILURE_REPORT_CHECK), htmlFile, xlsxFile, QString::fromLatin1(kDesignFailsHeading),
                 QString::fromLatin1(failing.cause), QString::fromLatin1(failing.rowRemark)});
    ASSERT_TRUE(check.waitForFinished(60000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(SixDesigns, FailingDesignTest, ::testing::ValuesIn(kFailingDesigns),
                         [](const ::testing::TestParamInfo<FailingDesign>& info) { return info.param.name; });

}  // namespace
}  // namespace fundara
