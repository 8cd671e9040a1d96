#include "loads/LoadCasesPage.h"
#include "loads/LoadPages.h"

#include "LoadPageFixture.h"
#include "LoadTestDesigns.h"
#include "loads/templates/LoadTemplateFile.h"
#include "settings/TemplateFolders.h"
#include "shell/DocumentWindow.h"
#include "shell/ExplorerState.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace fundara {
namespace {

// The template buttons of the load case page as the program has them: the
// page hosted in a design's document, the one template window applying to the
// current design of the project.
class LoadTemplateButtonsTest : public test::LoadPageFixture {
protected:
    void SetUp() override
    {
        LoadPageFixture::SetUp();
        ShaftRecord first = test::DesignWithCases({"Dead", "Live", "Wind"});
        first.udtDesignParams = Design().udtDesignParams;
        first.udtLoads[1].rAxialload = 250.0f;
        first.udtLoads[3].rShearX = 12.5f;
        test::SetCombinations(first.udtAllLoadCombs, first.iNumAllLoadComb, {{1, 1, 0}, {1, 0, 0.75f}});
        test::SetCombinations(first.udtUltLoadCombs, first.iNumUltLoadComb, {{1.2f, 1.6f, 0}, {0.9f, 0, -1.6f}});
        project.udtShafts.iNumShafts = 2;
        project.udtShafts.udtShaft.Redim(2);
        project.udtShafts.udtShaft[2].udtDesignParams = first.udtDesignParams;
        project.udtShafts.udtShaft[1] = std::move(first);

        RegisterLoadPages(pages, Templates());
        document = std::make_unique<DocumentWindow>("KV 1", 1,
                                                     DocumentServices{project, shell, messages, pages, checks, {}});
        document->BuildDocumentTree();
        openDesign = [this] { return OpenDesign{&project, document.get()}; };
        document->SelectNode(FindNodeIndex(document->Nodes(), node_text::kLoadCases));
        folder = TemplateFolderUnder(userDataFolder_, kLoadCasesTemplateKind);
    }
    void TearDown() override
    {
        document.reset();
        LoadPageFixture::TearDown();
    }

    frmAppLoads& Page() { return *qobject_cast<frmAppLoads*>(document->Explorer().HostedPage()); }
    QPushButton& PageButton(const char* name)
    {
        return *Page().findChild<QPushButton*>(QString::fromLatin1(name));
    }
    template <class Widget>
    Widget& InDialog(const char* name)
    {
        return *templateDialog->findChild<Widget*>(QString::fromLatin1(name));
    }
    // Space on the focused button, as from the keyboard.
    static void Press(QPushButton& button)
    {
        button.setFocus();
        QTest::keyClick(&button, Qt::Key_Space);
    }
    ShaftRecord& DesignNumber(int16_t index) { return project.udtShafts.udtShaft[index]; }
    int ResultsImage() { return document->Nodes().Item(FindNodeIndex(document->Nodes(), node_text::kResults)).image; }

    DesignPages pages;
    ResultInputChecks checks;
    std::unique_ptr<DocumentWindow> document;
    std::filesystem::path folder;
};

TEST_F(LoadTemplateButtonsTest, SaveWritesATemplateThatLoadAppliesToAnotherDesign)
{
    EXPECT_TRUE(PageButton("cmdLoadTemplate").isEnabled());
    EXPECT_TRUE(PageButton("cmdSaveTemplate").isEnabled());
    // Typed without the extension, the name gets the one the template window lists.
    const auto path = folder / "three cases.kvxml";
    chooser.QueueFile((folder / "three cases").string());
    Press(PageButton("cmdSaveTemplate"));
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_TRUE(chooser.requests[0].save);
    EXPECT_EQ(chooser.requests[0].initialFolder, folder.string());
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(project.flags.bProjectDirty, 0);  // saving a template changes no design

    const ShaftRecord first = DesignNumber(1);
    project.iCurrentShaft = 2;
    document->Update();
    ASSERT_EQ(Page().Grid().MaxRows(), 4);  // the second design's default cases

    // "Load" shows no file dialog: the template window lists the folder itself.
    Press(PageButton("cmdLoadTemplate"));
    EXPECT_EQ(chooser.requests.size(), 1u);
    ASSERT_TRUE(templateDialog->isVisible());
    EXPECT_EQ(templateDialog->Folder(), folder);
    InDialog<QListWidget>("lstLoadCaseTemplates").setCurrentRow(0);
    messages.QueueAnswer(MessageAnswer::Yes);
    InDialog<QPushButton>("cmdLoad").click();

    const ShaftRecord& second = DesignNumber(2);
    ASSERT_EQ(second.iNumLoadCase, 3);
    for (int16_t i = 1; i <= 3; ++i)
        EXPECT_EQ(second.udtLoads[i], LoadCaseRecord{first.udtLoads[i].sCase});
    ASSERT_EQ(second.iNumAllLoadComb, 2);
    ASSERT_EQ(second.iNumUltLoadComb, 2);
    EXPECT_EQ(second.udtAllLoadCombs[2].sComb, "Dead  +  0.75Wind");
    EXPECT_EQ(second.udtUltLoadCombs[2].sComb, "0.9Dead  +  -1.6Wind");
    EXPECT_EQ(test::FactorsOf(second.udtUltLoadCombs[1]), test::FactorsOf(first.udtUltLoadCombs[1]));
    EXPECT_EQ(DesignNumber(1), first);

    EXPECT_EQ(project.flags.bProjectDirty, -1);
    EXPECT_EQ(ResultsImage(), 4);
    // The page shown now is built from the new record.
    ASSERT_EQ(Page().Grid().MaxRows(), 3);
    EXPECT_EQ(Page().Grid().Text(0, 3), "Wind");
    EXPECT_FALSE(templateDialog->isVisible());
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages.Messages()[1].text, "Template loaded successfully!");
}

TEST_F(LoadTemplateButtonsTest, CancelInEitherDialogChangesNothing)
{
    const int16_t dirty = project.flags.bProjectDirty;
    const ShaftRecord first = DesignNumber(1);
    const int resultsImage = ResultsImage();

    chooser.QueueFile(std::nullopt);
    Press(PageButton("cmdSaveTemplate"));
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    ASSERT_TRUE(SaveLoadTemplate(folder / "other.kvxml", test::DesignWithCases({"Dead"}), messages));
    Press(PageButton("cmdLoadTemplate"));
    InDialog<QListWidget>("lstLoadCaseTemplates").setCurrentRow(0);
    ASSERT_TRUE(InDialog<QPushButton>("cmdLoad").isEnabled());
    InDialog<QPushButton>("cmdCancel").click();

    EXPECT_FALSE(templateDialog->isVisible());
    EXPECT_EQ(DesignNumber(1), first);
    EXPECT_EQ(project.flags.bProjectDirty, dirty);
    EXPECT_EQ(ResultsImage(), resultsImage);
    EXPECT_EQ(Page().Grid().Text(0, 1), "Dead");
    EXPECT_TRUE(messages.Messages().empty());
}

}  // namespace
}  // namespace fundara
