#include "shell/DesktopFile.h"

#include <QDesktopServices>
#include <QUrl>

namespace fundara {

bool OpenWithDesktop(const std::filesystem::path& file)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

}  // namespace fundara
