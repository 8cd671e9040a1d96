// The controls of the soil profile dialog and their layout: the inputs in a
// column on the left (scrolling when the window is short), the profile
// picture with its hint line filling the rest; in a window too narrow for
// both, the picture above the inputs. Captions are the dialog's own;
// the unit captions are set at load.

#include "widgets/InputColumn.h"
#include "widgets/InputWidgets.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/SideBySideOrStacked.h"
#include "input/soil/SoilProfileDialog.h"
#include "input/soil/SoilProfileMessages.h"
#include "input/soil/SoilProfilePicture.h"
#include "input/soil/TypicalSoilValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fundara {
namespace {

// Sets the object name and hands back the same pointer with its own type, so a widget can be
// created, named and assigned to its member in one expression without a cast.
template <class W>
W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The text is read as UTF-8 because some captions hold α, β or °, which would come out garbled if
// read as Latin-1. Wrapping lets a long caption take more lines instead of widening the inputs
// column.
QLabel* Caption(const char* name, const char* text)
{
    auto* label = Named(new QLabel(QString::fromUtf8(text)), name);
    label->setWordWrap(true);
    return label;
}

// Keeps its place in the layout while hidden, so the frames do not jump.
void RetainWhenHidden(QWidget* widget)
{
    // sizePolicy() returns a copy, so the changed policy has to be set back to take effect.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// An editable combo whose items are suggestions: other text can be typed. Adding the first item to
// an empty combo makes it current and shows it, so the text is cleared after the items are in.
// Otherwise the layer count, for one, would open showing "1" as if it had been entered.
QComboBox* Box(const char* name, std::initializer_list<const char*> items = {})
{
    auto* box = Named(NewEditableCombo(), name);
    for (const char* item : items) box->addItem(QString::fromLatin1(item));
    box->setEditText(QString());
    box->setMinimumContentsLength(8);
    return box;
}

}  // namespace

// Runs first in the constructor: ConnectHandlers and Load use the widgets created here. No handler
// is connected yet, so filling and clearing the boxes sets off no recalculation or message.
void SoilProfileDialog::BuildControls()
{
    setObjectName(QStringLiteral("frmSoilProfile"));
    setWindowTitle(QStringLiteral("Soil Profile"));
    keyFilter_ = new NumericKeyFilter(this);

    auto* inputs = new QWidget;
    auto* column = new QVBoxLayout(inputs);
    auto* countRow = new QHBoxLayout;
    // The same caption constant names the field when SetNumberOfLayers refuses a count, so the
    // message matches the label.
    lblNumSoilLayers_ = Caption("lblNumSoilLayers", soil::kLayerCountCaption);
    // The list stops at 5 but does not limit the count: a typed number such as 12 is judged by
    // LayerCountFromText.
    cboNumSoilLayers_ = Box("cboNumSoilLayers", {"1", "2", "3", "4", "5"});
    lblNumSoilLayers_->setBuddy(cboNumSoilLayers_);
    countRow->addWidget(lblNumSoilLayers_);
    countRow->addWidget(cboNumSoilLayers_);
    countRow->addStretch();
    column->addLayout(countRow);
    column->addWidget(BuildPropertiesFrame());
    column->addWidget(BuildTypicalValuesFrame());
    chkUseDefaults_ = Named(new QCheckBox(QStringLiteral("Use Default Values of Soil Properties for all layers")),
                            "chkUseDefaults");
    chkConcMomOfInertia_ = Named(
        new QCheckBox(QStringLiteral("Use default Moment of Inertia from Shaft/Bell Geometry dialog for all layers")),
        "chkConcMomOfInertia");
    column->addWidget(chkUseDefaults_);
    column->addWidget(chkConcMomOfInertia_);
    column->addWidget(BuildAxialFrame());
    // Takes the spare height, so the frames stay together at the top of the column.
    column->addStretch();

    auto* scroll = new InputColumn(inputs);

    auto* right = new QVBoxLayout;
    lblProfileInfo_ = Named(new QLabel, "lblProfileInfo");
    // Load hides the hint and ShowHint brings it back; the retained space keeps the picture below
    // from shifting.
    RetainWhenHidden(lblProfileInfo_);
    picture_ = new soil::SoilProfilePicture;
    right->addWidget(lblProfileInfo_);
    right->addWidget(picture_, 1);

    // Only the right side has a stretch factor, so extra window width goes to the picture and not
    // to the inputs.
    auto* main = new QHBoxLayout(this);
    main->addWidget(scroll);
    main->addLayout(right, 1);
    new SideBySideOrStacked(*this, *main);  // the picture above the inputs in a narrow window

    // Must follow the frame builders, which create most of these boxes. The soil type is left out
    // because it takes words. The list type is spelled out since combo boxes and a line edit are
    // mixed.
    for (QWidget* box : std::initializer_list<QWidget*>{cboNumSoilLayers_, cboSoilLayerDepth_, cboIntAngle_,
                                                         cboCohesion_, cboSoilWt_, cboModSubReac_, txtMomOfInert_,
                                                         cboAlphaFactor_, cboBetaFactor_, cboPercEndBearing_,
                                                         cboPercSkinResistance_})
        keyFilter_->Install(box);
}

QWidget* SoilProfileDialog::BuildPropertiesFrame()
{
    fraSoilProperties_ = Named(new QGroupBox(QStringLiteral("Soil Properties")), "fraSoilProperties");
    RetainWhenHidden(fraSoilProperties_);
    auto* grid = new QGridLayout(fraSoilProperties_);
    // Any other name can be typed; ValidateLayerInput refuses only an empty one.
    cboSoilType_ = Box("cboSoilType", {"Sand", "Silt", "Clay", "Gravel", "Rock", "Other"});
    cboSoilLayerDepth_ = Box("cboSoilLayerDepth");
    cboIntAngle_ = Box("cboIntAngle");
    cboCohesion_ = Box("cboCohesion");
    cboSoilWt_ = Box("cboSoilWt");
    cboModSubReac_ = Box("cboModSubReac");
    txtMomOfInert_ = Named(new QLineEdit, "txtMomOfInert");
    // The suggestions are narrower than the accepted range: a typed alpha of 1.7 passes
    // ValidateLayerInput, while 2.1 is refused. For beta the limit is 1, the last item.
    cboAlphaFactor_ = Box("cboAlphaFactor", {"0.2", "0.4", "0.6", "0.8", "1.0", "1.2", "1.4"});
    cboBetaFactor_ = Box("cboBetaFactor", {"0.2", "0.4", "0.6", "0.8", "1.0"});
    cboNValue_ = Box("cboNValue");
    // These labels are members because CheckLayerNumbers builds its refusals from their current
    // text, as in "Layer 2, Blow count N". Rewording a caption rewords the message too.
    lblSoilDepth_ = Caption("lblSoilDepth", "Layer Depth");
    lblCohesion_ = Caption("lblCohesion", "Cohesion,");
    lblSoilWt_ = Caption("lblSoilWt", "Unit Wt,");
    lblModSubReac_ = Caption("lblModSubReac", "Modulus of Subgrade Reaction,");
    lblMomOfInert_ = Caption("lblMomOfInert", "Moment of Inertia,");
    lblAlphaFactor_ = Caption("lblAlphaFactor", "Alpha Factor for Skin Resistance, α");
    lblBetaFactor_ = Caption("lblBetaFactor", "Beta Factor for Skin Resistance, β");
    lblNValue_ = Caption("lblNValue", "Blow count N");
    // The order here is the order on screen. The second type is QWidget so that the line edit can
    // stand among the combo boxes.
    const std::pair<QLabel*, QWidget*> rows[] = {
        {Caption("lblSoilType", "Soil Type"), cboSoilType_},
        {lblSoilDepth_, cboSoilLayerDepth_},
        {Caption("lblFrictionAngle", soil::kFrictionAngleCaption), cboIntAngle_},
        {lblCohesion_, cboCohesion_},
        {lblSoilWt_, cboSoilWt_},
        {lblModSubReac_, cboModSubReac_},
        {lblMomOfInert_, txtMomOfInert_},
        {lblAlphaFactor_, cboAlphaFactor_},
        {lblBetaFactor_, cboBetaFactor_},
        {lblNValue_, cboNValue_},
    };
    int row = 0;
    // The ten pairs fill rows 0 to 9 and leave row at 10, where the Apply button goes.
    for (const auto& [label, box] : rows) {
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    }
    cmdApply_ = Named(new QPushButton(QStringLiteral("Apply")), "cmdApply");
    RetainWhenHidden(cmdApply_);
    grid->addWidget(cmdApply_, row, 1, Qt::AlignRight);
    grid->setColumnStretch(0, 1);
    return fraSoilProperties_;
}

QWidget* SoilProfileDialog::BuildTypicalValuesFrame()
{
    fraSuggestedValues_ = Named(new QGroupBox(QStringLiteral("Range of Typical Values")), "fraSuggestedValues");
    RetainWhenHidden(fraSuggestedValues_);
    auto* grid = new QGridLayout(fraSuggestedValues_);
    lblIntAngle_ = Named(new QLabel, "lblIntAngle");
    lblSoilCohesion_ = Named(new QLabel, "lblSoilCohesion");
    lblRecSoilCohesion_ = Named(new QLabel, "lblRecSoilCohesion");
    lblRecSoilWt_ = Named(new QLabel, "lblRecSoilWt");
    lblSoilUnitWT_ = Named(new QLabel, "lblSoilUnitWT");
    lblRecModSubReac_ = Named(new QLabel, "lblRecModSubReac");
    lblModSubReacOut_ = Named(new QLabel, "lblModSubReacOut");
    // Caption on the left, range on the right. The names do not tell which is which:
    // lblRecSoilCohesion_ is a range, but lblRecSoilWt_ and lblRecModSubReac_ are captions.
    const std::pair<QLabel*, QLabel*> rows[] = {
        {Caption("lblAngle", "Angle of Internal Friction: (°)"), lblIntAngle_},
        {lblSoilCohesion_, lblRecSoilCohesion_},
        {lblRecSoilWt_, lblSoilUnitWT_},
        {lblRecModSubReac_, lblModSubReacOut_},
    };
    int row = 0;
    for (const auto& [caption, range] : rows) {
        // Needed for the captions made as plain labels above, which do not wrap by themselves.
        caption->setWordWrap(true);
        // Room for the widest range, " 3000 - 30000".
        range->setMinimumWidth(range->fontMetrics().horizontalAdvance(QStringLiteral(" 3000 - 30000 ")));
        grid->addWidget(caption, row, 0);
        grid->addWidget(range, row, 1);
        ++row;
    }
    grid->setColumnStretch(0, 1);
    return fraSuggestedValues_;
}

// Unlike the soil properties, these settings are not kept per layer: SaveLayerProperties stores
// them once, whichever layer is current.
QWidget* SoilProfileDialog::BuildAxialFrame()
{
    fraAxialCapa_ = Named(new QGroupBox(QStringLiteral("Axial Capacity Parameters")), "fraAxialCapa");
    auto* grid = new QGridLayout(fraAxialCapa_);
    chkFHWAMethod_ = Named(new QCheckBox(QStringLiteral("Use FHWA Method")), "chkFHWAMethod");
    chkProgSkinResistance_ =
        Named(new QCheckBox(QStringLiteral("Use Program Computed Skin Resistance")), "chkProgSkinResistance");
    lblPercEndBearing_ = Caption("lblPercEndBearing", "End Bearing Percent Considered");
    cboPercEndBearing_ = Box("cboPercEndBearing", {"0", "20", "40", "60", "80", "100"});
    lblPerSkinResistance_ = Caption("lblPerSkinResistance", "Skin Resistance Percent Considered");
    // 0 leaves skin resistance out; a typed value above 100, such as 150, is stored as 100.
    cboPercSkinResistance_ = Box("cboPercSkinResistance", {"0", "20", "40", "60", "80", "100"});
    lblPercEndBearing_->setBuddy(cboPercEndBearing_);
    lblPerSkinResistance_->setBuddy(cboPercSkinResistance_);
    grid->addWidget(chkFHWAMethod_, 0, 0, 1, 2);
    grid->addWidget(chkProgSkinResistance_, 1, 0, 1, 2);
    grid->addWidget(lblPercEndBearing_, 2, 0);
    grid->addWidget(cboPercEndBearing_, 2, 1);
    grid->addWidget(lblPerSkinResistance_, 3, 0);
    grid->addWidget(cboPercSkinResistance_, 3, 1);
    grid->setColumnStretch(0, 1);
    return fraAxialCapa_;
}

}  // namespace fundara
