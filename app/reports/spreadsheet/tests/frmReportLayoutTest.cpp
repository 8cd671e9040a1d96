#include "ReportTestSupport.h"
#include "SettingsTestFolder.h"

#include "core/NumericLocale.h"
#include "model/ScriptedFileChooser.h"
#include "model/ScriptedMessageService.h"
#include "settings/SettingsStore.h"
#include "spreadsheet/ReportLayout.h"
#include "spreadsheet/ReportsCommand.h"
#include "spreadsheet/frmReportLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace fundara {
namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "fundara_reports_spreadsheet_widgets_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* const app = new QApplication(argc, argv);
    KeepNumbersLocaleIndependent();  // as main() does
    return *app;
}

std::vector<std::string> Texts(const QListWidget& list)
{
    std::vector<std::string> texts;
    for (int row = 0; row < list.count(); ++row) texts.push_back(list.item(row)->text().toStdString());
    return texts;
}

void Select(QListWidget& list, std::initializer_list<std::string_view> texts)
{
    list.clearSelection();
    for (const std::string_view text : texts)
        for (QListWidgetItem* item : list.findItems(QString::fromUtf8(text.data(), int(text.size())), Qt::MatchExactly))
            item->setSelected(true);
}

// A click on an entry, as the list's click handler sees it.
void Click(QListWidget& list, std::string_view text)
{
    Select(list, {text});
    QListWidgetItem* item = list.findItems(QString::fromUtf8(text.data(), int(text.size())), Qt::MatchExactly).front();
    emit list.itemClicked(item);
}

class ReportLayoutDialogTest : public testing::SettingsTestFolder {
protected:
    void SetUp() override
    {
        App();
        SettingsTestFolder::SetUp();
        settings_ = std::make_unique<SettingsStore>();
        project_ = testing::ReportProject({.unfactored = 4, .factored = 2});
        project_.udtReportLayout = {};
    }
    void TearDown() override
    {
        delete dialog_.data();
        settings_.reset();
        SettingsTestFolder::TearDown();
    }
    frmReportLayout& Open()
    {
        dialog_ = new frmReportLayout({project_, state_, *settings_, messages_, [this] { ++reports_; }});
        dialog_->show();
        return *dialog_;
    }
    void Include(std::initializer_list<std::string_view> sections)
    {
        Select(*dialog_->AvailableSections(), sections);
        dialog_->MoveSections(0);
    }
    void Shoot(const char* name)
    {
        QDir().mkpath(QStringLiteral(FUNDARA_SCREENSHOT_DIR));
        ASSERT_TRUE(dialog_->grab().save(QStringLiteral(FUNDARA_SCREENSHOT_DIR "/") + name + QStringLiteral(".png")));
    }

    std::unique_ptr<SettingsStore> settings_;
    ProjectState project_;
    ReportState state_;
    ScriptedMessageService messages_;
    QPointer<frmReportLayout> dialog_;
    int reports_ = 0;
};

TEST_F(ReportLayoutDialogTest, FirstUseMovesSectionsInTheirOrderAndKeepsHeadingsBack)
{
    frmReportLayout& dialog = Open();
    EXPECT_EQ(dialog.windowTitle(), "Report Layout");
    EXPECT_EQ(dialog.IncludedSections()->count(), 0);
    Include({"   Design Sketch", "General", "   Soil Profile"});
    Include({"   Design Information"});
    EXPECT_EQ(Texts(*dialog.IncludedSections()),
              (std::vector<std::string>{"   Design Information", "   Soil Profile", "   Design Sketch"}));
    EXPECT_EQ(dialog.AvailableSections()->item(0)->text(), "General");
    EXPECT_EQ(dialog.AvailableSections()->count(), 14);
    EXPECT_EQ(project_.udtReportLayout.bSectionsChosen, -1);
    Shoot("frmReportLayout_report");
    Select(*dialog.IncludedSections(), {"   Soil Profile"});
    dialog.MoveSections(1);
    EXPECT_EQ(Texts(*dialog.AvailableSections())[1], "   Soil Profile");
}

TEST_F(ReportLayoutDialogTest, FinishStoresTheSectionsRunsTheReportAndCloses)
{
    settings_->SaveSetting(settings::AxialCapa, "True");  // kept: only included sections are written
    project_.udtReportLayout.bCustomReport = -1;          // the dialog starts from the layout, not the settings
    Open();
    Include({"   Design Information", "   Soil Profile", "   Design Sketch"});
    dialog_->Finish();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog_.isNull());
    EXPECT_EQ(reports_, 1);
    const ReportLayoutRecord& layout = project_.udtReportLayout;
    for (const ReportSectionEntry& entry : kReportSectionEntries) {
        if (IsReportHeading(entry.number)) continue;
        const bool chosen = entry.number == 1 || entry.number == 2 || entry.number == 16;
        EXPECT_EQ(ReportSectionFlag(project_.udtReportLayout, entry.number), chosen ? -1 : 0) << entry.text;
        EXPECT_EQ(settings_->GetSetting(*entry.key), chosen || entry.number == 8 ? "True" : "False") << entry.text;
    }
    EXPECT_EQ(layout.bLayoutDone, -1);
    EXPECT_EQ(layout.bCustomReport, -1);
    // The next opening starts from these sections and no graphs.
    Open();
    EXPECT_EQ(Texts(*dialog_->IncludedSections()),
              (std::vector<std::string>{"   Design Information", "   Soil Profile", "   Design Sketch"}));
    EXPECT_EQ(dialog_->IncludedGraphs()->count(), 0);
}

TEST_F(ReportLayoutDialogTest, EscapeLeavesLikeCancel)
{
    Open();
    Include({"   Soil Profile"});
    QTest::keyClick(dialog_->IncludedSections(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog_.isNull());
    EXPECT_EQ(reports_, 0);
    EXPECT_EQ(project_.udtReportLayout.bLayoutDone, 0);
}

// A design page that cannot apply its changes stops Finish before anything
// of the layout is stored; the dialog stays for another try.
TEST_F(ReportLayoutDialogTest, FinishWaitsForTheDesignPagesToSettle)
{
    dialog_ = new frmReportLayout({project_, state_, *settings_, messages_, [this] { ++reports_; },
                                   [](const std::function<void()>&) { return false; }});
    dialog_->show();
    Include({"   Soil Profile"});
    dialog_->Finish();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(dialog_.isNull());
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(reports_, 0);
    EXPECT_EQ(project_.udtReportLayout.bLayoutDone, 0);
}

TEST_F(ReportLayoutDialogTest, TheSettingsChooseTheSectionsOfAProjectWithoutACustomReport)
{
    settings_->SaveSetting(settings::FEShearForce, "True");
    settings_->SaveSetting(settings::AppLoads, "not a switch");
    settings_->SaveSetting(settings::DesignInfo, "0");
    Open();
    EXPECT_EQ(Texts(*dialog_->IncludedSections()),
              (std::vector<std::string>{"   Applied Loads", "   FEA Shear Forces"}));
}

TEST_F(ReportLayoutDialogTest, FinishWithNothingIncludedIsRefused)
{
    Open();
    dialog_->Finish();
    EXPECT_EQ(reports_, 0);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_FALSE(dialog_.isNull());
    EXPECT_EQ(project_.udtReportLayout.bCustomReport, 0);
}

TEST_F(ReportLayoutDialogTest, GraphsInBothDirectionsAndTheRemovalTheyBlock)
{
    Open();
    Include({"   FEA Lateral Deflections", "   FEA Shear Forces"});
    dialog_->Tabs()->setCurrentIndex(1);
    dialog_->Direction(1)->setChecked(true);
    Click(*dialog_->ChartTypes(), "Lateral Deflections");
    Select(*dialog_->Combinations(), {"LC#1", "LC#3"});
    dialog_->AddGraph();
    Click(*dialog_->ChartTypes(), "Shear Forces");
    dialog_->Direction(1)->setChecked(false);
    Click(*dialog_->Combinations(), "All LCs");
    dialog_->AddGraph();
    EXPECT_EQ(Texts(*dialog_->IncludedGraphs()),
              (std::vector<std::string>{"All X-Axis Deflections LC# 1 & 3", "All Z-Axis Deflections LC# 1 & 3",
                                        "All X-Axis Shear Forces All LCs"}));
    const ReportGraphGroup& deflections = state_.udtWorkGraphs.udtLatDeflection;
    EXPECT_EQ(GraphCombinations(deflections.udtAllZ, 1), (std::vector<int16_t>{1, 3}));
    EXPECT_EQ(GraphCombinations(state_.udtWorkGraphs.udtShearForce.udtAllX, 1), (std::vector<int16_t>{1, 2, 3, 4}));
    Shoot("frmReportLayout_graphs");

    Select(*dialog_->IncludedSections(), {"   FEA Shear Forces"});
    dialog_->MoveSections(1);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text,
              "The FEA Shear Forces section can not be removed\runtil the dependent graph(s) have been deleted.\r\r"
              "Please click on the 'Graphs' tab and remove all\rShear Forces graphs before removing the section.");
    EXPECT_EQ(dialog_->IncludedSections()->count(), 2);
}

TEST_F(ReportLayoutDialogTest, AChartOfASectionNotIncludedAndADirectionNotChosen)
{
    Open();
    Click(*dialog_->ChartTypes(), "Soil Pressures");
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text,
              "The FEA Soil Pressures section must be included in the report for the data to be plotted.\r\r"
              "Return to the 'Report' tab and add the FEA Soil Pressures section to the report before adding plots.");
    EXPECT_TRUE(dialog_->ChartTypes()->selectedItems().isEmpty());
    Include({"   FEA Soil Pressures"});
    Click(*dialog_->ChartTypes(), "Soil Pressures");
    dialog_->Direction(0)->setChecked(false);
    Select(*dialog_->Combinations(), {"LC#2"});
    dialog_->AddGraph();
    ASSERT_EQ(messages_.Messages().size(), 2u);
    EXPECT_EQ(messages_.Messages()[1].text, "Please select the Unfactored Load Combinations load direction(s).");
    EXPECT_EQ(messages_.Messages()[1].title, kIncompleteSelectionTitle);
    EXPECT_EQ(dialog_->IncludedGraphs()->count(), 0);
}

TEST_F(ReportLayoutDialogTest, RemovingTheFirstOfTwoGraphsLeavesTheSecondAsGraphOne)
{
    Open();
    Include({"   FEA Bending Moments"});
    Click(*dialog_->ChartTypes(), "Bending Moment");
    for (const char* combination : {"LC#2", "LC#4"}) {
        Select(*dialog_->Combinations(), {combination});
        dialog_->AddGraph();
    }
    Select(*dialog_->IncludedGraphs(), {"All X-Axis Bending Moments LC# 2"});
    dialog_->RemoveGraph();
    const ReportGraphSelection& selection = state_.udtWorkGraphs.udtBendingMoment.udtAllX;
    EXPECT_EQ(selection.iNumGraphs, 1);
    EXPECT_EQ(GraphCombinations(selection, 1), (std::vector<int16_t>{4}));
    Select(*dialog_->IncludedGraphs(), {"All X-Axis Bending Moments LC# 4"});
    dialog_->RemoveGraph();
    EXPECT_EQ(selection.iNumGraphs, 0);
    EXPECT_TRUE(GraphCombinations(selection, 1).empty());
    EXPECT_EQ(dialog_->IncludedGraphs()->count(), 0);
}

TEST_F(ReportLayoutDialogTest, ASixteenthGraphIsRefused)
{
    Open();
    Include({"   FEA Lateral Deflections"});
    Click(*dialog_->ChartTypes(), "Lateral Deflections");
    for (int graph = 1; graph <= 16; ++graph) {
        Select(*dialog_->Combinations(), {"LC#1"});
        dialog_->AddGraph();
    }
    EXPECT_EQ(dialog_->IncludedGraphs()->count(), 15);
    EXPECT_EQ(state_.udtWorkGraphs.udtLatDeflection.udtAllX.iNumGraphs, 15);
    EXPECT_EQ(messages_.Messages().size(), 1u);
}

TEST_F(ReportLayoutDialogTest, FinishKeepsOnlyTheCombinationsTheDesignHas)
{
    Open();
    Include({"   FEA Lateral Deflections"});
    Click(*dialog_->ChartTypes(), "Lateral Deflections");
    Select(*dialog_->Combinations(), {"LC#2", "LC#4"});
    dialog_->AddGraph();
    Select(*dialog_->Combinations(), {"LC#4"});
    dialog_->AddGraph();
    project_.udtShafts.udtShaft[1].iNumAllLoadComb = 3;  // a combination deleted meanwhile
    dialog_->Finish();
    const ReportGraphSelection& kept = project_.udtReportLayout.udtGraphs.udtLatDeflection.udtAllX;
    EXPECT_EQ(kept.iNumGraphs, 1);
    EXPECT_EQ(GraphCombinations(kept, 1), (std::vector<int16_t>{2}));
}

TEST_F(ReportLayoutDialogTest, TheCommandGuardsAndTheCustomItemShowsOneDialog)
{
    ScriptedFileChooser chooser;
    CommonFileDialog dialog(chooser);
    ReportsCommand command({project_, messages_, *settings_, {}, {}, {}, {}, dialog, root_, nullptr, {}});
    project_.flags.bDesignRunDone = 0;
    for (int16_t item : {0, 1, 2}) command.mnuRepType(item);
    EXPECT_EQ(messages_.Messages().size(), 3u);
    EXPECT_EQ(command.LayoutDialog(), nullptr);
    project_.flags.bDesignRunDone = -1;
    command.mnuRepType(1);
    QPointer<frmReportLayout> shown = command.LayoutDialog();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(shown->isModal());
    command.mnuRepType(1);
    EXPECT_EQ(command.LayoutDialog(), shown.data());
    command.State().bReportRunning = true;  // a report under way ignores a start
    command.mnuRepType(0);
    EXPECT_EQ(messages_.Messages().size(), 3u);
    command.CloseLayoutDialog();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
}

}  // namespace
}  // namespace fundara
