// The dialog's controls as entries: read them, fill them as a user would (so
// that their handlers run), and the captions and lists of the input system.

#include "options/frmOption.h"


#include "options/DesignCodes.h"
#include "options/ValueLists.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace fundara::options {

namespace {

QString ToQt(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

OptionEntries frmOption::Entries() const
{
    OptionEntries entries;
    for (size_t i = 0; i < kBoxCount; ++i) {
        // A value shown with fewer digits than it was written with is the
        // value itself while the box shows it unchanged.
        entries.boxes[i] = shownRounded_[i].Meant(boxes_[i]->currentText().toStdString());
    }
    for (int i = 0; i < kCheckCount; ++i)
        entries.checks[static_cast<size_t>(i)] = checks_[static_cast<size_t>(i)]->isChecked();
    for (int i = 0; i < kChoiceCount; ++i)
        if (QButtonGroup* group = groups_[static_cast<size_t>(i)])
            entries.choices[static_cast<size_t>(i)] = group->checkedId();
    const QListWidget* american = editionLists_[kAmericanFamily];
    entries[Choice::AmerEdition] =
        american->selectedItems().isEmpty() ? kNoChoice : american->row(american->selectedItems().front());
    entries.colours = colours_;
    for (int i = 0; i < kEurocodeFactorCount; ++i)
        entries.factors[static_cast<size_t>(i)] = factorBoxes_[static_cast<size_t>(i)]->currentText().toStdString();
    return entries;
}

void frmOption::SelectChoice(Choice choice, int index)
{
    QButtonGroup* group = groups_[static_cast<size_t>(choice)];
    if (QAbstractButton* button = group ? group->button(index) : nullptr)
        button->setChecked(true);
}

void frmOption::SetColour(Colour colour, int32_t value)
{
    const size_t i = static_cast<size_t>(colour);
    colours_[i] = value;
    QPalette palette = txtColor_[i]->palette();
    palette.setColor(QPalette::Window, QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF));
    txtColor_[i]->setPalette(palette);
}

void frmOption::SetUnitCaptions(int16_t unitSystem)
{
    shownUnits_ = unitSystem;
    for (int i = 0; i < kBoxCount; ++i) {
        const Box box = static_cast<Box>(i);
        QComboBox* combo = boxes_[static_cast<size_t>(i)];
        const QSignalBlocker quiet(combo);
        const QString text = combo->currentText();
        combo->clear();
        for (const std::string& item : ValueList(box, unitSystem))
            combo->addItem(ToQt(item));
        combo->setEditText(text);
        const std::string caption = UnitCaption(box, unitSystem);
        if (QLabel* label = labels_[static_cast<size_t>(i)]; label && !caption.empty())
            label->setText(ToQt(caption));
    }
    optSubgradeConstant_->setText(ToQt(SubgradeConstantCaption(unitSystem)));
    for (HostedOptionTab* tab : {static_cast<HostedOptionTab*>(rebarSizes_.get()),
                                 static_cast<HostedOptionTab*>(unitCost_.get())})
        if (tab)
            tab->SetUnitCaptions(unitSystem);
}

void frmOption::ShowEntries(const OptionEntries& entries)
{
    const QScopedValueRollback showing(showingEntries_, true);
    {
        // The unit systems only say what the values are in here; a change of
        // system made by the user is the unit switch's.
        const QSignalBlocker inputQuiet(groups_[static_cast<size_t>(Choice::InpUnits)]);
        const QSignalBlocker outputQuiet(groups_[static_cast<size_t>(Choice::OutUnits)]);
        SelectChoice(Choice::InpUnits, entries[Choice::InpUnits]);
        SelectChoice(Choice::OutUnits, entries[Choice::OutUnits]);
    }
    SelectChoice(Choice::Code, entries[Choice::Code]);
    OnCodeFamily(entries[Choice::Code]);
    if (entries[Choice::Code] == kAmericanFamily && entries[Choice::AmerEdition] >= 0)
        editionLists_[kAmericanFamily]->setCurrentRow(entries[Choice::AmerEdition]);

    // Boxes first, in their order (strength and unit weight before the
    // modulus), then the checks, whose handlers read the boxes.
    for (size_t i = 0; i < kBoxCount; ++i) {
        shownRounded_[i] = ShownRounded::Of(entries.boxes[i]);
        boxes_[i]->setEditText(ToQt(shownRounded_[i].Shown()));
    }
    for (int i = 0; i < kCheckCount; ++i)
        checks_[static_cast<size_t>(i)]->setChecked(entries.checks[static_cast<size_t>(i)]);
    for (Choice choice : {Choice::SubgradeReaction, Choice::BoundaryCondition, Choice::PileType,
                          Choice::AxialCapMethod, Choice::EndBearingMethod})
        SelectChoice(choice, entries[choice]);
    // The frames that follow the options, also when a button was chosen already.
    OnAxialCapacityMethod(groups_[static_cast<size_t>(Choice::AxialCapMethod)]->checkedId());
    for (size_t i = 0; i < entries.colours.size(); ++i)
        SetColour(static_cast<Colour>(i), entries.colours[i]);
    for (int i = 0; i < kEurocodeFactorCount; ++i)
        factorBoxes_[static_cast<size_t>(i)]->setEditText(ToQt(entries.factors[static_cast<size_t>(i)]));
}

void frmOption::SyncBoxes(const OptionEntries& entries)
{
    for (size_t i = 0; i < kBoxCount; ++i) {
        QComboBox* combo = boxes_[i];
        const QString text = ToQt(entries.boxes[i]);
        const bool shownRounded = !shownRounded_[i].shown.empty() && entries.boxes[i] == shownRounded_[i].value &&
                                  combo->currentText() == ToQt(shownRounded_[i].shown);
        if (combo->currentText() != text && !shownRounded)
            combo->setEditText(text);
    }
    QListWidget* american = editionLists_[kAmericanFamily];
    if (entries[Choice::Code] == kAmericanFamily && entries[Choice::AmerEdition] >= 0 &&
        american->currentRow() != entries[Choice::AmerEdition])
        american->setCurrentRow(entries[Choice::AmerEdition]);
    for (size_t i = 0; i < entries.colours.size(); ++i)
        if (colours_[i] != entries.colours[i])
            SetColour(static_cast<Colour>(i), entries.colours[i]);
}

}  // namespace fundara::options
