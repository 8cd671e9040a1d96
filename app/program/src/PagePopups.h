#pragma once
// The main window's popup menus reach the design pages of the load and
// design-parameter folders through the shell's popup interfaces: each page
// built gets an object attached that forwards the menu's commands to it.

namespace fundara {

class DesignPages;

// After the load and design-parameter pages are registered.
void AttachPopupCommands(DesignPages& pages);

}  // namespace fundara
