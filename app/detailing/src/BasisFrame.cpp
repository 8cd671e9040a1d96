#include "detailing/BasisFrame.h"

#include "widgets/InputWidgets.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fundara::detailing {

BasisFrame MakeBasisFrame(QObject* owner, std::function<void(int)> clicked)
{
    BasisFrame basis;
    basis.frame = MakeFrame(QStringLiteral("Use Rebar Results From"));
    basis.rigid = new QRadioButton(QStringLiteral("Rigid Analysis"));
    basis.finiteElement = new QRadioButton(QStringLiteral("Finite Element Analysis"));
    basis.note = new QLabel;
    basis.note->setObjectName(QStringLiteral("lblBasisNote"));
    basis.note->setWordWrap(true);
    basis.note->hide();
    auto* column = new QVBoxLayout(basis.frame);
    auto* row = new QHBoxLayout;
    row->addWidget(basis.rigid);
    row->addWidget(basis.finiteElement);
    row->addStretch();
    column->addLayout(row);
    column->addWidget(basis.note);
    auto* group = new QButtonGroup(owner);
    group->addButton(basis.rigid, 0);
    group->addButton(basis.finiteElement, 1);
    QObject::connect(group, &QButtonGroup::idClicked, owner, std::move(clicked));
    return basis;
}

void BasisFrame::ShowNote(const QString& text) const
{
    note->setText(text);
    note->show();
}

void BasisFrame::Show(int basis) const
{
    if (basis == 0 || basis == 1)
        Option(basis)->setChecked(true);
    for (int k : {0, 1})
        Option(k)->setStyleSheet(k == basis ? QStringLiteral("font-weight: bold; font-size: 10pt; color: #000080;")
                                            : QStringLiteral("font-weight: normal; font-size: 8pt; color: black;"));
}

}  // namespace fundara::detailing
