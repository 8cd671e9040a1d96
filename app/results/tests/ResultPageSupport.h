#pragma once
// What the result page tests share: the application, an explorer with its
// node selected and tab set, and where pictures go.

#include "core/NumericLocale.h"
#include "shell/DesignPages.h"
#include "shell/ExplorerState.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <string_view>

namespace fundara::testing {

inline void EnsureWidgetApplication()
{
    static int argc = 1;
    static char name[] = "fundara_results_widgets_tests";
    static char* argv[] = {name, nullptr};
    static auto* application = new QApplication(argc, argv);  // outlives Qt's devices at exit
    KeepNumbersLocaleIndependent();  // as main() does
    (void)application;
}

// The node `child` under `parent` (or the first node `child` when the parent
// is empty), selected, with `tab` current in `group`.
inline int SelectNode(ExplorerNodes& nodes, std::string_view parent, std::string_view child, TabGroup group = TabGroup::None,
                      int tab = 0)
{
    int16_t parentIndex = -1;
    const int node = parent.empty() ? FindNodeIndex(nodes, child) : FindChildNodeIndex(nodes, parent, child, parentIndex);
    EXPECT_GT(node, 0) << parent << " / " << child;
    nodes.SetSelected(node);
    if (group != TabGroup::None)
        nodes.SetCurrentTabIndex(group, tab);
    return node;
}

// Shows the page at the size of a document pane, saves it as `name`.png and
// gives the picture back.
inline QImage SaveShot(QWidget& page, const QString& name, QSize size = {1100, 640})
{
    QDir().mkpath(QStringLiteral(FUNDARA_SCREENSHOT_DIR));
    page.resize(size);
    page.show();
    QApplication::processEvents();
    const QImage image = page.grab().toImage();
    EXPECT_TRUE(image.save(QStringLiteral(FUNDARA_SCREENSHOT_DIR "/") + name + QStringLiteral(".png")));
    return image;
}

}  // namespace fundara::testing
