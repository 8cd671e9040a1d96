#pragma once
// A project with one English design, a fresh settings folder and a scripted
// message service, for the tab tests; and where their pictures go.

#include "SettingsTestFolder.h"
#include "WidgetApplication.h"

#include "model/ProjectState.h"
#include "model/ScriptedMessageService.h"

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

namespace fundara::test {

class TabFixture : public testing::SettingsTestFolder {
protected:
    void SetUp() override
    {
        SettingsTestFolder::SetUp();
        EnsureWidgetApplication();
        project.udtShafts.iNumShafts = 1;
        project.udtShafts.udtShaft.Redim(1);
        project.iCurrentShaft = 1;
    }

    DesignParameterRecord& Design() { return project.udtShafts.udtShaft[1].udtDesignParams; }

    // Saves the picture of the window under the build folder and gives it back
    // for the test to look at.
    static QImage SaveShot(QWidget& window, const char* name)
    {
        QDir().mkpath(QStringLiteral(FUNDARA_SCREENSHOT_DIR));
        window.show();
        const QImage picture = window.grab().toImage();
        EXPECT_TRUE(picture.save(QStringLiteral(FUNDARA_SCREENSHOT_DIR "/") + QString::fromLatin1(name)));
        return picture;
    }

    // The points of `picture` inside `area` (of `window`'s child `part`) that
    // have the colour `colour`.
    static int PointsOfColour(const QImage& picture, const QWidget& window, const QWidget& part, const QColor& colour)
    {
        const QRect area(part.mapTo(&window, QPoint(0, 0)), part.size());
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (picture.valid(x, y) && picture.pixelColor(x, y).rgb() == colour.rgb())
                    ++count;
        return count;
    }

    ProjectState project;
    ScriptedMessageService messages;
};

}  // namespace fundara::test
