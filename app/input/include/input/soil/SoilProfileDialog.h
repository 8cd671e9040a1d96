#pragma once
// The soil profile dialog of a design: the number of layers, the properties of
// the layer picked on the profile picture with the typical ranges of its soil
// type, the default values for all layers, and the axial capacity parameters
// with the capacity recomputed while the engineer edits. Built afresh from the
// records each time its explorer node is selected.
//
// The layer values reach the design record with Apply, and leaving the page
// with layer values edited and not applied asks whether to apply them; the layer count, the
// default values for all layers and the axial inputs are stored at once. Every
// store marks the project changed; an Apply or a layer count change marks the
// results out of date, and an Apply that refuses stores nothing. Every store
// that changes the capacities computes them again; capacities that cannot be
// computed (a profile above the tip, a failure) are shown out of date.

#include "drawing/DrawingSurface.h"
#include "widgets/RoundedBoxes.h"
#include "input/soil/ProfileLayout.h"
#include "run/axial/FHWAMethod.h"
#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "shell/ExplorerNodes.h"
#include "shell/ShellProjectState.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fundara {

class NumericKeyFilter;

namespace soil {
class SoilProfilePicture;
struct LayerInput;
struct LayerValues;
}  // namespace soil

// What the dialog needs of the program beside the design records.
struct SoilProfileContext {
    ProjectState& project;
    ExplorerNodes& nodes;
    ShellProjectState& shell;
    MessageService& messages;
    // The FHWA method of the design run: the dialog shows the factors of its
    // last computation and computes with it; the project reset clears it.
    clsFHWAMethod& fhwa;
    // The user's default soil type ("SoilOptions", "SoilType"; "Sand" when unset).
    std::function<std::string()> defaultSoilType;
    // The user's default constant subgrade modulus in the given input unit
    // system, as stored ("SoilOptions", "ConstSubgradeModulus" and its forms).
    std::function<std::string(int16_t inputUnits)> defaultSubgradeModulus;
    // Shows the explorer's marks after the dialog changed them; may be empty.
    std::function<void()> showMarks;
};

class SoilProfileDialog : public QWidget {
    Q_OBJECT
public:
    explicit SoilProfileDialog(SoilProfileContext context, QWidget* parent = nullptr);
    ~SoilProfileDialog() override;

    int16_t CurrentLayer() const { return iCurrentLayer_; }
    bool CapacitiesCurrent() const { return capacitiesCurrent_; }
    float SoilProfileDepth() const { return rSoilProfileDepth_; }
    soil::SoilProfilePicture& Picture() { return *picture_; }

    // The engineer's actions, as the controls raise them.
    void PickLayerAt(double x, double y);
    // False when a check refused (after its message) and nothing was stored.
    bool Apply();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Layout.
    void BuildControls();
    QWidget* BuildPropertiesFrame();
    QWidget* BuildTypicalValuesFrame();
    QWidget* BuildAxialFrame();
    void ConnectHandlers();
    void WatchLayerEdits();

    // Load, layer count, Apply and the default values for all layers.
    void Load();
    // False when the count is refused, or while another change of it asks.
    bool SetNumberOfLayers();
    enum class DefaultsDecision { Refuse, Skip, Apply };
    DefaultsDecision AskUseDefaults();
    soil::LayerInput GatherLayerInput(bool withDefaults) const;
    // Every number box by the rule of every numeric box, the layer and box named.
    bool CheckLayerNumbers(const soil::LayerInput& input);
    bool ValidateLayerInput(const soil::LayerInput& input);
    std::optional<soil::LayerValues> ReadLayerValues(const soil::LayerInput& input);
    bool BothResistancesIgnored(const soil::LayerValues& values) const;
    void SaveLayerProperties(const soil::LayerInput& input, const soil::LayerValues& values);
    void ApplyDefaultsToAllLayers();
    std::string DefaultSoilTypeOfDesign();
    float DefaultSubgradeModulus() const;

    // Axial capacity parameters.
    void RecalculateAxialCapacity();
    int16_t SetupAxialCapacityPanel();
    void EnableSkinFactorInput(bool programFactors);
    void ShowComputedSkinFactors(int16_t layer);
    void StorePercentage(float& stored, float percent);
    void OnPercEndBearingChanged();
    void OnPercSkinResistanceChanged();
    void OnProgSkinResistanceToggled(bool checked);
    void OnFHWAMethodToggled(bool checked);

    // Picture, layer pick and explorer marks.
    void RedrawSoilProfile();
    void PaintSoilProfile(DrawingSurface& surface);
    void GetLayerColor(DrawingSurface& surface);
    void StepLayer(int step);
    void FillFrameFromLayer(int16_t layer);
    void ShowHint();
    void MarkVisited();
    void MarkResultsOutdated();
    void ClearResultMarks();
    void MarkProjectChanged();

    // Typical values and defaults.
    void ShowTypicalSoilValues();
    void LoadSoilInputLists();
    void OnUseDefaultsToggled();
    void ConfirmDefaultMomentOfInertia();
    void ApplyDefaultMomentOfInertia();

    ShaftRecord& Design();
    const ShaftRecord& Design() const;
    int16_t Units() const;
    AxialParamRecord& AxialParams() { return context_.project.udtAxial.udtAxialParams; }

    SoilProfileContext context_;

    // Form-level state.
    int16_t iCurrentLayer_ = 0;
    float rSoilProfileDepth_ = 0;
    bool bFormLoading_ = false;
    bool capacitiesCurrent_ = true;  // the capacities shown belong to the profile shown
    bool bSettingLayerCount_ = false;  // the layer count is being changed
    bool bLayerCountEdited_ = false;   // the count was typed since it was last taken
    bool layerEdited_ = false;         // the layer's boxes were edited since they were filled or applied
    double rProfileLeft_ = 0;
    double rProfileRight_ = 0;
    bool profileLaidOut_ = false;  // the last layout placed the layers
    soil::ProfileColumn profileColumn_;

    QMetaObject::Connection focusWatch_;
    NumericKeyFilter* keyFilter_ = nullptr;
    // The thickness, cohesion, unit weight and subgrade modulus show the
    // design's decimals; angles, factors, counts and the inertia (a few
    // hundredths of a m^4) show their values as they are.
    RoundedBoxes quantities_;
    soil::SoilProfilePicture* picture_ = nullptr;
    QLabel* lblNumSoilLayers_ = nullptr;
    QComboBox* cboNumSoilLayers_ = nullptr;
    QLabel* lblProfileInfo_ = nullptr;
    QGroupBox* fraSoilProperties_ = nullptr;
    QComboBox* cboSoilType_ = nullptr;
    QComboBox* cboSoilLayerDepth_ = nullptr;
    QComboBox* cboIntAngle_ = nullptr;
    QComboBox* cboCohesion_ = nullptr;
    QComboBox* cboSoilWt_ = nullptr;
    QComboBox* cboModSubReac_ = nullptr;
    QLineEdit* txtMomOfInert_ = nullptr;
    QComboBox* cboAlphaFactor_ = nullptr;
    QComboBox* cboBetaFactor_ = nullptr;
    QComboBox* cboNValue_ = nullptr;
    QLabel* lblSoilDepth_ = nullptr;
    QLabel* lblCohesion_ = nullptr;
    QLabel* lblSoilWt_ = nullptr;
    QLabel* lblModSubReac_ = nullptr;
    QLabel* lblMomOfInert_ = nullptr;
    QLabel* lblAlphaFactor_ = nullptr;
    QLabel* lblBetaFactor_ = nullptr;
    QLabel* lblNValue_ = nullptr;
    QPushButton* cmdApply_ = nullptr;
    QGroupBox* fraSuggestedValues_ = nullptr;
    QLabel* lblIntAngle_ = nullptr;
    QLabel* lblSoilCohesion_ = nullptr;
    QLabel* lblRecSoilCohesion_ = nullptr;
    QLabel* lblRecSoilWt_ = nullptr;
    QLabel* lblSoilUnitWT_ = nullptr;
    QLabel* lblRecModSubReac_ = nullptr;
    QLabel* lblModSubReacOut_ = nullptr;
    QCheckBox* chkUseDefaults_ = nullptr;
    QCheckBox* chkConcMomOfInertia_ = nullptr;
    QGroupBox* fraAxialCapa_ = nullptr;
    QCheckBox* chkFHWAMethod_ = nullptr;
    QCheckBox* chkProgSkinResistance_ = nullptr;
    QLabel* lblPercEndBearing_ = nullptr;
    QComboBox* cboPercEndBearing_ = nullptr;
    QLabel* lblPerSkinResistance_ = nullptr;
    QComboBox* cboPercSkinResistance_ = nullptr;
};

}  // namespace fundara
