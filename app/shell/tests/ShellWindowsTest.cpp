/*
 * Tests the windows around the main one: help, the web browser, the about box and the tip of the
 * day. The fixture gives each test its own install folder, into which the test puts the help pages
 * or tips file it needs. Pages are local files the browser shows itself, while a web address ends
 * up in `handedToDesktop` through a fake desktop opener. Messages are recorded by a scripted
 * service, so the tests can check their text and number.
 */
#include "shell/AboutBox.h"
#include "shell/HelpContents.h"
#include "shell/MainWindow.h"
#include "shell/TipWindow.h"
#include "shell/WebBrowser.h"

#include "ShellTestSupport.h"
#include "ShownMainWindow.h"
#include "model/ScriptedMessageService.h"
#include "settings/Installation.h"
#include "settings/ProgramPlaces.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <fstream>

namespace fundara {
namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& file, const std::string& text)
{
    std::ofstream(file) << text;
}

std::string Page(const std::string& title, const std::string& body)
{
    return "<html><head><title>" + title + "</title></head><body><p>" + body + "</p></body></html>";
}

class ShellWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because Qt needs the application object before a widget is made.
        testing::FreshApplicationAndSettings();
        root = folder.path().toStdString();
        SetProgramPlaces({root / "install", root / "data", root / "tmp"});
        fs::create_directories(root / "install");
    }
    // The installation data outlives the fixture, so a client type set by one test would otherwise
    // reach the next.
    void TearDown() override { Installation() = {}; }

    std::unique_ptr<MainWindow> OpenMainWindow()
    {
        auto window = testing::ShownMainWindow(messages, pages);
        // Startup messages are dropped here, so the counts in the tests cover only what follows.
        messages.Clear();
        return window;
    }

    static void PressKey(QWidget& widget, int key)
    {
        // sendEvent delivers the key before it returns and straight to the widget, so the test
        // needs neither keyboard focus nor an event loop.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&widget, &press);
    }

    QTemporaryDir folder;
    fs::path root;
    ScriptedMessageService messages;
    DesignPages pages;
    std::vector<QUrl> handedToDesktop;
    // Stands in for the system's URL opener: it records the address and reports success, so no
    // outside program starts. It captures `this`, so it must not outlive the fixture.
    std::function<bool(const QUrl&)> desktop = [this](const QUrl& url) {
        handedToDesktop.push_back(url);
        return true;
    };
};

TEST_F(ShellWindowsTest, HelpOnAClientWithoutServerNameShowsTheServerMessageAndNoWindow)
{
    const auto window = OpenMainWindow();
    // Set after the window is open and with no server name beside it, which is the case that has
    // to fail.
    Installation().sInstallType = std::string(settings::kInstallTypeClient);
    EXPECT_EQ(window->ShowHelp(), nullptr);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, kNoHelpServerMessage);
    EXPECT_TRUE(window->findChildren<WebBrowser*>().isEmpty());
}

TEST_F(ShellWindowsTest, MissingHelpNamesTheFolderThenThePage)
{
    // The two calls fail at different steps. The first finds no Help folder and names it; once the
    // empty folder exists, the second gets further and names index.html inside it.
    ServerShare share;
    EXPECT_FALSE(HelpPage(share, messages));
    fs::create_directories(root / "install" / "Help");
    EXPECT_FALSE(HelpPage(share, messages));
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].text, std::string(kHelpFolderMissing) + (root / "install" / "Help").string());
    EXPECT_EQ(messages.Messages()[1].text,
              std::string(kHelpPageMissing) + (root / "install" / "Help" / "index.html").string());
}

TEST_F(ShellWindowsTest, HelpContentsShowInTheProgramsBrowser)
{
    fs::create_directories(root / "install" / "Help");
    for (const auto& page : fs::directory_iterator(FUNDARA_HELP_DIR))
        fs::copy_file(page.path(), root / "install" / "Help" / page.path().filename());
    const auto window = OpenMainWindow();
    WebBrowser* browser = window->ShowHelp();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(browser->windowTitle(), QStringLiteral("Veltrane Fundara Help"));
    EXPECT_TRUE(browser->Page().toPlainText().contains(QStringLiteral("Methods and references")));
    // A link of the contents opens its page in the same window.
    browser->Navigate(QString::fromStdString((root / "install" / "Help" / "methods.html").string()));
    EXPECT_TRUE(browser->Page().toPlainText().contains(QStringLiteral("FHWA-IF-99-025")));
    // Back has one step to undo, from methods.html to the contents page, whose title shows that it
    // returned.
    browser->ButtonClick(QStringLiteral("Back"));
    EXPECT_EQ(browser->windowTitle(), QStringLiteral("Veltrane Fundara Help"));
    EXPECT_TRUE(testing::SaveScreenshot(*window, QStringLiteral("HelpContents")));
}

TEST_F(ShellWindowsTest, WebBrowserCommandOpensAnotherWindowOnTheMakersAddressEachTime)
{
    const fs::path home = root / "maker.html";
    WriteText(home, Page("Veltrane", "maker"));
    // Stored before the commands run, since they take the starting address from the settings. A
    // local file keeps the test off the network.
    SettingsStore().SaveSetting(settings::MakerWebAddress, home.string());
    const auto window = OpenMainWindow();
    // The menu command and the toolbar button must each open a window of their own. Two windows
    // with one address apiece show that the second did not reuse the first.
    window->RunCommand("mnuViewWebBrowser");
    window->ToolbarClick("Web");
    const QList<WebBrowser*> browsers = window->findChildren<WebBrowser*>();
    ASSERT_EQ(browsers.size(), 2);
    for (WebBrowser* browser : browsers) {
        EXPECT_EQ(browser->windowTitle(), QStringLiteral("Veltrane"));
        EXPECT_EQ(browser->AddressList().count(), 1);
    }
}

TEST_F(ShellWindowsTest, AddressListKeepsEachPageOnceNewestFirst)
{
    const fs::path a = root / "a.html";
    const fs::path b = root / "b.html";
    WriteText(a, Page("Page A", "first"));
    WriteText(b, Page("Page B", "second"));
    WebBrowser browser({}, desktop);
    // The list goes from a, to b a, to a b: visiting a again moves it to the front instead of
    // adding a third entry.
    for (const fs::path& page : {a, b, a})
        browser.Navigate(QString::fromStdString(page.string()));
    QStringList listed;
    for (int i = 0; i < browser.AddressList().count(); ++i)
        listed << browser.AddressList().itemText(i);
    EXPECT_EQ(listed, (QStringList{QString::fromStdString(a.string()), QString::fromStdString(b.string())}));
    EXPECT_EQ(browser.windowTitle(), QStringLiteral("Page A"));
}

TEST_F(ShellWindowsTest, AnEmptyStartingAddressDoesNotNavigate)
{
    WebBrowser browser({}, desktop);
    // An empty address must leave all three traces of navigation untouched: the list, the page
    // source and the desktop opener.
    browser.Start(QString());
    EXPECT_EQ(browser.AddressList().count(), 0);
    EXPECT_TRUE(browser.Page().source().isEmpty());
    EXPECT_TRUE(handedToDesktop.empty());
}

TEST_F(ShellWindowsTest, EnterGoesToTheTypedAddressAndOtherKeysDoNot)
{
    const fs::path page = root / "typed.html";
    WriteText(page, Page("Typed", "typed page"));
    WebBrowser browser({}, desktop);
    QLineEdit& box = *browser.AddressList().lineEdit();
    box.setText(QString::fromStdString(page.string()));
    // Tab comes first, while no page is loaded, so an empty source proves that it did not
    // navigate.
    PressKey(box, Qt::Key_Tab);
    EXPECT_TRUE(browser.Page().source().isEmpty());
    // Qt has separate codes for the main Return key and the keypad's Enter, so one is pressed here
    // and the other below.
    PressKey(box, Qt::Key_Return);
    EXPECT_EQ(browser.Page().source(), QUrl::fromLocalFile(QString::fromStdString(page.string())));

    box.setText(QStringLiteral("https://example.org/shafts"));
    PressKey(box, Qt::Key_Enter);
    // Just one entry also shows that the local page typed earlier was not handed to the desktop.
    ASSERT_EQ(handedToDesktop.size(), 1u);
    EXPECT_EQ(handedToDesktop[0], QUrl(QStringLiteral("https://example.org/shafts")));
    EXPECT_EQ(browser.windowTitle(), QStringLiteral("Typed"));  // the window itself stays on its page
}

TEST_F(ShellWindowsTest, AboutBoxShowsTheVersionAndStartsNoSystemInformation)
{
    AboutBox about(messages);
    about.show();
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Veltrane Fundara"));
    EXPECT_EQ(about.Version().text(), QStringLiteral("Version 3.0.0"));
    about.SystemInfoButton().click();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, kSystemInfoUnavailable);
    EXPECT_TRUE(testing::SaveScreenshot(about, QStringLiteral("AboutBox")));
}

TEST_F(ShellWindowsTest, AOneLineTipsFileAlwaysShowsThatLine)
{
    const fs::path tips = root / "install" / kTipsFileName;
    WriteText(tips, "Enter the soil layers down to the tip of the shaft.\n");
    SettingsStore settings;
    // The window draws its random numbers from this variable through a reference, so the test
    // picks each draw. It is declared before `tip` and so outlives it.
    double next = 0;
    TipWindow tip(settings, tips, [&next] { return next; });
    ASSERT_TRUE(tip.Load());
    tip.show();
    // The lowest, a middle and nearly the highest draw. With one line in the file, each has to
    // select that line, even 0.999999 at the upper end.
    for (const double random : {0.0, 0.5, 0.999999}) {
        next = random;
        tip.NextTipButton().click();
        EXPECT_EQ(tip.TipText(), QStringLiteral("Enter the soil layers down to the tip of the shaft."));
    }
    EXPECT_TRUE(tip.ShowAtStartup().isChecked());
    EXPECT_TRUE(testing::SaveScreenshot(tip, QStringLiteral("TipWindow")));
}

TEST_F(ShellWindowsTest, TipsSwitchedOffAreStoredAsZeroAndCloseTheNextTipWindow)
{
    SettingsStore settings;
    {
        // With no tips file, Load still succeeds and the window shows a built-in text that says
        // so.
        TipWindow tip(settings, root / "missing.txt", [] { return 0.0; });
        ASSERT_TRUE(tip.Load());
        EXPECT_TRUE(tip.TipText().startsWith(QStringLiteral("That the TIPOFDAY.TXT file was not found?")));
        // The box starts checked, so one click switches the tips off.
        tip.ShowAtStartup().click();
    }
    // Read after the first window is gone, so the value must have outlived it in the settings.
    EXPECT_EQ(settings.GetSetting(settings::ShowTipsAtStartup), "0");
    TipWindow next(settings, root / "missing.txt", [] { return 0.0; });
    // Shown before Load on purpose: the window is visible at this point, so being hidden
    // afterwards proves that Load closed it.
    next.show();
    EXPECT_FALSE(next.Load());
    EXPECT_FALSE(next.isVisible());
}

}  // namespace
}  // namespace fundara
