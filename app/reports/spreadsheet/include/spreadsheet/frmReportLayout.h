#pragma once
// "Report Layout": the sections and the charts of a custom spreadsheet
// report. The Report tab moves sections between the available and the
// included list; the Graphs tab builds charts of the finite-element lateral
// results of unfactored combinations. Finish stores the choice in the
// project's report layout and the included sections in the settings, runs the
// report and closes the dialog. The dialog is not modal.

#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "settings/SettingsStore.h"
#include "spreadsheet/ReportState.h"

#include <QWidget>

#include <functional>
#include <string>

class QCheckBox;
class QKeyEvent;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;

namespace fundara {

inline constexpr const char* kIncompleteSelectionTitle = "Incomplete Selection";

struct ReportLayoutServices {
    ProjectState& project;
    ReportState& state;
    SettingsStore& settings;
    MessageService& messages;
    // Runs the spreadsheet report with the layout as Finish left it.
    std::function<void()> generateReport;
    // Finish takes the design as its pages show it (ReportShell).
    std::function<bool(const std::function<void()>&)> runOnSettledPages = {};
};

class frmReportLayout : public QWidget {
    Q_OBJECT
public:
    explicit frmReportLayout(ReportLayoutServices services, QWidget* parent = nullptr);

    // The controls, for the window's tests.
    QTabWidget* Tabs() const { return tabs_; }
    QListWidget* AvailableSections() const { return lstReport_[0]; }
    QListWidget* IncludedSections() const { return lstReport_[1]; }
    QListWidget* ChartTypes() const { return lstGraph_[0]; }
    QListWidget* Combinations() const { return lstGraph_[1]; }
    QListWidget* IncludedGraphs() const { return lstGraph_[2]; }
    QCheckBox* Direction(int index) const { return chkAxis_[index]; }

public slots:
    void MoveSections(int index);  // 0 "Add >>", 1 "<< Remove"
    void AddGraph();
    void RemoveGraph();
    void Finish();

protected:
    // Escape leaves as Cancel does, as in any dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FinishReport();
    void FillLayoutLists();
    void LoadReportOptions();
    void IncludeFlaggedSections();
    void OnSectionSelection(int index);
    void CheckGraphChoice(int index);
    bool SectionIncluded(const std::string& name) const;
    bool SectionHasGraphs(int16_t section) const;
    void ApplySectionChoices();
    int16_t UnfactoredCount() const;

    ReportLayoutServices services_;
    QTabWidget* tabs_;
    QListWidget* lstReport_[2];
    QListWidget* lstGraph_[3];
    QCheckBox* chkAxis_[2];
    QPushButton* cmdMove_[2];
    QPushButton* cmdAddGraph_;
    QPushButton* cmdDelete_;
    QPushButton* cmdFinish_;
    QPushButton* cmdCancel_;
};

}  // namespace fundara
