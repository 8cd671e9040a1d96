#pragma once
// The explorer's image list: ten 16 x 16 images addressed by number (see
// explorer_image in ExplorerNodes.h and FailedResultsImage.h for their meanings).
// Image 1 is not used by the program and shows blank.

#include "shell/ExplorerNodes.h"
#include "shell/FailedResultsImage.h"

#include <QIcon>

namespace fundara {


// A checked node (a topic completed or seen) carries a small green badge
// on its image. An empty icon for a number outside the list.
QIcon ExplorerImage(int image, bool checked = false);

}  // namespace fundara
