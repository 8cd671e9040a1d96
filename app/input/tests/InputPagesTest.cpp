/*
 * Runs the input pages as real Qt widgets against a project held in memory. Tests type or set
 * texts, apply or close the page, and then look at the records, the explorer marks and the
 * messages. A page is built from a context that refers to the fixture's members, so it shows what
 * was stored at that moment and must not outlive the fixture. Questions are answered from a queue,
 * which has to be filled before the step that asks. Some tests also save a picture of the page.
 */
#include "InputTestProject.h"

#include "core/NumericLocale.h"
#include "input/GeometryUnits.h"
#include "input/InputApply.h"
#include "input/InputPages.h"
#include "input/ProjectInfoPage.h"
#include "input/ShaftGeometryPage.h"
#include "input/ShaftTablePage.h"

#include "model/FieldMessages.h"
#include "model/ScriptedMessageService.h"
#include "shell/DocumentTree.h"
#include "shell/DocumentWindow.h"
#include "shell/PageLeave.h"
#include "shell/ExplorerState.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace fundara {
namespace {

QApplication& Application()
{
    // QApplication keeps references to argc and argv, so both must live as long as it does; locals
    // would be gone after the first call.
    static int argc = 1;
    static char name[] = "fundara_input_tests";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process, as Qt tears its devices down at exit.
    static QApplication* const app = new QApplication(argc, argv);
    // Has to follow the construction above, since on Unix Qt takes over the system's locale while
    // it starts up.
    KeepNumbersLocaleIndependent();  // as main() does
    return *app;
}

void SaveScreenshot(QWidget& window, const QString& name)
{
    // Saving does not create missing folders, so the folder is made first. The macro is a string
    // literal, which lets the path below be joined at compile time.
    QDir().mkpath(QStringLiteral(FUNDARA_SCREENSHOT_DIR));
    ASSERT_TRUE(window.grab().save(QStringLiteral(FUNDARA_SCREENSHOT_DIR "/") + name + QStringLiteral(".png")));
}

// One design with its explorer, ready to build pages for.
class InputPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No widget may be made before the application exists. It is created by the first test and
        // shared by the later ones.
        Application();
        BuildDocumentTree(nodes);
        nodes.Item(FindNodeIndex(nodes, node_text::kResults)).image = explorer_image::kResultsCurrent;
    }

    DesignPageContext Context(DesignPage page)
    {
        // Refers to the fixture's project, tree and messages, so whatever Apply changes can be
        // read there.
        return {page, "KV 1", project.iCurrentShaft, 0, nodes, project, shell, messages};
    }
    // Looks a control up by its object name and type. A wrong name records a failure that shows
    // the name and still returns null, so renaming a control in a page breaks the tests here.
    template <class Page>
    Page* Find(QWidget& page, const char* name)
    {
        Page* found = page.findChild<Page*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A belled English shaft as stored by an earlier Apply.
    void StoreBelledShaft()
    {
        ShaftRecord& design = project.udtShafts.udtShaft[1];
        design.sShaftName = "Pier A";
        design.rShaftDia = 3;
        design.rBellDia = 7.5F;
        design.rLenBell = 3;
        design.rWeatheringZone = 2;
        design.rDepthBelowWeatheringZone = 30;
        design.rHtAboveGrade = 1;
        design.rDepthOfWaterTable = 10;
        design.rGradeElevation = 100;
        design.rShaftShapeFactor = 1;
        // -1 is the stored form of a switch that is on; without it the casing box would be
        // disabled and the length of 10 not shown.
        project.udtAxial.udtAxialParams.bSteelCasing = -1;
        project.udtAxial.udtAxialParams.rCasingLength = 10;
        project.bTypeDepMomOfInertia = -1;
        project.udtFlexInput.rDefaultMomOfInertia = 3.9760749936F;
    }

    // Declared first, so it is set up before the other members and removed after them.
    testing::TemporarySettings folder;
    ProjectState project = testing::OneDesignProject();
    ShellProjectState shell;
    ExplorerNodes nodes;
    ScriptedMessageService messages;
};

TEST_F(InputPages, RegisterTheThreePages)
{
    DesignPages pages;
    RegisterInputPages(pages);
    for (const DesignPage page : {DesignPage::ProjectInformation, DesignPage::ShaftGeometry, DesignPage::ShaftTable})
        EXPECT_TRUE(pages.Has(page));
}

TEST_F(InputPages, InTheDocumentLeavingTheGeometryAsksAndMarks)
{
    StoreBelledShaft();
    DesignPages pages;
    RegisterInputPages(pages);
    const ResultInputChecks checks;
    // The window keeps a tree of its own. Marks are therefore read from document.Nodes() in this
    // test and not from the fixture's nodes.
    DocumentWindow document("KV 1", 1, DocumentServices{project, shell, messages, pages, checks, {}});
    document.resize(1200, 700);
    document.BuildDocumentTree();
    // The geometry page is created by selecting its node; until then there is no hosted page to
    // cast.
    document.SelectNode(FindNodeIndex(document.Nodes(), node_text::kShaftBellGeometry));
    auto* page = qobject_cast<frmShaftGeometry*>(document.Explorer().HostedPage());
    ASSERT_NE(page, nullptr);
    Find<QLineEdit>(*page, "txtShaftName")->setText(QStringLiteral("Pier B"));

    // Queued before the other node is selected, because leaving the page asks at once. The page
    // pointer is not used after that step.
    messages.QueueAnswer(MessageAnswer::Yes);
    document.SelectNode(FindNodeIndex(document.Nodes(), node_text::kProjectInformation));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, UnappliedEditsQuestion(frmShaftGeometry::kCaption));
    EXPECT_EQ(project.udtShafts.udtShaft[1].sShaftName, "Pier B");
    EXPECT_EQ(document.Nodes().Item(FindNodeIndex(document.Nodes(), node_text::kShaftBellGeometry)).image,
              explorer_image::kInputEntered);
    EXPECT_NE(qobject_cast<frmProjinfo*>(document.Explorer().HostedPage()), nullptr);
}

TEST_F(InputPages, GeometryEnglishBelledShaftLoadsDrawsAndApplies)
{
    StoreBelledShaft();
    frmShaftGeometry page(Context(DesignPage::ShaftGeometry));
    page.resize(760, 640);
    page.show();
    QApplication::processEvents();
    // Filling the boxes from the record must not count as an edit; otherwise every opened page
    // would ask when it is left.
    EXPECT_FALSE(page.IsDirty());
    EXPECT_EQ(Find<QLabel>(page, "lblShaftDia")->text(), QStringLiteral("Shaft Diameter: (Ft)"));
    EXPECT_EQ(Find<QLabel>(page, "lblMomOfInertia")->text(), QStringLiteral("(Ft^4)"));
    EXPECT_EQ(Find<QComboBox>(page, "cboBellDia")->currentText(), QStringLiteral("7.5"));
    EXPECT_EQ(Find<QComboBox>(page, "cboCasingLength")->currentText(), QStringLiteral("10"));
    EXPECT_TRUE(Find<QComboBox>(page, "cboCasingLength")->isEnabled());
    // The inertia follows the section, so its box is shown for reading only.
    EXPECT_FALSE(Find<QLineEdit>(page, "txtMomOfInertia")->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(page, "txtMomOfInertia")->text(), QStringLiteral("3.9760749936"));
    SaveScreenshot(page, QStringLiteral("ShaftGeometryEnglishBelled"));

    // A new diameter recomputes the inertia and marks the page changed.
    QLineEdit* diameter = Find<QComboBox>(page, "cboShaftDia")->lineEdit();
    // With the whole text selected, the typed key replaces it instead of being added to it.
    diameter->selectAll();
    QTest::keyClicks(diameter, "4");
    // 4^4 / 64 = 4 times the program's pi. The value changes while typing, before Apply.
    EXPECT_EQ(Find<QLineEdit>(page, "txtMomOfInertia")->text(), QStringLiteral("12.5663604736"));
    EXPECT_TRUE(page.IsDirty());
    page.Apply();
    EXPECT_FALSE(page.IsDirty());
    EXPECT_FLOAT_EQ(project.udtShafts.udtShaft[1].rShaftDia, 4);
    // 2 + 1 + 30 less the bell height of 3; the total below keeps the bell and stays at 33.
    EXPECT_FLOAT_EQ(project.udtShafts.udtShaft[1].rLenShaft, 30);
    EXPECT_FLOAT_EQ(project.udtShafts.udtShaft[1].rTotalLength, 33);
    EXPECT_NE(project.flags.bProjectDirty, 0);
    EXPECT_EQ(nodes.Item(FindNodeIndex(nodes, node_text::kResults)).image, explorer_image::kResultsStale);
    // No question comes up: 30 / 4 = 7.5 is above 3, the bell of 7.5 is wider than the new
    // diameter, and the casing of 10 ends above the bell at 29.
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(InputPages, GeometrySICaissonRelabelsAndDisablesTheBell)
{
    project.udtShafts.udtShaft[1].udtDesignParams.iInpUnits = 2;
    project.iShaftType = kSteelCaisson;
    // The wall is stored in millimetres with metric input, while the diameter is in metres.
    project.rCaissonThickness = 12.5F;
    ShaftRecord& design = project.udtShafts.udtShaft[1];
    design.rShaftDia = 1.2F;
    design.rDepthBelowWeatheringZone = 12;
    design.rWeatheringZone = 1;
    design.rHtAboveGrade = 0.5F;
    design.rDepthOfWaterTable = 3;
    project.bTypeDepMomOfInertia = -1;
    frmShaftGeometry page(Context(DesignPage::ShaftGeometry));
    page.resize(760, 640);
    page.show();
    QApplication::processEvents();
    EXPECT_EQ(Find<QLabel>(page, "lblShaftDia")->text(), QStringLiteral("Caisson Diameter: (M)"));
    EXPECT_EQ(Find<QLabel>(page, "lblBellDia")->text(), QStringLiteral("Caisson Thickness: (mm)"));
    EXPECT_EQ(Find<QComboBox>(page, "cboBellDia")->currentText(), QStringLiteral("12.5"));
    // The list under the box has to change along with the caption: these are wall thicknesses, not
    // bell diameters.
    EXPECT_EQ(Find<QComboBox>(page, "cboBellDia")->itemText(0), QStringLiteral("10.00"));
    EXPECT_FALSE(Find<QLineEdit>(page, "txtBellLen")->isEnabled());
    EXPECT_FALSE(Find<QComboBox>(page, "cboCasingLength")->isEnabled());
    SaveScreenshot(page, QStringLiteral("ShaftGeometrySICaisson"));

    // To an auger-cast shaft: the wall never becomes a bell; the box shows the
    // bell stored (none), and back to the caisson the wall again.
    Find<QListWidget>(page, "lstShaftType")->setCurrentRow(kAugerCast);
    EXPECT_EQ(project.iShaftType, kSteelCaisson);  // the design takes the type with Apply
    EXPECT_EQ(Find<QLabel>(page, "lblBellDia")->text(), QStringLiteral("Bell Diameter: (M)"));
    // Compared as a number because only the value matters here, not how a zero is written.
    EXPECT_EQ(FieldNumber(Find<QComboBox>(page, "cboBellDia")->currentText().toStdString()), 0.0);
    EXPECT_TRUE(Find<QLineEdit>(page, "txtBellLen")->isEnabled());
    Find<QListWidget>(page, "lstShaftType")->setCurrentRow(kSteelCaisson);
    // The wall comes back although the type was switched away from the caisson in between without
    // an Apply.
    EXPECT_EQ(FieldNumber(Find<QComboBox>(page, "cboBellDia")->currentText().toStdString()), 12.5);
}

TEST_F(InputPages, GeometryCasingListFollowsTheLengthBelowGrade)
{
    StoreBelledShaft();
    frmShaftGeometry page(Context(DesignPage::ShaftGeometry));
    Find<QLineEdit>(page, "txtScourZone")->setText(QStringLiteral("2"));
    Find<QLineEdit>(page, "txtDepthBelowScour")->setText(QStringLiteral("18"));
    QComboBox* casing = Find<QComboBox>(page, "cboCasingLength");
    // The two lengths add up to 20, so the list is refilled with 0, 5, 10, 15 and 20.
    ASSERT_EQ(casing->count(), 5);
    EXPECT_EQ(casing->itemText(1), QStringLiteral("5"));
    EXPECT_EQ(casing->itemText(4), QStringLiteral("20"));
    EXPECT_EQ(casing->currentText(), QStringLiteral("10"));  // keeps its value
}

// A casing length that needs eight digits (16/3 ft) shows seven and keeps its
// full value when a new length below the zone fills the casing list again.
TEST_F(InputPages, TheCasingListKeepsTheFullCasingLength)
{
    StoreBelledShaft();
    // The nearest float to 16 / 3 is not the one that "5.333333" reads back as, so a page that
    // stored its own text would change the value.
    const float casing = 16.0F / 3.0F;
    project.udtAxial.udtAxialParams.rCasingLength = casing;
    frmShaftGeometry page(Context(DesignPage::ShaftGeometry));
    Find<QLineEdit>(page, "txtDepthBelowScour")->setText(QStringLiteral("18"));
    EXPECT_EQ(Find<QComboBox>(page, "cboCasingLength")->currentText(), QStringLiteral("5.333333"));
    ASSERT_TRUE(page.Apply());
    // An exact comparison on purpose: a difference in the last bit means that the shown text was
    // stored.
    EXPECT_EQ(project.udtAxial.udtAxialParams.rCasingLength, casing);
}

// A grade below the datum can be typed: the minus sign reaches the box.
TEST_F(InputPages, NumberBoxesTakeDigitsThePointAndTheMinusSignOnly)
{
    StoreBelledShaft();
    frmShaftGeometry page(Context(DesignPage::ShaftGeometry));
    QLineEdit* grade = Find<QLineEdit>(page, "txtGradeElev");
    grade->clear();
    // Sent as single keys, as a user would type them; the letter a is dropped and the rest arrives
    // in order.
    QTest::keyClicks(grade, "-1a2.5");
    EXPECT_EQ(grade->text(), QStringLiteral("-12.5"));
    // Editing keys must get past the same filter, or a wrong digit could not be removed.
    QTest::keyClick(grade, Qt::Key_Backspace);
    EXPECT_EQ(grade->text(), QStringLiteral("-12."));
}

// What is typed into a box with a list is what is read: no item that begins
// with it takes its place ("0" is no "0.3", "1" no "1.2").
TEST_F(InputPages, TypedNumbersInListBoxesAreNotCompleted)
{
    StoreBelledShaft();
    frmShaftGeometry page(Context(DesignPage::ShaftGeometry));
    page.show();
    // A widget can take the focus only in the active window, and the completion under test depends
    // on it.
    QApplication::setActiveWindow(&page);
    const QList<QComboBox*> boxes = page.findChildren<QComboBox*>();
    int editable = 0;
    for (QComboBox* box : boxes) {
        // A list that cannot be typed into, or a box disabled for this shaft, has no typed text to
        // compare.
        if (!box->isEditable() || !box->isEnabled())
            continue;
        ++editable;
        box->lineEdit()->setFocus();  // completion acts on the box with the focus
        for (const char* typed : {"0", "1", "2"}) {
            box->lineEdit()->clear();
            QTest::keyClicks(box->lineEdit(), typed);
            EXPECT_EQ(box->currentText().toStdString(), typed) << box->objectName().toStdString();
        }
    }
    // Guards against a loop that tests nothing, for instance after the boxes lose their editable
    // state.
    EXPECT_GE(editable, 5);

    // A zero diameter reaches the check as typed, and nothing is stored.
    QLineEdit* diameter = Find<QComboBox>(page, "cboShaftDia")->lineEdit();
    diameter->clear();
    QTest::keyClicks(diameter, "0");
    EXPECT_FALSE(page.Apply());
    ASSERT_FALSE(messages.Messages().empty());
    EXPECT_EQ(messages.Messages().back().text, "The shaft diameter must be non-zero.");
    // The stored diameter is still that of the belled shaft, so the refused zero has not reached
    // the record.
    EXPECT_FLOAT_EQ(project.udtShafts.udtShaft[1].rShaftDia, 3);
    diameter->clear();
    QTest::keyClicks(diameter, "1");
    // The same page can be applied after a refusal once the box is corrected.
    EXPECT_TRUE(page.Apply());
    EXPECT_FLOAT_EQ(project.udtShafts.udtShaft[1].rShaftDia, 1);
}

// A number typed in exponent form is the number typed, or is refused whole
// with the message naming the box; never a number made of its digits alone.
TEST_F(InputPages, AnExponentIsTakenAsTypedOrRefused)
{
    struct Case {
        const char* typed;
        bool taken;
        float stored;
    };
    // The last column is the water table expected in the record. For a refused text that is the 10
    // stored before, not 1 or 5 made from the digits that remain.
    const Case cases[] = {{"1e2", true, 100.0f}, {"2.5E1", true, 25.0f}, {"1e", false, 10.0f}, {"e5", false, 10.0f}};
    for (const Case& c : cases) {
        // Puts the water table back to 10 for each row; without it a refused row would be compared
        // with the value taken by an earlier one.
        StoreBelledShaft();
        messages.Clear();
        frmShaftGeometry page(Context(DesignPage::ShaftGeometry));
        QLineEdit* water = Find<QComboBox>(page, "cboWaterTable")->lineEdit();
        water->clear();
        QTest::keyClicks(water, c.typed);
        // The letter e has to pass the key filter in either case. If it were dropped, "1e2" would
        // turn into 12 without a word.
        EXPECT_EQ(water->text().toStdString(), c.typed);
        EXPECT_EQ(page.Apply(), c.taken) << c.typed;
        EXPECT_FLOAT_EQ(project.udtShafts.udtShaft[1].rDepthOfWaterTable, c.stored) << c.typed;
        // A text that is taken says nothing, and a refused one gives a single message. This count
        // needs the Clear above, as the service is shared by the rows.
        EXPECT_EQ(messages.Messages().size(), c.taken ? 0u : 1u) << c.typed;
    }
}

TEST_F(InputPages, LeavingWithEditsAsksAndYesApplies)
{
    StoreBelledShaft();
    auto page = std::make_unique<frmShaftGeometry>(Context(DesignPage::ShaftGeometry));
    Find<QLineEdit>(*page, "txtShaftName")->setText(QStringLiteral("Pier B"));
    // close() asks before it returns, so the answer must already be waiting.
    messages.QueueAnswer(MessageAnswer::Yes);
    page->close();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, UnappliedEditsQuestion("Shaft/Bell Geometry"));
    EXPECT_EQ(project.udtShafts.udtShaft[1].sShaftName, "Pier B");
}

TEST_F(InputPages, ProjectInformationEveryEditCountsAndApplyKeepsClients)
{
    // A reference into the project, so the expectations further down see what Apply wrote.
    ProjectInfoRecord& stored = project.udtShafts.udtShaft[1].udtProjectInfo;
    stored.sCoName = "Veltrane Engineers";
    // Stored with a carriage return and a line feed. The text box works with a bare line feed, so
    // the page converts on loading and again on storing, and the address must come back unchanged.
    stored.sCoAdd = "12 Quarry Road\r\nSpringfield";
    stored.sProjName = "Substation 4";
    auto page = std::make_unique<frmProjinfo>(Context(DesignPage::ProjectInformation));
    page->resize(620, 520);
    page->show();
    QApplication::processEvents();
    EXPECT_FALSE(page->IsDirty());
    EXPECT_EQ(Find<QPlainTextEdit>(*page, "txtCoAdd")->toPlainText(), QStringLiteral("12 Quarry Road\nSpringfield"));
    Find<QLineEdit>(*page, "txtEngineer")->setText(QStringLiteral("A. Engineer"));
    EXPECT_TRUE(page->IsDirty());  // the designer counts as an edit too

    // Applied as B and then A, yet A Corp ends up as the first entry, so the list is not simply in
    // the order of entry. Each Apply adds its client and keeps the one before.
    for (const char* client : {"B Corp", "A Corp"}) {
        Find<QComboBox>(*page, "cboClient")->setEditText(QString::fromLatin1(client));
        page->Apply();
    }
    QComboBox* clients = Find<QComboBox>(*page, "cboClient");
    ASSERT_EQ(clients->count(), 2);
    EXPECT_EQ(clients->itemText(0), QStringLiteral("A Corp"));
    EXPECT_EQ(stored.sCoAdd, "12 Quarry Road\r\nSpringfield");
    EXPECT_EQ(stored.sEngineer, "A. Engineer");
    EXPECT_EQ(nodes.Item(FindNodeIndex(nodes, node_text::kProjectInformation)).image, explorer_image::kInputEntered);
    SaveScreenshot(*page, QStringLiteral("ProjectInformation"));

    Find<QComboBox>(*page, "cboJobtype")->setEditText(QStringLiteral("Revamp"));
    // With a No the page closes and the job type typed after the last Apply is lost, which the
    // empty sJobType confirms.
    messages.QueueAnswer(MessageAnswer::No);
    page->close();
    EXPECT_EQ(messages.Messages().back().text, UnappliedEditsQuestion("Project Information"));
    EXPECT_EQ(stored.sJobType, "");
}

TEST_F(InputPages, ProjectInformationEnterAppliesOutsideTheAddress)
{
    frmProjinfo page(Context(DesignPage::ProjectInformation));
    page.show();
    // Needed for setFocus below to have an effect on the two boxes.
    QApplication::setActiveWindow(&page);
    QPlainTextEdit* address = Find<QPlainTextEdit>(page, "txtCoAdd");
    address->setFocus();
    QTest::keyClicks(address, "1 Road");
    // In the address box Return starts a new line. The dirty flag below shows that it has not
    // applied the page as well.
    QTest::keyClick(address, Qt::Key_Return);
    QTest::keyClicks(address, "Town");
    EXPECT_EQ(project.flags.bProjectDirty, 0);
    EXPECT_EQ(address->toPlainText(), QStringLiteral("1 Road\nTown"));

    QLineEdit* number = Find<QLineEdit>(page, "txtProjno");
    number->setFocus();
    QTest::keyClicks(number, "P-12");
    // In a single-line box Return applies the whole page, including the address typed before.
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_NE(project.flags.bProjectDirty, 0);
    EXPECT_EQ(project.udtShafts.udtShaft[1].udtProjectInfo.sCoAdd, "1 Road\r\nTown");
    EXPECT_EQ(project.udtShafts.udtShaft[1].udtProjectInfo.sProjNo, "P-12");
    EXPECT_FALSE(page.IsDirty());
}

TEST_F(InputPages, ShaftTableOffersAppliesAndReloads)
{
    for (const int16_t units : {int16_t(0), int16_t(2)}) {
        // A new project for each unit system, so rows stored in the first pass are not found in
        // the second. The page of the first pass is gone by then, since it lives inside the loop.
        project = testing::OneDesignProject(0, units);
        project.udtShafts.udtShaft[1].sShaftName = "Pier A";
        // The sizes are set in the metric copy alone, and the table offers them for both systems:
        // 0.9144 m is shown as 3.00 ft or as 0.91 m.
        ShaftRecord& si = project.udtShaftsSI.udtShaft[1];
        si.rShaftDia = 0.9144F;
        si.rTotalLength = 12.192F;
        si.rLenBell = 0.6096F;
        auto page = std::make_unique<frmShaftTable>(Context(DesignPage::ShaftTable));
        page->resize(900, 360);
        page->show();
        QApplication::processEvents();
        QTableWidget& grid = page->Grid();
        EXPECT_EQ(grid.rowCount(), kShaftTableRows);
        EXPECT_EQ(grid.columnCount(), kShaftTableColumns);
        const QString unit = units == 0 ? QStringLiteral("(Ft)") : QStringLiteral("(M)");
        EXPECT_EQ(grid.horizontalHeaderItem(6)->text(), QStringLiteral("Shaft Diameter\n") + unit);
        EXPECT_EQ(grid.item(0, 6)->text(), units == 0 ? QStringLiteral("3.00") : QStringLiteral("0.91"));
        EXPECT_EQ(Find<QLabel>(*page, "lblDesc")->text(), QString::fromLatin1(frmShaftTable::kInstruction));

        grid.item(1, 0)->setText(QStringLiteral("Pier B"));
        grid.item(2, 0)->setText(QStringLiteral("Pier C"));
        grid.item(2, 1)->setText(QStringLiteral("125.5"));
        SaveScreenshot(*page, units == 0 ? QStringLiteral("ShaftTableEnglish") : QStringLiteral("ShaftTableSI"));
        page->Apply();
        // All rows of the grid are stored, including the empty ones, so this number does not tell
        // how many shafts were entered.
        EXPECT_EQ(project.udtShaftTable.iNumRows, kShaftTableRows);
        EXPECT_NE(project.flags.bProjectDirty, 0);

        // A second page reads from the project, so these texts show what was stored and not what
        // the first grid still holds.
        frmShaftTable again(Context(DesignPage::ShaftTable));
        EXPECT_EQ(again.Grid().item(2, 0)->text(), QStringLiteral("Pier C"));
        EXPECT_EQ(again.Grid().item(2, 1)->text(), QStringLiteral("125.5"));
        // An unused row comes back as an empty text; a null QString compares equal to an empty
        // one.
        EXPECT_EQ(again.Grid().item(3, 0)->text(), QString());
    }
}

// A designation shows whole, the one offered from the design and a longer one
// typed after it: its column widens to the text and the cell's margins.
TEST_F(InputPages, ShaftTableShowsWholeDesignations)
{
    project.udtShafts.udtShaft[1].sShaftName = "Transformer Pier T1";
    frmShaftTable page(Context(DesignPage::ShaftTable));
    page.resize(900, 360);
    page.show();
    QTableWidget& grid = page.Grid();
    grid.item(1, 0)->setText(QStringLiteral("Transformer Pier T2 - North Yard"));
    // Lets pending layout and paint events run before the picture is taken and the width is
    // measured.
    QApplication::processEvents();
    SaveScreenshot(page, QStringLiteral("ShaftTableDesignations"));
    // Qt's item delegate leaves the focus frame margin plus one pixel on each side of the text.
    // The width of the text alone would pass a column that still cuts it off.
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    // Row 0 was offered from the design and row 1 was typed; the column has to be wide enough for
    // both.
    for (const int row : {0, 1}) {
        const QString text = grid.item(row, 0)->text();
        EXPECT_GE(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance(text) + margins) << text.toStdString();
    }
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("Transformer Pier T1"));
}

TEST_F(InputPages, ShaftTableRefusesAWordAmongNumbers)
{
    frmShaftTable page(Context(DesignPage::ShaftTable));
    page.Grid().item(0, 0)->setText(QStringLiteral("P1"));
    // Starts with digits, so a reader that stops at the first letter would take it as 12.
    page.Grid().item(0, 3)->setText(QStringLiteral("12A"));
    page.Apply();
    // The whole table is refused for one bad cell; the designation in the same row is not stored
    // either.
    EXPECT_EQ(project.udtShaftTable.iNumRows, 0);
    // The refusal moves the cursor to the cell at fault, so the user lands on the text to correct.
    EXPECT_EQ(page.Grid().currentRow(), 0);
    EXPECT_EQ(page.Grid().currentColumn(), 3);
    EXPECT_EQ(messages.Messages().size(), 1u);
}

}  // namespace
}  // namespace fundara
