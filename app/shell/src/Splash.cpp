#include "shell/Splash.h"

#include "settings/SettingsKeys.h"
#include "shell/LocalizeForm.h"
#include "shell/ProgramVersion.h"

#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace fundara {

namespace {

// 8910 x 5910 twips.
constexpr int kWidth = 594;
constexpr int kHeight = 394;

QPixmap SplashPicture()
{
    QPixmap picture(kWidth, kHeight);
    QPainter p(&picture);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(230, 236, 245));
    sky.setColorAt(1, QColor(170, 185, 205));
    p.fillRect(picture.rect(), sky);
    // A shaft in its ground, as a plain emblem.
    p.fillRect(QRect(0, kHeight * 2 / 3, kWidth, kHeight / 3), QColor(150, 120, 90));
    p.fillRect(QRect(kWidth - 150, kHeight * 2 / 3 - 30, 44, kHeight / 3 + 30), QColor(190, 190, 185));
    p.setPen(QColor(0, 0, 128));
    QFont title(QStringLiteral("Arial"), 26, QFont::Bold);
    p.setFont(title);
    p.drawText(QRect(16, 40, kWidth - 32, 60), Qt::AlignLeft,
               QString::fromUtf8(settings::kApplicationName.data(),
                                 static_cast<qsizetype>(settings::kApplicationName.size())));
    // The version label, dark blue, Arial bold 16 at (240, 3120) twips.
    p.setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    p.drawText(QRect(16, 208, 225, 25), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(VersionText()));
    return picture;
}

}  // namespace

std::unique_ptr<QSplashScreen> ShowSplash(std::function<QWidget*()> showMain)
{
    auto splash = std::make_unique<QSplashScreen>(SplashPicture());
    LocalizeForm(*splash);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        splash->move(screen->geometry().center() - splash->rect().center());
    splash->show();
    QSplashScreen* shown = splash.get();
    QTimer::singleShot(kSplashMilliseconds, shown, [shown, showMain = std::move(showMain)] {
        if (QWidget* main = showMain())
            shown->finish(main);
        else
            shown->close();
    });
    return splash;
}

}  // namespace fundara
