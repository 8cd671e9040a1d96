#pragma once
// The explorer tree as the record of a design's progress: node images say
// which input was entered and whether results are present, current or out of
// date; check marks say which topics were completed or seen. The run, the
// dialogs' Apply, the result views and the project commands read and set that
// state through these functions. Texts are compared exactly; a repeated text
// means its first node in index order.

#include "model/MessageService.h"
#include "model/ProjectState.h"
#include "shell/ExplorerNodes.h"

#include <cstdint>
#include <string_view>

namespace fundara {

// Gives every result node `image`: the rigid-analysis and finite-element nodes
// (the combinations only below a finite-element group), "Sketch Details",
// "Design Sketch" and "Shaft Table"; the concrete-design nodes and "Anchor
// Layout" get `image` for a concrete or auger-cast shaft (type 0 or 1) and 0
// for a steel caisson (type 2). Input nodes and the root keep their images.
void MarkResultNodes(ExplorerNodes& nodes, int16_t image, int16_t shaftType);

// Sets the check of every result node except "Sketch Details" and "Anchor Layout".
void SetResultNodesChecked(ExplorerNodes& nodes, bool checked);

// Clears the check of "Input Data"; checks it and gives it image 3 when every
// child carries image 3. True when it was checked.
bool UpdateInputDataNodeCheck(ExplorerNodes& nodes);

// Whether a result page may be shown: true when "Results" carries image 5, or
// when it carries 0 or 4 and the warning is suppressed (the reports do that
// around their selection of "Design Sketch"). At 0 or 4 without suppression it
// tells the user that the results may be stale and answers false.
bool WarnIfResultsStale(const ExplorerNodes& nodes, bool staleWarningSuppressed, MessageService& messages);

// The message of WarnIfResultsStale: two lines.
inline constexpr std::string_view kStaleResultsMessage =
    "The input data may change the results.\rPlease click Run to review the latest results.";

// As UpdateInputDataNodeCheck for the first node with `text`, by the children's
// checks; the node's image is left alone.
bool SetNodeCheckedFromChildren(ExplorerNodes& nodes, std::string_view text);

// Index of the first node with `text`; 0 (the root's index) when none has it.
int16_t FindNodeIndex(const ExplorerNodes& nodes, std::string_view text);

// The first node with exactly `text`; none when no node has it.
ExplorerNode* FindNode(ExplorerNodes& nodes, std::string_view text);

// After a change of input the results no longer belong to it: every result
// node loses its image and its check, and "Results" shows image 4 (to be
// computed again) where there were results: the project was run (its run
// flag, kept in its file) or the tree still shows results; a design never
// run keeps no mark.
void MarkResultsOutOfDate(ExplorerNodes& nodes, const ProjectState& project);

// The Results node's verdict on the design in use as the results now stand:
// the cross when it fails, the check when it passes. Results a run completed
// take either; stale results keep their mark until the next run. Results
// read from the file and not yet run carry no mark and take only the cross:
// a saved design that fails says so at once, one that passes waits for the
// run that vouches for it.
void ShowResultsVerdict(ExplorerNodes& nodes, const ProjectState& project);

// Clears the root's check; checks it and gives it image 6 when "Input Data" is
// checked with image 3 and "Results" checked with image 5. True when checked.
bool UpdateDesignNodeCheck(ExplorerNodes& nodes);

// Gives `node` and every node below it `image`.
void SetNodeImageRecursive(ExplorerNodes& nodes, int node, int16_t image);

// The first node with `childText` whose parent has `parentText` (0 when none).
// `parentIndex` becomes the first node with `parentText` whose first child has
// `childText`; it keeps its value when there is none, so the finite-element
// views ask for "Unfactored Combinations" first.
int16_t FindChildNodeIndex(const ExplorerNodes& nodes, std::string_view parentText, std::string_view childText,
                           int16_t& parentIndex);

}  // namespace fundara
