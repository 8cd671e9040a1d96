#pragma once
// Texts the detailing pages share.

#include "core/Numbers.h"
#include "model/ProjectState.h"

#include <QLabel>
#include <QString>

#include <string>

namespace fundara::detailing {

// The current design as entered (its number format, colours, combinations).
inline const ShaftRecord* CurrentDesign(const ProjectState& project)
{
    const auto& designs = project.udtShafts.udtShaft;
    return designs.Contains(project.iCurrentShaft) ? &designs[project.iCurrentShaft] : nullptr;
}

inline bool AnchorsAsBars(const ProjectState& project) { return project.udtAnchorTables.bUseAnchorsAsRebars != 0; }

// A bar's size: the anchor diameter to three decimals when anchors serve as
// bars, else the size number.
inline QString BarSizeText(const RebarData& bar, bool anchorsAsBars)
{
    return anchorsAsBars ? QString::fromStdString(FormatNumber(bar.rDiameter, "###0.000")) : QString::number(bar.iSize);
}

// A bold caption over a group of boxes.
inline QLabel* Heading(const char* text)
{
    auto* label = new QLabel(QString::fromLatin1(text));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

inline QString PlainText(float value) { return QString::fromStdString(SingleToText(value)); }

}  // namespace fundara::detailing
