#include "shell/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QPixmap>

#include <gtest/gtest.h>

namespace fundara {
namespace {

TEST(MainWindow, OpensWithItsTitleAndDocumentArea)
{
    int argc = 1;
    char name[] = "fundara_shell_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);

    MainWindow window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Fundara"));
    EXPECT_NE(qobject_cast<QMdiArea*>(window.centralWidget()), nullptr);

    QDir().mkpath(QStringLiteral(FUNDARA_SCREENSHOT_DIR));
    const QPixmap shot = window.grab();
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QStringLiteral(FUNDARA_SCREENSHOT_DIR "/MainWindow.png")));
}

}  // namespace
}  // namespace fundara
