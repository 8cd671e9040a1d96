// Every way of leaving a page asks the page one question before it acts: are
// there edits not yet applied? A page keeps an edit it can take (a cell's
// value still in its editor is taken as on Tab), asks about edits it holds
// (No leaves the file as it was, Cancel stays with the edits), and refuses
// an entry that is no value, which stops the command with the page, its
// edits and the file as they were.

#include "ProgramTest.h"

#include "StoredValues.h"
#include "anchors/frmAnchorRebarConflict.h"
#include "input/soil/SoilProfileDialog.h"
#include "project/ProjectFile.h"
#include "project/ProjectReset.h"
#include "shell/DocumentTree.h"
#include "shell/DocumentWindow.h"
#include "shell/MainWindow.h"
#include "shell/PageLeave.h"
#include "shell/ProjectCommands.h"
#include "widgets/TableGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace fundara {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBellExample = "Shaft with bell ~ Imperial Units";

enum class Leaves {
    Kept,     // nothing to ask: what was typed is taken, the command goes on
    Asked,    // the page's question, answered with the row's answer
    Refused,  // the refusal's message; the command stops
};

// What a row leaves typed on its page, and how to read it back.
using Shown = std::function<QString()>;

class LeavingPagesTest : public testing::ProgramTest {
protected:
    std::vector<std::string> FileValues(const fs::path& path)
    {
        ProjectState read = Project();
        InitProjectData(read, messages_);
        EXPECT_EQ(ReadProjectFile(read, path, messages_), 0) << path;
        return testing::StoredValuesOf(read);
    }

    void Retype(QLineEdit* line, const QString& text)
    {
        ASSERT_NE(line, nullptr);
        line->setFocus(Qt::MouseFocusReason);
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, text);
    }
    QLineEdit* Line(const char* name)
    {
        QWidget* page = Page();
        if (!page)
            return nullptr;
        if (auto* line = page->findChild<QLineEdit*>(QString::fromLatin1(name)))
            return line;
        auto* box = page->findChild<QComboBox*>(QString::fromLatin1(name));
        return box ? box->lineEdit() : nullptr;
    }

    // Keys typed on a cell, its editor left open with them and the focus.
    Shown TypeIntoCellAndStay(int col, int row, const QString& keys)
    {
        TableGrid* grid = Page() ? Page()->findChild<TableGrid*>() : nullptr;
        if (!grid)
            return {};
        grid->SetActiveCell(col, row);
        QTest::keyClicks(&grid->View(), keys.left(1));
        if (auto* editor = grid->View().findChild<QLineEdit*>())
            QTest::keyClicks(editor, keys.mid(1));
        return [this] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            TableGrid* shownGrid = Page() ? Page()->findChild<TableGrid*>() : nullptr;
            QLineEdit* editor = shownGrid ? shownGrid->View().findChild<QLineEdit*>() : nullptr;
            return editor ? editor->text() : QString();
        };
    }
    Shown TypeAnchorDiameter(const char* typed)
    {
        auto* page = dynamic_cast<anchors::frmAnchorRebarConflict*>(Page());
        if (!page)
            return {};
        Retype(page->Ui().cboAnchorDiameter->lineEdit(), QString::fromLatin1(typed));
        return [page] { return page->Ui().cboAnchorDiameter->currentText(); };
    }
    Shown TextOf(const char* name)
    {
        return [this, name] {
            QLineEdit* line = Line(name);
            return line ? line->text() : QString();
        };
    }

    void ClickProjectInformation()
    {
        QTreeWidget& tree = *Window().CurrentDocument()->Explorer().Tree();
        const QList<QTreeWidgetItem*> found = tree.findItems(
            QString::fromUtf8(node_text::kProjectInformation.data()), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, tree.visualItemRect(found[0]).center());
        QApplication::processEvents();
    }
};

TEST_F(LeavingPagesTest, EveryWayOfLeavingKeepsAsksOrRefusesAndTheFileShowsIt)
{
    // The file every cell starts from: the example with its results.
    Choose({"Examples", kBellExample});
    RunToCompletion();
    const fs::path file = Folder() / "leave.fdr";
    projectChooser_.QueueFile(file.string());
    Choose({"File", "Save As..."});
    const std::vector<std::string> original = FileValues(file);
    const fs::path kept = Folder() / "leave-original.fdr";
    fs::copy_file(file, kept);
    const fs::path other = Folder() / "install" / "Examples" / "Shaft_without_bell.fdr";

    const struct Row {
        const char* page;
        std::string_view node;
        std::function<Shown()> type;
        Leaves leaves;
        QString typed;
        // Refused: what the message names; Asked: the question's caption;
        // Kept: the value the saved file takes.
        std::string said;
        MessageAnswer answer = MessageAnswer::No;
    } rows[] = {
        {"Unfactored Load Combinations, 1,5", node_text::kUnfactoredLoadCombinations,
         [this] { return TypeIntoCellAndStay(1, 1, QStringLiteral("1,5")); },
         Leaves::Refused, QStringLiteral("1,5"), "Combination 1"},
        {"Load Cases, 1,5", node_text::kLoadCases, [this] { return TypeIntoCellAndStay(1, 1, QStringLiteral("1,5")); },
         Leaves::Refused,
         QStringLiteral("1,5"), "Dead, Axial"},
        {"Load Cases, 2.5", node_text::kLoadCases, [this] { return TypeIntoCellAndStay(1, 1, QStringLiteral("2.5")); },
         Leaves::Kept,
         QStringLiteral("2.5"), "=2.5"},
        {"Tie Bar Design, lower spacing 0", node_text::kTieBarDesign,
         [this] {
             Retype(Line("txtLowerTieNo"), QStringLiteral("2"));
             QTest::keyClick(Line("txtLowerTieNo"), Qt::Key_Tab);
             Retype(Line("txtLowerTieSpac"), QStringLiteral("0"));
             return TextOf("txtLowerTieSpac");
         },
         Leaves::Refused, QStringLiteral("0"), "Closer Lower Tie Spacing"},
        {"Anchor Layout, diameter 1,5", node_text::kAnchorLayout, [this] { return TypeAnchorDiameter("1,5"); },
         Leaves::Refused, QStringLiteral("1,5"), "Anchor Shaft Diameter"},
        {"Anchor Layout, diameter 0", node_text::kAnchorLayout, [this] { return TypeAnchorDiameter("0"); },
         Leaves::Refused, QStringLiteral("0"), "Anchor Shaft Diameter"},
        {"Actual Rebar Design, 8 bars on a cage longer than the shaft", node_text::kActualRebarDesign,
         [this] {
             Retype(Line("txtLongNumBars"), QStringLiteral("8"));
             Retype(Line("txtRebCageLen"), QStringLiteral("400"));
             return TextOf("txtRebCageLen");
         },
         Leaves::Asked, QStringLiteral("400"), "Shaft Capacity"},
        {"Soil Profile, cohesion of a layer", node_text::kSoilProfile,
         [this] {
             auto* soil = dynamic_cast<SoilProfileDialog*>(Page());
             if (!soil)
                 return Shown{};
             const LayerRectRecord& r = Design().udtSoil.udtLayerRect[1];
             soil->PickLayerAt((r.rLeft + r.rRight) / 2, (r.rTop + r.rBottom) / 2);
             Retype(Line("cboCohesion"), QStringLiteral("80"));
             return TextOf("cboCohesion");
         },
         Leaves::Asked, QStringLiteral("80"), "Soil Profile"},
        {"Shaft/Bell Geometry, Esc to the question", node_text::kShaftBellGeometry,
         [this] {
             Retype(Line("txtShaftName"), QStringLiteral("Pier B"));
             return TextOf("txtShaftName");
         },
         Leaves::Asked, QStringLiteral("Pier B"), "Shaft/Bell Geometry", MessageAnswer::Cancel},
    };

    const struct Way {
        const char* name;
        std::function<void(const Row&)> leave;
        bool asksAboutTheProject;  // after the pages settle, when the project holds changes
        bool saves;
    } ways[] = {
        {"tree", [this](const Row&) { ClickProjectInformation(); }, false, false},
        {"Ctrl+S", [this](const Row&) { QTest::keySequence(&Window(), QKeySequence::Save); }, false, true},
        {"Run", [this](const Row&) { Choose({"Run"}); }, false, false},
        {"New", [this](const Row&) { Choose({"File", "New"}); }, true, false},
        {"Open",
         [this, other](const Row& row) {
             // The file dialog comes only after the pages let go and nothing is left to save.
             if (row.leaves == Leaves::Asked && row.answer == MessageAnswer::No)
                 projectChooser_.QueueFile(other.string());
             Choose({"File", "Open..."});
         },
         true, false},
        {"close box", [this](const Row&) { Window().DocumentFrame("KV 1")->close(); }, false, false},
        {"Exit", [this](const Row&) { Window().close(); }, true, false},
    };

    for (const Row& row : rows) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(row.page) + " / " + way.name);
            fs::copy_file(kept, file, fs::copy_options::overwrite_existing);  // a Save of the cell before
            StartProgram();
            Window().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
            projectChooser_.QueueFile(file.string());
            Choose({"File", "Open..."});
            ASSERT_EQ(Project().udtFileHeader.sProjectPath, file.string());
            RunToCompletion();
            Project().flags.bProjectDirty = 0;  // the run's results are those of the file

            // The design as the page found it: what a save after No holds
            // (opening a page may lay out its picture into the records).
            SelectNode(row.node);
            const std::vector<std::string> opened = testing::StoredValuesOf(Project());
            const Shown shown = row.type();
            ASSERT_TRUE(shown) << "the page did not open";
            QWidget* const page = Page();
            ASSERT_EQ(shown(), row.typed);
            messages_.Clear();
            if (row.leaves == Leaves::Asked)
                messages_.QueueAnswer(row.answer);
            const bool projectChanged = Project().flags.bProjectDirty != 0 || row.leaves == Leaves::Kept;
            if (row.leaves == Leaves::Kept && way.asksAboutTheProject)
                messages_.QueueAnswer(MessageAnswer::Cancel);
            way.leave(row);
            QApplication::processEvents();

            const bool written = way.saves && row.leaves != Leaves::Refused && row.answer != MessageAnswer::Cancel;
            const std::vector<std::string> differences =
                testing::LineDifferences(written ? opened : original, FileValues(file), "values");
            const bool stays = row.leaves == Leaves::Refused || row.answer == MessageAnswer::Cancel;
            if (stays) {
                EXPECT_EQ(Messages().size(), 1u) << ::testing::PrintToString(Messages());
                const std::string first = Messages().empty() ? std::string() : Messages()[0];
                if (row.leaves == Leaves::Refused)
                    EXPECT_NE(first.find(row.said), std::string::npos) << first;
                else
                    EXPECT_EQ(first, UnappliedEditsQuestion(row.said));
                EXPECT_EQ(Page(), page);
                EXPECT_EQ(shown(), row.typed);
                EXPECT_TRUE(Window().isVisible());
                EXPECT_EQ(differences, std::vector<std::string>{});
            } else if (row.leaves == Leaves::Asked) {
                EXPECT_EQ(Messages(), std::vector<std::string>{UnappliedEditsQuestion(row.said)});
                EXPECT_EQ(differences, std::vector<std::string>{});
            } else {
                std::vector<std::string> asked;
                if (way.asksAboutTheProject && projectChanged)
                    asked.push_back(std::string(way.name) == std::string("Exit")
                                        ? std::string(kUnsavedChangesQuestion)
                                        : std::string(kSaveProjectQuestion) + file.string() + "?");
                EXPECT_EQ(Messages(), asked);
                if (way.saves) {
                    EXPECT_TRUE(std::any_of(differences.begin(), differences.end(), [&row](const std::string& line) {
                        return line.ends_with(row.said);
                    })) << ::testing::PrintToString(differences);
                } else {
                    EXPECT_EQ(differences, std::vector<std::string>{});
                }
            }
        }
    }
}

}  // namespace
}  // namespace fundara
