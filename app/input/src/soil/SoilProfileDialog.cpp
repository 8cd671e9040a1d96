// The soil profile dialog: load, the layer count, Apply with its checks and
// its store, and the default soil values copied into all layers.

#include "input/soil/SoilProfileDialog.h"

#include "BoxText.h"
#include "SoilLayerInput.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "input/BoxNumbers.h"
#include "input/SectionInertia.h"
#include "input/soil/SoilLayers.h"
#include "input/soil/SoilProfilePicture.h"
#include "input/soil/SoilProfileMessages.h"
#include "input/soil/TypicalSoilValues.h"
#include "model/FieldMessages.h"
#include "shell/PageLeave.h"
#include "widgets/FocusChecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace fundara {

using namespace soil;

SoilProfileDialog::SoilProfileDialog(SoilProfileContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context))
{
    BuildControls();
    ConnectHandlers();
    Load();
}

// The focus moves while the child widgets are destroyed, after this part of
// the dialog is gone: nothing may be marked, and no layer count committed, then.
SoilProfileDialog::~SoilProfileDialog()
{
    disconnect(focusWatch_);
    cboNumSoilLayers_->disconnect(this);
    cboNumSoilLayers_->lineEdit()->disconnect(this);
}

ShaftRecord& SoilProfileDialog::Design()
{
    return context_.project.udtShafts.udtShaft[context_.project.iCurrentShaft];
}

const ShaftRecord& SoilProfileDialog::Design() const
{
    return context_.project.udtShafts.udtShaft[context_.project.iCurrentShaft];
}

int16_t SoilProfileDialog::Units() const { return Design().udtDesignParams.iInpUnits; }


void SoilProfileDialog::ConnectHandlers()
{
    // The dialog's node counts as visited once the focus leaves the dialog.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
        if (from && isAncestorOf(from) && !(to && isAncestorOf(to))) MarkVisited();
    });
    // The count is taken when it is committed (a pick from the list, Enter, or
    // the focus leaving the box), never keystroke by keystroke: typing "20"
    // over "2" must not pass through 2 and 0 layers on the way.
    // Enter on a typed count that is no item also activates the box, with the
    // item shown before: only a pick whose item is what the box shows counts.
    connect(cboNumSoilLayers_, &QComboBox::activated, this, [this](int item) {
        if (cboNumSoilLayers_->itemText(item) == cboNumSoilLayers_->currentText()) SetNumberOfLayers();
    });
    // The box reports the end of an edit more than once (Enter reaches the line
    // through the box again): a typed count is taken once per edit.
    connect(cboNumSoilLayers_->lineEdit(), &QLineEdit::textEdited, this, [this] { bLayerCountEdited_ = true; });
    connect(cboNumSoilLayers_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (!std::exchange(bLayerCountEdited_, false)) return;
        SetNumberOfLayers();
    });
    // The engineer leaving the box takes what it shows; a refused count keeps
    // the focus, and every further try to leave is refused again.
    (new FocusChecks(this))->OnLeave(*cboNumSoilLayers_, [this]() -> QWidget* {
        bLayerCountEdited_ = false;
        return SetNumberOfLayers() ? nullptr : cboNumSoilLayers_;
    });
    connect(cmdApply_, &QPushButton::clicked, this, [this] { Apply(); });
    connect(cboSoilType_, &QComboBox::editTextChanged, this, [this] { ShowTypicalSoilValues(); });
    connect(chkUseDefaults_, &QCheckBox::toggled, this, [this] { OnUseDefaultsToggled(); });
    connect(chkConcMomOfInertia_, &QCheckBox::toggled, this, [this] { ConfirmDefaultMomentOfInertia(); });
    connect(cboPercEndBearing_, &QComboBox::editTextChanged, this, [this] { OnPercEndBearingChanged(); });
    connect(cboPercSkinResistance_, &QComboBox::editTextChanged, this, [this] { OnPercSkinResistanceChanged(); });
    connect(chkProgSkinResistance_, &QCheckBox::toggled, this, [this](bool on) { OnProgSkinResistanceToggled(on); });
    connect(chkFHWAMethod_, &QCheckBox::toggled, this, [this](bool on) { OnFHWAMethodToggled(on); });
    picture_->SetPainter([this](DrawingSurface& surface) { PaintSoilProfile(surface); });
    connect(picture_, &SoilProfilePicture::Resized, this, [this] { RedrawSoilProfile(); });
    connect(picture_, &SoilProfilePicture::Released, this, [this](double x, double y) { PickLayerAt(x, y); });
    connect(picture_, &SoilProfilePicture::StepRequested, this, [this](int step) { StepLayer(step); });
    WatchLayerEdits();
}

void SoilProfileDialog::Load()
{
    bFormLoading_ = true;
    fraSoilProperties_->hide();
    cmdApply_->hide();
    fraSuggestedValues_->hide();
    ShaftRecord& design = Design();
    // Every per-layer array is indexed up to the layer count; a record that
    // lacks some of them (a file written before the blow counts existed)
    // gets them, empty, rather than an index outside its bounds.
    ResizeSoilLayers(context_.project, design, std::max<int16_t>(design.udtSoil.iNumLayers, 0));
    if (design.rDepthBelowWeatheringZone == 0)
        context_.messages.Show(kEnterGeometryFirst, MessageButtons::Ok, MessageIcon::None, kIncompleteInputTitle);
    rSoilProfileDepth_ = GetSoilProfileDepth(design);
    LoadSoilInputLists();
    SetText(cboNumSoilLayers_, std::to_string(Design().udtSoil.iNumLayers));
    lblProfileInfo_->hide();
    if (Design().udtSoil.iNumLayers > 0) {
        ShowHint();
        RedrawSoilProfile();
    }
    SetupAxialCapacityPanel();
    bFormLoading_ = false;
    RecalculateAxialCapacity();
}

bool SoilProfileDialog::SetNumberOfLayers()
{
    // The question is modal: the focus it takes finishes the edit a second time.
    if (bSettingLayerCount_) return false;
    const QScopedValueRollback<bool> settingCount(bSettingLayerCount_, true);
    ShaftRecord& design = Design();
    const int16_t old = design.udtSoil.iNumLayers;
    const std::string text = Text(cboNumSoilLayers_);
    if (text == std::to_string(old)) return true;
    // A count that is no number or lies outside the accepted range is refused
    // before it sizes anything; the box keeps what was typed.
    const std::optional<int16_t> requested = LayerCountFromText(text);
    if (!requested) {
        context_.messages.Show(MessageNamingField(kLayerCountCaption, LayerCountRangeMessage()), MessageButtons::Ok,
                               MessageIcon::None, kInputErrorTitle);
        return false;
    }
    const int16_t count = *requested;
    // An empty profile has nothing to lose; any other change is asked about,
    // whichever way the count was set. The box shows the profile's count after.
    if (count != old && old != 0 &&
        context_.messages.Show(kChangeLayerCountQuestion, MessageButtons::YesNo) != MessageAnswer::Yes) {
        SetText(cboNumSoilLayers_, std::to_string(old));
        return true;
    }
    if (count != old) {
        ResizeSoilLayers(context_.project, design, count);
        // New layers rest on the default subgrade modulus until the engineer
        // gives their own.
        const float modulus = DefaultSubgradeModulus();
        for (int32_t i = old + 1; i <= count; ++i)
            context_.project.udtFlexInput.rLayerSubgradeModulus[i] = modulus;
        if (old != 0) {
            DeepenAddedLayers(design, rSoilProfileDepth_, static_cast<int16_t>(count - old));
            rSoilProfileDepth_ = GetSoilProfileDepth(design);
            MarkResultsOutdated();
        }
        MarkProjectChanged();
    }
    SetText(cboNumSoilLayers_, std::to_string(count));
    // Other layers, other capacities.
    if (count != old)
        RecalculateAxialCapacity();
    else
        RedrawSoilProfile();
    ShowHint();
    return true;
}

void SoilProfileDialog::ShowHint()
{
    lblProfileInfo_->setText(QString::fromLatin1(kProfileHint));
    lblProfileInfo_->show();
}

SoilProfileDialog::DefaultsDecision SoilProfileDialog::AskUseDefaults()
{
    if (Design().udtSoil.iNumLayers == 0) return DefaultsDecision::Refuse;
    if (!chkUseDefaults_->isChecked()) return DefaultsDecision::Skip;
    if (Design().udtSoil.bProfileChanged == -1 &&
        context_.messages.Show(kOverwriteWithDefaultsQuestion, MessageButtons::YesNo) != MessageAnswer::Yes) {
        chkUseDefaults_->setChecked(false);
        return DefaultsDecision::Refuse;
    }
    return DefaultsDecision::Apply;
}

void SoilProfileDialog::OnUseDefaultsToggled()
{
    if (!chkUseDefaults_->isChecked()) return;
    if (AskUseDefaults() != DefaultsDecision::Apply) return;
    ApplyDefaultsToAllLayers();
    RecalculateAxialCapacity();
}

std::string SoilProfileDialog::DefaultSoilTypeOfDesign()
{
    std::string& type = Design().udtDesignParams.sSoilType;
    if (type.empty()) {
        type = context_.defaultSoilType ? context_.defaultSoilType() : std::string("Sand");
        MarkProjectChanged();
    }
    return type;
}

// The modulus a layer takes when its box is left empty: the design's constant
// modulus, or the user's default while the design holds none (a new project
// before its parameters are applied or run); 0 when neither gives one.
float SoilProfileDialog::DefaultSubgradeModulus() const
{
    const float design = context_.project.udtFlexInput.rConstSubgradeModulus;
    if (design > 0 || !context_.defaultSubgradeModulus) return design;
    const std::optional<double> stored =
        ReadWholeNumber(context_.defaultSubgradeModulus(Design().udtDesignParams.iInpUnits));
    const std::optional<float> modulus = stored ? ToSingle(*stored) : std::nullopt;
    return modulus && *modulus > 0 ? *modulus : 0.0f;
}

void SoilProfileDialog::ApplyDefaultsToAllLayers()
{
    fraSoilProperties_->show();
    const std::string type = DefaultSoilTypeOfDesign();
    const DesignParameterRecord& params = Design().udtDesignParams;
    SetText(cboSoilType_, type);
    quantities_.Show(cboCohesion_, SingleToRoundTripText(params.rSoilCohesion));
    SetText(cboIntAngle_, SingleToText(params.rIntFrictionAngle));
    quantities_.Show(cboSoilWt_, SingleToRoundTripText(params.rSoilUnitWt));
    const float modulus = DefaultSubgradeModulus();
    quantities_.Show(cboModSubReac_, SingleToRoundTripText(modulus));
    // The texts were written from single-precision values, so they read back exactly.
    const float cohesion = params.rSoilCohesion;
    const float angle = params.rIntFrictionAngle;
    const float unitWeight = params.rSoilUnitWt;
    ShaftRecord& design = Design();
    for (int32_t i = 1; i <= design.udtSoil.iNumLayers; ++i) {
        if (!IsLayerOf(context_.project, design, i)) continue;
        SoilLayerRecord& layer = design.udtSoil.udtSoilProfile[i];
        layer.sName = type;
        layer.rCohesion = cohesion;
        layer.rIntAngleFriction = angle;
        layer.rUnitWt = unitWeight;
        context_.project.udtFlexInput.rLayerSubgradeModulus[i] = modulus;
    }
    design.udtSoil.bProfileChanged = -1;
    MarkResultsOutdated();
    MarkProjectChanged();
    RedrawSoilProfile();
}

bool SoilProfileDialog::Apply()
{
    ShaftRecord& design = Design();
    if (design.udtSoil.iNumLayers == 0) return true;
    // A current layer the profile no longer has (the count was lowered) is
    // refused here, before anything is stored.
    if (!IsLayerOf(context_.project, design, iCurrentLayer_)) {
        context_.messages.Show("Layer " + std::to_string(iCurrentLayer_) + " is not in the profile.\n" + kProfileHint,
                               MessageButtons::Ok, MessageIcon::None, kInputErrorTitle);
        return false;
    }
    const DefaultsDecision defaults = AskUseDefaults();
    if (defaults == DefaultsDecision::Refuse) return false;
    const LayerInput input = GatherLayerInput(defaults == DefaultsDecision::Apply);
    if (!ValidateLayerInput(input)) return false;
    const std::optional<LayerValues> values = ReadLayerValues(input);
    if (!values) return false;
    if (BothResistancesIgnored(*values)) {
        context_.messages.Show(kNoResistanceConsidered, MessageButtons::Ok, MessageIcon::None, kInputErrorTitle);
        return false;
    }

    // Accepted: from here on everything is stored.
    if (defaults == DefaultsDecision::Apply) ApplyDefaultsToAllLayers();
    SaveLayerProperties(input, *values);
    rSoilProfileDepth_ = GetSoilProfileDepth(Design());
    MarkProjectChanged();
    RecalculateAxialCapacity();
    MarkResultsOutdated();
    layerEdited_ = false;
    return true;
}

LayerInput SoilProfileDialog::GatherLayerInput(bool withDefaults) const
{
    LayerInput in;
    in.soilType = Text(cboSoilType_);
    in.depth = quantities_.Text(cboSoilLayerDepth_);
    in.frictionAngle = Text(cboIntAngle_);
    in.cohesion = quantities_.Text(cboCohesion_);
    in.unitWeight = quantities_.Text(cboSoilWt_);
    in.subgradeModulus = quantities_.Text(cboModSubReac_);
    in.inertia = Text(txtMomOfInert_);
    in.alpha = Text(cboAlphaFactor_);
    in.beta = Text(cboBetaFactor_);
    in.blowCount = Text(cboNValue_);
    in.percEndBearing = Text(cboPercEndBearing_);
    in.percSkinResistance = Text(cboPercSkinResistance_);
    in.endBearingShown = !cboPercEndBearing_->isHidden();
    in.programFactors = chkProgSkinResistance_->isChecked();
    in.fhwaMethod = chkFHWAMethod_->isChecked();
    if (withDefaults) {
        // What ApplyDefaultsToAllLayers will put into the frame.
        const DesignParameterRecord& params = Design().udtDesignParams;
        in.soilType = params.sSoilType.empty() && context_.defaultSoilType ? context_.defaultSoilType()
                                                                           : params.sSoilType;
        if (in.soilType.empty()) in.soilType = "Sand";
        in.cohesion = SingleToText(params.rSoilCohesion);
        in.frictionAngle = SingleToText(params.rIntFrictionAngle);
        in.unitWeight = SingleToText(params.rSoilUnitWt);
        in.subgradeModulus = SingleToText(DefaultSubgradeModulus());
    }
    return in;
}

bool SoilProfileDialog::CheckLayerNumbers(const LayerInput& in)
{
    const std::string layer = "Layer " + std::to_string(iCurrentLayer_) + ", ";
    const auto caption = [&](const QLabel* label) { return layer + label->text().toStdString(); };
    struct Field {
        std::string caption;
        const std::string& text;
        bool required;
    };
    std::vector<Field> fields = {
        {caption(lblSoilDepth_), in.depth, false},
        {layer + kFrictionAngleCaption, in.frictionAngle, false},
        // An empty cohesion would take the design's default without a word,
        // 1000 psf on a sand; the engineer states it, 0 included.
        {caption(lblCohesion_), in.cohesion, true},
        {caption(lblSoilWt_), in.unitWeight, false},
        // An empty modulus takes the default; without one the engineer
        // states it, rather than the layer getting no lateral support.
        {caption(lblModSubReac_), in.subgradeModulus, DefaultSubgradeModulus() == 0},
        {caption(lblMomOfInert_), in.inertia, false},
        {caption(lblNValue_), in.blowCount, false},
        {caption(lblPercEndBearing_), in.percEndBearing, false},
        {caption(lblPerSkinResistance_), in.percSkinResistance, false},
    };
    if (!in.programFactors) {
        fields.push_back({caption(lblAlphaFactor_), in.alpha, false});
        fields.push_back({caption(lblBetaFactor_), in.beta, false});
    }
    // No soil value is negative: a thickness, strength, weight, stiffness,
    // factor or percentage below 0 describes no soil.
    for (const Field& field : fields) {
        const std::string_view refusal = FieldRefusal(field.text, false, field.required);
        if (!refusal.empty()) {
            context_.messages.Show(MessageNamingField(field.caption, refusal), MessageButtons::Ok,
                                   MessageIcon::None, kInputErrorTitle);
            return false;
        }
    }
    return true;
}

bool SoilProfileDialog::ValidateLayerInput(const LayerInput& in)
{
    const auto refuse = [&](const char* text) {
        context_.messages.Show(text);
        return false;
    };
    if (in.soilType.empty()) return refuse(kEnterSoilType);
    if (!CheckLayerNumbers(in)) return false;
    if (FieldNumber(in.depth).value_or(0) == 0) return refuse(kNonZeroDepth);
    if (FieldNumber(in.unitWeight).value_or(0) == 0) return refuse(kNonZeroUnitWeight);
    if (!in.programFactors) {
        if (FieldNumber(in.alpha).value_or(0) > 2) return refuse(kAlphaAboveTwo);
        if (FieldNumber(in.beta).value_or(0) > 1) return refuse(kBetaAboveOne);
    }
    return true;
}

std::optional<LayerValues> SoilProfileDialog::ReadLayerValues(const LayerInput& in)
{
    const ShaftRecord& design = Design();
    const DesignParameterRecord& params = design.udtDesignParams;
    const auto orDefault = [](const std::string& text, double fallback) -> std::optional<double> {
        return text.empty() ? std::optional<double>(fallback) : ReadWholeNumber(text);
    };
    const std::optional<double> sectionInertia =
        ShaftSectionInertia(context_.project.iShaftType, design.rShaftDia, context_.project.rCaissonThickness,
                            params.iInpUnits);
    const std::optional<double> read[] = {
        ReadWholeNumber(in.depth),
        orDefault(in.frictionAngle, params.rIntFrictionAngle),
        ReadWholeNumber(in.cohesion),
        ReadWholeNumber(in.unitWeight),
        orDefault(in.subgradeModulus, DefaultSubgradeModulus()),
        in.inertia.empty() ? sectionInertia : ReadWholeNumber(in.inertia),
        in.programFactors ? 0.0 : FieldNumber(in.alpha),
        in.programFactors ? 0.0 : FieldNumber(in.beta),
        orDefault(in.blowCount, 0),
        FieldNumber(in.percEndBearing),
        FieldNumber(in.percSkinResistance),
    };
    float single[std::size(read)];
    for (std::size_t k = 0; k < std::size(read); ++k) {
        if (!read[k]) {
            context_.messages.Show(kSaveLayerError, MessageButtons::Ok, MessageIcon::None, kSaveErrorTitle);
            return std::nullopt;
        }
        const std::optional<float> value = ToSingle(*read[k]);
        if (!value) {
            context_.messages.Show(kInvalidValue, MessageButtons::Ok, MessageIcon::None, kSaveErrorTitle);
            return std::nullopt;
        }
        single[k] = *value;
    }
    LayerValues values;
    values.depth = single[0];
    values.frictionAngle = single[1];
    values.cohesion = single[2];
    values.unitWeight = single[3];
    values.subgradeModulus = single[4];
    values.inertia = single[5];
    values.alpha = single[6];
    values.beta = single[7];
    values.blowCount = single[8];
    values.percEndBearing = in.endBearingShown ? single[9] : AxialParams().rPercEndBearing;
    // The skin percentage box never holds more than 100: its change handling sets it back.
    values.percSkinResistance = std::min(single[10], 100.0f);
    return values;
}

bool SoilProfileDialog::BothResistancesIgnored(const LayerValues& values) const
{
    const AxialParamRecord& params = context_.project.udtAxial.udtAxialParams;
    return params.iAxialCapMethod == 1 && values.percSkinResistance == 0 &&
           (params.bConsiderEndBearing == 0 || values.percEndBearing == 0);
}

void SoilProfileDialog::SaveLayerProperties(const LayerInput& in, const LayerValues& values)
{
    // Empty boxes show what is stored for them; the percentage boxes' own
    // change handling stores and recomputes as on typing.
    const auto fill = [](auto* box, const std::string& text, float value) {
        if (text.empty()) SetText(box, SingleToText(value));
    };
    const auto fillQuantity = [this](QComboBox* box, const std::string& text, float value) {
        if (text.empty()) quantities_.Show(box, SingleToRoundTripText(value));
    };
    fill(cboPercEndBearing_, Text(cboPercEndBearing_), values.percEndBearing);
    if (FieldNumber(Text(cboPercSkinResistance_)).value_or(0) > 100) SetText(cboPercSkinResistance_, "100");
    fill(cboPercSkinResistance_, Text(cboPercSkinResistance_), values.percSkinResistance);
    fillQuantity(cboCohesion_, in.cohesion, values.cohesion);
    fill(cboIntAngle_, in.frictionAngle, values.frictionAngle);
    fillQuantity(cboModSubReac_, in.subgradeModulus, values.subgradeModulus);
    fill(txtMomOfInert_, in.inertia, values.inertia);
    fill(cboNValue_, in.blowCount, values.blowCount);
    if (!in.programFactors) {
        fill(cboAlphaFactor_, in.alpha, values.alpha);
        fill(cboBetaFactor_, in.beta, values.beta);
    }

    AxialParamRecord& params = AxialParams();
    params.bProgSkinResistance = in.programFactors ? -1 : 0;
    if (in.endBearingShown) params.rPercEndBearing = values.percEndBearing;
    params.rPercSkinResistance = values.percSkinResistance;
    context_.project.bUseFHWAMethod = in.fhwaMethod ? -1 : 0;

    const int32_t i = iCurrentLayer_;
    ShaftRecord& design = Design();
    SoilLayerRecord& layer = design.udtSoil.udtSoilProfile[i];
    layer.rCohesion = values.cohesion;
    layer.rDepth = values.depth;
    layer.rIntAngleFriction = values.frictionAngle;
    layer.sName = in.soilType;
    layer.rUnitWt = values.unitWeight;
    layer.bUserSetDepth = -1;
    context_.project.udtFlexInput.rLayerSubgradeModulus[i] = values.subgradeModulus;
    context_.project.udtFlexInput.rLayerMomOfInertia[i] = values.inertia;
    if (!in.programFactors) {
        context_.project.udtAxial.udtUserSkinFactors[i].rAlpha = values.alpha;
        context_.project.udtAxial.udtUserSkinFactors[i].rBeta = values.beta;
    }
    context_.project.udtBlowCounts.udtBlowCounts[i].rBlowCount = values.blowCount;
    design.udtSoil.bProfileChanged = -1;
}

// Layer values typed and not applied are asked about, as on every page:
// letting them go without a word lost what the engineer typed.
void SoilProfileDialog::closeEvent(QCloseEvent* event)
{
    if (layerEdited_ && AskToApplyEdits(windowTitle().toStdString(), context_.messages, [this] { return Apply(); }) ==
                            PageLeave::Refused) {
        event->ignore();
        return;
    }
    MarkVisited();
    QWidget::closeEvent(event);
}

// The engineer's own edits of the layer's boxes; the program filling them
// is none.
void SoilProfileDialog::WatchLayerEdits()
{
    const auto edited = [this] { layerEdited_ = true; };
    for (QComboBox* box : {cboSoilType_, cboSoilLayerDepth_, cboIntAngle_, cboCohesion_, cboSoilWt_, cboModSubReac_,
                           cboAlphaFactor_, cboBetaFactor_, cboNValue_}) {
        if (box->lineEdit())
            connect(box->lineEdit(), &QLineEdit::textEdited, this, edited);
        connect(box, &QComboBox::activated, this, edited);
    }
    connect(txtMomOfInert_, &QLineEdit::textEdited, this, edited);
}

}  // namespace fundara
