#pragma once
// The "Rebar Sizes" tab of the design parameters dialog: the English or the
// Metric bar table in one grid, with the anchor-bolt sizes of the same unit
// system as marked rows, the four size-limit lists, and the switch that lets
// anchor bolts serve as longitudinal bars. The grid is a view of the tab's
// working tables: every edit is read back at once, and the project's bar and
// anchor tables are rebuilt from them only when the dialog is applied.
//
// A plain widget for the dialog to host. It marks the dialog changed through
// `changed()`; a right click on the grid raises `rebarMenuRequested()`, or,
// when nothing listens to it, opens the three row commands itself.

#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "settings/SettingsStore.h"
#include "settings/SizeTables.h"
#include "tables/BarTableBuild.h"
#include "tables/SizeLimitLists.h"
#include "tables/SizeUses.h"
#include "tables/WorkingBarTables.h"

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace fundara {

class TableGrid;

class RebarSizesTab : public QWidget {
    Q_OBJECT
public:
    RebarSizesTab(ProjectState& project, SettingsStore& store, MessageService& messages, QWidget* parent = nullptr);

    // The four working tables from the user's settings (or the built-in ones),
    // bars first and anchors after; the project's anchor row flags follow.
    // `engSteelUnitWt` (pcf) weighs the built-in English anchors: a design in
    // Metric or SI units passes its steel unit weight converted to pcf.
    bool LoadRebarAnchorTables(float engSteelUnitWt = kBuiltInSteelUnitWt);

    // "Show English Rebar Table" (0) and "Show Metric Rebar Table" (1).
    void ShowRebarTable(int16_t index);
    // Ticks or clears "Use Anchor Bolts As Longitudinal Rebars" as the
    // engineer would, with all that follows from it.
    void SetUseAnchorsAsRebars(bool use);

    // The row commands of the bar popup menu, on the active row; false when
    // nothing was done. Deleting a size that a design uses asks with the
    // design and the use named.
    bool AddRebar();
    bool ModifyRebar();
    bool DeleteRebar();

    // Apply: the working tables into the project's tables, after offering
    // the weight of its area of steel for each entry without one.
    bool BuildRebarTables(RebarCollections& collections);
    bool BuildAnchorTables();

    bool FillSizeLimitLists();

    const WorkingBarTables& Tables() const { return tables_; }
    const StoredTableFlags& StoredFlags() const { return storedFlags_; }
    ShownTable Shown() const { return shown_; }

    TableGrid& vaSpreadRebar() { return *grid_; }
    QComboBox& cboRebarmax() { return *cboRebarmax_; }
    QComboBox& cboRebarmin() { return *cboRebarmin_; }
    QComboBox& cboTieBarMax() { return *cboTieBarMax_; }
    QComboBox& cboTieBarMin() { return *cboTieBarMin_; }
    QComboBox& cboABYieldStrength() { return *cboABYieldStrength_; }
    QCheckBox& chkUseABasRebars() { return *chkUseABasRebars_; }

signals:
    void changed();
    void rebarMenuRequested(QPoint globalPosition);

private:
    void AnchorsSwitched();
    void FillGrid();
    void ShowTableAgain();
    void FormatRow(int row);
    void ShowRow(int row);
    bool ReadShownGrid();
    void WriteRowFlags();
    void HighlightRebarRow(int row);
    void OnCheckBoxClicked(int col, int row);
    void OnCellChanged();
    void OnRightClick(int col, int row, QPoint globalPosition);
    BarTableRows* ShownRows();
    TableSize ShownSize(int row);
    std::vector<std::string> UsesOfDeletedSize(int row);
    int MarkColumn() const;

    ProjectState& project_;
    SettingsStore& store_;
    MessageService& messages_;
    WorkingBarTables tables_;
    StoredTableFlags storedFlags_;
    float engSteelUnitWt_ = kBuiltInSteelUnitWt;  // pcf, weighs English anchors
    ShownTable shown_ = ShownTable::None;

    TableGrid* grid_;
    QPushButton* cmdRebartab_[2];
    QLabel* lblRebarmax_;
    QLabel* lblRebarmin_;
    QComboBox* cboRebarmax_;
    QComboBox* cboRebarmin_;
    QComboBox* cboTieBarMax_;
    QComboBox* cboTieBarMin_;
    QCheckBox* chkUseABasRebars_;
    QLabel* lblABYieldStrength_;
    QComboBox* cboABYieldStrength_;
};

}  // namespace fundara
