// An engineer switches a design to another unit system and back, applying
// and running each time: every stored input comes back as it was typed and
// every result as it was, and the concrete modulus the page shows is the one
// the run took.

#include "ProgramTest.h"
#include "StoredValues.h"

#include "options/frmOption.h"
#include "shell/ExampleProjects.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace fundara {
namespace {

using options::Box;
using options::Choice;

class UnitRoundTripTest : public testing::ProgramTest {
protected:
    // Input and output units to `units` (Yes to both questions), Apply, Run.
    void SwitchAndRun(UnitSystem units)
    {
        options::frmOption* page = Parameters();
        ASSERT_NE(page, nullptr);
        page->ChoiceGroup(Choice::InpUnits)->button(units)->click();
        page->ChoiceGroup(Choice::OutUnits)->button(units)->click();
        ClickApply(*page);
        ASSERT_FALSE(page->bDirty()) << (Messages().empty() ? "" : Messages().back());
        RunToCompletion();
    }
};

// Every example through each of the other two systems and back: 2500 psf
// came back 2499.999, fy 59.99999, and the finite-element moments moved
// with a concrete modulus recomputed from a rounded unit weight.
TEST_F(UnitRoundTripTest, ASwitchThereAndBackGivesEveryInputAndResultAsItWas)
{
    for (const ExampleProject& example : kExampleProjects) {
        Choose({"Examples", QString::fromUtf8(example.caption.data(), static_cast<int>(example.caption.size()))});
        const UnitSystem own = static_cast<UnitSystem>(Design().udtDesignParams.iInpUnits);
        // The first Apply keeps the user's bar and anchor tables, which the
        // page reads as the user's from then on: applied twice, the design
        // is as every later Apply leaves it.
        for (int apply = 0; apply < 2; ++apply) {
            options::frmOption* page = Parameters();
            ASSERT_NE(page, nullptr);
            ClickApply(*page);
            SelectNode("Project Information");
        }
        RunToCompletion();
        const std::vector<std::string> before = testing::StoredValuesOf(Project());
        for (const UnitSystem other : {UnitSystem::English, UnitSystem::Metric, UnitSystem::SI}) {
            if (other == own)
                continue;
            SCOPED_TRACE(std::string(example.fileName) + " through " + std::to_string(other));
            SwitchAndRun(other);
            SwitchAndRun(own);
            EXPECT_EQ(testing::LineDifferences(before, testing::StoredValuesOf(Project()), "values"), std::vector<std::string>{});
        }
        messages_.QueueAnswer(MessageAnswer::No);  // save the project?
        Choose({"File", "Close"});
    }
}

// The modulus the Concrete tab shows is the one stored and run, not one
// worked out again from the strength and unit weight as the page opens.
TEST_F(UnitRoundTripTest, TheConcreteModulusShownIsTheOneTheRunTakes)
{
    Choose({"Examples", "Shaft with bell ~ Imperial Units"});
    Project().bUseConcModOfElas = -1;
    Project().udtFlexInput.rConcElasModulus = 3834254;
    options::frmOption* page = Parameters();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->CheckControl(options::Check::UseConcModOfElas)->isChecked());
    EXPECT_EQ(page->BoxControl(Box::ElasModulus)->currentText(), QStringLiteral("3834254"));
    ClickApply(*page);
    RunToCompletion();
    EXPECT_EQ(Project().udtFlexInput.rConcElasModulus, 3834254.0f);
}

}  // namespace
}  // namespace fundara
