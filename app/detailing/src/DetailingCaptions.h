#pragma once
// Texts the detailing pages share.

#include "core/Numbers.h"
#include "model/ProjectState.h"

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

inline QString PlainText(float value) { return QString::fromStdString(SingleToText(value)); }

}  // namespace fundara::detailing
