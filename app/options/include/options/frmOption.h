#pragma once
// The design parameters dialog ("Design Parameters"): the page of the node
// "Design Parameters" of a design's document, with its eight tabs. The shell
// builds it afresh at every selection of the node, which loads it (from the
// design's stored parameters once they exist, otherwise from the user's
// defaults), and closes it at the next selection, which asks to apply unsaved
// changes. Apply checks every entry before it writes the user's defaults,
// stores the design and marks the explorer: a refused entry stores nothing.

#include "model/MessageService.h"
#include "model/NumberFormat.h"
#include "model/ProjectState.h"
#include "options/HostedTabs.h"
#include "options/OptionEntries.h"
#include "options/OptionsState.h"
#include "options/SizeLimits.h"
#include "settings/SettingsStore.h"
#include "shell/DesignPages.h"
#include "shell/HelpContents.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace fundara::options {

// Named as its explorer node: the page is hosted there, so no other caption is seen.
inline constexpr const char* kDialogCaption = "Design Parameters";

// What the dialog needs beyond the shell's page context.
struct OptionsServices {
    SettingsStore& store;
    OptionDialogStates& dialogs;
    HostedTabFactories tabs;
    // The run's one set of Eurocode factors (it lives as long as the run's
    // state, which a project reset replaces): Apply of a Eurocode design fills it.
    std::function<SpecialFactorsInstance&()> specialFactors;
    std::function<void()> showDesignCodeInStatusBar;
    std::function<void()> refreshMarks;  // after the explorer's marks changed
    // The colour dialog, preset with the box's colour; nullopt when cancelled.
    std::function<std::optional<int32_t>(int32_t current)> chooseColour;
    // The help's page in the program's own browser.
    std::function<void(const HelpTopic&)> openHelp;
    // After an Apply that changed the design code of design `designIndex`:
    // the question whether its factored combinations take the new code's
    // defaults (the load pages' own).
    std::function<void(int16_t designIndex)> codeChanged;
};

// Help of the dialog: its part of the page on the dialogs of a design.
inline constexpr HelpTopic kDesignParametersHelp{"dialogs.html", "design-parameters"};

class frmOption : public QWidget {
    Q_OBJECT
public:
    frmOption(const DesignPageContext& context, OptionsServices& services, QWidget* parent = nullptr);
    ~frmOption() override;

    bool bDirty() const { return dirty_; }
    // The Apply command; true when everything was checked and stored.
    bool Apply();

    QTabWidget* Tabs() const { return SSTab1_; }
    QComboBox* BoxControl(Box box) const { return boxes_[static_cast<size_t>(box)]; }
    QComboBox* FactorControl(EurocodeFactor factor) const { return factorBoxes_[static_cast<size_t>(factor)]; }
    QCheckBox* CheckControl(Check check) const { return checks_[static_cast<size_t>(check)]; }
    QButtonGroup* ChoiceGroup(Choice choice) const { return groups_[static_cast<size_t>(choice)]; }
    QListWidget* EditionList(int family) const { return editionLists_[static_cast<size_t>(family)]; }
    QCheckBox* DefaultFactorsCheck() const { return chkDefaultEuroCodeOptions_; }
    QPushButton* ColourButton(Colour colour) const { return cmdColor_[static_cast<size_t>(colour)]; }
    QLabel* ColourBox(Colour colour) const { return txtColor_[static_cast<size_t>(colour)]; }
    // What a steel caisson's concrete tab says of the modulus it is analysed with.
    QLabel* CaissonModulusNote() const { return lblCaissonModulus_; }
    bool IsHighlighted(QWidget* box) const;
    // The dialog's entries as its controls hold them.
    OptionEntries Entries() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building (OptionTabs*.cpp).
    void BuildControls();
    QWidget* BuildUnitsCodesTab();
    QWidget* BuildConcreteTab();
    QWidget* BuildSteelTab();
    QWidget* BuildSoilTab();
    QWidget* BuildGeneralTab();
    QWidget* BuildAxialTab();
    QComboBox* NewBox(Box box, QLabel** label = nullptr);
    QWidget* HostedSlot(HostedOptionTab* tab);
    void ConnectHandlers();

    // Load and the fill of the controls.
    void Load();
    bool ShowUserDefaults(const OptionEntries* chosen = nullptr);
    void SetUnitCaptions(int16_t unitSystem);
    void ShowEntries(const OptionEntries& entries);
    void SyncBoxes(const OptionEntries& entries);

    // Handlers of the controls.
    void OnBoxEdited(Box box);
    void OnCheckToggled(Check check, bool checked);
    void OnChoice(Choice choice, int index);
    void OnCodeFamily(int family);
    void OnAxialCapacityMethod(int method);
    void OnEndBearingMethod(int method);
    void OnInputUnits(int units);
    void OnOutputUnits(int units);
    void OnColour(Colour colour);
    void OnHelp();
    void ComputeConcreteModulus();
    void ShowShaftMaterialModulus();
    void EnableSpecialFactors(bool enabled);
    void MarkChanged() { dirty_ = true; }

    // Apply's steps.
    bool Validate(OptionEntries& entries);
    void TakeEquivalentBarSizes();
    bool StoreAll(OptionEntries& entries);
    bool SizeLimitsOfBothTablesAccepted();
    void StoreSizeLimitsOfBothTables(DesignParameterRecord& params);
    void MarkExplorer();
    void Highlight(QWidget* box, bool on);
    // The caption that names an entry in a message.
    std::string CaptionOf(const QWidget* entry) const;
    void SelectChoice(Choice choice, int index);
    void SetColour(Colour colour, int32_t value);
    DesignParameterRecord& Params();
    SpecialFactorsInstance& SpecialFactors() { return services_.specialFactors(); }

    DesignPageContext context_;
    OptionsServices& services_;
    OptionDialogState& state_;
    std::unique_ptr<RebarSizesTab> rebarSizes_;
    std::unique_ptr<UnitCostTab> unitCost_;
    bool dirty_ = false;
    bool soilParamsChanged_ = false;
    // While a design or the defaults are being shown, no box is being edited.
    bool showingEntries_ = false;
    int16_t shownUnits_ = 0;
    QLabel* lblCaissonModulus_ = nullptr;

    QTabWidget* SSTab1_ = nullptr;
    std::array<QComboBox*, kBoxCount> boxes_{};
    std::array<QLabel*, kBoxCount> labels_{};
    // A converted value shown with the design's decimals, and the value itself.
    std::array<ShownRounded, kBoxCount> shownRounded_{};
    std::array<QCheckBox*, kCheckCount> checks_{};
    std::array<QButtonGroup*, kChoiceCount> groups_{};
    std::array<QListWidget*, 7> editionLists_{};
    std::array<QComboBox*, kEurocodeFactorCount> factorBoxes_{};
    std::array<QLabel*, 3> txtColor_{};
    std::array<int32_t, 3> colours_{};
    std::array<QPushButton*, 3> cmdColor_{};
    QCheckBox* chkDefaultEuroCodeOptions_ = nullptr;
    QGroupBox* fraEuroParam_ = nullptr;
    QGroupBox* fraEndBearing_ = nullptr;
    QWidget* fraBearCapFactors_ = nullptr;
    QWidget* fraBearingFactors_ = nullptr;
    QRadioButton* optSubgradeConstant_ = nullptr;
};

// The page's factory for the shell's DesignPages.
DesignPageFactory DesignParametersPageFactory(OptionsServices& services);

}  // namespace fundara::options
