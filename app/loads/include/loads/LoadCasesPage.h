#pragma once
// The "Load Cases" page of a design (frmAppLoads): one grid row per load case
// with its name and five loads, the pier with the loads of the selected case,
// the load sign convention, and the template buttons. Every edit is written
// into the design at once and marks the project changed and the results out of
// date. "Load" opens the template window on the load template folder; "Save"
// writes the design's load case names and combination texts to a template file
// chosen in a Save As dialog. The popup menu adds, renames and deletes cases (keeping the factor of
// every combination with its case) and cuts, copies and pastes cell blocks.

#include "widgets/EditorMarks.h"
#include "loads/LoadTemplateTools.h"
#include "shell/DesignPages.h"

#include <QWidget>

#include <cstdint>

class QPushButton;

namespace fundara {

class LoadPicture;
class TableGrid;
struct ShaftRecord;

class frmAppLoads : public QWidget {
    Q_OBJECT
public:
    frmAppLoads(const DesignPageContext& context, LoadTemplateTools templateTools, QWidget* parent = nullptr);

    // The commands of the popup menu: 0 add, 1 modify, 2 delete; any other
    // index does nothing.
    void DetermineLCAction(int16_t index);
    void CutLoadCase();
    void CopyLoadCase();
    void PasteLoadCase();

    TableGrid& Grid() { return *vaSpread1_; }
    LoadPicture& LoadCasePicture() { return *picLoadCase_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ShaftRecord& Design();
    void FillGrid();
    void FillRow(int row);
    void FitNameColumn();
    // Grid to record; false after its message when it failed.
    bool StoreLoadCases();
    void SelectLoadCaseRow(int row);
    void ShowPopupMenu(const QPoint& globalPosition);
    // The load case of the active row; 0 when the active cell is on none.
    int ActiveLoadCase();
    // False, after saying why, for a name that no combination text can hold.
    bool NameCombinationsCanHold(const std::string& name);
    void AddLoadCase();
    void ModifyLoadCase();
    void DeleteLoadCase();
    // Combination texts and totals follow the load cases.
    void AfterLoadCasesChanged();
    void OpenLoadTemplates();
    void SaveLoadTemplateFile();

    DesignPageContext context_;
    EditorMarks marks_;
    LoadTemplateTools templates_;
    TableGrid* vaSpread1_;
    LoadPicture* picLoadCase_;
    LoadPicture* picDirection_;
    QPushButton* cmdLoadTemplate_;
    QPushButton* cmdSaveTemplate_;
    int selectedRow_ = 0;
};

}  // namespace fundara
