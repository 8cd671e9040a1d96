#pragma once
// What the web browser window and the report viewer share about the page
// they show.

#include <QString>

class QTextBrowser;
class QUrl;

namespace fundara {

// Shows the local file `file`, read from the disk even when it is the page
// shown now (setSource alone keeps a page it already shows).
void ShowFileAfresh(QTextBrowser& browser, const QUrl& file);

// The page's title, or its file's name when it has none.
QString LocationName(const QTextBrowser& browser);

}  // namespace fundara
