#pragma once
// The frame "Use Rebar Results From" of the pages that edit the design in
// use: the rigid (0) and finite-element (1) options, the chosen one in bold
// 10 pt dark blue, the other in plain 8 pt black; under them a note, hidden
// until a page has one, wrapped to the frame's width.

#include <QObject>

#include <functional>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace fundara::detailing {

struct BasisFrame {
    QGroupBox* frame = nullptr;
    QRadioButton* rigid = nullptr;
    QRadioButton* finiteElement = nullptr;
    QLabel* note = nullptr;

    QRadioButton* Option(int basis) const { return basis == 0 ? rigid : finiteElement; }
    // Checks the option of `basis` (without a click) and styles both.
    void Show(int basis) const;
    void ShowNote(const QString& text) const;
};

// `clicked` runs with the basis the engineer clicks; `owner` keeps the group.
BasisFrame MakeBasisFrame(QObject* owner, std::function<void(int)> clicked);

}  // namespace fundara::detailing
