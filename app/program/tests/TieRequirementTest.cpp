// The shear tie requirement of a run goes with the design in use: the tie
// page shows it, and an edit of the bars on Actual Rebar Design leaves ties
// that provide it, under each code on the 0.6 m shaft of the SI example.

#include "ProgramTest.h"

#include "core/Numbers.h"
#include "detailing/frmUltCapacity.h"
#include "options/frmOption.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>

namespace fundara {
namespace {

class TieRequirementTest : public testing::ProgramTest {
protected:
    void Type(const char* name, const QString& text)
    {
        QWidget* box = Page()->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        auto* line = qobject_cast<QLineEdit*>(box);
        if (auto* combo = qobject_cast<QComboBox*>(box)) line = combo->lineEdit();
        ASSERT_NE(line, nullptr) << name;
        line->selectAll();
        line->del();
        QTest::keyClicks(line, text);
    }
    QString BoxText(const char* name)
    {
        auto* line = Page()->findChild<QLineEdit*>(QString::fromLatin1(name));
        return line ? line->text() : QStringLiteral("no box");
    }
    // The SI example under design code family `family` (a button of the
    // code group; none keeps the example's ACI 318) on a 0.6 m shaft, run.
    void RunOnTheSmallShaft(int family)
    {
        Choose({"Examples", "Shaft without bell ~ SI Units"});
        if (family >= 0) {
            SelectNode("Design Parameters");
            auto* parameters = dynamic_cast<options::frmOption*>(Page());
            ASSERT_NE(parameters, nullptr);
            parameters->ChoiceGroup(options::Choice::Code)->button(family)->click();
            ASSERT_TRUE(parameters->Apply());
        }
        SelectNode("Shaft/Bell Geometry");
        Type("cboShaftDia", QStringLiteral("0.6"));
        Page()->findChild<QPushButton*>(QStringLiteral("cmdApply"))->click();
        QApplication::processEvents();
        Choose({"Run"});
    }
    const RebarDesignRecord& Selected()
    {
        const DesignResultRecord& rigid = Project().udtRigidDesign;
        return rigid.udtOptions[rigid.iSelectedOption + 1];
    }
    const RebarDesignRecord& InUse() { return Project().udtRigidDesign.udtActualDesign; }
};

double Provided(const RebarDesignRecord& design) { return design.iNumTies * double{design.udtTieBar.rArea}; }

TEST_F(TieRequirementTest, TheDesignInUseCarriesItsRunsRequirementThroughAnEditOfItsBars)
{
    struct Case {
        const char* code;
        int family;           // button of the code group; -1 the example's ACI 318-02
        double minimumPerMm;  // mm² of tie per mm of shaft by hand
    };
    // BS 8110-1 Table 3.7: Asv >= 0.4 b sv / (0.87 fy), b = 600 mm,
    // fy = 460 MPa: 0.5997 mm² per mm of shaft. ACI 318-02 11.5.5.3:
    // Av >= 0.75 √f'c bw s / fy, at least 50 bw s / fy (psi), the latter for
    // f'c = 20 MPa (0.75 √2901 = 40.4 psi): 50 psi = 0.34474 MPa,
    // 0.34474 x 600 / 460 = 0.4497 mm² per mm. The IS 456 run designs no links
    // for shear: its bars on Fig. 23B take 14 x 32 mm in the middle alternative,
    // half of it, 5629.7 mm², the tension steel: pt = 100 (5629.7) / (600 x 480)
    // = 1.955, tau_c = 0.7796 N/mm², with delta = 1 + 3 (405000) / (282743 x 20)
    // = 1.215 Vc = 272.8 kN, and V = 130.0 kN stays below 0.5 Vc = 136.4 kN.
    const double minimumLinks = 0.4 * 600 / (0.87 * 460);
    const double aciMinimum = 50 * 0.006894757 * 600 / 460;
    const Case cases[] = {{"IS 456", 5, 0}, {"BS 8110", 1, minimumLinks}, {"ACI 318", -1, aciMinimum}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        RunOnTheSmallShaft(c.family);
        const ShaftRecord& si = Project().udtShaftsSI.udtShaft[Project().iCurrentShaft];
        ASSERT_FLOAT_EQ(si.rShaftDia, 0.6F);
        const RebarDesignRecord program = Selected();
        ASSERT_FLOAT_EQ(si.udtDesignParams.rRebarYieldStrength, 460000);  // kPa
        ASSERT_FLOAT_EQ(si.udtDesignParams.rConcStrength, 20000);
        EXPECT_NEAR(program.rReqTieArea, c.minimumPerMm * program.rCageLength * 1000, 1e-3 * program.rReqTieArea);
        EXPECT_EQ(InUse().rReqTieArea, program.rReqTieArea);
        EXPECT_EQ(InUse().rReqTieSpacing, program.rReqTieSpacing);
        EXPECT_GE(Provided(InUse()), InUse().rReqTieArea);

        SelectNode("Tie Bar Design");
        EXPECT_EQ(BoxText("txtShearTieArea").toStdString(), FormatNumber(program.rReqTieArea, "###0.00"));

        // The engineer puts the program's own bars in use again.
        SelectNode("Actual Rebar Design");
        auto* page = dynamic_cast<frmUltCapacity*>(Page());
        ASSERT_NE(page, nullptr);
        page->LongBarSizeBox()->setText(QString::number(program.udtLongBar.iSize));
        page->LongNumBarsBox()->setText(QString::number(program.iNumLongBars));
        for (int i = 0; i < 4; ++i) messages_.QueueAnswer(MessageAnswer::No);  // whatever is asked
        page->CalcCapacityButton()->click();
        QApplication::processEvents();
        EXPECT_EQ(InUse().rReqTieArea, program.rReqTieArea);
        EXPECT_GE(Provided(InUse()), InUse().rReqTieArea);
        EXPECT_EQ(InUse().udtTieBar.iSize, program.udtTieBar.iSize);
        for (const std::string& text : Messages())
            EXPECT_EQ(text.find("longitudinal bar size"), std::string::npos) << text;

        SelectNode("Tie Bar Design");
        EXPECT_EQ(BoxText("txtShearTieArea").toStdString(), FormatNumber(program.rReqTieArea, "###0.00"));
        SelectNode("Shaft/Bell Geometry");
        messages_.Clear();
        messages_.QueueAnswer(MessageAnswer::No);  // the run's results are not saved
        Choose({"File", "Close"});
        messages_.Clear();
    }
}

}  // namespace
}  // namespace fundara
