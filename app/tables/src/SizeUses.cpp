#include "tables/SizeUses.h"

#include "core/Text.h"

namespace fundara {

namespace {

std::string DesignName(const ShaftRecord& design, int position)
{
    const std::string name(TrimBlanks(design.sShaftName));
    return name.empty() ? "Design " + std::to_string(position) : "Design \"" + name + "\"";
}

struct Limits {
    int16_t longMax;
    int16_t longMin;
    int16_t tieMax;
    int16_t tieMin;
};

Limits LimitsOf(const DesignParameterRecord& params, ShownTable table)
{
    if (table == ShownTable::English)
        return {params.iLongMaxEngRebarSize, params.iLongMinEngRebarSize, params.iTieMaxEngRebarSize,
                params.iTieMinEngRebarSize};
    return {params.iLongMaxMetRebarSize, params.iLongMinMetRebarSize, params.iTieMaxMetRebarSize,
            params.iTieMinMetRebarSize};
}

std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

}  // namespace

std::vector<std::string> UsesOfSize(const ProjectState& project, const TableSize& entry)
{
    if (entry.size < 1)
        return {};  // a row not yet filled in
    const bool anchorsAsBars = project.udtAnchorTables.bUseAnchorsAsRebars != 0;
    // Longitudinal bars come from the anchors while anchor bolts serve as
    // bars; ties are always bars.
    const bool longitudinal = entry.anchor == anchorsAsBars;
    const bool tie = !entry.anchor;
    const auto& designs = project.udtShafts.udtShaft;
    std::vector<std::string> lines;
    for (int i = 1; i <= project.udtShafts.iNumShafts && designs.Contains(i); ++i) {
        const ShaftRecord& design = designs[i];
        std::vector<std::string> uses;
        // The actual reinforcement, of either analysis basis, is the current
        // design's, in its output units.
        const bool englishOutput = design.udtDesignParams.iOutUnits == 0;
        if (i == project.iCurrentShaft && englishOutput == (entry.table == ShownTable::English)) {
            bool longBar = false;
            bool tieBar = false;
            for (const DesignResultRecord* basis : {&project.udtRigidDesign, &project.udtFEDesign}) {
                longBar = longBar || (longitudinal && basis->udtActualDesign.udtLongBar.iSize == entry.size);
                tieBar = tieBar || (tie && basis->udtActualDesign.udtTieBar.iSize == entry.size);
            }
            if (longBar)
                uses.emplace_back("longitudinal bar (Actual Rebar Design)");
            if (tieBar)
                uses.emplace_back("tie bar (Tie Bar Design)");
        }
        const Limits limits = LimitsOf(design.udtDesignParams, entry.table);
        const char* longWord = anchorsAsBars ? "Anchor" : "Rebar";
        if (longitudinal && limits.longMax == entry.size)
            uses.push_back(std::string("Max. Pier Long ") + longWord + " Size");
        if (longitudinal && limits.longMin == entry.size)
            uses.push_back(std::string("Min. Pier Long ") + longWord + " Size");
        if (tie && limits.tieMax == entry.size)
            uses.emplace_back("Max. Pier Tie Rebar Size");
        if (tie && limits.tieMin == entry.size)
            uses.emplace_back("Min. Pier Tie Rebar Size");
        if (!uses.empty())
            lines.push_back(DesignName(design, i) + ": " + Joined(uses));
    }
    return lines;
}

std::string DeleteSizeInUseQuestion(const TableSize& entry, const std::vector<std::string>& uses)
{
    std::string text = std::string(entry.anchor ? "Anchor" : "Bar") + " size " + std::to_string(entry.size) +
                       " of the " + (entry.table == ShownTable::English ? "English" : "Metric") +
                       " table is in use:";
    for (const std::string& use : uses)
        text += "\r" + use;
    return text + "\rDelete it anyway?";
}

}  // namespace fundara
