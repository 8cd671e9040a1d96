// The soil profile picture of the dialog, the pick of a layer on it and the
// marks the dialog leaves on the design's explorer.

#include "input/soil/SoilProfileDialog.h"

#include "BoxText.h"
#include "core/Numbers.h"
#include "input/soil/ProfileLayout.h"
#include "input/soil/SoilLayerDrawing.h"
#include "input/soil/SoilLayers.h"
#include "input/soil/SoilProfilePicture.h"
#include "input/soil/SoilProfileValues.h"
#include "input/soil/SoilWords.h"
#include "shell/DocumentTree.h"
#include "shell/ExplorerState.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace fundara {

using namespace soil;

namespace {

const QColor kSelectionBlue{0, 0, 255};
constexpr int kSelectionWidth = 4;
constexpr int kColumnOutlineWidth = 2;

}  // namespace

void SoilProfileDialog::RedrawSoilProfile()
{
    // The layout, with the free layers' depths it writes back, is done at
    // once; the drawing follows when the picture is next shown.
    profileLaidOut_ = false;
    try {
        ShaftRecord& design = Design();
        if (design.udtSoil.iNumLayers > 0) {
            const ProfileColumn column = ColumnForPicture(picture_->WidthTwips(), picture_->HeightTwips(),
                                                           CapacitiesHeight(picture_->Surface()));
            rProfileLeft_ = column.left;
            rProfileRight_ = column.right;
            if (LayOutProfile(design.udtSoil, rSoilProfileDepth_, column)) {
                profileColumn_ = column;
                profileLaidOut_ = true;
            }
        }
    } catch (const std::exception&) {
        // A damaged record is drawn as far as it goes.
    }
    picture_->RequestPaint();
}

void SoilProfileDialog::PaintSoilProfile(DrawingSurface& surface)
{
    if (!profileLaidOut_) return;
    try {
        const ShaftRecord& design = Design();
        const ProfileColumn& column = profileColumn_;
        surface.SetFillStyle(kFillTransparent);
        surface.SetDrawWidth(kColumnOutlineWidth);
        surface.Box({column.left, column.top}, {column.right, column.bottom});
        GetLayerColor(surface);
        DisplaySoilProfileValues(
            surface,
            {context_.project, design, rSoilProfileDepth_, picture_->WidthTwips(), rProfileLeft_, rProfileRight_,
             capacitiesCurrent_, &context_.fhwa},
            context_.messages);
        // The layer being edited keeps its outline through every redraw.
        if (!fraSoilProperties_->isHidden() && IsLayerOf(context_.project, design, iCurrentLayer_)) {
            const LayerRectRecord& r = design.udtSoil.udtLayerRect[iCurrentLayer_];
            surface.SetFillStyle(kFillTransparent);
            surface.SetDrawWidth(kSelectionWidth);
            surface.Box({r.rLeft, r.rTop}, {r.rRight, r.rBottom}, kSelectionBlue);
            surface.SetDrawWidth(1);
        }
    } catch (const std::exception&) {
        // What was drawn before the failure stays.
    }
}

void SoilProfileDialog::GetLayerColor(DrawingSurface& surface)
{
    DrawSoilLayers(surface, Design().udtSoil, picture_->Foreground());
}

void SoilProfileDialog::PickLayerAt(double x, double y)
{
    fraSoilProperties_->hide();
    cmdApply_->hide();
    RedrawSoilProfile();
    const int16_t layer = LayerAt(Design().udtSoil, x, y);
    if (layer == 0 || !IsLayerOf(context_.project, Design(), layer)) return;
    fraSoilProperties_->show();
    lblProfileInfo_->setText(QStringLiteral(" "));
    cmdApply_->show();
    iCurrentLayer_ = layer;
    FillFrameFromLayer(layer);
    RedrawSoilProfile();
}

void SoilProfileDialog::StepLayer(int step)
{
    const SoilProfileRecord& soil = Design().udtSoil;
    if (soil.iNumLayers <= 0) return;
    const bool editing = !fraSoilProperties_->isHidden() && IsLayerOf(context_.project, Design(), iCurrentLayer_);
    int target = editing ? iCurrentLayer_ + step : (step > 0 ? 1 : soil.iNumLayers);
    if (target < 1 || target > soil.iNumLayers || !soil.udtLayerRect.Contains(target)) return;
    const LayerRectRecord& r = soil.udtLayerRect[target];
    PickLayerAt((r.rLeft + r.rRight) / 2, (r.rTop + r.rBottom) / 2);
}

void SoilProfileDialog::FillFrameFromLayer(int16_t i)
{
    const ProjectState& project = context_.project;
    const SoilLayerRecord& layer = Design().udtSoil.udtSoilProfile[i];
    quantities_.Show(cboCohesion_, SingleToRoundTripText(layer.rCohesion));
    quantities_.Show(cboSoilLayerDepth_, SingleToRoundTripText(layer.rDepth));
    SetText(cboIntAngle_, SingleToText(layer.rIntAngleFriction));
    SetText(cboSoilType_, layer.sName);
    quantities_.Show(cboSoilWt_, SingleToRoundTripText(layer.rUnitWt));
    quantities_.Show(cboModSubReac_, SingleToRoundTripText(project.udtFlexInput.rLayerSubgradeModulus[i]));
    SetText(txtMomOfInert_,
            SingleToText(static_cast<float>(RoundHalfEven(project.udtFlexInput.rLayerMomOfInertia[i], 10))));
    const AxialCapacityRecord& axial = project.udtAxial;
    if (axial.udtAxialParams.bProgSkinResistance != 0) {
        ShowComputedSkinFactors(i);
    } else {
        SetText(cboAlphaFactor_, SingleToText(axial.udtUserSkinFactors[i].rAlpha));
        SetText(cboBetaFactor_, SingleToText(axial.udtUserSkinFactors[i].rBeta));
    }
    // The box always shows the layer's own blow count, enabled or not, so that
    // Apply stores it back unchanged where the engineer cannot edit it.
    SetText(cboNValue_, SingleToText(project.udtBlowCounts.udtBlowCounts[i].rBlowCount));
    const bool blowCountUsed = axial.udtAxialParams.iAxialCapMethod == 1 && !NamesCohesiveSoil(Text(cboSoilType_));
    lblNValue_->setEnabled(blowCountUsed);
    cboNValue_->setEnabled(blowCountUsed);
    layerEdited_ = false;
}

void SoilProfileDialog::MarkVisited()
{
    const int16_t node = FindNodeIndex(context_.nodes, node_text::kSoilProfile);
    if (node <= 0) return;
    context_.nodes.Item(node).image = explorer_image::kInputEntered;
    if (context_.showMarks) context_.showMarks();
}

void SoilProfileDialog::ClearResultMarks()
{
    MarkResultNodes(context_.nodes, explorer_image::kNoMark, context_.project.iShaftType);
    SetResultNodesChecked(context_.nodes, false);
    if (context_.showMarks) context_.showMarks();
}

void SoilProfileDialog::MarkResultsOutdated()
{
    MarkResultsOutOfDate(context_.nodes, context_.project);
    if (context_.showMarks) context_.showMarks();
}

void SoilProfileDialog::MarkProjectChanged() { context_.project.flags.bProjectDirty = -1; }

}  // namespace fundara
