#pragma once
// The main window for a window test, shown at the size its pictures are taken in.

#include "model/MessageService.h"
#include "shell/MainWindow.h"

#include <memory>

namespace fundara::testing {

inline std::unique_ptr<MainWindow> ShownMainWindow(MessageService& messages, const DesignPages& pages)
{
    auto window = std::make_unique<MainWindow>(messages, pages);
    window->resize(1100, 760);
    window->show();
    return window;
}

}  // namespace fundara::testing
