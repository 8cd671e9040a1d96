// What the dialog's controls do while the engineer edits them: every edit
// marks the dialog changed and takes away the highlight of a refused entry;
// some act at once (the concrete modulus, the code family and its factors,
// the axial and end-bearing methods and the subgrade choice reach the project
// as soon as they are chosen).

#include "options/frmOption.h"

#include "options/ConcreteModulus.h"
#include "options/DesignCodes.h"
#include "options/EurocodeFactors.h"
#include "options/UnitSwitch.h"

#include "widgets/NumericKeyFilter.h"

#include "model/ShaftRecord.h"
#include "settings/ProgramMessage.h"
#include "settings/SettingsKeys.h"
#include "shell/ExplorerState.h"
#include "shell/ShellProjectState.h"

#include "core/Numbers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace fundara::options {

namespace {

constexpr const char* kHighlightProperty = "fundaraHighlighted";
const char* const kUnitNames[] = {"English", "Metric", "SI"};

bool IsSoilBox(Box box)
{
    return box == Box::Soilwt || box == Box::Cohesion || box == Box::IntFrictionAngle;
}

// The number boxes take the keys of every input dialog's number boxes.
bool IsRefusedNumericKey(const QKeyEvent& key)
{
    for (const QChar c : key.text())
        if (!NumericKeyFilter::Accepts(c))
            return true;
    return false;
}

std::string UnitName(int16_t units)
{
    return units >= 0 && units <= 2 ? kUnitNames[units] : "";
}

}  // namespace

void frmOption::ConnectHandlers()
{
    for (int i = 0; i < kBoxCount; ++i) {
        const Box box = static_cast<Box>(i);
        QComboBox* combo = boxes_[static_cast<size_t>(i)];
        connect(combo, &QComboBox::editTextChanged, this, [this, box] { OnBoxEdited(box); });
        combo->lineEdit()->installEventFilter(this);
        combo->lineEdit()->setProperty("fundaraNumericKeys", IsNumericBox(box));
    }
    for (int i = 0; i < kCheckCount; ++i) {
        const Check check = static_cast<Check>(i);
        connect(checks_[static_cast<size_t>(i)], &QCheckBox::toggled, this,
                [this, check](bool checked) { OnCheckToggled(check, checked); });
    }
    for (int i = 0; i < kChoiceCount; ++i) {
        const Choice choice = static_cast<Choice>(i);
        if (QButtonGroup* group = groups_[static_cast<size_t>(i)])
            connect(group, &QButtonGroup::idToggled, this, [this, choice](int id, bool checked) {
                if (checked)
                    OnChoice(choice, id);
            });
    }
    connect(editionLists_[kAmericanFamily], &QListWidget::currentRowChanged, this, [this] { MarkChanged(); });
    for (QComboBox* factor : factorBoxes_)
        connect(factor, &QComboBox::editTextChanged, this, [this] { MarkChanged(); });
    connect(chkDefaultEuroCodeOptions_, &QCheckBox::toggled, this, [this](bool checked) {
        if (!checked || groups_[static_cast<size_t>(Choice::Code)]->checkedId() != kEuroFamily)
            return;
        const EurocodeFactorTexts code = EurocodeFactorCodeTexts();
        for (size_t i = 0; i < code.size(); ++i)
            factorBoxes_[i]->setEditText(QString::fromStdString(code[i]));
    });
}

bool frmOption::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::KeyPress && edit->property("fundaraNumericKeys").toBool() &&
        IsRefusedNumericKey(*static_cast<QKeyEvent*>(event)))
        return true;
    if (edit && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    return QWidget::eventFilter(watched, event);
}

bool frmOption::IsHighlighted(QWidget* box) const
{
    return box && box->property(kHighlightProperty).toBool();
}

void frmOption::Highlight(QWidget* box, bool on)
{
    if (!box || IsHighlighted(box) == on)
        return;
    box->setProperty(kHighlightProperty, on);
    box->setStyleSheet(on ? QStringLiteral("QComboBox { background-color: rgb(0, 255, 0); }") : QString());
}

void frmOption::OnBoxEdited(Box box)
{
    if (box == Box::ConcStr || box == Box::Concwt)
        ComputeConcreteModulus();
    Highlight(boxes_[static_cast<size_t>(box)], false);
    if (IsSoilBox(box))
        soilParamsChanged_ = true;
    MarkChanged();
}

void frmOption::OnCheckToggled(Check check, bool checked)
{
    switch (check) {
    case Check::UseConcModOfElas:
        if (checked)
            ComputeConcreteModulus();
        break;
    case Check::ConsiderEndBearing:
        for (QAbstractButton* button : groups_[static_cast<size_t>(Choice::EndBearingMethod)]->buttons())
            button->setEnabled(checked);
        if (!checked) {
            fraBearCapFactors_->hide();
            fraBearingFactors_->hide();
        }
        OnEndBearingMethod(context_.project.udtAxial.udtAxialParams.iEndBearingMethod);
        break;
    default:
        break;
    }
    MarkChanged();
}

void frmOption::OnChoice(Choice choice, int index)
{
    switch (choice) {
    case Choice::InpUnits: OnInputUnits(index); break;
    case Choice::OutUnits: OnOutputUnits(index); break;
    case Choice::Code: OnCodeFamily(index); break;
    case Choice::AxialCapMethod: OnAxialCapacityMethod(index); break;
    case Choice::EndBearingMethod: OnEndBearingMethod(index); break;
    case Choice::SubgradeReaction:
        context_.project.udtFlexInput.bUseSubgradeModEquation = index == 1 ? -1 : 0;
        break;
    default:
        break;
    }
    MarkChanged();
}

void frmOption::OnCodeFamily(int family)
{
    if (family < 0 || family >= kCodeFamilyCount)
        return;
    for (int i = 0; i < kCodeFamilyCount; ++i) {
        QListWidget* list = editionLists_[static_cast<size_t>(i)];
        const bool chosen = i == family;
        list->setEnabled(chosen);
        if (!chosen) {
            list->clearSelection();
            list->setCurrentRow(-1);
        } else if (i != kAmericanFamily || list->selectedItems().isEmpty()) {
            list->setCurrentRow(0);
        }
    }
    EnableSpecialFactors(family == kEuroFamily);
}

void frmOption::EnableSpecialFactors(bool enabled)
{
    fraEuroParam_->setEnabled(enabled);
}

void frmOption::OnAxialCapacityMethod(int method)
{
    const bool soilParameters = method == 1;
    for (Box box : {Box::UltEndBearingCapa, Box::UltSkinResistance, Box::PullOutSkinResistance}) {
        boxes_[static_cast<size_t>(box)]->setEnabled(!soilParameters);
        labels_[static_cast<size_t>(box)]->setEnabled(!soilParameters);
    }
    fraEndBearing_->setVisible(soilParameters);
    if (method == 0 || method == 1)
        context_.project.udtAxial.udtAxialParams.iAxialCapMethod = static_cast<int16_t>(method);
    OnEndBearingMethod(context_.project.udtAxial.udtAxialParams.iEndBearingMethod);
}

void frmOption::OnEndBearingMethod(int method)
{
    if (!checks_[static_cast<size_t>(Check::ConsiderEndBearing)]->isChecked() || (method != 0 && method != 1))
        return;
    fraBearCapFactors_->show();
    fraBearingFactors_->setVisible(method == 1);
    context_.project.udtAxial.udtAxialParams.iEndBearingMethod = static_cast<int16_t>(method);
}

// The modulus follows the strength and unit weight the engineer enters; a
// design shown keeps the modulus it holds, which is the one its run takes.
void frmOption::ComputeConcreteModulus()
{
    if (showingEntries_)
        return;
    const auto meant = [this](Box box) {
        const size_t i = static_cast<size_t>(box);
        return shownRounded_[i].Meant(boxes_[i]->currentText().toStdString());
    };
    const std::string strength = meant(Box::ConcStr);
    const std::string unitWeight = meant(Box::Concwt);
    if (strength.empty() || unitWeight.empty() || !checks_[static_cast<size_t>(Check::UseConcModOfElas)]->isChecked())
        return;
    const int units = std::max(0, groups_[static_cast<size_t>(Choice::InpUnits)]->checkedId());
    const std::optional<double> f = ReadWholeNumber(strength);
    const std::optional<double> w = ReadWholeNumber(unitWeight);
    // In English units a text that is no number leaves the modulus as it is;
    // the metric and SI forms convert each value on its own, and a text that
    // is no number converts as 0, so the box shows "0" (Apply refuses the
    // text itself).
    if ((!f || !w) && units == 0)
        return;
    if (const std::optional<double> modulus = ConcreteModulus(static_cast<int16_t>(units), f.value_or(0), w.value_or(0)))
        boxes_[static_cast<size_t>(Box::ElasModulus)]->setEditText(
            QString::fromStdString(FormatNumber(*modulus, "0.###")));
}

// Another input system moves every value the design holds into it, all or
// nothing: the stored input through ConvertStoredInput, the boxes as they
// stand (applied or not) through ConvertEntries. A design whose parameters
// were never stored shows the user's defaults of the new system instead; a new
// project before its first Apply switches without a question.
void frmOption::OnInputUnits(int units)
{
    DesignParameterRecord& params = Params();
    const int16_t oldUnits = params.iInpUnits;
    if (units == oldUnits)
        return;
    const auto keepOldSystem = [&] {
        const QSignalBlocker quiet(groups_[static_cast<size_t>(Choice::InpUnits)]);
        SelectChoice(Choice::InpUnits, oldUnits);
    };
    const std::optional<UnitSystem> from = AsUnitSystem(oldUnits);
    const std::optional<UnitSystem> to = AsUnitSystem(static_cast<int16_t>(units));
    if (!from || !to) {
        ShowProgramMessage(context_.messages, std::string(kUnknownUnitSystemMessage));
        keepOldSystem();
        return;
    }
    const bool newProject = context_.project.udtFileHeader.sProjectPath.empty() && !state_.bApplied && params.iLongMaxEngRebarSize == 0;
    if (!newProject) {
        const std::string question = "Are you sure you want to change the input units from " + UnitName(oldUnits) +
                                     " to " + UnitName(static_cast<int16_t>(units)) +
                                     "?\rThe values in all the Input data dialogs will change appropriately.";
        if (context_.messages.Show(question, MessageButtons::YesNo, MessageIcon::None,
                                   std::string(settings::kApplicationName)) != MessageAnswer::Yes) {
            keepOldSystem();
            return;
        }
    }
    OptionEntries entries = Entries();
    UnitSwitchResult result = UnitSwitchResult::Failed;
    ConversionMemory memory = state_.unitSwitchMemory;
    try {
        ConvertEntries(entries, *from, *to, memory);
        result = ConvertStoredInput(context_.project, static_cast<int16_t>(units), context_.messages, memory);
    } catch (const std::exception&) {
        // A box whose value leaves single precision in the new units: nothing changed.
    }
    if (result != UnitSwitchResult::Converted) {
        ShowProgramMessage(context_.messages, std::string(result == UnitSwitchResult::UnknownUnitSystem
                                                              ? kUnknownUnitSystemMessage
                                                              : kConversionFailureMessage));
        keepOldSystem();
        return;
    }
    state_.unitSwitchMemory = std::move(memory);
    services_.store.SaveSetting(settings::InpUnits, std::to_string(units));
    context_.project.flags.bProjectDirty = -1;
    if (newProject || params.rConcStrength == 0) {
        ShowUserDefaults(&entries);
    } else {
        entries[Choice::InpUnits] = units;
        SetUnitCaptions(static_cast<int16_t>(units));
        // The soil keeps its physical values, as do the layers: no reason to
        // send the engineer back to the soil profile.
        const bool soilChanged = soilParamsChanged_;
        ShowEntries(entries);
        soilParamsChanged_ = soilChanged;
        for (HostedOptionTab* tab : {static_cast<HostedOptionTab*>(rebarSizes_.get()),
                                     static_cast<HostedOptionTab*>(unitCost_.get())})
            if (tab)
                tab->ShowStored();
    }
    MarkChanged();
}

void frmOption::OnOutputUnits(int units)
{
    DesignParameterRecord& params = Params();
    if ((context_.project.udtFileHeader.sProjectPath.empty() && !state_.bApplied) || units == params.iOutUnits)
        return;
    // An engineer's own rebar design is not replaced without a word.
    const std::string question = "Are you sure you want to change the output units from " +
                                 UnitName(params.iOutUnits) + " to " + UnitName(static_cast<int16_t>(units)) + "?" +
                                 ChosenDesignsASwitchReplaces(context_.project);
    if (context_.messages.Show(question, MessageButtons::YesNo, MessageIcon::None,
                               std::string(settings::kApplicationName)) != MessageAnswer::Yes) {
        const QSignalBlocker quiet(groups_[static_cast<size_t>(Choice::OutUnits)]);
        SelectChoice(Choice::OutUnits, params.iOutUnits);
        return;
    }
    SwitchOutputUnits(context_.project, static_cast<int16_t>(units));
    // The last run's results are in the old output units: no view or report
    // may show them under the new units' labels until the design runs again.
    MarkResultsOutOfDate(context_.nodes, context_.project);
    if (services_.refreshMarks)
        services_.refreshMarks();
    services_.store.SaveSetting(settings::OutUnits, std::to_string(units));
}

}  // namespace fundara::options
