// One design, one set of results: after Run every example shows the same ties
// in the sketch, its take-off, both reports and the tie page, and opening and
// leaving every page of the design changes none of them.

#include "ProgramTest.h"

#include "core/Numbers.h"
#include "drawing/FoundationSketch.h"
#include "drawing/ImageSurface.h"
#include "model/SketchTakeOff.h"
#include "shell/DocumentWindow.h"
#include "shell/ExampleProjects.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <cmath>
#include <string>

namespace fundara {
namespace {

using OneDesignTest = testing::ProgramTest;

// The ties as each place shows them.
struct TieFigures {
    RebarDesignRecord stored;
    // Starts at -1, as do the two report counts, so a place where no figure was found cannot agree
    // with a real number of ties.
    int sketchLabel = -1;  // the count that opens the sketch's tie label
    float takeOffWeight = 0;
    int spreadsheet = -1;
    int html = -1;
    std::string pageSize, pageUpper, pageLower, pageRemaining, pageTotal;
};

int LeadingCount(const std::string& text) { return static_cast<int>(LeadingNumber(text)); }

// For each example the figures are collected twice, right after the run and again once all nodes
// have been visited. The first set is checked for agreement between the places, the second for
// equality with the first.
TEST_F(OneDesignTest, EveryPlaceShowsTheSameTiesWhateverPagesWereOpened)
{
    for (const ExampleProject& example : kExampleProjects) {
        SCOPED_TRACE(std::string(example.caption));
        Choose({"Examples", QString::fromUtf8(example.caption.data(), static_cast<int>(example.caption.size()))});
        Choose({"Run"});
        ASSERT_EQ(Messages(), std::vector<std::string>{});
        ASSERT_EQ(Project().flags.bDesignRunDone, -1);

        const auto figures = [this] {
            TieFigures f;
            f.stored = ActualDesignInUse(Project());
            // The sketch is drawn from a copy because drawing also fills in the take-off, which is
            // read back from that copy below. The open project keeps its own records.
            ProjectState sketched = Project();
            RecordingSurface surface(11, 8.5);
            surface.Scale(0, 0, 11, 8.5);
            DrawFoundationSketch(surface, sketched);
            for (const DrawnPrimitive& text : surface.Primitives())
                if (text.type == DrawnPrimitive::Type::VerticalText && text.text.contains(QStringLiteral(" o.c.")))
                    f.sketchLabel = LeadingCount(text.text.toStdString());
            f.takeOffWeight = sketched.udtShaftsSI.udtShaft[sketched.iCurrentShaft].udtQuantities.rTieBarWt;
            f.spreadsheet = static_cast<int>(testing::SpreadsheetDesignValue(Project(), messages_, "No. of Ties").value_or(-1));
            f.html = LeadingCount(testing::HtmlDesignValue(Project(), "No. of Ties"));
            SelectNode("Tie Bar Design");
            QWidget* page = Page();
            // A missing box gives "?", which equals no number turned to text, so the comparison
            // fails instead of a null pointer being read.
            const auto box = [page](const char* name) {
                const auto* edit = page ? page->findChild<QLineEdit*>(QString::fromLatin1(name)) : nullptr;
                return edit ? edit->text().toStdString() : std::string("?");
            };
            const auto* size = page ? page->findChild<QComboBox*>(QStringLiteral("cboTieSize")) : nullptr;
            f.pageSize = size ? size->currentText().toStdString() : "?";
            f.pageUpper = box("txtUpperTieNo");
            f.pageLower = box("txtLowerTieNo");
            f.pageRemaining = box("txtRemainTieNo");
            f.pageTotal = box("txtTotalTies");
            return f;
        };
        const TieFigures run = figures();
        const RebarDesignRecord& laid = run.stored;
        EXPECT_GT(laid.iNumTies, 1);
        // With 20 remaining, 3 upper and 3 lower ties the total must be 26. The sketch label then
        // reads 20, and adding the two closer zones gives 26 again.
        EXPECT_EQ(laid.iNumTies, laid.iRemainTieNo + laid.iUpperTieNo + laid.iLowerTieNo);
        // The sketch labels the ties between the closer zones, which it draws.
        EXPECT_EQ(run.sketchLabel + laid.iUpperTieNo + laid.iLowerTieNo, laid.iNumTies);
        EXPECT_EQ(run.spreadsheet, laid.iNumTies);
        EXPECT_EQ(run.html, laid.iNumTies);
        EXPECT_EQ(run.pageSize, std::to_string(laid.udtTieBar.iSize));
        EXPECT_EQ(run.pageUpper, std::to_string(laid.iUpperTieNo));
        EXPECT_EQ(run.pageLower, std::to_string(laid.iLowerTieNo));
        EXPECT_EQ(run.pageRemaining, std::to_string(laid.iRemainTieNo));
        EXPECT_EQ(run.pageTotal, std::to_string(laid.iNumTies));
        // The take-off weighs the same ties: one hoop on the cage circle per tie.
        const ShaftRecord& si = Project().udtShaftsSI.udtShaft[Project().iCurrentShaft];
        // The hoop's diameter is the shaft's less the cover on both sides: a 1.0 m shaft with
        // 0.075 m cover gives 0.85 m, a hoop about 2.67 m long.
        const double hoop = 3.14159 * (si.rShaftDia - 2.0 * si.udtDesignParams.rConcCover);  // m
        const bool english = si.udtDesignParams.iOutUnits == 0;
        // The length is in metres in both cases. For English output it is turned into feet to suit
        // a weight in lb per foot: 2.67 m is 8.76 ft, and at 0.668 lb/ft about 5.85 lb. Otherwise
        // kN become N and then kg: 2.67 m at 0.01 kN/m is about 2.72 kg.
        const double perTie = english ? hoop / 0.3048 * laid.udtTieBar.rWeight             // lb
                                      : hoop * laid.udtTieBar.rWeight * 1000 / 9.80665;  // kN/m to kg
        // The tolerance is a thousandth of the expected weight, so 200 lb may differ by 0.2 lb. It
        // leaves room for float storage and the shortened pi.
        EXPECT_NEAR(run.takeOffWeight, laid.iNumTies * perTie, 1e-3 * laid.iNumTies * perTie);

        // Every page opened and left in turn.
        const ProjectState before = Project();
        DocumentWindow* document = Window().CurrentDocument();
        ASSERT_NE(document, nullptr);
        for (int node = 0; node < document->Nodes().Count(); ++node) {
            document->SelectNode(node);
            QApplication::processEvents();
        }
        // Selecting a node leaves the page before it, so the last page of the loop is left only
        // here. The comparisons must come after this step to cover it.
        SelectNode("Shaft/Bell Geometry");
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        EXPECT_EQ(Project().udtRigidDesign, before.udtRigidDesign);
        EXPECT_EQ(Project().udtFEDesign, before.udtFEDesign);
        EXPECT_EQ(Project().udtAxial, before.udtAxial);
        EXPECT_EQ(Project().iAnalysisBasis, before.iAnalysisBasis);
        // This time the figures are compared exactly, the weight included, since unchanged records
        // must give the same result.
        const TieFigures again = figures();
        EXPECT_EQ(again.stored, run.stored);
        EXPECT_EQ(again.sketchLabel, run.sketchLabel);
        EXPECT_EQ(again.takeOffWeight, run.takeOffWeight);
        EXPECT_EQ(again.spreadsheet, run.spreadsheet);
        EXPECT_EQ(again.html, run.html);
        EXPECT_EQ(again.pageRemaining, run.pageRemaining);
        EXPECT_EQ(again.pageTotal, run.pageTotal);

        // Collecting the figures left the tie page open, so another page is selected before the
        // project is closed.
        SelectNode("Shaft/Bell Geometry");
        messages_.QueueAnswer(MessageAnswer::No);  // the run's results are not saved
        Choose({"File", "Close"});
        // The next example asserts an empty message list right after its run, so what closing
        // reported must not remain.
        messages_.Clear();
    }
}

}  // namespace
}  // namespace fundara
