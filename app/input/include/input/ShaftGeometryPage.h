#pragma once
// The "Shaft/Bell Geometry" page of a design: shaft type, name, diameters,
// bell, neglected zone, grade, water table, casing, shape factor, the moment
// of inertia and the cost designation, with a live elevation preview. Apply
// checks, stores and marks the results out of date; leaving the page with
// unapplied edits asks whether to apply them.

#include "input/GeometryStore.h"
#include "widgets/InputWidgets.h"
#include "widgets/RoundedBoxes.h"

#include "drawing/ShaftPreview.h"
#include "shell/DesignPages.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace fundara {

class ShaftPreviewCanvas;

class frmShaftGeometry : public QWidget {
    Q_OBJECT
public:
    frmShaftGeometry(const DesignPageContext& context, QWidget* parent = nullptr);

    static constexpr const char* kCaption = "Shaft/Bell Geometry";

    bool IsDirty() const { return bDirty_; }
    // What the boxes show now.
    GeometryBoxes CurrentBoxes() const;

public slots:
    // True when the boxes were stored.
    bool Apply();
    void Print();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildLayout();
    void ConnectReactions();
    void InitGeometryControls();
    void FillDiameterLists();
    void LoadFromRecords();
    void ShowBoxes(const GeometryBoxes& boxes);
    void OnShaftTypeClicked(int type);
    void OnInertiaBoxClicked(bool checked);
    void UpdateCasingList();
    void ComputeInertiaIntoBox();
    void DrawPreview();
    bool PreviewGeometry(ShaftPreviewGeometry& geometry) const;
    int16_t InputUnits() const;
    void MarkDirty() { bDirty_ = true; }

    DesignPageContext context_;
    std::vector<std::string> costItems_;
    // The lengths show the design's decimals; the shape factor and the
    // inertia (a few hundredths of a m^4) show their values as they are.
    RoundedBoxes lengths_;
    bool bDirty_ = false;
    // The type the list shows; the design takes it only with Apply.
    int16_t shownType_ = 0;

    QListWidget* lstShaftType_;
    QLabel* lblShaftNameForCost_;
    QListWidget* lstShaftNameForCost_;
    QLineEdit* txtShaftName_;
    QLabel* lblShaftDia_;
    QComboBox* cboShaftDia_;
    QLabel* lblBellDia_;
    QComboBox* cboBellDia_;
    QLabel* lblBellLength_;
    QLineEdit* txtBellLen_;
    QComboBox* cboShapeFactor_;
    QLabel* lblScourZone_;
    QLineEdit* txtScourZone_;
    QLabel* lblDepthBelowScour_;
    QLineEdit* txtDepthBelowScour_;
    QLabel* lblCasingLength_;
    QComboBox* cboCasingLength_;
    QLabel* lblGradeElev_;
    QLineEdit* txtGradeElev_;
    QLabel* lblDepthGrade_;
    QComboBox* cboGrade_;
    QLabel* lblDepthWaterTable_;
    QComboBox* cboWaterTable_;
    QCheckBox* chkShaftMomOfInertia_;
    QLineEdit* txtMomOfInertia_;
    QLabel* lblMomOfInertia_;
    ShaftPreviewCanvas* picShaft_;
    QPushButton* cmdPrint_;
    QPushButton* cmdApply_;
};

}  // namespace fundara
