#pragma once
// "ANCHOR BOLT LAYOUT": the older anchor dialog, which edits the bolt group of
// the current design (its AnchorBoltRecord): a rectangular or circular
// pattern, the counts, spacings or circle, the offset angle, projection and
// grout, the five pieces of the drawing note, and whether the bolts appear on
// the sketch. Every accepted edit lays the bolts out again (their coordinates
// and count go into the record at once); Apply checks the boxes and stores
// the rest. Lengths in the small unit of the design's input system (in or
// mm), angles in degrees. No node or menu shows it.

#include "shell/DesignPages.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace fundara {
class LoadPicture;
}

namespace fundara::anchors {

class frmAnchBolt : public QWidget {
    Q_OBJECT
public:
    explicit frmAnchBolt(const DesignPageContext& context, QWidget* parent = nullptr);

    struct Controls {
        std::array<QRadioButton*, 2> optABPatShape{};
        std::array<QLabel*, 2> lblNoAB{};
        std::array<QComboBox*, 2> cboNoAB{};
        QLabel* lblTotBolts = nullptr;
        QComboBox* cboTotBolts = nullptr;
        std::array<QLabel*, 2> lblABSpac{};
        std::array<QLineEdit*, 2> txtABSpac{};
        QLabel* lblABEdgeDist = nullptr;
        QComboBox* cboABEdgeDist = nullptr;
        QLabel* lblBoltOffsetAngle = nullptr;
        QComboBox* cboBoltOffsetAngle = nullptr;
        QLabel* lblABProj = nullptr;
        QComboBox* cboABProj = nullptr;
        QLabel* lblGrout = nullptr;
        QComboBox* cboGrout = nullptr;
        std::array<QRadioButton*, 2> optInclAB{};
        std::array<QPlainTextEdit*, 5> txtABText{};
        QWidget* picABPlan = nullptr;
        LoadPicture* Picture1 = nullptr;
        QPushButton* cmdApply = nullptr;
    };
    const Controls& Ui() const { return ui_; }
    bool Dirty() const { return bDirty_; }

    // The Apply command.
    void Apply();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void Connect();
    void LoadAnchorBoltDialog();
    void SwitchPattern(int pattern);
    void RefreshChain(QWidget* edited);
    int ComputeAnchorBoltSpacing();
    bool RefreshAnchorBoltLayout();
    bool RefreshCircle(AnchorBoltRecord& bolts);
    bool RefreshRectangle(AnchorBoltRecord& bolts);
    bool BoltsPlaced(int16_t result, const std::function<void()>& emptyBoxes);
    int ValidateAnchorBoltInput();
    int SaveAnchorBoltParameters();
    void Highlight(QWidget* box, bool focus);
    void Accept(QWidget* box);
    void MarkExplorer();

    ShaftRecord& Design();
    AnchorBoltRecord& Bolts() { return Design().udtAnchorBolts; }

    DesignPageContext context_;
    Controls ui_;
    bool bDirty_ = false;
    int iPattern_ = 0;
    float rUnitFactor_ = 12;
    float rListFactor_ = 12;
    QString sUnitSuffix_;
    std::string sNumFormat_;
    float rShaftDiaConverted_ = 0;
    int16_t iTotalBolts_ = 0;
    bool bCoverWarned_ = false;
    bool closed_ = false;
};

}  // namespace fundara::anchors
