#pragma once
// The column of inputs beside a page's picture: it scrolls up and down when
// the page is short, and keeps the width its captions and boxes need, also
// after they change (unit captions set at load, a frame shown for a picked
// item), so that the page around it scrolls sideways rather than squeeze it.

#include <QScrollArea>

namespace fundara {

class InputColumn : public QScrollArea {
    Q_OBJECT
public:
    // Takes ownership of `inputs`.
    explicit InputColumn(QWidget* inputs, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int WidthFor(int inputsWidth) const;
};

}  // namespace fundara
