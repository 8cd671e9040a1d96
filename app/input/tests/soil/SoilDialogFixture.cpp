/*
 * Provides what the soil dialog tests share: one QApplication for the whole test program, a
 * project whose only shaft has the given layers, and helpers that work the dialog as a user would.
 * A test may replace project_ after SetUp, then calls Open, and only then uses the dialog helpers.
 * The dialog works on the fixture's own project_, so tests read its effects there.
 */
#include "SoilDialogFixture.h"

#include "core/NumericLocale.h"
#include "input/soil/SoilLayers.h"
#include "input/soil/SoilProfilePicture.h"
#include "shell/DocumentTree.h"
#include "shell/ExplorerState.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace fundara::testing {

void EnsureWidgetApplication()
{
    // QApplication keeps a reference to argc and needs argv for its whole life, so these must be
    // static.
    static int argc = 1;
    static char name[] = "fundara_input_soil_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the simulated input devices must outlive it.
    static auto* application = new QApplication(argc, argv);
    // Comes after the constructor, which on Unix can switch to the system's locale and with it to
    // a decimal comma.
    KeepNumbersLocaleIndependent();  // as main() does
    (void)application;
}

ProjectState DesignWithLayers(int16_t units, const std::vector<TestLayer>& layers)
{
    ProjectState project;
    project.iCurrentShaft = 1;
    project.udtShafts.iNumShafts = 1;
    project.udtShafts.udtShaft.Redim(1);
    ShaftRecord& design = project.udtShafts.udtShaft[1];
    design.udtDesignParams.iInpUnits = units;
    design.udtDesignParams.iOutUnits = units;
    design.udtDesignParams.iDecimalDisplay = 2;
    design.udtDesignParams.sSoilType = "Clay";
    design.udtDesignParams.rSoilCohesion = 1000;
    design.udtDesignParams.rIntFrictionAngle = 5;
    design.udtDesignParams.rSoilUnitWt = 110;
    design.rShaftDia = 3;
    design.rDepthBelowWeatheringZone = 40;
    design.rTotalLength = 40;
    project.udtFlexInput.rConstSubgradeModulus = 500;
    project.udtAxial.udtAxialParams.rPercEndBearing = 100;
    project.udtAxial.udtAxialParams.rPercSkinResistance = 100;
    project.udtAxial.udtAxialParams.bConsiderEndBearing = -1;
    // Makes entries 1 to n, which the loop then fills from a vector counted from 0; with an empty
    // list, as in SetUp, the loop does nothing.
    soil::ResizeSoilLayers(project, design, static_cast<int16_t>(layers.size()));
    for (std::size_t k = 0; k < layers.size(); ++k) {
        SoilLayerRecord& layer = design.udtSoil.udtSoilProfile[static_cast<int32_t>(k + 1)];
        layer.sName = layers[k].name;
        layer.rDepth = layers[k].depth;
        layer.bUserSetDepth = layers[k].userSet ? -1 : 0;
        layer.rCohesion = layers[k].cohesion;
        layer.rIntAngleFriction = layers[k].angle;
        layer.rUnitWt = layers[k].unitWeight;
    }
    return project;
}

void SoilDialogTest::SetUp()
{
    EnsureWidgetApplication();
    BuildDocumentTree(nodes_);
    project_ = DesignWithLayers(0, {});
}

SoilProfileDialog& SoilDialogTest::Open()
{
    dialog_ = std::make_unique<SoilProfileDialog>(
        SoilProfileContext{project_, nodes_, shell_, messages_, fhwa_, [] { return std::string("Sand"); },
                           [this](int16_t) { return userSubgradeModulus_; }, {}});
    dialog_->resize(1100, 760);
    dialog_->show();
    QApplication::processEvents();
    return *dialog_;
}

std::string SoilDialogTest::TextOf(const char* comboName)
{
    return Find<QComboBox>(comboName)->currentText().toStdString();
}

void SoilDialogTest::Type(const char* comboName, const std::string& text)
{
    Find<QComboBox>(comboName)->setEditText(QString::fromStdString(text));
}

void SoilDialogTest::EnterLayerCount(const std::string& text)
{
    QLineEdit* line = Find<QComboBox>("cboNumSoilLayers")->lineEdit();
    // Without emptying the line, a typed 2 would join the old text, for example as 32 after a 3.
    line->selectAll();
    line->del();
    QTest::keyClicks(line, QString::fromStdString(text));
    QTest::keyClick(line, Qt::Key_Return);
}

void SoilDialogTest::PickLayerCount(const std::string& text)
{
    auto* box = Find<QComboBox>("cboNumSoilLayers");
    const int item = box->findText(QString::fromStdString(text));
    // findText gives -1 for a missing text, and item 0 has no entry above it from which the Down
    // key could reach it.
    ASSERT_GT(item, 0) << text;
    box->setCurrentIndex(item - 1);
    QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(box->currentIndex(), item);
}

void SoilDialogTest::ClickLayer(int layer)
{
    // The centre lies clear of the edges shared with neighbours: 1000 to 3000 across and 500 to
    // 2500 down give (2000, 1500).
    const LayerRectRecord& r = Design().udtSoil.udtLayerRect[layer];
    dialog_->PickLayerAt((r.rLeft + r.rRight) / 2, (r.rTop + r.rBottom) / 2);
}

int16_t SoilDialogTest::NodeImage(std::string_view text) const
{
    return nodes_.Item(FindNodeIndex(nodes_, text)).image;
}

bool SoilDialogTest::SavePicture(const char* name)
{
    QDir().mkpath(QStringLiteral(FUNDARA_SCREENSHOT_DIR));
    // False when the file cannot be written, which also covers a folder that mkpath could not
    // make. The name's extension selects the format.
    return dialog_->grab().save(QStringLiteral(FUNDARA_SCREENSHOT_DIR "/") + QString::fromLatin1(name));
}

}  // namespace fundara::testing
