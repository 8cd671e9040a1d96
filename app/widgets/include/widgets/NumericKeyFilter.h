#pragma once
// The key filter of the numeric input boxes: a typed character that cannot be
// part of a number is discarded, so no letter or blank can be typed.
// What a number may hold always reaches the box, so that the box never holds
// a number other than the one typed: the digits, the decimal point, both
// signs and the exponent letter ("1e12", "2.5E3"); the strict reader takes the
// whole text at Apply and refuses one that is no number ("1e", "e5") with the
// message naming the box. The comma reaches the box too, for the same reason:
// a decimal-comma keyboard types it for the point, and dropped it would turn
// 62,5 into 625 without a word, where the box refuses "62,5" as no number. In
// the same way the minus sign reaches a box whose value cannot be negative,
// and Apply refuses it, rather than the sign silently vanishing and the value
// changing. Keys that type no character (Tab, Enter, Backspace, Delete, the
// arrows, Ctrl shortcuts) keep their ordinary meaning, so the keyboard still
// moves through the dialog; pasted text is not filtered and is read strictly
// when it is used.

#include <QObject>

class QWidget;

namespace fundara {

class NumericKeyFilter : public QObject {
public:
    explicit NumericKeyFilter(QObject* parent = nullptr) : QObject(parent) {}

    // Filters the keys of `box` (for a combo box, of its line edit).
    void Install(QWidget* box);

    // Whether a typed character may enter a numeric box.
    static bool Accepts(QChar character);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace fundara
