#pragma once
// "Anchor Layout": the anchor bolts at the top of the shaft in plan (a
// rectangular perimeter grid, a bolt circle, or coordinates typed one by
// one), the anchors' diameter, embedment, projection and grout, the anchor
// note, whether the anchors appear on the design sketch, and the criterion of
// an anchor-rebar conflict. Beside the inputs the plan with the cage and the
// anchors coloured by status, and the table of bar and anchor coordinates.
//
// The window works on a copy of the project's anchor layout with the cage of
// the actual rebar design placed in it. Filling the boxes when it opens
// stores nothing; every change the engineer makes is stored at once into the
// project's layout, and a store that changes it marks the project changed.
// Lengths in the small unit of the output system (in. or mm).

#include "anchors/AnchorLayout.h"
#include "anchors/AnchorPlanDrawing.h"
#include "shell/DesignPages.h"

#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace fundara {
class TableGrid;
}

namespace fundara::anchors {

class PlanPicture;
class AnchorCoordinateTable;

class frmAnchorRebarConflict : public QWidget, private AnchorPlanFrame {
    Q_OBJECT
public:
    explicit frmAnchorRebarConflict(const DesignPageContext& context, QWidget* parent = nullptr);
    ~frmAnchorRebarConflict() override;

    struct Controls {
        QLabel* lblAnchorsAsBars = nullptr;
        std::array<QRadioButton*, 3> optAnchorPattern{};
        QGroupBox* frameRectangularPattern = nullptr;
        QGroupBox* frameCircularPattern = nullptr;
        QGroupBox* frameUserPattern = nullptr;
        QComboBox* cboNumAnchorsX = nullptr;
        QComboBox* cboNumAnchorsZ = nullptr;
        QComboBox* cboSpacingX = nullptr;
        QComboBox* cboSpacingZ = nullptr;
        QComboBox* cboNumberOfAnchors = nullptr;
        QLineEdit* txtRadiusToAnchors = nullptr;
        QComboBox* cboOffAngle = nullptr;
        QComboBox* cboAnchorDiameter = nullptr;
        QComboBox* cboAnchorEmbeddment = nullptr;
        QComboBox* cboProjectionHeight = nullptr;
        QComboBox* cboGroutThickness = nullptr;
        QCheckBox* chkConsiderConflict = nullptr;
        QLabel* lblConflict = nullptr;
        std::array<QRadioButton*, 2> optConflict{};
        std::array<QComboBox*, 2> cboConflict{};
        QLineEdit* txtConflictDistance = nullptr;
        std::array<QRadioButton*, 2> optInclAB{};
        QCheckBox* chkUseDefaultAnchorNote = nullptr;
        QPlainTextEdit* txtAnchorNote = nullptr;
        PlanPicture* Picture1 = nullptr;
        QLabel* lblFollowCursor = nullptr;
        QLabel* lblDiameter = nullptr;
        QWidget* picLegend = nullptr;
        QGroupBox* frameWarning = nullptr;
        QLabel* lblWarning = nullptr;
        TableGrid* vaSpreadAnchor = nullptr;
    };
    const Controls& Ui() const { return ui_; }
    const AnchorCheckState& CheckState() const { return state_; }

    // The cursor readout for a mouse at `pixel` of the plan picture.
    void MoveCursorOverPlan(QPoint pixel);

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // While one lives, what the window writes into its own boxes runs no handler.
    class Filling {
    public:
        explicit Filling(frmAnchorRebarConflict& window) : window_(window) { ++window_.filling_; }
        ~Filling() { --window_.filling_; }
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;

    private:
        frmAnchorRebarConflict& window_;
    };

    // Building the window.
    void BuildControls();
    QWidget* BuildInputs();
    QWidget* BuildPlanSide();
    void Connect();
    void RefuseWhatIsNoNumber();

    // Opening.
    void SetAnchorControlsEnabled();
    void InitAnchorLayoutControls();
    bool LoadAnchorLayout();
    void ShowPatternFrame(int pattern);
    void EnableConflictInputs(bool enabled);

    // The refresh chain and its steps.
    void RefreshAnchorLayout();
    bool StoreAnchorDiameter();
    bool ThresholdFromBoxes();
    bool AreAnchorInputsComplete() const;
    void StoreAnchorGeometryFromBoxes();
    void BuildAnchorNote();
    void UpdateAnchorNoteCount();
    int16_t UpdateLayoutAndTable();
    int16_t UpdateLayout();
    void ResizeFromBoxes();

    // Handlers.
    void OnCountChanged(bool alongX);
    void OnCircleCountChanged();
    void OnSpacingChanged(bool alongX);
    void OnOffsetAngleChanged();
    void OnRadiusChanged();
    void OnConflictBoxChanged(int index);
    void OnConflictDistanceChanged();
    void OnConflictOption(int index);
    void OnConsiderConflict();
    void OnUseDefaultNote();
    void OnNoteTyped();
    void OnNoteLeft();
    void OnPatternClicked(int pattern);
    void SwitchPattern(int pattern);
    void OnShowOnSketch(int option);
    // True, after its message, when a typed coordinate of an anchor is no number.
    bool CoordinateRefused(int col, int row, const QString& text);
    void OnCellChanged(int col, int row);

    // Drawing.
    void DrawPlanOnly();
    void DrawShaft();
    void DrawAgain();
    void SetDiameterCaption(const QString& caption) override;
    void ShowLegend(bool shown) override;
    void ShowWarning(const QString& anchors) override;
    void HideWarning() override;

    // The project's layout takes the window's copy; a change marks the project.
    void Store();
    bool Filled() const { return filling_ > 0; }
    const ShaftRecord& Design() const;
    bool AnchorsAsBars() const;

    enum class Drawn { Nothing, Shaft, Anchors };
    int16_t Paint(Drawn what);

    DesignPageContext context_;
    AnchorLayoutRecord working_;
    AnchorCheckState state_;
    DesignResultRecord udtDesign_;
    QString unitText_;
    int16_t outputUnits_ = 0;
    int filling_ = 0;
    bool unloaded_ = false;
    Drawn drawn_ = Drawn::Nothing;
    bool painting_ = false;
    bool paintAgain_ = false;
    Controls ui_;
    std::unique_ptr<AnchorCoordinateTable> table_;
};

QWidget* MakeAnchorLayoutPage(const DesignPageContext& context);

}  // namespace fundara::anchors
