// Designs that fail, each for its own cause, run as a user runs them. Every
// view that shows the design must say that it fails and why: the Suggested
// Rebar Design, Ultimate Capacity, Actual Rebar Design and Axial Capacity
// pages, the sketch (drawn and printed alike), both reports and the Results
// node; and after a save and a reopen each says it in the same words.

#include "ProgramTest.h"

#include "drawing/FoundationSketch.h"
#include "drawing/ImageSurface.h"
#include "model/DesignFailures.h"
#include "reports/html/HtmlReportDocument.h"
#include "reports/html/HtmlText.h"
#include "results/BearingCapacityPage.h"
#include "shell/DocumentTree.h"
#include "shell/ExplorerState.h"
#include "shell/FailedResultsImage.h"
#include "spreadsheet/CapacitySection.h"
#include "spreadsheet/DesignSummary.h"
#include "spreadsheet/ProjectSection.h"
#include "spreadsheet/XlsxWriter.h"
#include "widgets/TableGrid.h"

#include <QFile>
#include <QLabel>
#include <QProcess>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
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
    std::function<void(ProjectState&, ShaftRecord&)> change;
    bool runBefore;
    const char* cause;      // the words every view names the failure with
    const char* rowRemark;  // a remark Actual Rebar Design shows on some row; "" when none
    const char* axialRemark = "";  // a remark Axial Capacity shows on some combination; "" when none
    const char* alsoNamed = "";    // words of a second cause every view names; "" when none
};

void MultiplyShears(ShaftRecord& d, float factor)
{
    for (int j = 1; j <= d.iNumLoadCase; ++j) {
        d.udtLoads[j].rShearX *= factor;
        d.udtLoads[j].rShearZ *= factor;
    }
}

constexpr const char* kStabilityShort = "The stability ratio is below the required factor of safety against overturning";

void PrintTo(const FailingDesign& design, std::ostream* out) { *out << design.name; }

const std::vector<FailingDesign> kFailingDesigns = {
    {"ColumnOverloaded", "Shaft with bell ~ Imperial Units",
     [](ProjectState&, ShaftRecord& d) { d.udtLoads[LoadCase(d, "Dead")].rAxialload = 5000; }, false,
     "its column capacity is inadequate", "Capacity Inadequate"},
    {"RigidAnalysisFailed", "Shaft without bell ~ SI Units",
     [](ProjectState&, ShaftRecord& d) {
         LoadCaseRecord& wind = d.udtLoads[LoadCase(d, "Wind")];
         wind.rShearX = wind.rShearZ = 900;
         wind.rMomX = wind.rMomZ = 0;
     },
     false, "Rigid analysis failed for design factored load combinations 3 and 4", "Rigid Analysis Failed", "SR < All",
     kStabilityShort},
    {"EveryShearFortyTimes", "Shaft with bell ~ Imperial Units", [](ProjectState&, ShaftRecord& d) { MultiplyShears(d, 40); },
     false, "Rigid analysis failed for design factored load combination", "Rigid Analysis Failed", "SR < All",
     kStabilityShort},
    {"StabilityRatioShort", "Shaft with top above grade ~ Imperial Units",
     [](ProjectState&, ShaftRecord& d) { d.udtDesignParams.rFSOverturning = 8; }, false, kStabilityShort, "",
     "SR < All"},
    {"AxialCapacityExceeded", "Shaft with bell ~ Imperial Units",
     [](ProjectState& p, ShaftRecord&) {
         p.udtAxial.udtAxialParams.rPercEndBearing = 0;
         p.udtAxial.udtAxialParams.rPercSkinResistance = 0;
     },
     false, "The axial load exceeds the allowable axial capacity", "", "Axial Capa Exc."},
    {"UpliftBeyondPullOut", "Shaft with bell ~ Imperial Units",
     [](ProjectState&, ShaftRecord& d) { d.udtLoads[LoadCase(d, "Wind")].rAxialload = -400; }, false,
     "exceeds the pull-out capacity", "", "SF Uplift < All"},
    {"DesignInUseOverloaded", "Shaft with top above grade ~ Imperial Units",
     [](ProjectState&, ShaftRecord& d) {
         LoadCaseRecord& wind = d.udtLoads[LoadCase(d, "Wind")];
         wind.rShearX = 20;
         wind.rMomZ = 400;
     },
     false, "its column capacity is inadequate", "Capacity Inadequate"},
    {"DesignInUseForAnotherDiameter", "Shaft with bell ~ Imperial Units",
     [](ProjectState&, ShaftRecord& d) { d.rShaftDia = 5; }, true, "less than the minimum reinforcement ratio", ""},
    {"ShearBeyondTheSection", "Shaft without bell ~ SI Units",
     [](ProjectState&, ShaftRecord& d) {
         d.rShaftDia = 0.75F;
         d.udtLoads[LoadCase(d, "Dead")].rShearX = 1800;
     },
     false, "greater than the largest shear the section can carry", ""},
};

// The program's project saved under `name`, closed and opened again, as a
// user does it; false when another project came up.
class ReopeningTest : public testing::ProgramTest {
protected:
    bool SaveCloseAndOpen(const char* name)
    {
        const std::filesystem::path saved = Folder() / name;
        projectChooser_.QueueFile(saved.string());
        Choose({"File", "Save As..."});
        Choose({"File", "Close"});
        projectChooser_.QueueFile(saved.string());
        Choose({"File", "Open..."});
        return Project().udtFileHeader.sProjectPath == saved.string();
    }
};

class FailingDesignTest : public ReopeningTest, public ::testing::WithParamInterface<FailingDesign> {
protected:
    std::string PageNote(std::string_view node, const char* label)
    {
        SelectNode(node);
        QWidget* page = Page();
        const auto* note = page ? page->findChild<QLabel*>(QString::fromLatin1(label)) : nullptr;
        return note && !note->isHidden() ? note->text().toStdString() : std::string();
    }

    // What the failure record makes the views say, word for word: the notes
    // of the capacity pages, the remarks of the design in use's rows, the
    // sketch's summary and the report's.
    std::vector<std::string> FailureWords()
    {
        const ProjectState& project = Project();
        const int16_t basis = project.iAnalysisBasis;
        std::vector<std::string> words{FailureSummary(OptionFailureLines(project, basis)),
                                       FailureSummary(DesignFailureLines(project, basis))};
        const RebarDesignRecord& inUse =
            basis == 0 ? project.udtRigidDesign.udtActualDesign : project.udtFEDesign.udtActualDesign;
        for (int row = 1; row <= Design().iNumUltLoadComb; ++row)
            words.push_back(CapacityRowRemark(project, basis, inUse, row));
        const std::vector<std::string> html = html::WriteHtmlReport({project, "", 0, 0, {}});
        for (const std::string& line : html)
            if (line.find(kDesignFailsHeading) != std::string::npos) words.push_back(line);
        return words;
    }
};

bool Contains(const std::string& text, const char* part) { return *part != '\0' && text.find(part) != std::string::npos; }

TEST_P(FailingDesignTest, EveryViewSaysTheDesignFailsAndWhy)
{
    const FailingDesign& failing = GetParam();
    Choose({"Examples", failing.example});
    Project().iAnalysisBasis = 0;
    if (failing.runBefore) {
        Design().rShaftDia = 4;
        RunToCompletion();
    }
    failing.change(Project(), Design());
    messages_.Clear();
    Choose({"Run"});
    ASSERT_NE(Project().flags.bDesignRunDone, 0) << ::testing::PrintToString(Messages());
    const std::string cause = failing.cause;
    // Causes in the soil or the section, which no bars mend.
    const bool soilOrSection = Contains(cause, "pull-out") || Contains(cause, "shear the section") ||
                               Contains(cause, kStabilityShort) || Contains(cause, "axial capacity");
    const auto namesEveryCause = [&](const std::string& text) {
        return Contains(text, failing.cause) && (*failing.alsoNamed == '\0' || Contains(text, failing.alsoNamed));
    };

    // The run tells a failure that no step of it told.
    if (soilOrSection) {
        const std::vector<std::string> shown = Messages();
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const std::string& m) { return Contains(m, failing.cause); }))
            << ::testing::PrintToString(shown);
    }

    const ExplorerNodes& nodes = Window().CurrentDocument()->Nodes();
    EXPECT_EQ(nodes.Item(FindNodeIndex(nodes, "Results")).image, explorer_image::kResultsFailed);

    const std::string actual = PageNote(node_text::kActualRebarDesign, "lblDesignFailure");
    EXPECT_TRUE(Contains(actual, kDesignFailsHeading) && namesEveryCause(actual)) << actual;
    if (*failing.rowRemark != '\0') {
        auto* rows = Page()->findChild<TableGrid*>(QStringLiteral("vaSpread1"));
        ASSERT_NE(rows, nullptr);
        bool marked = false;
        for (int row = 1; row <= Design().iNumUltLoadComb; ++row)
            marked = marked || rows->Text(6, row) == QString::fromLatin1(failing.rowRemark);
        EXPECT_TRUE(marked);
    }
    EXPECT_TRUE(SaveScreenshot(QStringLiteral("failing_design_%1").arg(QString::fromLatin1(failing.name))));

    // The Axial Capacity page remarks on the combination the record names.
    if (*failing.axialRemark != '\0') {
        SelectNode(node_text::kAxialCapacity);
        auto* page = dynamic_cast<BearingCapacityPage*>(Page());
        ASSERT_NE(page, nullptr);
        bool remarked = false;
        for (int i = 1; i <= Design().iNumAllLoadComb; ++i)
            remarked = remarked || page->ResultsGrid().Text(i, BearingCapacityPage::kRemarksRow) ==
                                       QString::fromLatin1(failing.axialRemark);
        EXPECT_TRUE(remarked);
    }

    // The suggested designs say so when none carries the loads, or the soil or section fails them all.
    const bool optionsFail = soilOrSection || Contains(cause, "column") || Contains(cause, "Rigid");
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
    EXPECT_TRUE(namesEveryCause(*summary)) << *summary;
    if (*failing.axialRemark != '\0')
        EXPECT_NE(std::find(html.begin(), html.end(),
                            "<TD ALIGN = LEFT > <FONT COLOR = red>" + html::EscapeProjectText(failing.axialRemark) +
                                " </FONT> </TD>"),
                  html.end());

    sheet::Workbook book;
    book.worksheets.assign(1, sheet::Worksheet("Fundara Report"));
    ExcelReport report{book, Project(), messages_};
    int16_t current = 1;
    int16_t next = 0;
    ASSERT_TRUE(WriteExcelProjectSection(report, current, next));
    ASSERT_TRUE(WriteExcelShaftDesignSection(report, current, next));
    int16_t written = 0;
    do {
        ASSERT_TRUE(WriteExcelCapacitySection(report, current, next, written));
    } while (written != 0);
    std::vector<std::string> cells;
    for (const auto& cell : book.worksheets[0].Cells())
        if (const auto* text = std::get_if<std::string>(&cell.second.value)) cells.push_back(*text);
    const auto has = [&cells](const char* part) {
        return std::any_of(cells.begin(), cells.end(), [part](const std::string& c) { return Contains(c, part); });
    };
    EXPECT_TRUE(has(kDesignFailsHeading));
    EXPECT_TRUE(has(failing.cause));
    if (*failing.alsoNamed != '\0') EXPECT_TRUE(has(failing.alsoNamed));
    if (*failing.rowRemark != '\0') EXPECT_TRUE(has(failing.rowRemark));
    if (*failing.axialRemark != '\0') EXPECT_TRUE(has(failing.axialRemark));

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

    // Saved, closed and opened again, without a run: every view says what
    // the run made it say, in the same words.
    const std::vector<std::string> before = FailureWords();
    ASSERT_TRUE(SaveCloseAndOpen("failing.fdr"));
    messages_.Clear();
    EXPECT_EQ(FailureWords(), before) << ::testing::PrintToString(Messages());
}

INSTANTIATE_TEST_SUITE_P(Designs, FailingDesignTest, ::testing::ValuesIn(kFailingDesigns),
                         [](const ::testing::TestParamInfo<FailingDesign>& info) { return info.param.name; });

using PassingDesignTest = testing::ProgramTest;

std::string Summary(const ProjectState& project)
{
    return FailureSummary(DesignFailureLines(project, project.iAnalysisBasis));
}

// A stability ratio equal to the required factor of safety passes; the next
// single above it is required in vain.
TEST_F(PassingDesignTest, AStabilityRatioEqualToTheRequiredPasses)
{
    Choose({"Examples", "Shaft with top above grade ~ Imperial Units"});
    RunToCompletion();
    float least = 100;
    for (int i = 1; i <= Design().iNumAllLoadComb; ++i)
        least = std::min(least, Design().udtDesAllLoadCombs[i].rFSOverturningZ);
    ASSERT_LT(least, 100);

    Design().udtDesignParams.rFSOverturning = least;
    RunToCompletion();
    EXPECT_EQ(Summary(Project()), "");

    Design().udtDesignParams.rFSOverturning = std::nextafter(least, 100.0F);
    RunToCompletion();
    EXPECT_TRUE(Contains(Summary(Project()), kStabilityShort)) << Summary(Project());
}

struct CodeEdition {
    const char* type;
    const char* version;
};

void PrintTo(const CodeEdition& code, std::ostream* out) { *out << code.version; }

class CancellingAxialLoadsTest : public ReopeningTest, public ::testing::WithParamInterface<CodeEdition> {
protected:
    // Each combination of the design in use as the run judged it (its
    // status) and as the views judge it (its remark) agree; combination 4
    // passes.
    void ExpectOneVerdict()
    {
        const RebarDesignRecord& inUse = Project().udtRigidDesign.udtActualDesign;
        for (int16_t k = 1; k <= Design().iNumUltLoadComb; ++k) {
            ASSERT_TRUE(inUse.udtUltCapacity.Contains(k));
            EXPECT_EQ(inUse.udtUltCapacity[k].iStatus != 0, CapacityRowRemark(Project(), 0, inUse, k).empty()) << k;
        }
        const UltCapacityCheck& fourth = inUse.udtUltCapacity[4];
        EXPECT_LT(std::fabs(fourth.rAppliedAxialLoad), 1e-3F);
        EXPECT_NEAR(fourth.rAppliedMoment, 616.33F, 0.01F);
        EXPECT_GT(fourth.rAllowedMoment, fourth.rAppliedMoment);
        EXPECT_EQ(CapacityRowRemark(Project(), 0, inUse, 4), "");
        EXPECT_EQ(Summary(Project()), "");
    }
};

// The SI shaft without a bell with axial loads that cancel under 0.9 D + 1.6 W
// (0.9 × 160 − 1.6 × 90 = 0): combination 4 carries the wind's moment alone,
// 616.33 kN·m, well within the section (IS 456: Mn about 1040 kN·m; ACI 318
// and EN 1992: 1097 to 1140 kN·m). The remainder of the factored sum is no
// axial load: the run, the views and the reopened project pass the
// combination on its moment.
TEST_P(CancellingAxialLoadsTest, TheCombinationPassesOnItsMoment)
{
    Choose({"Examples", "Shaft without bell ~ SI Units"});
    ShaftRecord& d = Design();
    d.udtLoads[LoadCase(d, "Dead")].rAxialload = 160;
    d.udtLoads[LoadCase(d, "Live")].rAxialload = 150;
    LoadCaseRecord& wind = d.udtLoads[LoadCase(d, "Wind")];
    wind.rAxialload = -90;
    wind.rShearX = 60;
    wind.rMomZ = 320;
    d.udtDesignParams.sCodeType = GetParam().type;
    d.udtDesignParams.sCodeVersion = GetParam().version;
    Project().iAnalysisBasis = 0;
    RunToCompletion();
    ExpectOneVerdict();

    ASSERT_TRUE(SaveCloseAndOpen("cancelling.fdr"));
    ExpectOneVerdict();
}

INSTANTIATE_TEST_SUITE_P(Codes, CancellingAxialLoadsTest,
                         ::testing::Values(CodeEdition{"Indian", "IS 456 - 2000"},
                                           CodeEdition{"American", "ACI 318 - 2002"},
                                           CodeEdition{"American", "ACI 318 - 2005"},
                                           CodeEdition{"Euro", "EURO 2 - 2004"}),
                         [](const ::testing::TestParamInfo<CodeEdition>& info) {
                             std::string name = info.param.version;
                             name.erase(std::remove_if(name.begin(), name.end(),
                                                       [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
                                        name.end());
                             return name;
                         });

}  // namespace
}  // namespace fundara
