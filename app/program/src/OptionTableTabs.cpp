// The "Rebar Sizes" and "Unit Cost" tabs of the design parameters dialog over
// the table widgets: which widget call serves each step of the dialog, and the
// steps the widgets leave to their host (the anchor yield strength's caption,
// list, default and store, the checks of Apply, the user's unit costs).

#include "program/OptionTableTabs.h"
#include "options/OptionValidation.h"
#include "options/ValueLists.h"

#include "model/FieldMessages.h"
#include "model/UnitConversion.h"
#include "model/UnitNames.h"
#include "settings/ProgramMessage.h"
#include "settings/SettingsKeys.h"
#include "settings/SizeTables.h"
#include "tables/RebarSizesTab.h"
#include "tables/UnitCostTab.h"

#include "core/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <array>
#include <optional>
#include <vector>

namespace fundara::options {

namespace {

namespace keys = settings;

constexpr const char* kHighlightStyle = "background-color: rgb(0, 255, 0);";
constexpr std::string_view kEnglishAnchorsMessage =
    "Please enter at least three English anchor sizes in the Rebar/Anchor table.";
constexpr std::string_view kMetricAnchorsMessage =
    "Please enter at least three Metric anchor sizes in the Rebar/Anchor table.";

// A refused entry gets the focus and the light green of the dialog's own
// refused boxes, which its next edit takes away.
void Highlight(QWidget& box)
{
    box.setFocus();
    box.setStyleSheet(QString::fromLatin1(kHighlightStyle));
}

// A list is mended by choosing from it, a value box by typing.
void ClearHighlightOnEdit(QComboBox& box)
{
    QObject::connect(&box, &QComboBox::editTextChanged, &box, [&box] { box.setStyleSheet(QString()); });
    QObject::connect(&box, &QComboBox::activated, &box, [&box] { box.setStyleSheet(QString()); });
}

void ClearHighlightOnEdit(QLineEdit& box)
{
    QObject::connect(&box, &QLineEdit::textEdited, &box, [&box] { box.setStyleSheet(QString()); });
}

std::string TextOf(const QComboBox& box) { return box.currentText().toStdString(); }

bool HoldsNumberOrNothing(const std::string& text)
{
    return text.empty() || (ReadWholeNumber(text) && ToSingle(*ReadWholeNumber(text)));
}

// Owns the widget until the dialog places it in its slot.
template <class Widget>
class OwnedWidget {
public:
    explicit OwnedWidget(Widget* widget) : widget_(widget) {}
    ~OwnedWidget()
    {
        if (widget_ && !widget_->parent())
            delete widget_.data();
    }
    OwnedWidget(const OwnedWidget&) = delete;
    OwnedWidget& operator=(const OwnedWidget&) = delete;
    Widget& operator*() const { return *widget_; }
    Widget* operator->() const { return widget_.data(); }
    Widget* get() const { return widget_.data(); }

private:
    QPointer<Widget> widget_;
};

class RebarSizesHostedTab : public RebarSizesTab {
public:
    RebarSizesHostedTab(const HostedTabContext& context, RebarCollections& collections)
        : context_(context), collections_(collections),
          tab_(new ::fundara::RebarSizesTab(context.project, context.store, context.messages))
    {
        QObject::connect(tab_.get(), &::fundara::RebarSizesTab::changed, tab_.get(), context_.markChanged);
        for (QComboBox* box : LimitBoxes())
            ClearHighlightOnEdit(*box);
        ClearHighlightOnEdit(tab_->cboABYieldStrength());
        // A limit chosen from its list reaches the design at once, Apply or not.
        const std::array<QComboBox*, 4> limits = LimitBoxes();
        for (size_t i = 0; i < limits.size(); ++i)
            QObject::connect(limits[i], &QComboBox::activated, tab_.get(),
                             [this, i, box = limits[i]] { StoreChosenLimit(static_cast<SizeLimit>(i), *box); });
    }

    QWidget* Widget() override { return tab_.get(); }

    void SetUnitCaptions(int16_t unitSystem) override
    {
        QComboBox& strength = tab_->cboABYieldStrength();
        const QSignalBlocker quiet(&strength);
        const QString text = strength.currentText();
        strength.clear();
        for (const std::string& item : AnchorYieldStrengthList(unitSystem))
            strength.addItem(QString::fromStdString(item));
        strength.setEditText(text);
        // The caption is the label that names the strength box.
        for (QLabel* label : tab_->findChildren<QLabel*>())
            if (label->buddy() == &strength)
                label->setText(QString::fromStdString(AnchorYieldStrengthCaption(unitSystem)));
    }

    bool ShowStored() override
    {
        if (!tab_->LoadRebarAnchorTables(EnglishSteelUnitWeight()))
            return false;
        tab_->SetUseAnchorsAsRebars(context_.project.udtAnchorTables.bUseAnchorsAsRebars != 0);
        tab_->cboABYieldStrength().setEditText(
            QString::fromStdString(SingleToText(context_.project.udtAnchorTables.rAnchorYieldStrength)));
        tab_->ShowRebarTable(Design().iInpUnits == 0 ? 0 : 1);
        return true;
    }

    bool LoadDefaults(int16_t unitSystem) override
    {
        if (!tab_->LoadRebarAnchorTables(EnglishSteelUnitWeight()))
            return false;
        tab_->ShowRebarTable(0);
        tab_->ShowRebarTable(1);
        tab_->ShowRebarTable(unitSystem == 0 ? 0 : 1);
        if (!tab_->BuildRebarTables(collections_) || !tab_->BuildAnchorTables())
            return false;
        tab_->SetUseAnchorsAsRebars(LeadingNumber(context_.store.GetSetting(keys::UseEngAnchors)) == 1);
        if (unitSystem >= 0 && unitSystem <= 2)
            tab_->cboABYieldStrength().setEditText(
                QString::fromStdString(context_.store.GetSetting(keys::AnchorYieldStrength.For(unitSystem))));
        return true;
    }

    void SaveDefaults(int16_t unitSystem) override
    {
        SettingsStore& store = context_.store;
        if (unitSystem >= 0 && unitSystem <= 2)
            store.SaveSetting(keys::AnchorYieldStrength.For(unitSystem), TextOf(tab_->cboABYieldStrength()));
        const WorkingBarTables& tables = tab_->Tables();
        WriteSizeTable(store, SizeTable::EngBars, tables.eng.Bars());
        store.SaveSetting(keys::EngBarTable.storedFlag, "True");
        WriteSizeTable(store, SizeTable::MetBars, tables.met.Bars());
        store.SaveSetting(keys::MetBarTable.storedFlag, "True");
        WriteSizeTable(store, SizeTable::EngAnchors, tables.eng.Anchors());
        store.SaveSetting(keys::EngAnchorTable.storedFlag, "True");
        WriteSizeTable(store, SizeTable::MetAnchors, tables.met.Anchors());
        store.SaveSetting(keys::MetAnchorTable.storedFlag, "True");
        const std::string anchors = UseAnchorsAsRebars() ? "1" : "0";
        store.SaveSetting(keys::UseEngAnchors, anchors);
        store.SaveSetting(keys::UseMetAnchors, anchors);
        context_.project.bEngRebarInfo = -1;
        context_.project.bMetRebarInfo = -1;
    }

    bool CheckNumbers() override
    {
        const std::array<QComboBox*, 4> limits = LimitBoxes();
        std::vector<QComboBox*> boxes(limits.begin(), limits.end());
        boxes.push_back(&tab_->cboABYieldStrength());
        for (QComboBox* box : boxes)
            if (!HoldsNumberOrNothing(TextOf(*box)))
                return Refuse(*box, kEnterDataMessage);
        return true;
    }

    bool CheckRequired() override
    {
        for (QComboBox* box : LimitBoxes())
            if (TextOf(*box).empty())
                return Refuse(*box, kEnterDataMessage);
        if (UseAnchorsAsRebars() && TextOf(tab_->cboABYieldStrength()).empty())
            return Refuse(tab_->cboABYieldStrength(), kEnterDataMessage);
        return true;
    }

    // The size limits have their one rule, a size of the list, which Apply
    // checks on both tables; the anchors' strength must be above 0.
    bool CheckNonZero() override
    {
        QComboBox& strength = tab_->cboABYieldStrength();
        const std::string text = TextOf(strength);
        const std::optional<double> value = ReadWholeNumber(text);
        if (!text.empty() && (!value || *value <= 0))
            return Refuse(strength, kPositiveValueMessage);
        if (CountOf(tab_->Tables().eng.Anchors()) == 0)
            return Say(kEnglishAnchorsMessage);
        if (CountOf(tab_->Tables().met.Anchors()) == 0)
            return Say(kMetricAnchorsMessage);
        return true;
    }

    SizeLimitBoxes ShowBarTable(BarSystem system) override
    {
        tab_->ShowRebarTable(system == BarSystem::English ? 0 : 1);
        SizeLimitBoxes boxes;
        const std::array<QComboBox*, 4> limits = LimitBoxes();
        for (size_t i = 0; i < limits.size(); ++i) {
            boxes.texts[i] = TextOf(*limits[i]);
            for (int item = 0; item < limits[i]->count(); ++item)
                boxes.items[i].push_back(limits[i]->itemText(item).toStdString());
            boxes.captions[i] = CaptionOf(*limits[i]);
        }
        return boxes;
    }

    bool UseAnchorsAsRebars() const override { return tab_->chkUseABasRebars().isChecked(); }

    void HighlightLimit(SizeLimit limit) override { Highlight(*LimitBoxes()[static_cast<size_t>(limit)]); }

    bool StoreTables() override
    {
        if (UseAnchorsAsRebars()) {
            const std::optional<double> strength = ReadWholeNumber(TextOf(tab_->cboABYieldStrength()));
            const std::optional<float> single = strength ? ToSingle(*strength) : std::nullopt;
            if (!single)
                return Refuse(tab_->cboABYieldStrength(), kEnterDataMessage);
            context_.project.udtAnchorTables.rAnchorYieldStrength = *single;
        }
        if (!tab_->BuildRebarTables(collections_))
            return false;
        return !UseAnchorsAsRebars() || tab_->BuildAnchorTables();
    }

private:
    std::array<QComboBox*, 4> LimitBoxes() const
    {
        return {&tab_->cboRebarmax(), &tab_->cboRebarmin(), &tab_->cboTieBarMax(), &tab_->cboTieBarMin()};
    }

    void StoreChosenLimit(SizeLimit limit, const QComboBox& box)
    {
        const ShownTable shown = tab_->Shown();
        if (shown == ShownTable::None)
            return;
        DesignParameterRecord& params =
            context_.project.udtShafts.udtShaft[context_.project.iCurrentShaft].udtDesignParams;
        StoreChosenSizeLimit(limit, TextOf(box), shown == ShownTable::English ? BarSystem::English : BarSystem::Metric,
                             params);
    }

    const DesignParameterRecord& Design() const
    {
        return context_.project.udtShafts.udtShaft[context_.project.iCurrentShaft].udtDesignParams;
    }

    // The built-in English anchors weigh what the design's steel weighs, in pcf.
    float EnglishSteelUnitWeight() const
    {
        const DesignParameterRecord& design = Design();
        const std::optional<UnitSystem> units = AsUnitSystem(design.iInpUnits);
        if (!units || design.rRebarUnitWt <= 0)
            return kBuiltInSteelUnitWt;
        float factor = 0;
        const float si = GetConversionFactor(design.rRebarUnitWt, kUnitWeightUnits.For(*units), factor);
        return ConvertValueFromSI(si, kUnitWeightUnits.english);
    }

    // The caption of the label that names the box; empty when none does.
    std::string CaptionOf(const QComboBox& box) const
    {
        for (const QLabel* label : tab_->findChildren<QLabel*>())
            if (label->buddy() == &box)
                return label->text().toStdString();
        return {};
    }

    bool Refuse(QComboBox& box, std::string_view message)
    {
        Highlight(box);
        const std::string caption = CaptionOf(box);
        return Say(caption.empty() ? std::string(message) : MessageNamingField(caption, message));
    }

    bool Say(std::string_view message)
    {
        ShowProgramMessage(context_.messages, std::string(message));
        return false;
    }

    HostedTabContext context_;
    RebarCollections& collections_;
    OwnedWidget<::fundara::RebarSizesTab> tab_;
};

class UnitCostHostedTab : public UnitCostTab {
public:
    UnitCostHostedTab(const HostedTabContext& context, CommonFileDialog& fileDialog)
        : context_(context), tab_(new ::fundara::UnitCostTab(context.project, context.messages, fileDialog))
    {
        QObject::connect(tab_.get(), &::fundara::UnitCostTab::changed, tab_.get(), context_.markChanged);
        for (int i = 0; i < kCosts; ++i)
            ClearHighlightOnEdit(tab_->UnitCostBox(i));
    }

    QWidget* Widget() override { return tab_.get(); }

    // The captions follow the design's input units, which the dialog has set.
    void SetUnitCaptions(int16_t) override { tab_->SelectCostMethod(context_.project.udtCostOptions.iCostMethod); }

    bool ShowStored() override
    {
        tab_->SelectCostMethod(context_.project.udtCostOptions.iCostMethod);
        tab_->LoadShaftCostControls();
        return true;
    }

    bool LoadDefaults(int16_t unitSystem) override
    {
        ShowStored();
        const std::array<const keys::Setting*, kCosts> costKeys = CostKeys(unitSystem);
        for (int i = 0; i < kCosts; ++i)
            tab_->UnitCostBox(i).setText(QString::fromStdString(context_.store.GetSetting(*costKeys[i])));
        return true;
    }

    void SaveDefaults(int16_t unitSystem) override
    {
        const std::array<const keys::Setting*, kCosts> costKeys = CostKeys(unitSystem);
        for (int i = 0; i < kCosts; ++i)
            context_.store.SaveSetting(*costKeys[i], tab_->UnitCostBox(i).text().toStdString());
    }

    bool CheckNumbers() override
    {
        for (int i = 0; i < kCosts; ++i) {
            QLineEdit& box = tab_->UnitCostBox(i);
            if (!HoldsNumberOrNothing(box.text().toStdString())) {
                Highlight(box);
                ShowProgramMessage(context_.messages, std::string(kEnterDataMessage));
                return false;
            }
        }
        return true;
    }

    bool Store() override { return tab_->StoreCostOptions(); }

private:
    static constexpr int kCosts = 6;

    // Metric and SI designs share the metric unit costs.
    static std::array<const keys::Setting*, kCosts> CostKeys(int16_t unitSystem)
    {
        const keys::UnitCostKeys& costs = unitSystem == 0 ? keys::EngUnitCosts : keys::MetUnitCosts;
        return {&costs.drilling, &costs.concrete, &costs.reinfSteel, &costs.grouting, &costs.backfilling,
                &costs.other};
    }

    HostedTabContext context_;
    OwnedWidget<::fundara::UnitCostTab> tab_;
};

}  // namespace

HostedTabFactories TableTabFactories(RebarCollections& collections, CommonFileDialog& fileDialog)
{
    return {[&collections](const HostedTabContext& context) -> std::unique_ptr<RebarSizesTab> {
                return std::make_unique<RebarSizesHostedTab>(context, collections);
            },
            [&fileDialog](const HostedTabContext& context) -> std::unique_ptr<UnitCostTab> {
                return std::make_unique<UnitCostHostedTab>(context, fileDialog);
            }};
}

}  // namespace fundara::options
