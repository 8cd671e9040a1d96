// A new project starts from the user's stored default design parameters in
// every box, whatever the project before it held, and its soil layers take
// the default subgrade modulus.

#include "ProgramTest.h"

#include "input/soil/SoilProfileDialog.h"
#include "options/frmOption.h"
#include "settings/SettingsKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace fundara {
namespace {

using options::Box;
namespace keys = settings;

class NewProjectTest : public testing::ProgramTest {
protected:
    void Type(const char* name, const char* text)
    {
        auto* combo = Page()->findChild<QComboBox*>(QString::fromLatin1(name));
        ASSERT_NE(combo, nullptr) << name;
        combo->lineEdit()->selectAll();
        combo->lineEdit()->del();
        QTest::keyClicks(combo->lineEdit(), QString::fromLatin1(text));
    }
    // The value of a box of the design parameters page; none when it holds no number.
    std::optional<double> Shown(const options::frmOption& page, Box box)
    {
        return ReadWholeNumber(page.BoxControl(box)->currentText().toStdString());
    }
};

// The defaults: soil parameters with end bearing from bearing-capacity
// factors, a subgrade modulus of 300 kcf. The example opened before leaves a
// design whose reset cleared the modulus, the end bearing and the tip values.
TEST_F(NewProjectTest, ANewProjectShowsTheUsersDefaultsAndItsLayersTakeTheirModulus)
{
    SettingsStore& store = Window().Settings();
    store.SaveSetting(keys::ConstSubgradeModulus.For(UnitSystem::English), "300");
    store.SaveSetting(keys::UserSelectedAxialCapMethod, std::string(keys::kAxialSoilParameters));
    store.SaveSetting(keys::ConsiderEndBearing, "True");
    store.SaveSetting(keys::UserSelectedEBMethod, std::string(keys::kEndBearingBearCapFactors));
    store.SaveSetting(keys::TipCohesion.For(UnitSystem::English), "2500");
    store.SaveSetting(keys::TipSoilUnitWt.For(UnitSystem::English), "115");
    store.SaveSetting(keys::TipAngleofFriction, "28");
    store.SaveSetting(keys::BearFactorNc, "9.5");
    store.SaveSetting(keys::InpUnits, "0");

    Choose({"Examples", "Shaft with bell ~ Imperial Units"});
    messages_.QueueAnswer(MessageAnswer::No);  // save the project?
    Choose({"File", "New"});

    // The soil first: a layer left without a modulus takes the default.
    SelectNode("Soil Profile");
    Type("cboNumSoilLayers", "1");
    QTest::keyClick(Page()->findChild<QComboBox*>(QStringLiteral("cboNumSoilLayers"))->lineEdit(), Qt::Key_Return);
    auto* soil = dynamic_cast<SoilProfileDialog*>(Page());
    ASSERT_NE(soil, nullptr);
    const LayerRectRecord& r = Design().udtSoil.udtLayerRect[1];
    soil->PickLayerAt((r.rLeft + r.rRight) / 2, (r.rTop + r.rBottom) / 2);
    Type("cboSoilType", "Sand");
    Type("cboSoilLayerDepth", "20");
    Type("cboCohesion", "0");
    Type("cboSoilWt", "120");
    Type("cboModSubReac", "");
    soil->Apply();
    EXPECT_EQ(Project().udtFlexInput.rLayerSubgradeModulus[1], 300.0f);

    SelectNode("Design Parameters");
    auto* page = dynamic_cast<options::frmOption*>(Page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Shown(*page, Box::SubgradeModulus), 300);
    EXPECT_TRUE(page->CheckControl(options::Check::ConsiderEndBearing)->isChecked());
    EXPECT_EQ(Shown(*page, Box::TipCohesion), 2500);
    EXPECT_EQ(Shown(*page, Box::TipUnitWt), 115);
    EXPECT_EQ(Shown(*page, Box::TipIntAngle), 28);
    EXPECT_EQ(Shown(*page, Box::BearCapFactorNc), 9.5);
    // The direct values, not used here, show the built-in defaults.
    EXPECT_EQ(Shown(*page, Box::UltEndBearingCapa), 5000);
    EXPECT_EQ(Shown(*page, Box::ConcStr), 3000);
    page->Tabs()->setCurrentIndex(static_cast<int>(options::OptionTab::SoilAxial));
    EXPECT_TRUE(SaveScreenshot(QStringLiteral("DesignOptions-NewProjectDefaults")));

    // Leaving the page unchanged applies what it shows.
    SelectNode("Soil Profile");
    EXPECT_EQ(Project().udtFlexInput.rConstSubgradeModulus, 300.0f);
    EXPECT_EQ(Project().udtAxial.udtAxialParams.rTipCohesion, 2500.0f);
    EXPECT_EQ(Project().udtAxial.udtBearingFactors.rNc, 9.5f);
}

}  // namespace
}  // namespace fundara
