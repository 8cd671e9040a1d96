#include "shell/DocumentWindow.h"

#include "ShellTestSupport.h"
#include "model/DesignList.h"
#include "model/ScriptedMessageService.h"
#include "shell/ExplorerState.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace fundara {
namespace {

namespace n = node_text;

constexpr const char* kZeroDiameter = "Please enter a non-zero shaft diameter in the Shaft/Bell Geometry dialog.";

// A document of design 1 whose every page is a label naming its page, so the
// tests can see which page a node hosts and that it is built anew.
class DocumentWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::FreshApplicationAndSettings();
        ResizeShaftArray(project.udtShafts, 1);
        project.iCurrentShaft = 1;
        Design().rShaftDia = 3;
        Design().iNumLoadCase = 1;
        for (int page = static_cast<int>(DesignPage::ProjectInformation);
             page <= static_cast<int>(DesignPage::ShaftTable); ++page) {
            pages.Register(static_cast<DesignPage>(page), [this](const DesignPageContext& context) {
                ++built;
                auto* label = new QLabel(QString::number(static_cast<int>(context.page)));
                label->setObjectName(QString::number(static_cast<int>(context.page)));
                return label;
            });
        }
        // The run's geometry check, as far as these tests need it.
        checks.checkShaftGeometry = [this]() -> int16_t {
            if (Design().rShaftDia != 0)
                return 0;
            static_cast<MessageService&>(messages).Show(kZeroDiameter);
            return -1003;
        };
        document = std::make_unique<DocumentWindow>("KV 1", 1, DocumentServices{project, shell, messages, pages, checks, {}});
        document->resize(900, 600);
        document->BuildDocumentTree();
        messages.Clear();
    }

    ShaftRecord& Design() { return project.udtShafts.udtShaft[1]; }
    void SetResultsImage(int16_t image) { document->Nodes().Item(FindNodeIndex(document->Nodes(), n::kResults)).image = image; }
    void Select(std::string_view text) { document->SelectNode(FindNodeIndex(document->Nodes(), text)); }
    // The page hosted now, -1 for none.
    int HostedPage() const
    {
        QWidget* page = document->Explorer().HostedPage();
        return page ? page->objectName().toInt() : -1;
    }
    bool TabsShown() const { return !document->Explorer().TabRow()->isHidden(); }

    ProjectState project;
    ShellProjectState shell;
    ScriptedMessageService messages;
    DesignPages pages;
    ResultInputChecks checks;
    std::unique_ptr<DocumentWindow> document;
    int built = 0;
};

TEST_F(DocumentWindowTest, ZeroDiameterStopsAResultNodeBeforeAnyOtherCheck)
{
    Design().rShaftDia = 0;
    Select(n::kAxialCapacity);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, kZeroDiameter);
    EXPECT_EQ(HostedPage(), -1);
    EXPECT_FALSE(TabsShown());
}

TEST_F(DocumentWindowTest, ResultsOutOfDateAfterAnAppliedChangeShowTheStaleMessage)
{
    SetResultsImage(explorer_image::kResultsStale);
    Select(n::kAxialCapacity);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, kStaleResultsMessage);
    EXPECT_EQ(HostedPage(), -1);
    EXPECT_FALSE(TabsShown());
    EXPECT_EQ(document->Nodes().Item(12).tabGroup, TabGroup::None);

    // While a report selects the sketch, the results test is passed over.
    shell.bStaleWarningShown = true;
    messages.Clear();
    Select(n::kDesignSketch);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(HostedPage(), static_cast<int>(DesignPage::Sketch));
}

TEST_F(DocumentWindowTest, CurrentResultsShowTheirPageWithTheNodesTabs)
{
    SetResultsImage(explorer_image::kResultsCurrent);
    Select(n::kAxialCapacity);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(HostedPage(), static_cast<int>(DesignPage::BearingCapacity));
    ASSERT_TRUE(TabsShown());
    QTabBar* tabs = document->Explorer().TabRow();
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("   X-Direction   "));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("   Z-Direction   "));

    // A design after its run, for a person to look at: marks, checks and tabs.
    MarkResultNodes(document->Nodes(), explorer_image::kResultsAvailable, 0);
    SetResultsImage(explorer_image::kResultsCurrent);
    SetNodeImageRecursive(document->Nodes(), 1, explorer_image::kInputEntered);
    document->Nodes().Item(1).checked = true;
    document->Explorer().RefreshMarks();
    document->Explorer().Tree()->expandAll();
    EXPECT_TRUE(testing::SaveScreenshot(*document, QStringLiteral("DocumentWindowResults")));

    Select(n::kDesignStabilityRatios);
    EXPECT_EQ(HostedPage(), static_cast<int>(DesignPage::BearingCapacity));
    EXPECT_FALSE(TabsShown());
}

TEST_F(DocumentWindowTest, SteelCaissonConcretePagesSayWhyTheyAreEmptyWithoutAMessage)
{
    project.iShaftType = 2;
    for (int16_t image : {int16_t{0}, explorer_image::kResultsCurrent}) {
        SetResultsImage(image);
        for (std::string_view text : {n::kSuggestedRebarDesign, n::kUltimateCapacity, n::kActualRebarDesign,
                                      n::kTieBarDesign, n::kAnchorLayout}) {
            Select(text);
            EXPECT_EQ(HostedPage(), -1) << text;
            EXPECT_FALSE(TabsShown()) << text;
            EXPECT_EQ(document->Explorer().ShownNotice(), "A steel caisson gets no reinforcement design.") << text;
        }
    }
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_TRUE(testing::SaveScreenshot(*document, QStringLiteral("DocumentWindowSteelCaisson")));

    // Another page replaces the notice; a concrete shaft gets its page.
    project.iShaftType = 0;
    Select(n::kTieBarDesign);
    EXPECT_EQ(HostedPage(), static_cast<int>(DesignPage::TieBars));
    EXPECT_TRUE(document->Explorer().ShownNotice().isEmpty());
}

TEST_F(DocumentWindowTest, CombinationsWaitForLoadCases)
{
    Design().iNumLoadCase = 0;
    for (std::string_view text : {n::kUnfactoredLoadCombinations, n::kFactoredLoadCombinations}) {
        messages.Clear();
        Select(text);
        ASSERT_EQ(messages.Messages().size(), 1u) << text;
        EXPECT_EQ(messages.Messages()[0].text, kNoLoadCasesMessage);
        EXPECT_EQ(HostedPage(), -1);
    }
    Design().iNumLoadCase = 2;
    messages.Clear();
    Select(n::kFactoredLoadCombinations);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(HostedPage(), static_cast<int>(DesignPage::FactoredLoadCombinations));
}

TEST_F(DocumentWindowTest, FiniteElementCombinationsHostThePageOfTheirGroup)
{
    SetResultsImage(explorer_image::kResultsCurrent);
    document->SelectNode(29);  // below the finite-element "Bending Moments"
    EXPECT_EQ(HostedPage(), static_cast<int>(DesignPage::LateralResults));
    document->SelectNode(32);  // below "Stiffness Analysis Results"
    EXPECT_EQ(HostedPage(), static_cast<int>(DesignPage::StiffnessResults));
    EXPECT_TRUE(TabsShown());
}

TEST_F(DocumentWindowTest, EachSelectionBuildsThePageAfresh)
{
    Select(n::kProjectInformation);
    Select(n::kLoads);
    EXPECT_EQ(HostedPage(), -1);  // a group shows the list of its children
    EXPECT_EQ(document->Explorer().List()->topLevelItemCount(), 3);
    Select(n::kProjectInformation);
    document->Update();
    EXPECT_EQ(built, 3);
    EXPECT_EQ(HostedPage(), static_cast<int>(DesignPage::ProjectInformation));
}

TEST_F(DocumentWindowTest, ATopicActivatedInTheListOpensItsPage)
{
    Select(n::kLoads);
    QTreeWidget* list = document->Explorer().List();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    QTreeWidgetItem* loadCases = list->topLevelItem(0);
    EXPECT_EQ(loadCases->text(0).toStdString(), n::kLoadCases);
    emit list->itemActivated(loadCases, 0);
    EXPECT_EQ(HostedPage(), static_cast<int>(DesignPage::LoadCases));
}

// A page whose changes could not be applied refuses to close.
class RefusingPage : public QLabel {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

TEST_F(DocumentWindowTest, APageThatRefusesToCloseKeepsItsNode)
{
    pages.Register(DesignPage::ProjectInformation, [](const DesignPageContext&) {
        auto* page = new RefusingPage;
        page->setObjectName(QString::number(static_cast<int>(DesignPage::ProjectInformation)));
        return page;
    });
    Select(n::kProjectInformation);
    Select(n::kSoilProfile);
    EXPECT_EQ(HostedPage(), static_cast<int>(DesignPage::ProjectInformation));
    EXPECT_EQ(document->Nodes().Selected(), FindNodeIndex(document->Nodes(), n::kProjectInformation));
}

// A page whose box refuses to be left: its leave check gives the focus back
// and holds the page, as a page's focus checks and grid cells do.
class RefusingBoxPage : public QWidget {
public:
    RefusingBoxPage()
    {
        (new QVBoxLayout(this))->addWidget(&box);
        box.installEventFilter(this);
    }
    QLineEdit box;
    int refusals = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &box && event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            ++refusals;
            box.setFocus(Qt::OtherFocusReason);
            HoldPageForRefusal(&box);
        }
        return QWidget::eventFilter(watched, event);
    }
};

// The click on another node that raised a page's refusal leaves the page, the
// text in its box and its node, selected and highlighted; the next click,
// once the box lets go, moves on.
TEST_F(DocumentWindowTest, ARefusalRaisedByAClickInTheTreeKeepsThePageAndItsNode)
{
    RefusingBoxPage* page = nullptr;
    pages.Register(DesignPage::ProjectInformation, [&page](const DesignPageContext&) { return page = new RefusingBoxPage; });
    document->show();
    document->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(document.get()));
    Select(n::kProjectInformation);
    ASSERT_NE(page, nullptr);
    page->box.setFocus(Qt::MouseFocusReason);
    page->box.setText(QStringLiteral("typed"));

    QTreeWidget* tree = document->Explorer().Tree();
    const auto click = [tree](std::string_view text) {
        QTreeWidgetItem* item = tree->findItems(QString::fromUtf8(text.data(), static_cast<int>(text.size())),
                                                Qt::MatchExactly | Qt::MatchRecursive)
                                    .front();
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
        QApplication::processEvents();
    };
    click(n::kSoilProfile);
    EXPECT_EQ(page->refusals, 1);
    EXPECT_EQ(document->Explorer().HostedPage(), page);
    EXPECT_EQ(page->box.text(), QStringLiteral("typed"));
    const int own = FindNodeIndex(document->Nodes(), n::kProjectInformation);
    EXPECT_EQ(document->Nodes().Selected(), own);
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0).toStdString(), n::kProjectInformation);
    ASSERT_EQ(tree->selectedItems().size(), 1);
    EXPECT_EQ(tree->selectedItems().front(), tree->currentItem());

    page->box.removeEventFilter(page);
    click(n::kSoilProfile);
    EXPECT_EQ(HostedPage(), static_cast<int>(DesignPage::SoilProfile));
}

TEST_F(DocumentWindowTest, ArrowKeysWalkTheTopics)
{
    QTreeWidget* tree = document->Explorer().Tree();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(tree, &down);
    QCoreApplication::sendEvent(tree, &down);
    EXPECT_EQ(document->Nodes().Selected(), 2);
    EXPECT_EQ(HostedPage(), static_cast<int>(DesignPage::ProjectInformation));
}

TEST_F(DocumentWindowTest, AnUnregisteredDialogLeavesThePaneEmpty)
{
    DesignPages none;
    DocumentWindow bare("KV 1", 1, DocumentServices{project, shell, messages, none, checks, {}});
    bare.BuildDocumentTree();
    bare.SelectNode(FindNodeIndex(bare.Nodes(), n::kSoilProfile));
    EXPECT_EQ(bare.Explorer().HostedPage(), nullptr);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(DocumentWindowTest, ChangingTheTabBuildsTheResultPageAgain)
{
    SetResultsImage(explorer_image::kResultsCurrent);
    Select(n::kUnfactoredMoments);
    const int before = built;
    document->Explorer().TabRow()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(document->Nodes().CurrentTabIndex(TabGroup::Axis), 1);
    EXPECT_EQ(built, before + 1);
    EXPECT_EQ(document->Explorer().TabRow()->currentIndex(), 1);
}

}  // namespace
}  // namespace fundara
