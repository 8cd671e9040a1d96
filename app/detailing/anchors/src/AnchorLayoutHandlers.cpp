// What the anchor layout window does when the engineer changes a box: the
// refresh chain, the pattern and conflict switches, the note and the table.

#include "AnchorLayoutBoxes.h"
#include "anchors/AnchorCoordinateTable.h"
#include "anchors/AnchorInputs.h"
#include "anchors/AnchorNote.h"
#include "anchors/PlanPicture.h"
#include "anchors/frmAnchorRebarConflict.h"
#include "model/NumberFormat.h"
#include "widgets/TableGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <exception>

namespace fundara::anchors {

namespace {

// Asked by OnPatternClicked before a computed pattern replaces coordinates the engineer has typed.
constexpr const char* kCustomCoordinatesQuestion =
    "If you change to another anchor layout pattern, you will lose\r"
    "the changes you made to the anchor coordinates.\r"
    "Do you want to continue?";

}  // namespace

// ---------------------------------------------------------------- refresh chain

void frmAnchorRebarConflict::RefreshAnchorLayout()
{
    // Each step needs what the one before it stored: the diameter goes into the anchors, the limit
    // is worked out from anchor 1, and the layout, its colours and the table use both. Without a
    // usable diameter none of the later steps runs.
    try {
        if (!StoreAnchorDiameter())
            return;
        // Taken before the completeness test, so the limit is current even while a box the layout
        // needs is still empty.
        state_.bConflictLimitSet = ThresholdFromBoxes();
        if (!AreAnchorInputsComplete())
            return;
        StoreAnchorGeometryFromBoxes();
        UpdateLayoutAndTable();
    } catch (const std::exception&) {
        // The chain ends; what was stored so far stays.
    }
}

// Writes the one diameter to each anchor and renews the note, which quotes it. False ends the
// refresh chain with nothing stored.
bool frmAnchorRebarConflict::StoreAnchorDiameter()
{
    // A diameter of 0 draws no anchor and sizes no conflict: it waits, refused,
    // for a diameter like a text that is no number.
    const std::optional<float> diameter = NumberIn(ui_.cboAnchorDiameter);
    if (!diameter || *diameter <= 0)
        return false;
    StoreAnchorGeometry(working_, {.diameter = diameter});
    BuildAnchorNote();
    return true;
}

// Reads the criterion from the boxes, not from the record; ConflictThreshold then writes what it
// accepts back to the record. A distance or factor that is no number arrives empty, and the limit
// falls back to anchor and bar touching.
bool frmAnchorRebarConflict::ThresholdFromBoxes()
{
    ConflictCriterion criterion;
    criterion.considered = ui_.chkConsiderConflict->isChecked();
    criterion.byDistance = ui_.optConflict[1]->isChecked();
    criterion.distance = NumberIn(ui_.txtConflictDistance);
    criterion.factor = NumberIn(ui_.cboConflict[0]);
    criterion.basis = ui_.cboConflict[1]->currentText().toStdString();
    return ConflictThreshold(working_, criterion);
}

// Asks only whether the texts are there, not whether they are numbers. Typed coordinates need no
// box at all, and an unknown pattern stops the chain.
bool frmAnchorRebarConflict::AreAnchorInputsComplete() const
{
    const auto filled = [](const QString& text) { return !text.isEmpty(); };
    // One anchor along a direction has no spacing there.
    const auto spaced = [&](const QComboBox* count, const QComboBox* spacing) {
        // A row of 1 by 4 needs a Z spacing but no X spacing. A count that cannot be read is taken
        // as 0 and asks for no spacing either.
        return CountIn(count).value_or(0) < 2 || filled(spacing->currentText());
    };
    switch (working_.iAnchorPattern) {
    case kRectangularPattern:
        return filled(ui_.cboNumAnchorsX->currentText()) && filled(ui_.cboNumAnchorsZ->currentText()) &&
               spaced(ui_.cboNumAnchorsX, ui_.cboSpacingX) && spaced(ui_.cboNumAnchorsZ, ui_.cboSpacingZ) &&
               filled(ui_.cboAnchorDiameter->currentText());
    case kCircularPattern:
        return filled(ui_.cboNumberOfAnchors->currentText()) && filled(ui_.cboAnchorDiameter->currentText()) &&
               filled(ui_.txtRadiusToAnchors->text());
    case kUserPattern: return true;
    default: return false;
    }
}

// Boxes without a number leave the stored lengths alone. The note is built a second time because
// the one from StoreAnchorDiameter still quoted the earlier embedment, projection and grout.
void frmAnchorRebarConflict::StoreAnchorGeometryFromBoxes()
{
    StoreAnchorGeometry(working_, {.embedment = NumberIn(ui_.cboAnchorEmbeddment),
                                   .projection = NumberIn(ui_.cboProjectionHeight),
                                   .grout = NumberIn(ui_.cboGroutThickness)});
    BuildAnchorNote();
}

void frmAnchorRebarConflict::BuildAnchorNote()
{
    // The engineer's own note keeps its wording; only the count at its start follows the layout.
    if (working_.bUserAnchorNote != 0) {
        UpdateAnchorNoteCount();
        return;
    }
    if (working_.udtAnchorGeom.UBound() > 0) {
        // The note is the layout's as soon as it is shown, so that a save with
        // the page open, and the sketch, have the note the page shows.
        working_.sAnchorNote = BuildDefaultAnchorNote(working_, unitText_.toStdString(),
                                                      ShownDecimals(Design().udtDesignParams.iDecimalDisplay));
        const Filling filling(*this);
        ui_.txtAnchorNote->setPlainText(QString::fromStdString(working_.sAnchorNote));
    }
}

void frmAnchorRebarConflict::UpdateAnchorNoteCount()
{
    working_.sAnchorNote = NoteWithAnchorCount(working_.sAnchorNote, working_.iNumAnchors);
    const Filling filling(*this);
    ui_.txtAnchorNote->setPlainText(QString::fromStdString(working_.sAnchorNote));
}

// Painting is handed over as a callback, so that it runs only after the coordinates were laid out
// and the statuses renewed. A layout that fails returns its code and leaves the picture alone.
int16_t frmAnchorRebarConflict::UpdateLayout()
{
    return UpdateAnchorLayout(working_, state_, [this] { return Paint(Drawn::Anchors); });
}

int16_t frmAnchorRebarConflict::UpdateLayoutAndTable()
{
    const int16_t result = UpdateLayout();
    // After a failed layout or paint the table keeps its former rows.
    if (result == 0)
        table_->Fill(working_, state_.iNumCageBars, true, outputUnits_, unitText_, !AnchorsAsBars());
    return result;
}

// ResizeAnchorArrays picks the counts that belong to the stored pattern, so the pattern must be
// set before this call. Callers follow it with RefreshAnchorLayout, which puts the diameter and
// the other lengths into the resized arrays.
void frmAnchorRebarConflict::ResizeFromBoxes()
{
    ResizeAnchorArrays(working_, CountIn(ui_.cboNumAnchorsX), CountIn(ui_.cboNumAnchorsZ),
                       CountIn(ui_.cboNumberOfAnchors));
}

// ---------------------------------------------------------------- handlers

void frmAnchorRebarConflict::OnCountChanged(bool alongX)
{
    const std::optional<int> count = CountIn(alongX ? ui_.cboNumAnchorsX : ui_.cboNumAnchorsZ);
    if (!count || *count == (alongX ? working_.iNumAnchorsX : working_.iNumAnchorsZ))
        return;
    // Resizing would clear the user flag and redimension the coordinates, so it is left out while
    // the engineer's own coordinates are in use.
    if (working_.bUserCoordinates == 0)
        ResizeFromBoxes();
    RefreshAnchorLayout();
    Store();
}

void frmAnchorRebarConflict::OnCircleCountChanged()
{
    const std::optional<int> count = CountIn(ui_.cboNumberOfAnchors);
    if (!count)
        return;
    // The same count again skips the resize, yet the refresh and the save still run.
    if (*count != working_.iNumAnchors && working_.bUserCoordinates == 0)
        ResizeFromBoxes();
    RefreshAnchorLayout();
    Store();
}

void frmAnchorRebarConflict::OnSpacingChanged(bool alongX)
{
    const std::optional<float> spacing = NumberIn(alongX ? ui_.cboSpacingX : ui_.cboSpacingZ);
    // A reference, so the assignment below writes the record itself. With halves rounded to even,
    // 0.5 becomes 0 and is passed over, while 0.6 becomes 1 and is stored as 0.6.
    float& stored = alongX ? working_.rSpacingX : working_.rSpacingZ;
    // A spacing that rounds below 1 is passed over.
    if (!spacing || RoundHalfEven(*spacing) <= 0 || *spacing == stored)
        return;
    stored = *spacing;
    RefreshAnchorLayout();
    Store();
}

void frmAnchorRebarConflict::OnOffsetAngleChanged()
{
    // A text that is no number keeps the stored angle, and the refresh runs with that.
    if (const std::optional<float> angle = NumberIn(ui_.cboOffAngle))
        working_.rOffsetAngle = *angle;
    RefreshAnchorLayout();
    Store();
}

void frmAnchorRebarConflict::OnRadiusChanged()
{
    if (const std::optional<float> radius = NumberIn(ui_.txtRadiusToAnchors)) {
        // The box holds a radius but the record field holds a diameter, which LayOutCircle halves
        // again: 9 typed is stored as 18. Doubling in double precision lets ToSingle turn down a
        // result too large for a single.
        if (const std::optional<float> diameter = ToSingle(2.0 * *radius))
            working_.rRadiusToAnchors = *diameter;
    }
    RefreshAnchorLayout();
    Store();
}

void frmAnchorRebarConflict::OnConflictBoxChanged(int index)
{
    if (index == 0) {
        if (const std::optional<float> factor = NumberIn(ui_.cboConflict[0]))
            working_.rConflictFactor = *factor;
    } else if (!ui_.cboConflict[1]->currentText().isEmpty()) {
        working_.sConflictBasis = ui_.cboConflict[1]->currentText().toStdString();
    }
    // The factor and its basis are stored in any case, but they move the limit only while the
    // factor criterion is in force.
    if (working_.iConflictCriterion == 0)
        RefreshAnchorLayout();
    Store();
}

void frmAnchorRebarConflict::OnConflictDistanceChanged()
{
    if (const std::optional<float> distance = NumberIn(ui_.txtConflictDistance))
        working_.rConflictDistance = *distance;
    // Likewise, a distance changes the plan only while the distance criterion is in force.
    if (working_.iConflictCriterion == 1)
        RefreshAnchorLayout();
    Store();
}

void frmAnchorRebarConflict::OnConflictOption(int index)
{
    {
        // The boxes are filled from the record first, because the refresh below reads its
        // criterion back from them. The inner braces end the Filling object before that refresh
        // starts.
        Filling filling(*this);
        if (index == 0) {
            if (working_.rConflictFactor > 0)
                ui_.cboConflict[0]->setEditText(ValueText(working_.rConflictFactor));
            // A stored basis other than the rebar one selects the first entry.
            ui_.cboConflict[1]->setCurrentIndex(working_.sConflictBasis == kRebarDiametersBasis ? 1 : 0);
        } else {
            ui_.txtConflictDistance->setText(ValueText(working_.rConflictDistance));
        }
    }
    RefreshAnchorLayout();
    Store();
}

void frmAnchorRebarConflict::OnConsiderConflict()
{
    if (AnchorsAsBars())
        return;
    const bool considered = ui_.chkConsiderConflict->isChecked();
    // Flags in the record are -1 for on and 0 for off; readers test them against 0.
    working_.bConsiderConflict = considered ? -1 : 0;
    EnableConflictInputs(considered);
    // The limit follows the switch, so that the colours never show a limit
    // worked out while the check was off.
    state_.bConflictLimitSet = ThresholdFromBoxes();
    // The switch moves no anchor, so the picture and the statuses are renewed without filling the
    // table again.
    if (working_.iNumAnchors <= 0)
        DrawPlanOnly();
    else
        UpdateLayout();
    Store();
}

void frmAnchorRebarConflict::OnUseDefaultNote()
{
    if (ui_.chkUseDefaultAnchorNote->isChecked()) {
        working_.bUserAnchorNote = 0;
        // Stored first as a fallback: the refresh below replaces it with the default note, but
        // without a usable diameter the chain ends early and this text remains the note.
        working_.sAnchorNote = ui_.txtAnchorNote->toPlainText().toStdString();
        ui_.txtAnchorNote->setReadOnly(true);
        RefreshAnchorLayout();
    } else {
        working_.bUserAnchorNote = -1;
        ui_.txtAnchorNote->setReadOnly(false);
    }
    Store();
}

// The engineer's own note is the layout's as it is typed; its count is
// brought in step when the note is left.
void frmAnchorRebarConflict::OnNoteTyped()
{
    // A read-only box shows the default note, which BuildAnchorNote stores itself; only text the
    // engineer may edit is taken from the box.
    if (ui_.txtAnchorNote->isReadOnly())
        return;
    working_.sAnchorNote = ui_.txtAnchorNote->toPlainText().toStdString();
    Store();
}

void frmAnchorRebarConflict::OnNoteLeft()
{
    if (ui_.txtAnchorNote->isReadOnly())
        return;
    // The text has to reach the record before the count is corrected, since UpdateAnchorNoteCount
    // works on the stored note and writes the result back into the box.
    working_.sAnchorNote = ui_.txtAnchorNote->toPlainText().toStdString();
    UpdateAnchorNoteCount();
    Store();
}

void frmAnchorRebarConflict::OnShowOnSketch(int option)
{
    working_.bShowOnSketch = option == 0 ? -1 : 0;
    Store();
}

void frmAnchorRebarConflict::OnPatternClicked(int pattern)
{
    // Only here can a click lose typed coordinates, so only here is the question asked. Clicking
    // the user pattern again changes nothing.
    if (working_.iAnchorPattern == kUserPattern && working_.bUserCoordinates != 0) {
        if (pattern == kUserPattern)
            return;
        const MessageAnswer answer = context_.messages.Show(kCustomCoordinatesQuestion, MessageButtons::YesNo,
                                                            MessageIcon::Question, "Custom Coordinate System");
        if (answer == MessageAnswer::Yes) {
            // The button stays disabled until a coordinate is edited in the table, where
            // OnCellChanged enables it again.
            ui_.optAnchorPattern[kUserPattern]->setEnabled(false);
            working_.bUserCoordinates = 0;
        } else {
            // On any other answer the button and the pattern both go back, so that SwitchPattern
            // below keeps the coordinates.
            ui_.optAnchorPattern[kUserPattern]->setChecked(true);
            pattern = kUserPattern;
        }
    }
    SwitchPattern(pattern);
    Store();
}

// The pattern is stored before the resize, which chooses its counts by it, and the refresh comes
// last. The user pattern skips the resize, so the coordinates present become the starting point
// for editing.
void frmAnchorRebarConflict::SwitchPattern(int pattern)
{
    working_.iAnchorPattern = static_cast<int16_t>(pattern);
    ShowPatternFrame(pattern);
    if (pattern == kUserPattern) {
        working_.bUserCoordinates = -1;
    } else {
        working_.bUserCoordinates = 0;
        ResizeFromBoxes();
    }
    RefreshAnchorLayout();
}

// True means the text was refused and the engineer told so. Other columns, and rows that belong to
// no anchor, are never refused here.
bool frmAnchorRebarConflict::CoordinateRefused(int col, int row, const QString& text)
{
    const int anchor = AnchorCoordinateTable::AnchorOfRow(row, working_);
    if ((col != AnchorCoordinateTable::kAnchorX && col != AnchorCoordinateTable::kAnchorZ) || anchor == 0 ||
        NumberIn(text))
        return false;
    context_.messages.Show(std::string("Please enter a number for the ") +
                           (col == AnchorCoordinateTable::kAnchorX ? "X" : "Z") + " coordinate of anchor " +
                           std::to_string(anchor) + ".");
    return true;
}

void frmAnchorRebarConflict::OnCellChanged(int col, int row)
{
    if (AnchorsAsBars())
        return;
    const int anchor = AnchorCoordinateTable::AnchorOfRow(row, working_);
    if ((col != AnchorCoordinateTable::kAnchorX && col != AnchorCoordinateTable::kAnchorZ) || anchor == 0)
        return;
    const bool alongX = col == AnchorCoordinateTable::kAnchorX;
    float& stored = alongX ? working_.udtAnchorXZ[anchor].rX : working_.udtAnchorXZ[anchor].rZ;
    const std::optional<float> typed = NumberIn(ui_.vaSpreadAnchor->Text(col, row));
    if (!typed)
        return;  // refused before it reached the cell (CoordinateRefused)
    // Compared at three decimals: 4.123 typed over a stored 4.1234 is no change, so the finer
    // value stays and the layout does not turn into a user pattern.
    if (RoundHalfEven(*typed, 3) != RoundHalfEven(stored, 3)) {
        stored = *typed;
        working_.bUserCoordinates = -1;
        QRadioButton* modify = ui_.optAnchorPattern[kUserPattern];
        // Read before the button is checked below, as it would be true in each case afterwards.
        // Only the first edit has to switch the pattern.
        const bool wasModify = modify->isChecked();
        modify->setEnabled(true);
        modify->setChecked(true);
        if (!wasModify)
            SwitchPattern(kUserPattern);
    }
    // With the user flag set this leaves the typed coordinates alone and renews just the statuses
    // and the picture.
    UpdateLayout();
    Store();
}

}  // namespace fundara::anchors
