#include "shell/BrowserPages.h"

#include <QTextBrowser>
#include <QUrl>

namespace fundara {

void ShowFileAfresh(QTextBrowser& browser, const QUrl& file)
{
    if (browser.source() == file)
        browser.reload();
    else
        browser.setSource(file);
}

QString LocationName(const QTextBrowser& browser)
{
    const QString title = browser.documentTitle();
    return title.isEmpty() ? browser.source().fileName() : title;
}

}  // namespace fundara
