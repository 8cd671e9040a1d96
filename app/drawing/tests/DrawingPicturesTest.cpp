// Writes the pictures of this folder under the build folder, for a person to
// look at: the geometry preview in its variants, the pier loads, the sign
// convention, a printed preview as PDF, and the sketch window.

#include "DiskFullSteps.h"
#include "PreviewFixtures.h"
#include "TestApplication.h"
#include "drawing/BgrColor.h"
#include "SketchFixtures.h"
#include "drawing/DisplayImage.h"
#include "drawing/FoundationSketch.h"
#include "drawing/ImageSurface.h"
#include "drawing/MomentDiagram.h"
#include "drawing/PrinterSurface.h"
#include "model/DesignFailures.h"
#include "drawing/ShaftPreview.h"
#include "drawing/SketchWindow.h"
#include "model/ScriptedMessageService.h"
#include "settings/ProgramPlaces.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <cmath>
#include <utility>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fundara {
namespace {

// Makes the folder on each call, so a test can save without preparing anything. The folder is a
// string literal set by the build and is joined to the slash at compile time; a name with a
// subfolder would not get that folder made.
QString ShotPath(const QString& name)
{
    QDir().mkpath(QStringLiteral(FUNDARA_SCREENSHOT_DIR));
    return QStringLiteral(FUNDARA_SCREENSHOT_DIR "/") + name;
}

class DrawingPicturesTest : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureApplication(); }
    // Collects the messages the code would show to a user. Each test gets its own fixture and so
    // starts with an empty list.
    ScriptedMessageService messages;
};

// The points of `picture` inside `area` with the colour `colour`.
int PointsOfColour(const QImage& picture, const QRect& area, const QColor& colour)
{
    // Compares exact colours without their opacity, so the blended points at a smoothed edge do
    // not count. The last row and column of a QRect belong to it, hence <= in both loops; points
    // of the area outside the picture are skipped.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.valid(x, y) && picture.pixelColor(x, y).rgb() == colour.rgb()) ++count;
    return count;
}

// The rows of `picture` that hold a point of `colour`: the first and the last.
std::pair<int, int> RowsOfColour(const QImage& picture, const QColor& colour)
{
    // Both stay -1 when the colour is missing, so the height taken from them is 0 and a check for
    // a tall shape fails.
    int first = -1, last = -1;
    for (int y = 0; y < picture.height(); ++y)
        if (PointsOfColour(picture, QRect(0, y, picture.width(), 1), colour) > 0) {
            if (first < 0) first = y;
            last = y;
        }
    return {first, last};
}

TEST_F(DrawingPicturesTest, PreviewVariants)
{
    // The geometry is filled by position, so a change in the order of its fields changes these
    // variants without a word from the compiler.
    struct Variant {
        const char* name;
        ShaftPreviewGeometry geometry;
        bool casing;
    };
    const Variant variants[] = {
        {"Preview_Plain.png", {3, 3, 20, 0, 0, 0, 100, 0, 0}, false},
        {"Preview_Belled.png", {3, 7.5F, 16, 4, 2, 0, 100, 0, 0}, false},
        {"Preview_Casing.png", {3, 3, 20, 0, 0, 0, 100, 0, 8}, true},
        {"Preview_WaterTable.png", {3, 3, 20, 0, 2, 0, 6, 0, 0}, false},
        {"Preview_AboveGrade.png", {3, 6, 18, 3, 2, 3, 8, 101.5F, 0}, false},
    };
    const QColor concrete(225, 225, 225), soil(250, 210, 190), casing(0, 0, 255);
    for (Variant v : variants) {
        ImageSurface picture(QSize(360, 360), Qt::white);
        DrawShaftPreview(picture, v.geometry, true, test::OneDesignProject(0, v.casing), messages);
        const QImage& image = picture.Image();
        EXPECT_TRUE(image.save(ShotPath(QString::fromLatin1(v.name))));
        // The concrete shaft stands in the soil, filled down its middle; the
        // bell is filled as wide as it is drawn; the casing is blue.
        const auto [top, bottom] = RowsOfColour(image, concrete);
        // The concrete has to reach over more than 200 of the 360 rows; a shaft not drawn at all
        // gives 0.
        EXPECT_GT(bottom - top, 200) << v.name;
        // At least as many soil points as twenty full rows, 7200 in all.
        EXPECT_GT(PointsOfColour(image, image.rect(), soil), 360 * 20) << v.name;
        if (v.geometry.Db > v.geometry.D) {
            // Five rows above the lowest concrete, which is inside the bell and clear of its
            // bottom edge. The shaft is measured halfway up.
            const QRect bellRow(0, bottom - 5, 360, 1);
            const QRect shaftRow(0, (top + bottom) / 2, 360, 1);
            // The bell must be more than one and a half times as wide as the shaft: a shaft of 40
            // points needs over 60 in the bell row. The belled variant has 7.5 to 3, a ratio of
            // 2.5, which leaves room for rounding and for lines drawn over the fill.
            EXPECT_GT(PointsOfColour(image, bellRow, concrete), 3 * PointsOfColour(image, shaftRow, concrete) / 2)
                << v.name;
        }
        // Works both ways: blue has to be there with a casing and be almost absent without one.
        EXPECT_EQ(PointsOfColour(image, image.rect(), casing) > 100, v.casing) << v.name;
    }
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(DrawingPicturesTest, PrintedPreviewAsPdf)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(ShotPath(QStringLiteral("Preview_Printed.pdf")));
    {
        // The page lives in a block of its own because nothing here calls EndDoc: the surface must
        // be gone, and the PDF finished, before the size of the file is read.
        PrinterSurface page(printer);
        ASSERT_TRUE(page.IsOpen());
        ShaftPreviewGeometry g{3, 7.5F, 16, 4, 2, 1, 6, 100, 0};
        DrawShaftPreview(page, g, true, test::OneDesignProject(), messages);
    }
    EXPECT_GT(QFileInfo(ShotPath(QStringLiteral("Preview_Printed.pdf"))).size(), 1000);
}

// A PDF printed over an earlier one replaces it whole through the safe write,
// leaving no partly printed file beside it.
TEST_F(DrawingPicturesTest, APdfPrintedOverAnEarlierOneReplacesItWhole)
{
    const QString path = ShotPath(QStringLiteral("Preview_Reprinted.pdf"));
    {
        // The block closes this file before printing starts, so the earlier print is complete on
        // disk and not held open.
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier print");
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    PrinterSurface page(printer);
    ASSERT_TRUE(page.IsOpen());
    ShaftPreviewGeometry g{3, 7.5F, 16, 4, 2, 1, 6, 100, 0};
    DrawShaftPreview(page, g, true, test::OneDesignProject(), messages);
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), "an earlier print");  // untouched while the page is drawn
    }
    // An empty string means success. Only now may the earlier file be replaced.
    EXPECT_EQ(page.EndDoc(), "");
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // A PDF begins with this header and ends with this marker, so both together show that the file
    // is not cut short. Line ends after the marker are trimmed first.
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    // The pattern asks for at least one more character after the full name, so it leaves out the
    // PDF itself but would find a leftover such as the same name with .tmp behind it.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList({QFileInfo(path).fileName() + QStringLiteral("?*")},
                                                            QDir::Files),
              QStringList());
}

TEST_F(DrawingPicturesTest, PierLoadsAndSignConvention)
{
    ShaftRecord design;
    design.iNumLoadCase = 1;
    // Load cases count from 1, so the array runs from 0 to 1 and the case goes into slot 1; the
    // call below asks for the same number.
    design.udtLoads.Redim(0, 1);
    design.udtLoads[1] = {"Wind", 125.5F, -30.25F, 12.0F, 410.0F, -85.5F};
    ImageSurface loads(QSize(300, 200));
    clsDisplayImage().DrawPierLoads(loads, 1, design, "Load Cases");
    EXPECT_TRUE(loads.Image().save(ShotPath(QStringLiteral("PierLoads.png"))));
    // The whole pier is inside the picture: its black outline ends above the
    // bottom edge; the axial load is blue, the moments green.
    const auto [top, bottom] = RowsOfColour(loads.Image(), Qt::black);
    // Fails with -1 when no black was drawn at all, so the check on the bottom row cannot pass on
    // an empty picture.
    EXPECT_GE(top, 0);
    // The rows run from 0 to 199, so the last two must be free of black.
    EXPECT_LT(bottom, 198);
    EXPECT_GT(PointsOfColour(loads.Image(), loads.Image().rect(), QColor(0, 0, 255)), 50);
    EXPECT_GT(PointsOfColour(loads.Image(), loads.Image().rect(), QColor(0, 128, 0)), 50);

    // An uplift: the blue arrow pulls the pier up.
    design.udtLoads[1] = {"Uplift", -2000.0F, 0, 0, 0, 0};
    ImageSurface uplift(QSize(300, 200));
    clsDisplayImage().DrawPierLoads(uplift, 1, design, "Load Cases");
    EXPECT_TRUE(uplift.Image().save(ShotPath(QStringLiteral("PierLoads_Uplift.png"))));

    ImageSurface sign(QSize(200, 200));
    clsDisplayImage().DrawSignConvention(sign);
    EXPECT_TRUE(sign.Image().save(ShotPath(QStringLiteral("SignConvention.png"))));

    ImageSurface axes(QSize(200, 200));
    clsDisplayImage().DrawPlanAxes(axes);
    EXPECT_TRUE(axes.Image().save(ShotPath(QStringLiteral("PlanAxes.png"))));
}

TEST_F(DrawingPicturesTest, SketchWindowShowsPrintsAndCaptures)
{
    QTemporaryDir folder;
    // CapturePath takes its folder from these places, so the capture goes into the temporary
    // folder and disappears with it.
    SetProgramPlaces({folder.path().toStdString(), folder.path().toStdString() + "/user", folder.path().toStdString()});
    int drawn = 0;
    auto sketch = [&](DrawingSurface& surface) -> int16_t {
        // Counts how often the window asks for a drawing, which later shows that a cancelled print
        // never reached the painter.
        ++drawn;
        surface.SetScaleMode(kScaleInches);
        clsDisplayImage border;
        border.SetDrawingWidth(2);
        border.DrawBorder(surface, 0.1, 0.1, surface.ScaleWidth() - 0.2, surface.ScaleHeight() - 0.2);
        clsDisplayImage plan;
        plan.Diameter = 1.5F;
        plan.CircleCenterX = 2;
        plan.CircleCenterY = 2;
        plan.SetDrawingWidth(2);
        plan.SetFillingStyle(kFillTransparent);
        plan.DrawPlan(surface);
        return 0;
    };
    QString printed = ShotPath(QStringLiteral("Sketch_Printed.pdf"));
    // Holds `printed` by reference: assigning a new path further down redirects the next print of
    // the same window.
    auto toPdf = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    };
    frmSketch window(sketch, toPdf, messages);
    window.show();
    window.LoadSketch();
    // At least one, not exactly one, since showing the window draws the sketch as well as the call
    // above.
    EXPECT_GE(drawn, 1);
    EXPECT_TRUE(window.grab().save(ShotPath(QStringLiteral("SketchWindow.png"))));

    window.PrintSketch();
    EXPECT_GT(QFileInfo(printed).size(), 500);

    window.CaptureImage();
    EXPECT_TRUE(std::filesystem::exists(frmSketch::CapturePath()));
    EXPECT_TRUE(messages.Messages().empty());

    // A cancelled printer dialog prints nothing.
    int asked = 0;
    // This window is never shown, so only a print could raise the count of drawings. The chooser
    // counts its calls, to show that it was asked and its refusal obeyed.
    frmSketch cancelled(sketch, [&](QPrinter&) { ++asked; return false; }, messages);
    const int before = drawn;
    cancelled.PrintSketch();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(drawn, before);

    // A file that cannot be written is named in the message with its reason.
    printed = folder.filePath(QStringLiteral("no such folder/Sketch.pdf"));
    window.PrintSketch();
    // The first message of the whole test: the print, the capture and the cancelled dialog before
    // it were silent.
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "The sketch could not be sent to the printer: the folder " +
                                               folder.filePath(QStringLiteral("no such folder")).toStdString() +
                                               " does not exist.");

    // A disk that fills up while the PDF is written: the earlier print stays
    // whole and the message gives the system's reason.
    printed = folder.filePath(QStringLiteral("Sketch.pdf"));
    {
        QFile earlier(printed);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier print");
    }
    test::DiskFullSteps fullDisk;
    {
        // The block limits the full disk to this one print; the file is read back below under
        // normal conditions.
        ScopedFileSystemSteps steps(fullDisk);
        window.PrintSketch();
    }
    // Includes the message about the missing folder, so the new one is at index 1.
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_TRUE(messages.Messages()[1].text.starts_with("The sketch could not be printed: ")) << messages.Messages()[1].text;
    // The wording for a full disk differs between platforms, so the expected text is asked from
    // the system instead of being written out.
    EXPECT_NE(messages.Messages()[1].text.find(std::generic_category().message(ENOSPC)), std::string::npos);
    QFile kept(printed);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "an earlier print");
}

// One row for DrawElevationVariant. The sizes are inches on the sheet and not those of the real
// shaft, which that function sets itself. In the 16-bit flags -1 means yes and 0 no.
struct ElevationVariant {
    const char* name;
    float W, H, D, bell;
    int16_t broken;
    float cage;
    int16_t casing;
    float casingLength, grade;
    int16_t shaftType;
    int16_t anchorsAsBars;
};

// Sets two kinds of values: the properties of `image` describe the real pier, such as a height of
// 30, while the arguments of DrawElevation say how large it appears on the sheet, such as 6 in.
// The same function serves the image and the printer, so both get the same drawing. Returns the
// result of DrawElevation, 0 for success.
int16_t DrawElevationVariant(DrawingSurface& sheet, const ElevationVariant& v)
{
    ProjectState project = test::OneDesignProject();
    project.iShaftType = v.shaftType;
    project.udtAnchorTables.bUseAnchorsAsRebars = v.anchorsAsBars;
    project.udtRigidDesign.udtActualDesign.iNumTies = 12;
    project.udtRigidDesign.udtActualDesign.iUpperTieNo = 3;
    project.udtRigidDesign.udtActualDesign.rUpperTieSpacing = 3;
    project.udtRigidDesign.udtActualDesign.iLowerTieNo = 2;
    project.udtRigidDesign.udtActualDesign.rLowerTieSpacing = 4;
    clsDisplayImage image;
    image.PierHeight = 30;
    // Keeps the real cage in step with the drawn one: a cage of 4.5 in on a shaft of 6 in is taken
    // as 20 of the 30, and one of 6 in runs the full 30.
    image.RebarCageLength = v.cage < v.H ? 20 : 30;
    image.CasingLength = 8;
    image.BellHeight = 4;
    image.BellDiameter = 7.5F;
    image.GradeElevation = 99.5F;
    image.TopOfConcElevation = 100;
    image.LongBarText = v.anchorsAsBars ? "8 - 1 1/4 in ANCHOR BOLTS AS BARS" : "8 - #8 BARS";
    image.TieBarText = "#4 TIES @ 12\"";
    image.RebCoverText = "3\" CLR";
    // Comes before the drawing because the positions and sizes passed below are in inches.
    sheet.SetScaleMode(kScaleInches);
    sheet.SetFontName(QStringLiteral("Times New Roman"));
    sheet.SetFontSize(8);
    return image.DrawElevation(sheet, 2.5F, 1.0F, v.W, v.H, v.D, v.bell, v.broken, v.cage, v.casing, v.casingLength,
                               v.grade, project);
}

// Each row changes one or two things against the plain shaft, so a bad picture points to its
// cause. The printer test takes row 1, the belled shaft, by its index, so a new row belongs at the
// end.
const ElevationVariant kElevations[] = {
    {"Elevation_Plain.png", 1.2F, 6, 1.2F, 0, 0, 6, 0, 0, 0, 0, 0},
    {"Elevation_Belled.png", 2.5F, 6, 1.2F, 1.2F, 0, 4.5F, 0, 0, 0, 0, 0},
    {"Elevation_Broken.png", 1.2F, 6, 1.2F, 0, -1, 4, 0, 0, 0, 0, 0},
    {"Elevation_Caisson.png", 1.2F, 6, 1.2F, 0, -1, 0, 0, 0, 0, 2, 0},
    {"Elevation_Casing.png", 1.2F, 6, 1.2F, 0, 0, 4, -1, 2.5F, 0.5F, 0, 0},
    {"Elevation_AnchorBars.png", 1.2F, 6, 1.2F, 0, 0, 6, 0, 0, 0, 0, -1},
};

TEST_F(DrawingPicturesTest, ElevationVariants)
{
    for (const ElevationVariant& v : kElevations) {
        ImageSurface sheet(QSize(560, 760));
        EXPECT_EQ(DrawElevationVariant(sheet, v), 0) << v.name;
        const QImage& image = sheet.Image();
        EXPECT_TRUE(image.save(ShotPath(QString::fromLatin1(v.name))));
        // Drawn in black on white, most of the sheet left white; a casing in blue.
        const int black = PointsOfColour(image, image.rect(), Qt::black);
        // Enough black for outlines and texts; a sheet left nearly empty fails.
        EXPECT_GT(black, 2000) << v.name;
        // More than 212800 of the 425600 points, so a fill that runs out over the sheet is
        // noticed.
        EXPECT_GT(PointsOfColour(image, image.rect(), Qt::white), 560 * 760 / 2) << v.name;
        EXPECT_EQ(PointsOfColour(image, image.rect(), QColor(0, 0, 255)) > 100, v.casing != 0) << v.name;
    }
}

TEST_F(DrawingPicturesTest, ElevationOnThePrinter)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(ShotPath(QStringLiteral("Elevation_Printed.pdf")));
    {
        PrinterSurface page(printer);
        // Stops the test here, as drawing on a page that did not open would say nothing about the
        // elevation.
        ASSERT_TRUE(page.IsOpen());
        EXPECT_EQ(DrawElevationVariant(page, kElevations[1]), 0);
    }
    EXPECT_GT(QFileInfo(ShotPath(QStringLiteral("Elevation_Printed.pdf"))).size(), 1000);
}

TEST_F(DrawingPicturesTest, MomentDiagram)
{
    ProjectState project = test::OneDesignProject();
    // A reference into the project, so what is filled in below is what DrawMomentDiagram finds
    // there. Designs count from 1, like the combinations and the two 1s in that call.
    ShaftRecord& design = project.udtShafts.udtShaft[1];
    design.iNumUltLoadComb = 1;
    design.udtUltLoadCombs.Redim(0, 1);
    FactoredCombRecord& comb = design.udtUltLoadCombs[1];
    comb.rMomentsZ.Redim(0, 20);
    comb.rLocMomentsZ.Redim(0, 20);
    // A free-head shaft: the moment rises from the applied moment to its peak and dies out.
    for (int i = 0; i <= 20; ++i) {
        // Twenty equal steps over a length of 20, so the depth equals i. The factor is a double,
        // which keeps the division exact if the number of steps changes.
        const double z = 20.0 * i / 20;
        comb.rLocMomentsZ[i] = static_cast<float>(z);
        comb.rMomentsZ[i] = static_cast<float>(150 + 120 * z * std::exp(-z / 4) - 4 * z);
    }
    // The largest sample, at depth 4: 150 + 176.6 - 16, or about 310.6. The curve starts at 150
    // and ends near 86, so the last sample is the smallest. Both must match the samples, as they
    // are stored beside them and not worked out from them here.
    comb.rMaxMomentZ = 150 + 120 * 4 * std::exp(-1.0F) - 16;
    comb.rMinMomentZ = comb.rMomentsZ[20];
    // The same length as the deepest sample, so the curve fills the grid from top to bottom.
    project.rLastTotalLengthSI = 20;
    ImageSurface picture(QSize(360, 360));
    DrawMomentDiagram(picture, project, 1, 1, "Z Axis", "Ult");
    const QImage& image = picture.Image();
    EXPECT_TRUE(image.save(ShotPath(QStringLiteral("MomentDiagram.png"))));
    // The red shaft line runs down the grid's left edge, the blue moment line
    // reaches across the grid.
    const QColor red(255, 0, 0), blue(0, 0, 255);
    // The strip is 324 rows high, so more than 300 red points mean a line over nearly the full
    // height and not just a stray mark.
    EXPECT_GT(PointsOfColour(image, QRect(10, 18, 20, 324), red), 300);
    // Looks near the right edge, which the curve reaches only around its peak; a curve drawn at
    // too small a scale stays out of this strip.
    EXPECT_GT(PointsOfColour(image, QRect(300, 18, 42, 324), blue), 20);
}

TEST_F(DrawingPicturesTest, FoundationSketchPages)
{
    // Holds its project by value, so each page is drawn from its own design and no page can affect
    // the next.
    struct Page {
        const char* name;
        ProjectState project;
    };
    Page pages[] = {
        {"Sketch_Plain.png", test::SketchProject()},
        {"Sketch_BelledWithAnchors.png", test::BelledWithAnchors()},
        {"Sketch_Caisson.png", test::SketchProject({3, 30, 0, 0, English, 2})},
        {"Sketch_Metric.png", test::SketchProject({3, 30, 0, 0, SI})},
    };
    for (Page& page : pages) {
        // At 96 dots per inch this is a landscape page of 11 x 8.5 in.
        ImageSurface sheet(QSize(1056, 816));
        sheet.SetScaleMode(kScaleInches);
        EXPECT_EQ(DrawFoundationSketch(sheet, page.project), 0) << page.name;
        EXPECT_TRUE(sheet.Image().save(ShotPath(QString::fromLatin1(page.name))));
    }
}

// What the window shows of a failing design at its default size, and of the
// belled design at 200 % on a 1024 x 768 screen (a canvas of about 340 x 240
// of its pixels), in the screen's own pixels.
TEST_F(DrawingPicturesTest, FoundationSketchOnSmallAndScaledWindows)
{
    ProjectState failing = test::BelledWithAnchors();
    SetShearBeyondSection(failing, true);
    // Points to projects declared outside the table, which must live until the loop is done. The
    // canvas size is in logical pixels, and the ratio turns it into the screen's.
    struct Shown {
        const char* name;
        QSize canvas;
        double ratio;
        ProjectState* project;
    };
    ProjectState belled = test::BelledWithAnchors();
    const Shown shown[] = {{"Sketch_FailingDefaultWindow.png", {754, 470}, 1, &failing},
                           {"Sketch_Scaled200On1024x768.png", {340, 240}, 2, &belled}};
    for (const Shown& s : shown) {
        // The window sizes its sheet with the same function, so these pictures have its size and
        // resolution without a window being opened. At ratio 2 the 340 x 240 canvas becomes 680 x
        // 480 pixels, a shape inside both limits.
        const SketchCanvasSheet sheet = SheetForCanvas(s.canvas, s.ratio);
        ImageSurface picture(sheet.pixels, Qt::white, sheet.dotsPerInch);
        EXPECT_EQ(DrawFoundationSketch(picture, *s.project), 0) << s.name;
        EXPECT_TRUE(picture.Image().save(ShotPath(QString::fromLatin1(s.name))));
    }
}

TEST_F(DrawingPicturesTest, FoundationSketchWindowPrintedAsPdf)
{
    QTemporaryDir folder;
    SetProgramPlaces({folder.path().toStdString(), folder.path().toStdString() + "/user", folder.path().toStdString()});
    ProjectState project = test::BelledWithAnchors();
    const QString printed = ShotPath(QStringLiteral("Sketch_Printed.pdf"));
    // Both callbacks refer to variables of this test, which are declared before the window and so
    // outlive it.
    frmSketch window([&](DrawingSurface& surface) { return DrawFoundationSketch(surface, project); },
                     [&](QPrinter& printer) {
                         printer.setOutputFormat(QPrinter::PdfFormat);
                         printer.setOutputFileName(printed);
                         return true;
                     },
                     messages);
    // Resized before the first show, so the sketch is drawn once the window appears and already at
    // this size.
    window.resize(1000, 700);
    window.show();
    EXPECT_TRUE(window.grab().save(ShotPath(QStringLiteral("SketchWindow_Design.png"))));
    window.PrintSketch();
    EXPECT_GT(QFileInfo(printed).size(), 2000);
    window.CaptureImage();
    // Reads the saved BMP back, which shows that it is a whole picture and not just a file. The
    // capture takes the full width of the window, here 1000, so 900 leaves some room.
    EXPECT_TRUE(QImage(QString::fromStdString(frmSketch::CapturePath().string())).width() > 900);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(DrawingPicturesTest, MaximumDesignMomentsChart)
{
    ProjectState project = test::OneDesignProject();
    ShaftRecord& design = project.udtShafts.udtShaft[1];
    // This chart reads the design combinations, a different list from the one the moment diagram
    // uses. Slot 1 holds the only one.
    design.udtDesUltLoadCombs.Redim(0, 1);
    FactoredCombRecord& comb = design.udtDesUltLoadCombs[1];
    comb.rMomentsZ.Redim(0, 20);
    comb.rLocMomentsZ.Redim(0, 20);
    // A fixed-head shaft: negative at the head, a positive peak below, dying out.
    for (int i = 0; i <= 20; ++i) {
        const double z = 20.0 * i / 20;
        comb.rLocMomentsZ[i] = static_cast<float>(z);
        comb.rMomentsZ[i] = static_cast<float>((-180 + 95 * z) * std::exp(-z / 5));
    }
    // Taken from the samples because the peak, about 119.6 at depth 7, has no round value. The
    // minimum is the first sample, -180 at depth 0.
    comb.rMaxMomentZ = *std::max_element(comb.rMomentsZ.begin(), comb.rMomentsZ.end());
    comb.rMinMomentZ = -180;
    project.rLastTotalLengthSI = 20;
    ImageSurface picture(QSize(640, 360));
    DrawMaxDesignMoments(picture, project, 1, 1);
    EXPECT_TRUE(picture.Image().save(ShotPath(QStringLiteral("MaxDesignMoments_Wide.png"))));
}

// The button ends at row 33 and the gap is five rows, so the capture must start at row 38, where
// the red strip one row high lies.
TEST_F(DrawingPicturesTest, CaptureStartsFiveRowsBelowThePrintButtonWhateverCoversTheWindow)
{
    QWidget window;
    window.resize(200, 100);
    QPushButton button(QStringLiteral("Print"), &window);
    button.setGeometry(0, 8, 80, 25);
    QWidget firstRow(&window);  // the first row the capture must hold
    firstRow.setGeometry(0, 38, 200, 1);
    // A plain child widget does not paint its background unless told to; without this the strip
    // would not be red.
    firstRow.setAutoFillBackground(true);
    QPalette red = firstRow.palette();
    red.setColor(QPalette::Window, Qt::red);
    firstRow.setPalette(red);
    window.show();
    // A window of its own and not a child, so it hides the first one on the screen without being
    // part of it. A capture read from the screen would show this cover.
    QWidget cover;  // a window in front of the sketch
    cover.setGeometry(window.geometry());
    cover.show();
    cover.raise();

    const QImage picture = CaptureFormToClipboard(window, button);
    ASSERT_EQ(picture.size(), QSize(200, 100 - 38));
    // Together these two pin the start to the exact row: starting one row later would lose the
    // red, and starting one row earlier would move it to row 1.
    EXPECT_EQ(picture.pixelColor(10, 0), QColor(Qt::red));
    EXPECT_NE(picture.pixelColor(10, 1), QColor(Qt::red));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), picture.size());
}

}  // namespace
}  // namespace fundara
