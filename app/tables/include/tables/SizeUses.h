#pragma once
// Where the project's designs use a size of the bar and anchor tables: each
// design's size limits, and the longitudinal bar and tie of the current
// design's actual reinforcement. A size deleted while in use leaves a design
// naming a size its table no longer holds, which the design pages then refuse.

#include "model/ProjectState.h"
#include "tables/SizeLimitLists.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fundara {

struct TableSize {
    ShownTable table;  // English or Metric
    bool anchor;       // an anchor size (its number in its table), else a bar size
    int16_t size;
};

// One line for each design that uses the size: the design, then what uses it
// in the words of the pages that set it. Empty when nothing does.
std::vector<std::string> UsesOfSize(const ProjectState& project, const TableSize& entry);

// The question before such a size is deleted, naming each use.
std::string DeleteSizeInUseQuestion(const TableSize& entry, const std::vector<std::string>& uses);

}  // namespace fundara
