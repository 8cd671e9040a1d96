#pragma once
// The number boxes of an input page that show a value as its shortest text
// with at most seven significant digits (ShownRounded of app/model): a
// converted 20.684273 MPa shows as 20.68427, and the box stands for 20.684273
// until the engineer types another value, so nothing is rounded by a store the
// engineer did not ask for.

#include "model/NumberFormat.h"

#include <map>
#include <string>

class QComboBox;
class QLineEdit;
class QWidget;

namespace fundara {

class RoundedBoxes {
public:
    // Shows `text` in `box`, with seven significant digits when it has more.
    // A box that shows that text already is left alone, so no change is raised.
    void Show(QLineEdit* box, const std::string& text);
    void Show(QComboBox* box, const std::string& text);

    // The text `box` stands for: the full value while it shows the rounded
    // text unchanged, else what it shows.
    std::string Text(const QLineEdit* box) const;
    std::string Text(const QComboBox* box) const;

private:
    std::string Meant(const QWidget* box, const std::string& shown) const;

    std::map<const QWidget*, ShownRounded> shown_;
};

}  // namespace fundara
