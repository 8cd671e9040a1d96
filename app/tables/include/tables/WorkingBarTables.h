#pragma once
// The four size tables the design parameters dialog edits (English bars,
// Metric bars, English anchors, Metric anchors), loaded from the user's
// settings store. A table whose stored flag key reads "True" is the user's own
// and is read from its keys alone; any other table is the built-in one, in
// which every stored key still wins over its built-in value.

#include "model/MessageService.h"
#include "settings/SettingsStore.h"
#include "settings/SizeTables.h"
#include "tables/BarTableRows.h"

#include <cstdint>

namespace fundara {

struct WorkingBarTables {
    BarTableRows eng;  // English bars and anchors, grid order
    BarTableRows met;  // Metric bars and anchors, grid order
    bool operator==(const WorkingBarTables&) const = default;
};

// The four stored flag keys as read, -1 for "True".
struct StoredTableFlags {
    int16_t bEngRebarInfo = 0;
    int16_t bMetRebarInfo = 0;
    int16_t bEngAnchorInfo = 0;
    int16_t bMetAnchorInfo = 0;
};

// Fills `tables` and `flags` (bars first, then anchors, in each unit system).
// `engSteelUnitWt` (pcf) gives the built-in English anchor weights. Returns
// false, with `tables` and `flags` untouched, after telling the user why.
bool LoadRebarAnchorTables(const SettingsStore& store, float engSteelUnitWt, WorkingBarTables& tables,
                           StoredTableFlags& flags, MessageService& messages);

// The message of a failed step, its failure appended as the dialog reports it:
// text, a carriage return, "Error - ", the description, a blank, the number.
std::string WithFailure(const std::string& text, const std::string& description, int number);

}  // namespace fundara
