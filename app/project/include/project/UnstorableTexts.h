#pragma once
// The texts of a project that its file cannot keep. The file holds every text
// in Windows-1252, one byte a character, so a character outside that code
// page ("℃", "中") is written as "?". Before a project is written the user is
// told which texts those are, in the words of the windows, and chooses.

#include "model/MessageService.h"
#include "model/ProjectState.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fundara {

struct UnstorableText {
    std::string caption;  // the window's words: "Project Name", "Load Cases: Load Case"
    int32_t design = 0;   // the design's index for a design's text, 0 for the project's
    std::string rowWord;  // what an element of its list is called ("row", "layer"); "" for a single box
    int32_t row = 0;
};

// The texts the writer would change, in file order (the header's path, which
// no reader uses, is not among them).
std::vector<UnstorableText> FindUnstorableTexts(const ProjectState& project);

// One line for each place, in file order, each place once: "Project Name",
// "Load Cases: Load Case, row 2". With more than one design caption each
// design's line begins with its caption ("Drilled Shaft 2: Project Name").
std::vector<std::string> UnstorableTextLines(const std::vector<UnstorableText>& texts,
                                             std::span<const std::string> designCaptions);

// Asked before a write: when the project holds texts the file cannot keep,
// a message names them and ends with `choice`, which says what OK (write
// them with "?") and Cancel (write nothing) do. True when there are none or
// the answer is OK.
bool AgreeToUnstorableTexts(const ProjectState& project, std::span<const std::string> designCaptions,
                            std::string_view choice, MessageService& messages);

}  // namespace fundara
