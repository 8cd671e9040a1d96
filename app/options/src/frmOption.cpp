// The dialog's life: Load when the page is built, Apply, the question when the
// page closes with changes, Help and the display colours.

#include "options/frmOption.h"

#include "options/DesignCodes.h"
#include "options/EurocodeFactors.h"
#include "options/OptionDefaults.h"
#include "options/OptionRecords.h"
#include "options/OptionValidation.h"
#include "options/UnitSwitch.h"

#include "model/FieldMessages.h"
#include "settings/ProgramMessage.h"
#include "shell/DocumentTree.h"
#include "shell/PageLeave.h"
#include "shell/ExplorerState.h"
#include "shell/ShellProjectState.h"

#include "core/BoundedArray.h"
#include "core/RuntimeError.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include <string>

namespace fundara::options {

namespace {

constexpr const char* kShowFailure = "There was an error populating the saved values into the controls";
constexpr const char* kDefaultsFailure = "There was an error obtaining default values from the registry";
constexpr const char* kSaveDefaultsFailure = "There was an error saving registry values.";
constexpr const char* kStoreFailure = "There was an error saving the structure";

}  // namespace

frmOption::frmOption(const DesignPageContext& context, OptionsServices& services, QWidget* parent)
    : QWidget(parent), context_(context), services_(services), state_(services.dialogs.For(context.designKey))
{
    setWindowTitle(QString::fromLatin1(kDialogCaption));
    const HostedTabContext tabContext{context_.project, services_.store, context_.messages, state_,
                                      [this] { MarkChanged(); }};
    if (services_.tabs.rebarSizes)
        rebarSizes_ = services_.tabs.rebarSizes(tabContext);
    if (services_.tabs.unitCost)
        unitCost_ = services_.tabs.unitCost(tabContext);
    BuildControls();
    ConnectHandlers();
    Load();
    ShowShaftMaterialModulus();
    connect(boxes_[static_cast<size_t>(Box::Steelelas)], &QComboBox::editTextChanged, this,
            [this] { ShowShaftMaterialModulus(); });
}

frmOption::~frmOption() = default;

DesignParameterRecord& frmOption::Params()
{
    return context_.project.udtShafts.udtShaft[context_.project.iCurrentShaft].udtDesignParams;
}

void frmOption::Load()
{
    OptionEntries entries;
    try {
        const bool stored = state_.bApplied || Params().iLongMaxEngRebarSize != 0;
        if (stored) {
            ShowDesignParameters(context_.project, SpecialFactors(), services_.store, entries);
            SetUnitCaptions(Params().iInpUnits);
            ShowEntries(entries);
            if ((rebarSizes_ && !rebarSizes_->ShowStored()) || (unitCost_ && !unitCost_->ShowStored()))
                return;
        } else if (!ShowUserDefaults()) {
            return;
        }
    } catch (const SubscriptOutOfRange&) {
        ShowProgramMessage(context_.messages, kShowFailure);
        return;
    }
    SSTab1_->setCurrentIndex(static_cast<int>(OptionTab::UnitsCodes));
    dirty_ = false;
    soilParamsChanged_ = false;
}

// A design never stored shows the user's defaults, in the unit system they
// were kept for, and takes that system: whatever it holds already (geometry,
// soil, loads) moves into it, so that Apply never reads its values in another
// system than they were entered in. After a switch of the input units the
// entries without a unit stay as `chosen` holds them.
bool frmOption::ShowUserDefaults(const OptionEntries* chosen)
{
    OptionEntries entries;
    try {
        const int16_t units = LoadOptionDefaults(services_.store, entries);
        const int16_t designUnits = Params().iInpUnits;
        if (ConvertStoredInput(context_.project, units, context_.messages, state_.unitSwitchMemory) !=
            UnitSwitchResult::Converted) {
            if (context_.project.udtFileHeader.sProjectPath.empty())
                Params().iInpUnits = units;
        } else if (designUnits != units) {
            context_.project.flags.bProjectDirty = -1;
        }
        context_.project.iFileInpUnits = units;
        if (chosen)
            KeepUnitFreeEntries(*chosen, entries);
        SetUnitCaptions(units);
        ShowEntries(entries);
        // The user's modulus is not kept apart from the strength and unit
        // weight it follows from.
        ComputeConcreteModulus();
    } catch (const RuntimeError&) {
        ShowProgramMessage(context_.messages, kDefaultsFailure);
        return false;
    }
    return (!rebarSizes_ || rebarSizes_->LoadDefaults(shownUnits_)) &&
           (!unitCost_ || unitCost_->LoadDefaults(shownUnits_));
}

bool frmOption::Validate(OptionEntries& entries)
{
    const int shownTab = SSTab1_->currentIndex();
    // The hosted tabs' checks show their tab first, as the dialog's own do.
    const auto onTab = [this](OptionTab tab, auto check) {
        return [this, tab, check] {
            SSTab1_->setCurrentIndex(static_cast<int>(tab));
            return check();
        };
    };
    HostedTabChecks hosted;
    if (rebarSizes_) {
        hosted.rebarSizesRequired = onTab(OptionTab::RebarSizes, [this] { return rebarSizes_->CheckRequired(); });
        hosted.rebarSizesNonZero = onTab(OptionTab::RebarSizes, [this] {
            return !rebarSizes_->UseAnchorsAsRebars() || rebarSizes_->CheckNonZero();
        });
        hosted.rebarSizesNumbers = onTab(OptionTab::RebarSizes, [this] { return rebarSizes_->CheckNumbers(); });
    }
    if (unitCost_)
        hosted.unitCostNumbers = onTab(OptionTab::UnitCost, [this] { return unitCost_->CheckNumbers(); });

    std::optional<Refusal> refusal;
    try {
        refusal = ValidateDesignParameters(entries, context_.project.udtAxial.udtAxialParams.iAxialCapMethod, hosted);
    } catch (const std::exception&) {
        ShowProgramMessage(context_.messages, std::string(kValidationFailureMessage));
        return false;
    }
    SyncBoxes(entries);
    if (refusal) {
        if (refusal->reported)
            return false;
        SSTab1_->setCurrentIndex(static_cast<int>(refusal->tab));
        QWidget* entry = refusal->box ? static_cast<QWidget*>(boxes_[static_cast<size_t>(*refusal->box)])
                         : refusal->factor ? static_cast<QWidget*>(factorBoxes_[static_cast<size_t>(*refusal->factor)])
                                           : nullptr;
        if (entry) {
            entry->setFocus();
            Highlight(entry, true);
        }
        ShowProgramMessage(context_.messages,
                           entry ? MessageNamingField(CaptionOf(entry), refusal->message) : refusal->message);
        return false;
    }
    SSTab1_->setCurrentIndex(shownTab);
    const ShaftRecord& design = context_.project.udtShafts.udtShaft[context_.project.iCurrentShaft];
    // The soil profile's layers may hold values taken from these; remind the
    // user on every Apply while the change stands.
    if (soilParamsChanged_ && design.udtSoil.iNumLayers != 0)
        ShowProgramMessage(context_.messages, std::string(kSoilChangedWarning));
    return true;
}

std::string frmOption::CaptionOf(const QWidget* entry) const
{
    for (const QLabel* label : findChildren<QLabel*>())
        if (label->buddy() == entry)
            return label->text().simplified().toStdString();
    // A box captioned by the button beside it carries its name.
    return entry->accessibleName().toStdString();
}

// A refused limit is shown where it is mended: its table on the "Rebar
// Sizes" tab, the box highlighted.
bool frmOption::SizeLimitsOfBothTablesAccepted()
{
    for (const BarSystem system : {BarSystem::English, BarSystem::Metric}) {
        if (const std::optional<SizeLimitRefusal> refused =
                CheckSizeLimits(rebarSizes_->ShowBarTable(system), system, rebarSizes_->UseAnchorsAsRebars())) {
            SSTab1_->setCurrentIndex(static_cast<int>(OptionTab::RebarSizes));
            rebarSizes_->HighlightLimit(refused->box);
            ShowProgramMessage(context_.messages, refused->message);
            return false;
        }
    }
    return true;
}

void frmOption::StoreSizeLimitsOfBothTables(DesignParameterRecord& params)
{
    for (const BarSystem system : {BarSystem::English, BarSystem::Metric})
        StoreSizeLimits(rebarSizes_->ShowBarTable(system), system, params);
    if (params.iInpUnits == 0)
        rebarSizes_->ShowBarTable(BarSystem::English);
}

bool frmOption::StoreAll(OptionEntries& entries)
{
    try {
        StoreDesignParameters(entries, context_.project);
        SyncBoxes(entries);
        DesignParameterRecord& params = Params();
        if (rebarSizes_) {
            StoreSizeLimitsOfBothTables(params);
            if (!rebarSizes_->StoreTables())
                return false;
        }
        if (unitCost_ && !unitCost_->Store())
            return false;
        if (params.sCodeType == CodeFamilies()[kEuroFamily].caption)
            StoreSpecialFactors(FactorsFromTexts(entries.factors, UserEurocodeFactors(services_.store)),
                                SpecialFactors());
    } catch (const RuntimeError&) {
        ShowProgramMessage(context_.messages, kStoreFailure);
        return false;
    } catch (const SubscriptOutOfRange&) {
        ShowProgramMessage(context_.messages, kStoreFailure);
        return false;
    }
    if (services_.showDesignCodeInStatusBar)
        services_.showDesignCodeInStatusBar();
    return true;
}

// Every change on the dialog is checked first and then stored in one go:
// the unit systems, the code and its edition with the user's defaults, then
// the parameters, the bar tables and the costs. A refusal stores nothing.
bool frmOption::Apply()
{
    const DesignParameterRecord before = Params();
    OptionEntries entries = Entries();
    if (!Validate(entries))
        return false;
    if (rebarSizes_ && !SizeLimitsOfBothTablesAccepted())
        return false;
    if (entries[Choice::Code] == kEuroFamily) {
        // A factor left at 0 takes the user's value, so that zeros never
        // replace the user's factors.
        const EurocodeFactorRecord user = UserEurocodeFactors(services_.store);
        entries.factors = TextsOf(FactorsFromTexts(entries.factors, user), user);
        for (size_t i = 0; i < entries.factors.size(); ++i)
            if (factorBoxes_[i]->currentText().toStdString() != entries.factors[i])
                factorBoxes_[i]->setEditText(QString::fromStdString(entries.factors[i]));
    }
    // Output units chosen before a new project's first Apply reach the design
    // only now; what the project holds in output units moves with them.
    SwitchOutputUnits(context_.project, static_cast<int16_t>(entries[Choice::OutUnits]));
    try {
        SaveOptionDefaults(services_.store, entries, Params());
        for (HostedOptionTab* tab : {static_cast<HostedOptionTab*>(rebarSizes_.get()),
                                     static_cast<HostedOptionTab*>(unitCost_.get())})
            if (tab)
                tab->SaveDefaults(static_cast<int16_t>(entries[Choice::InpUnits]));
    } catch (const std::exception&) {
        ShowProgramMessage(context_.messages, kSaveDefaultsFailure);
        return false;
    }
    if (!StoreAll(entries))
        return false;
    MarkExplorer();
    dirty_ = false;
    state_.bApplied = true;
    context_.project.flags.bProjectDirty = -1;
    context_.project.bParametersSet = -1;
    TakeEquivalentBarSizes();
    // A design that had a code and now has another is asked about the
    // combinations made with the old one's factors.
    const DesignParameterRecord& after = Params();
    const bool codeChanged = !before.sCodeType.empty() &&
                             (after.sCodeType != before.sCodeType || after.sCodeVersion != before.sCodeVersion);
    if (codeChanged && services_.codeChanged)
        services_.codeChanged(context_.designIndex);
    return true;
}

// A design reported in the other unit system is asked whether its bar size
// limits there should be the equivalents of its own, each question once for
// the same tables. Everything is stored by then; a Yes changes the limit in
// the design at once, and the "Rebar Sizes" tab shows the other system's
// table with it.
void frmOption::TakeEquivalentBarSizes()
{
    DesignParameterRecord& params = Params();
    if (!AskBarEquivalence(params, context_.project.udtRebarTables, context_.messages,
                           state_.answeredEquivalenceQuestions) ||
        !rebarSizes_)
        return;
    SSTab1_->setCurrentIndex(static_cast<int>(OptionTab::RebarSizes));
    rebarSizes_->ShowBarTable(params.iInpUnits == 0 ? BarSystem::Metric : BarSystem::English);
}

void frmOption::MarkExplorer()
{
    ExplorerNodes& nodes = context_.nodes;
    MarkResultsOutOfDate(nodes, context_.project);
    if (ExplorerNode* parameters = FindNode(nodes, node_text::kDesignParameters))
        parameters->image = explorer_image::kInputEntered;
    if (ExplorerNode* root = FindNode(nodes, node_text::kRoot)) {
        root->image = explorer_image::kNoMark;
        root->checked = false;
    }
    if (services_.refreshMarks)
        services_.refreshMarks();
}

// Closing with changes asks whether to apply them; a refused Apply keeps the
// page open on the refused entry. Parameters never stored are applied as
// shown when the page closes unchanged, so that the project has them,
// without marking the project changed.
void frmOption::closeEvent(QCloseEvent* event)
{
    bool keepOpen = false;
    if (dirty_) {
        keepOpen = AskToApplyEdits(kDialogCaption, context_.messages, [this] { return Apply(); }) == PageLeave::Refused;
    } else if (context_.project.bParametersSet == 0) {
        // Only looked at: the project takes the parameters shown, but the
        // user changed nothing, so there is nothing new to save.
        const auto changed = context_.project.flags.bProjectDirty;
        keepOpen = !Apply();
        if (!keepOpen)
            context_.project.flags.bProjectDirty = changed;
    }
    if (keepOpen)
        event->ignore();
    else
        event->accept();
}

void frmOption::OnColour(Colour colour)
{
    if (!services_.chooseColour)
        return;
    const std::optional<int32_t> chosen = services_.chooseColour(colours_[static_cast<size_t>(colour)]);
    if (!chosen)
        return;
    SetColour(colour, *chosen);
    MarkChanged();
}

void frmOption::OnHelp()
{
    if (services_.openHelp)
        services_.openHelp(kDesignParametersHelp);
}

DesignPageFactory DesignParametersPageFactory(OptionsServices& services)
{
    return [&services](const DesignPageContext& context) -> QWidget* { return new frmOption(context, services); };
}

}  // namespace fundara::options
