#pragma once
// The longitudinal design checks the section for the moments of the rigid or
// finite-element analysis as they stand: no slenderness (second-order) effect
// is added. Both reports state it beside the column design.

namespace fundara {

inline constexpr const char* kFirstOrderColumnDesignText =
    "The column design uses the moments of the analysis without slenderness (second-order) effects.";

}  // namespace fundara
