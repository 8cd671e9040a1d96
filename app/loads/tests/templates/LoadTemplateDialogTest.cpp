#include "loads/templates/LoadTemplateDialog.h"

#include "SettingsTestFolder.h"
#include "TemplateTestFiles.h"
#include "WidgetApplication.h"
#include "loads/templates/LoadTemplateTextCheck.h"
#include "model/ScriptedMessageService.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"
#include "settings/TemplateFolders.h"

#include <QCheckBox>
#include <QDir>
#include <QFileSystemModel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace fundara {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

const std::string kTemplateKey = std::string(settings::kTemplatesKeyPrefix) + std::string(kLoadCasesTemplateKind);

class LoadTemplateDialogTest : public testing::SettingsTestFolder {
protected:
    void SetUp() override
    {
        SettingsTestFolder::SetUp();
        test::EnsureWidgetApplication();
        folder_ = root_ / "templates";
        std::filesystem::create_directories(folder_);
        design_ = testing::DesignWith({"A", "B", "C", "D"}, {{1, 1, 1, 1}}, {{1.4f, 0, 0, 0}});
        host_.currentDesign = [this] { return &design_; };
        host_.markInputChanged = [this] { events_.push_back("marked after " + LastMessage()); };
        host_.showDesignAgain = [this] { events_.push_back("shown again"); };
    }

    std::string LastMessage() const
    {
        return messages_.Messages().empty() ? std::string("nothing") : messages_.Messages().back().text;
    }

    QListWidget* List(LoadTemplateDialog& dialog, const char* name)
    {
        return dialog.findChild<QListWidget*>(QString::fromLatin1(name));
    }
    QPushButton* Button(LoadTemplateDialog& dialog, const char* name)
    {
        return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    static QStringList Texts(QListWidget* list)
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    std::filesystem::path folder_;
    ShaftRecord design_;
    std::vector<std::string> events_;
    LoadTemplateHost host_;
    ScriptedMessageService messages_;
};

TEST_F(LoadTemplateDialogTest, ListsOnlyTheKvxmlFilesOfTheChosenFolder)
{
    for (const char* name : {"b.kvxml", "a.kvxml", "upper.KVXML", "plain.xml", "a.kvxml.bak"})
        WriteBytes(folder_ / name, testing::kWorkedExampleFile);
    std::filesystem::create_directories(folder_ / "folder.kvxml");
    const auto other = root_ / "other";
    std::filesystem::create_directories(other);
    WriteBytes(other / "c.kvxml", testing::kWorkedExampleFile);

    LoadTemplateDialog dialog(host_, CheckLoadTemplateTexts, messages_);
    dialog.Open(folder_);
    QListWidget* templates = List(dialog, "lstLoadCaseTemplates");
    EXPECT_EQ(Texts(templates), (QStringList{"a.kvxml", "b.kvxml"}));

    EXPECT_TRUE(dialog.SetFolder(other));
    EXPECT_EQ(Texts(templates), QStringList{"c.kvxml"});
    EXPECT_FALSE(dialog.SetFolder(root_ / "missing"));
    EXPECT_EQ(dialog.Folder(), other);
    EXPECT_EQ(Texts(templates), QStringList{"c.kvxml"});
}

TEST_F(LoadTemplateDialogTest, LoadStandardisesTheDesignAndTheFile)
{
    // Written in SI and loaded into an English design: the file keeps its own system.
    std::string standard = testing::kWorkedExampleFile;
    standard.replace(standard.find("<UnitSystem>English"), 19, "<UnitSystem>SI");
    std::string file = standard;
    file.replace(file.find("1.2Dead  +  1.6Live"), 19, "1.2Dead+1.6Live");
    const auto path = folder_ / "typed.kvxml";
    WriteBytes(path, file);

    LoadTemplateDialog dialog(host_, CheckLoadTemplateTexts, messages_);
    dialog.Open(folder_);
    QPushButton* load = Button(dialog, "cmdLoad");
    EXPECT_FALSE(load->isEnabled());
    QTest::keyClick(List(dialog, "lstLoadCaseTemplates"), Qt::Key_Home);
    EXPECT_EQ(Texts(List(dialog, "lstPierLoadCases")), (QStringList{"Dead", "Live"}));
    EXPECT_EQ(Texts(List(dialog, "lstUltimateLoadCombs")), QStringList{"1.2Dead  +  1.6Live"});
    ASSERT_TRUE(load->isEnabled());

    messages_.QueueAnswer(MessageAnswer::Yes);
    load->click();

    ASSERT_EQ(design_.iNumLoadCase, 2);
    EXPECT_EQ(design_.udtLoads[1], LoadCaseRecord{"Dead"});
    EXPECT_EQ(design_.udtLoads[2], LoadCaseRecord{"Live"});
    ASSERT_EQ(design_.iNumUltLoadComb, 1);
    EXPECT_EQ(design_.udtUltLoadCombs[1].sComb, "1.2Dead  +  1.6Live");
    EXPECT_EQ(design_.udtUltLoadCombs[1].rAllFactors[2], 1.6f);
    EXPECT_EQ(ReadBytes(path), standard);  // written back in the standard form

    ASSERT_EQ(messages_.Messages().size(), 2u);
    EXPECT_EQ(messages_.Messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages_.Messages()[1].text, "Template loaded successfully!");
    EXPECT_EQ(events_, (std::vector<std::string>{"marked after " + messages_.Messages()[0].text, "shown again"}));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(LoadTemplateDialogTest, NoAtTheQuestionChangesNothing)
{
    WriteBytes(folder_ / "example.kvxml", testing::kWorkedExampleFile);
    const ShaftRecord before = design_;
    LoadTemplateDialog dialog(host_, CheckLoadTemplateTexts, messages_);
    dialog.Open(folder_);
    List(dialog, "lstLoadCaseTemplates")->setCurrentRow(0);
    messages_.QueueAnswer(MessageAnswer::No);
    Button(dialog, "cmdLoad")->click();
    EXPECT_EQ(design_, before);
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(LoadTemplateDialogTest, AFileThatIsNoTemplateIsReportedAndCannotBeLoaded)
{
    WriteBytes(folder_ / "costs.kvxml", "<ShaftCostInformation><ShaftCostStructure/></ShaftCostInformation>");
    LoadTemplateDialog dialog(host_, CheckLoadTemplateTexts, messages_);
    dialog.Open(folder_);
    List(dialog, "lstLoadCaseTemplates")->setCurrentRow(0);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].text, "This is not a Veltrane Load Template file!");
    EXPECT_EQ(List(dialog, "lstPierLoadCases")->count(), 0);
    EXPECT_FALSE(Button(dialog, "cmdLoad")->isEnabled());
}

TEST_F(LoadTemplateDialogTest, SetAsDefaultDirectoryKeepsTheFolderForTheUser)
{
    ASSERT_TRUE(RegCreateKey(kHkeyCurrentUser, kTemplateKey));
    const auto machineFolder = root_ / "shared";
    SetMachineValue(kTemplateKey, std::string(settings::kDefaultDirectoryValue), machineFolder.string());
    const auto chosen = root_ / "chosen";
    std::filesystem::create_directories(chosen);
    auto userFolder = [] {
        std::string stored;
        RegReadValue(kHkeyCurrentUser, kTemplateKey, settings::kDefaultDirectoryValue, stored, kReadAccess);
        return stored;
    };

    LoadTemplateDialog dialog(host_, CheckLoadTemplateTexts, messages_);
    dialog.Open(folder_);
    EXPECT_EQ(dialog.Folder(), folder_);
    auto* setDefault = dialog.findChild<QCheckBox*>(QStringLiteral("chkSetDefaultDirectory"));
    // Unchecked with no earlier choice: the machine-wide folder comes back.
    setDefault->setChecked(true);
    EXPECT_EQ(userFolder(), folder_.string());
    setDefault->setChecked(false);
    EXPECT_EQ(userFolder(), machineFolder.string());

    // A folder made default is listed on every later opening in this run.
    ASSERT_TRUE(dialog.SetFolder(chosen));
    setDefault->setChecked(true);
    EXPECT_EQ(userFolder(), chosen.string());
    dialog.hide();
    dialog.Open(folder_);
    EXPECT_EQ(dialog.Folder(), chosen);
    EXPECT_FALSE(setDefault->isChecked());
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(LoadTemplateDialogTest, ViewsAndPicture)
{
    // The folder view shows the folders around the templates' folder: one of
    // the test's own beside the pictures, where no other test keeps folders
    // (in the shared temp folder the picture listed theirs). Removed at the end.
    struct OwnFolder {
        std::filesystem::path path = std::filesystem::path(FUNDARA_SCREENSHOT_DIR) / "Load Templates";
        OwnFolder() { std::filesystem::create_directories(path); }
        ~OwnFolder() { std::filesystem::remove_all(path); }
    } own;
    folder_ = own.path;
    WriteBytes(folder_ / "example.kvxml", testing::kWorkedExampleFile);
    WriteBytes(folder_ / "wind.kvxml", testing::kWorkedExampleFile);
    LoadTemplateDialog dialog(host_, CheckLoadTemplateTexts, messages_);
    dialog.Open(folder_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QListWidget* templates = List(dialog, "lstLoadCaseTemplates");
    EXPECT_TRUE(templates->hasFocus());
    EXPECT_EQ(List(dialog, "lstPierLoadCases")->count(), 0);  // focus alone reads nothing
    QTest::keyClick(templates, Qt::Key_Down);
    EXPECT_TRUE(List(dialog, "lstAllowableLoadCombs")->isVisible());

    QDir().mkpath(QStringLiteral(FUNDARA_SCREENSHOT_DIR));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(FUNDARA_SCREENSHOT_DIR "/LoadTemplateDialog.png")));

    // "Directory" opens the folder view on the listed folder; back in the
    // template list, the content view returns with the template still shown.
    QTest::qWait(300);  // the folder list sorts once the file system has answered
    QPushButton* directory = Button(dialog, "cmdDirectoryChange");
    directory->setFocus();
    QTest::keyClick(directory, Qt::Key_Space);
    auto* folders = dialog.findChild<QTreeView*>(QStringLiteral("Dir1"));
    EXPECT_TRUE(folders->isVisible());
    EXPECT_TRUE(folders->hasFocus());
    EXPECT_EQ(folders->currentIndex().data(QFileSystemModel::FilePathRole).toString(),
              QString::fromStdString(folder_.string()));
    EXPECT_FALSE(List(dialog, "lstPierLoadCases")->isVisible());
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(FUNDARA_SCREENSHOT_DIR "/LoadTemplateDialogFolders.png")));
    QTest::keyClick(folders, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(templates->hasFocus());
    EXPECT_TRUE(List(dialog, "lstPierLoadCases")->isVisible());
    EXPECT_EQ(List(dialog, "lstPierLoadCases")->count(), 2);
    EXPECT_TRUE(Button(dialog, "cmdLoad")->isEnabled());

    // Escape closes the dialog.
    QTest::keyClick(templates, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace fundara
