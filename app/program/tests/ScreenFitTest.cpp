// Every page of a design, run in each unit system, on the screen that
// FUNDARA_TEST_SCREEN names in physical pixels ("1600x1000" when unset), at
// the scale Qt was started with (QT_SCALE_FACTOR): each caption whole, each
// value box as wide as its value, each button and box within reach, a page
// larger than its window scrolled rather than cut, each label of a picture
// whole inside it; every other window within the screen. The suite runs this
// program once per screen and scale, on an offscreen screen of that size.

#include "ProgramTest.h"

#include "CutCells.h"
#include "ShellTestSupport.h"
#include "WindowFit.h"
#include "drawing/ImageSurface.h"
#include "drawing/FoundationSketch.h"
#include "drawing/LoadPicture.h"
#include "drawing/SketchWindow.h"
#include "input/soil/SoilProfileDialog.h"
#include "input/soil/SoilProfilePicture.h"
#include "model/ShaftQuantities.h"
#include "options/DesignCodes.h"
#include "options/frmOption.h"
#include "shell/DocumentTree.h"
#include "shell/ExampleProjects.h"
#include "shell/QtFileChooser.h"
#include "shell/ScreenBoundWindows.h"
#include "widgets/InputWidgets.h"
#include "widgets/TableGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>

namespace fundara {
namespace {

// What a maximised window leaves of the screen: the window manager's title
// bar, in physical pixels.
constexpr int kTitleBarPixels = 30;

QSize ScreenPixels()
{
    const QStringList sides = qEnvironmentVariable("FUNDARA_TEST_SCREEN", QStringLiteral("1600x1000")).split(u'x');
    return sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize(1600, 1000);
}

QString ScreenName()
{
    const QSize screen = ScreenPixels();
    const int percent = static_cast<int>(std::lround(QApplication::primaryScreen()->devicePixelRatio() * 100));
    return QStringLiteral("%1x%2-%3").arg(screen.width()).arg(screen.height()).arg(percent);
}

QString FileSafe(std::string_view text)
{
    QString name = ToQ(text);
    for (QChar& c : name)
        if (!c.isLetterOrNumber()) c = u'-';
    return name;
}

// Where a text the surface recorded stands, in the surface's scale.
QRectF TextPlace(RecordingSurface& surface, const DrawnPrimitive& text)
{
    surface.SetFontName(text.font.family());
    surface.SetFontSize(text.font.pointSizeF());
    surface.SetFontBold(text.font.bold());
    return {text.a, QSizeF(surface.TextWidth(text.text), surface.TextHeight(text.text))};
}

// The texts a load picture draws at its size on screen, each with "outside"
// appended when it does not stand wholly inside the picture.
std::vector<std::string> LoadPictureLabels(const LoadPicture& picture)
{
    RecordingSurface surface(picture.width() / double(ImageSurface::kScreenDotsPerInch),
                             picture.height() / double(ImageSurface::kScreenDotsPerInch));
    picture.Draw(surface);
    const QRectF inside(0, 0, surface.ScaleWidth(), surface.ScaleHeight());  // in the picture's own scale
    std::vector<std::string> labels;
    for (const DrawnPrimitive& text : surface.Texts()) {
        const bool whole = inside.contains(TextPlace(surface, text));
        labels.push_back(text.text.toStdString() + (whole ? "" : " outside"));
    }
    return labels;
}

// The visible top-level window that `matches`, null when none does.
template <class Matches>
QWidget* ShownWindow(Matches matches)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && matches(*window))
            return window;
    return nullptr;
}

class ScreenFitTest : public testing::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Window().resize(ScreenSize());
        QApplication::processEvents();
    }

    // The room of a maximised window, in the program's own (scaled) pixels.
    static QSize ScreenSize()
    {
        const qreal scale = QApplication::primaryScreen()->devicePixelRatio();
        const QSize screen = ScreenPixels();
        return {static_cast<int>(screen.width() / scale), static_cast<int>((screen.height() - kTitleBarPixels) / scale)};
    }

    // The faults of the page shown now, each named with where it was seen;
    // a picture of the window when `pictured` or when something is wrong.
    void Check(const QString& where, bool pictured)
    {
        QApplication::processEvents();
        DocumentWindow* document = Window().CurrentDocument();
        ASSERT_NE(document, nullptr);
        QWidget* page = document->HostedPage();
        if (!page) return;
        const std::vector<std::string> faults = testing::UnfitWidgets(*page);
        EXPECT_EQ(faults, std::vector<std::string>{}) << where.toStdString() << " on " << ScreenName().toStdString();
        if (pictured || !faults.empty()) {
            EXPECT_TRUE(SaveScreenshot(QStringLiteral("Fit-%1-%2").arg(ScreenName(), where)));
        }
    }

    // Each tab of each tabbed control on the page, and the page itself.
    void ForEachTab(const QString& where, const std::function<void(const QString&)>& look)
    {
        QWidget* page = Window().CurrentDocument()->HostedPage();
        const QList<QTabWidget*> tabbed = page ? page->findChildren<QTabWidget*>() : QList<QTabWidget*>{};
        if (tabbed.isEmpty()) {
            look(where);
            return;
        }
        for (QTabWidget* tabs : tabbed)
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                look(where + QStringLiteral("-tab%1").arg(i));
            }
    }

    void CheckEachTab(const QString& where, bool pictured)
    {
        ForEachTab(where, [&](const QString& tab) { Check(tab, pictured); });
    }

    // A window of its own as it opens: within the screen's available area,
    // title bar included, and whole there; of a dialog of Qt's, whose widgets
    // are Qt's to lay out, every widget within reach.
    enum class Widgets { Ours, Qts };
    void CheckWindow(QWidget& window, const QString& where, Widgets widgets = Widgets::Ours)
    {
        QApplication::processEvents();
        const QRect available = window.screen()->availableGeometry();
        const QSize room = ScreenBoundWindows::RoomFor(window).size();
        EXPECT_TRUE(available.contains(window.frameGeometry()) && room.boundedTo(window.size()) == window.size())
            << where.toStdString() << " opens at " << window.frameGeometry().x() << ", "
            << window.frameGeometry().y() << " as " << window.width() << " x " << window.height() << " (least "
            << window.minimumSizeHint().width() << " x " << window.minimumSizeHint().height() << ") on "
            << ScreenName().toStdString() << ", room " << room.width() << " x " << room.height();
        std::vector<std::string> faults = testing::UnfitWidgets(window);
        if (widgets == Widgets::Qts)
            std::erase_if(faults, [](const std::string& fault) { return !fault.ends_with(": outside the window"); });
        EXPECT_EQ(faults, std::vector<std::string>{}) << where.toStdString() << " on " << ScreenName().toStdString();
        EXPECT_TRUE(testing::SaveScreenshot(window, QStringLiteral("Fit-%1-%2").arg(ScreenName(), where)));
    }

    // The soil profile's picture within reach of the page's scroll bars, and
    // its total depth and capacities whole inside it.
    void CheckSoilProfileTotals(const SoilProfileDialog& page)
    {
        QApplication::processEvents();
        auto* picture = page.findChild<soil::SoilProfilePicture*>();
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(testing::fit_detail::WithinReach(*picture)) << "soil profile picture on " << ScreenName().toStdString();
        RecordingSurface surface(picture->width() / double(ImageSurface::kScreenDotsPerInch),
                                 picture->height() / double(ImageSurface::kScreenDotsPerInch));
        picture->Draw(surface);
        const QRectF inside(0, 0, picture->WidthTwips(), picture->HeightTwips());
        int totals = 0;
        for (const DrawnPrimitive& text : surface.Texts()) {
            if (!text.text.startsWith(QStringLiteral("Total "))) continue;
            ++totals;
            EXPECT_TRUE(inside.contains(TextPlace(surface, text)))
                << text.text.toStdString() << " cut on " << ScreenName().toStdString();
        }
        EXPECT_EQ(totals, 3);  // the depth, the axial and the pull-out capacity
    }

    // Every node of the design open now that shows a page, under each tab of
    // its tab row and of its tabbed controls, named for `design`.
    void ForEveryPage(const QString& design, const std::function<void(const QString&)>& look)
    {
        DocumentWindow* document = Window().CurrentDocument();
        ASSERT_NE(document, nullptr);
        for (int node = 0; node < kDocumentNodeCount; ++node) {
            if (DocumentNodeEntries()[static_cast<size_t>(node)].page == DesignPage::None) continue;
            document->SelectNode(node);
            QApplication::processEvents();
            // The soil profile shows a layer's frames once a layer is picked.
            if (auto* soil = dynamic_cast<SoilProfileDialog*>(document->HostedPage())) {
                const LayerRectRecord& layer = Design().udtSoil.udtLayerRect[1];
                soil->PickLayerAt((layer.rLeft + layer.rRight) / 2, (layer.rTop + layer.rBottom) / 2);
                CheckSoilProfileTotals(*soil);
            }
            const QString where = design + QStringLiteral("-%1-").arg(node) +
                                  FileSafe(DocumentNodeEntries()[static_cast<size_t>(node)].text);
            QTabBar* tabRow = document->Explorer().TabRow();
            const int tabCount = tabRow->isVisible() ? tabRow->count() : 1;
            for (int tab = 0; tab < tabCount; ++tab) {
                if (tabRow->isVisible()) tabRow->setCurrentIndex(tab);
                QApplication::processEvents();
                ForEachTab(tabCount > 1 ? where + QStringLiteral("-row%1").arg(tab) : where, look);
            }
            messages_.Clear();
        }
    }

    // Every page of an example, run.
    void CheckEveryPage(const ExampleProject& example, bool pictured)
    {
        Choose({"Examples", ToQ(example.caption)});
        Choose({"Run"});
        ForEveryPage(FileSafe(example.fileName.substr(0, example.fileName.find('.'))),
                     [&](const QString& where) { Check(where, pictured); });
        messages_.QueueAnswer(MessageAnswer::No);  // save the project?
        Choose({"File", "Close"});
    }
};

TEST_F(ScreenFitTest, EveryPageOfAnEnglishDesignWithABellFits)
{
    CheckEveryPage(kExampleProjects[0], true);
}

TEST_F(ScreenFitTest, EveryPageOfAnSIDesignFits)
{
    CheckEveryPage(kExampleProjects[1], false);
}

TEST_F(ScreenFitTest, EveryPageOfAMetricDesignFits)
{
    CheckEveryPage(kExampleProjects[2], false);
}

TEST_F(ScreenFitTest, EveryPageOfADesignWithItsTopAboveGradeFits)
{
    CheckEveryPage(kExampleProjects[7], false);
}

// Six-digit loads on a 12 ft shaft 300 ft long: every cell and header of
// every grid on every page shows its whole text (a factored moment of
// 1599998.40 read "15999…" in a column of fixed width).
TEST_F(ScreenFitTest, EveryGridShowsItsLongestValuesWhole)
{
    Choose({"Examples", ToQ(kExampleProjects[6].caption)});
    ShaftRecord& design = Design();
    design.rShaftDia = 12;
    design.rDepthBelowWeatheringZone = 300 - design.rWeatheringZone - design.rHtAboveGrade;
    DeriveShaftLengths(design);
    design.udtSoil.udtSoilProfile[design.udtSoil.iNumLayers].rDepth += 300;
    for (int j = 1; j <= design.iNumLoadCase; ++j) {
        LoadCaseRecord& loads = design.udtLoads[j];
        loads.rAxialload = 99999;
        loads.rMomX = loads.rMomZ = 999999;
    }
    RunToCompletion();
    int grids = 0;
    ForEveryPage(QStringLiteral("SixDigitLoads"), [&](const QString& where) {
        QApplication::processEvents();
        QWidget* page = Window().CurrentDocument()->HostedPage();
        if (!page) return;
        bool gridShown = false;
        for (TableGrid* grid : page->findChildren<TableGrid*>()) {
            if (!grid->isVisible()) continue;
            ++grids;
            gridShown = true;
            EXPECT_EQ(test::CutCells(*grid), std::vector<std::string>{})
                << where.toStdString() << ", " << grid->objectName().toStdString() << " on "
                << ScreenName().toStdString();
        }
        if (gridShown) {
            EXPECT_TRUE(SaveScreenshot(QStringLiteral("Fit-%1-%2").arg(ScreenName(), where)));
        }
    });
    EXPECT_GT(grids, 5);
}

// The design parameters under the Eurocode, whose factors bring the longest
// captions, in each unit system.
TEST_F(ScreenFitTest, TheEurocodeParametersFitInEachUnitSystem)
{
    Choose({"Examples", ToQ(kExampleProjects[0].caption)});
    SelectNode("Design Parameters");
    auto* page = dynamic_cast<options::frmOption*>(Page());
    ASSERT_NE(page, nullptr);
    page->ChoiceGroup(options::Choice::Code)->button(options::kEuroFamily)->click();
    const char* systems[] = {"English", "Metric", "SI"};
    for (int units = 0; units <= 2; ++units) {
        messages_.QueueAnswer(MessageAnswer::Yes);  // change the input units?
        page->ChoiceGroup(options::Choice::InpUnits)->button(units)->click();
        page->ChoiceGroup(options::Choice::OutUnits)->button(units)->click();
        CheckEachTab(QStringLiteral("Eurocode-%1").arg(QLatin1String(systems[units])), units == 2);
    }
    messages_.Clear();
}

// The load picture of each load case and combination: its five labels each
// whole inside the picture (a moment of 300.00 placed left of its arc read
// "0.00" on a small picture); a load case's read as its row in the grid.
TEST_F(ScreenFitTest, TheLoadPictureShowsEachLoadWhole)
{
    Choose({"Examples", ToQ(kExampleProjects[4].caption)});
    for (const char* node : {"Load Cases", "Unfactored Load Combinations", "Factored Load Combinations"}) {
        SelectNode(node);
        QApplication::processEvents();
        auto* grid = Page()->findChild<TableGrid*>();
        const QList<LoadPicture*> pictures = Page()->findChildren<LoadPicture*>();
        ASSERT_TRUE(grid && !pictures.isEmpty()) << node;
        LoadPicture* loads = pictures.constFirst();
        for (LoadPicture* picture : pictures)  // the other one shows the sign convention
            if (picture->height() * picture->width() > loads->height() * loads->width()) loads = picture;
        const bool gridShowsLoads = std::string_view(node) == "Load Cases";
        for (int row = 1; row <= grid->MaxRows() && !grid->Text(1, row).isEmpty(); ++row) {
            const QModelIndex index = grid->View().model()->index(row - 1, 0);
            grid->View().scrollTo(index);
            QTest::mouseClick(grid->View().viewport(), Qt::LeftButton, {}, grid->View().visualRect(index).center());
            QApplication::processEvents();
            std::vector<std::string> values;
            for (int col = 1; col <= grid->MaxCols(); ++col) values.push_back(grid->Text(col, row).toStdString());
            const std::vector<std::string> labels = LoadPictureLabels(*loads);
            EXPECT_EQ(labels.size(), 5u) << node << " row " << row;
            for (const std::string& label : labels) {
                const bool read = gridShowsLoads ? std::find(values.begin(), values.end(), label) != values.end()
                                                 : label.find(" outside") == std::string::npos;
                EXPECT_TRUE(read) << node << " row " << row << ": " << label << " on " << ScreenName().toStdString();
            }
        }
    }
}

// The design sketch as its window draws it on this screen at this scale: no
// text over another (at 200 % on 1024 x 768 the tie label ran through the
// plan and the elevation's title through the title block).
TEST_F(ScreenFitTest, TheDesignSketchOverprintsNoText)
{
    for (const std::size_t example : {0u, 1u, 2u, 7u}) {
        Choose({"Examples", ToQ(kExampleProjects[example].caption)});
        Choose({"Run"});
        SelectNode(node_text::kDesignSketch);
        QApplication::processEvents();
        QWidget* page = Page();
        auto* sketch = dynamic_cast<frmSketch*>(page);
        if (!sketch && page) sketch = page->findChild<frmSketch*>();
        ASSERT_NE(sketch, nullptr);
        const SketchCanvasSheet sheet = sketch->Sheet();
        RecordingSurface surface(sheet.pixels, sheet.dotsPerInch);
        ProjectState sketched = Project();
        ASSERT_EQ(DrawFoundationSketch(surface, sketched), 0);
        EXPECT_EQ(surface.OverprintedTexts(), std::vector<std::string>{})
            << kExampleProjects[example].caption << " on " << ScreenName().toStdString();
        EXPECT_TRUE(SaveScreenshot(QStringLiteral("Fit-%1-Sketch-%2").arg(ScreenName()).arg(example)));
        messages_.Clear();
        messages_.QueueAnswer(MessageAnswer::No);  // save the project?
        Choose({"File", "Close"});
    }
}

TEST_F(ScreenFitTest, EveryWindowBesideThePagesFits)
{
    Choose({"Examples", ToQ(kExampleProjects[0].caption)});
    Choose({"Run"});

    Choose({"Reports", "Custom Excel Report "});  // the caption ends in a blank
    QWidget* layout =
        ShownWindow([](const QWidget& window) { return window.windowTitle() == QStringLiteral("Report Layout"); });
    ASSERT_NE(layout, nullptr);
    CheckWindow(*layout, QStringLiteral("ReportLayout"));
    layout->close();

    SelectNode("Load Cases");
    auto* openTemplates = Page()->findChild<QPushButton*>(QStringLiteral("cmdLoadTemplate"));
    ASSERT_NE(openTemplates, nullptr);
    openTemplates->click();
    QApplication::processEvents();
    QWidget* templates =
        ShownWindow([](const QWidget& window) { return window.objectName() == QStringLiteral("frmLoadTemplates"); });
    ASSERT_NE(templates, nullptr);
    CheckWindow(*templates, QStringLiteral("LoadTemplates"));
    templates->close();

    // The modal ones are looked at while they wait for their answer.
    bool openSeen = false;
    QTimer::singleShot(0, [&] {
        QWidget* open = QApplication::activeModalWidget();
        if (!open) return;
        openSeen = true;
        CheckWindow(*open, QStringLiteral("Open"), Widgets::Qts);
        open->close();
    });
    QtFileChooser(&Window()).Choose({false, Folder().string(), "", "Fundara Projects (*.fdr)|*.fdr"});
    EXPECT_TRUE(openSeen);

    bool aboutSeen = false;
    QTimer::singleShot(0, [&] {
        QWidget* about = QApplication::activeModalWidget();
        if (!about) return;
        aboutSeen = true;
        CheckWindow(*about, QStringLiteral("About"));
        about->close();
    });
    Choose({"Help", "About "});
    EXPECT_TRUE(aboutSeen);
}

}  // namespace
}  // namespace fundara
