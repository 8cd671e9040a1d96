// "Design": the three program designs of the basis the tab names, and the
// choice of one.

#include "detailing/frmDesign.h"

#include "DetailingFixture.h"
#include "drawing/LoadPicture.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace fundara {
namespace {

namespace n = node_text;

// Each test starts with two sets of program designs built from different arguments, so boxes
// filled from the wrong basis can be told apart. A test changes the project first and then calls
// Open, which builds the page from it.
class frmDesignTest : public ::testing::Test {
protected:
    frmDesignTest() : run(testing::DetailingProject())
    {
        run.project.udtRigidDesign = testing::ProgramDesigns(0);
        run.project.udtFEDesign = testing::ProgramDesigns(1, 16);
        // Only the bar count is zeroed; the rest of the record stays, so the third option still
        // has ties to show.
        run.project.udtFEDesign.udtOptions[3].iNumLongBars = 0;  // an option without bars
    }
    std::unique_ptr<frmDesign> Open(int tab)
    {
        return std::make_unique<frmDesign>(run.Context(n::kSuggestedRebarDesign, DesignPage::SuggestedRebarDesign, tab));
    }
    testing::PageHarness run;
};

TEST_F(frmDesignTest, TheTabChoosesTheBasisAndAClickStoresTheChoice)
{
    // A copy taken before the click, to prove that a choice on one basis leaves the other
    // untouched.
    const DesignResultRecord rigid = run.project.udtRigidDesign;
    auto page = Open(1);
    EXPECT_TRUE(page->Option(1)->isChecked());
    EXPECT_EQ(page->Boxes(0).txtLongNumBars->text(), "16");
    EXPECT_EQ(page->Boxes(1).txtLongBarSize->text(), "8");
    EXPECT_EQ(page->Boxes(0).txtLongBarSpac->text(), "6.5");
    EXPECT_EQ(page->Boxes(2).txtTieNumBars->text(), "21");
    EXPECT_FALSE(page->Boxes(0).txtLongBarSize->isEnabled());
    EXPECT_EQ(run.nodes.Tabs(TabGroup::AnalysisMode)[1].image, explorer_image::kCurrentTab);
    EXPECT_EQ(run.nodes.Tabs(TabGroup::AnalysisMode)[0].image, explorer_image::kOtherTab);
    EXPECT_EQ(run.project.flags.bProjectDirty, 0);

    // Buttons and the stored choice count from 0 but udtOptions from 1: Option(2) stores 2 and
    // stands for udtOptions[3].
    page->Option(2)->click();
    EXPECT_EQ(run.project.udtFEDesign.iSelectedOption, 2);
    EXPECT_EQ(run.project.udtRigidDesign, rigid);
    EXPECT_EQ(run.project.flags.bProjectDirty, -1);
    const QImage shot = testing::SaveShot(*page, QStringLiteral("frmDesign"), {980, 560});
    EXPECT_FALSE(shot.isNull());
}

// Below the smallest size permitted the run leaves an option without a bar:
// the option says why instead of showing zeros.
TEST_F(frmDesignTest, AnOptionWithoutABarSaysNoFurtherSizeIsPermitted)
{
    // The whole record is cleared here, ties included, so both the bar and the tie boxes must come
    // out empty.
    run.project.udtRigidDesign.udtOptions[3] = {};
    auto page = Open(0);
    // The page is not shown at this point, so isVisible would be false for every notice;
    // isVisibleTo tells whether the notice would appear along with the page.
    EXPECT_FALSE(page->NoDesignNotice(0)->isVisibleTo(page.get()));
    EXPECT_FALSE(page->NoDesignNotice(1)->isVisibleTo(page.get()));
    EXPECT_TRUE(page->NoDesignNotice(2)->isVisibleTo(page.get()));
    EXPECT_EQ(page->NoDesignNotice(2)->text(), QString::fromLatin1(frmDesign::kNoFurtherBarSize));
    EXPECT_EQ(page->Boxes(2).txtLongNumBars->text(), QString());
    EXPECT_EQ(page->Boxes(2).txtTieSpac->text(), QString());
    EXPECT_EQ(page->Boxes(1).txtLongBarSize->text(), "8");
    const QImage shot = testing::SaveShot(*page, QStringLiteral("frmDesign-NoThirdOption"), {980, 560});
    EXPECT_FALSE(shot.isNull());
}

TEST_F(frmDesignTest, AnchorsAsBarsShowTheirDiameter)
{
    run.project.udtAnchorTables.bUseAnchorsAsRebars = -1;
    // 1.25 is exact in a float, so the three decimals expected below, 1.250, involve no rounding.
    run.project.udtRigidDesign.udtOptions[1].udtLongBar.rDiameter = 1.25F;
    auto page = Open(0);
    EXPECT_EQ(page->LongBarSizeCaption(0)->text(), "Anchor Size:");
    EXPECT_EQ(page->Boxes(0).txtLongBarSize->text(), "1.250");
    EXPECT_TRUE(page->Option(0)->isChecked());
}

}  // namespace
}  // namespace fundara
