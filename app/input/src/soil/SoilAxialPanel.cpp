// The axial capacity parameters of the soil profile dialog: the percentages
// of end bearing and skin resistance considered, program or engineer's skin
// factors, the FHWA method, and the capacity recomputed as they change.

#include "input/soil/SoilProfileDialog.h"

#include "BoxText.h"
#include "core/Numbers.h"
#include "run/axial/SkinFactorsInUse.h"
#include "input/soil/SoilLayers.h"
#include "input/soil/SoilProfileMessages.h"
#include "run/InputChecks.h"
#include "run/axial/AxialCapacity.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <exception>

namespace fundara {

using namespace soil;

namespace {

constexpr int16_t kDirectValues = 0;
constexpr int16_t kSoilParameters = 1;

std::string PercentText(float stored) { return stored < 0 ? std::string("100") : SingleToText(stored); }

}  // namespace

// A profile that stops above the shaft tip gets no capacities: the
// computation would carry its last layer down to the tip (and show the
// capacities of the deeper profile unchanged), and the run refuses it. Those
// shown are then marked out of date, as are those of a failed computation.
void SoilProfileDialog::RecalculateAxialCapacity()
{
    if (!bFormLoading_) {
        const ShaftRecord& design = Design();
        capacitiesCurrent_ = design.rTotalLength > 0 && design.rShaftDia > 0 && SoilProfileReachesTip(design);
        try {
            const AxialProjectSettings settings{context_.project.bUseFHWAMethod, context_.project.rCaissonThickness};
            if (capacitiesCurrent_)
                capacitiesCurrent_ = ComputeAxialCapacity(context_.project, settings, context_.fhwa, context_.messages) == 0;
        } catch (const std::exception&) {
            // The computation reports its own failures.
            capacitiesCurrent_ = false;
        }
        // The program's factors of the layer being edited are those of this
        // computation: a layer turned from clay to sand shows the sand's.
        if (AxialParams().bProgSkinResistance != 0 && !fraSoilProperties_->isHidden() &&
            IsLayerOf(context_.project, Design(), iCurrentLayer_))
            ShowComputedSkinFactors(iCurrentLayer_);
    }
    RedrawSoilProfile();
}

int16_t SoilProfileDialog::SetupAxialCapacityPanel()
{
    try {
        const AxialParamRecord& params = AxialParams();
        lblPercEndBearing_->show();
        cboPercEndBearing_->show();
        SetText(cboPercEndBearing_, PercentText(params.rPercEndBearing));
        if (params.iAxialCapMethod == kDirectValues) {
            chkProgSkinResistance_->setEnabled(false);
            for (QWidget* w : {static_cast<QWidget*>(cboAlphaFactor_), static_cast<QWidget*>(cboBetaFactor_),
                               static_cast<QWidget*>(lblAlphaFactor_), static_cast<QWidget*>(lblBetaFactor_),
                               static_cast<QWidget*>(lblNValue_), static_cast<QWidget*>(cboNValue_),
                               static_cast<QWidget*>(chkFHWAMethod_)})
                w->setEnabled(false);
        } else if (params.iAxialCapMethod == kSoilParameters) {
            chkProgSkinResistance_->setEnabled(true);
            chkFHWAMethod_->setEnabled(true);
            if (params.bConsiderEndBearing == 0) {
                lblPercEndBearing_->hide();
                cboPercEndBearing_->hide();
                SetText(cboPercEndBearing_, "0");
            }
            // Both switches show the record. (The FHWA switch is shown as
            // stored even with the engineer's factors, which the computation
            // allows; a cleared box would silently drop the method at the
            // next Apply while the capacities shown still came from it.)
            chkProgSkinResistance_->setChecked(AxialParams().bProgSkinResistance != 0);
            chkFHWAMethod_->setChecked(context_.project.bUseFHWAMethod != 0);
            EnableSkinFactorInput(AxialParams().bProgSkinResistance != 0);
            lblNValue_->setEnabled(true);
            cboNValue_->setEnabled(true);
        }
        SetText(cboPercSkinResistance_, PercentText(AxialParams().rPercSkinResistance));
        return -1;
    } catch (const std::exception&) {
        context_.messages.Show(kAxialPanelError);
        return 0;
    }
}

void SoilProfileDialog::EnableSkinFactorInput(bool programFactors)
{
    for (QWidget* w : {static_cast<QWidget*>(lblAlphaFactor_), static_cast<QWidget*>(cboAlphaFactor_),
                       static_cast<QWidget*>(lblBetaFactor_), static_cast<QWidget*>(cboBetaFactor_)})
        w->setEnabled(!programFactors);
}

void SoilProfileDialog::StorePercentage(float& stored, float percent)
{
    // Another way of writing the stored value (100.0 for 100) stores nothing.
    if (percent == stored) return;
    stored = percent;
    ClearResultMarks();
    MarkProjectChanged();
}

void SoilProfileDialog::OnPercEndBearingChanged()
{
    const std::string text = Text(cboPercEndBearing_);
    if (text.empty()) return;
    const std::optional<double> value = ReadWholeNumber(text);
    if (!value) return;
    if (*value > 100 && context_.project.flags.iPercEndBearingConfirms == 0) {
        ++context_.project.flags.iPercEndBearingConfirms;
        if (context_.messages.Show(kEndBearingAbove100Question, MessageButtons::YesNo) != MessageAnswer::Yes) {
            SetText(cboPercEndBearing_, "100");
            return;
        }
    }
    const std::optional<float> percent = ToSingle(*value);
    if (!percent) return;
    StorePercentage(AxialParams().rPercEndBearing, *percent);
    const AxialParamRecord& params = AxialParams();
    if (params.iAxialCapMethod == kDirectValues ||
        (params.iAxialCapMethod == kSoilParameters && params.bConsiderEndBearing != 0))
        RecalculateAxialCapacity();
}

void SoilProfileDialog::OnPercSkinResistanceChanged()
{
    const std::string text = Text(cboPercSkinResistance_);
    if (text.empty()) return;
    const std::optional<double> value = ReadWholeNumber(text);
    if (!value) return;
    if (*value > 100) {
        SetText(cboPercSkinResistance_, "100");
        return;
    }
    const std::optional<float> percent = ToSingle(*value);
    if (!percent) return;
    StorePercentage(AxialParams().rPercSkinResistance, *percent);
    RecalculateAxialCapacity();
}

void SoilProfileDialog::OnProgSkinResistanceToggled(bool checked)
{
    const int16_t flag = checked ? -1 : 0;
    if (AxialParams().bProgSkinResistance != flag) MarkProjectChanged();
    AxialParams().bProgSkinResistance = flag;
    if (!checked) {
        chkFHWAMethod_->setChecked(false);
        if (context_.project.bUseFHWAMethod != 0) MarkProjectChanged();
        context_.project.bUseFHWAMethod = 0;
    }
    EnableSkinFactorInput(checked);
    RecalculateAxialCapacity();
}

void SoilProfileDialog::OnFHWAMethodToggled(bool checked)
{
    const int16_t flag = checked ? -1 : 0;
    if (context_.project.bUseFHWAMethod != flag) MarkProjectChanged();
    context_.project.bUseFHWAMethod = flag;
    RecalculateAxialCapacity();
}

void SoilProfileDialog::ShowComputedSkinFactors(int16_t layer)
{
    const AxialCapacityRecord& axial = context_.project.udtAxial;
    const AxialParamRecord& params = axial.udtAxialParams;
    if (params.iAxialCapMethod == kDirectValues || (params.rEndBearing == 0 && params.rAllowSkinResistance == 0))
        return;
    const std::optional<SkinFactors> factors = SkinFactorsInUse(context_.project, &context_.fhwa, layer);
    SetText(cboAlphaFactor_, factors ? FormatNumber(factors->alpha, "###0.000") : "0");
    SetText(cboBetaFactor_, factors ? FormatNumber(factors->beta, "###0.000") : "0");
}

}  // namespace fundara
