#pragma once
// The program's web browser window: an address list of the pages visited
// (newest first, a page visited again moved to the top), six buttons (Back,
// Forward, Stop, Refresh, Home, Search) and the page. Local files and the
// help are shown in the window; an http or https address is handed to the
// desktop's web browser, since the window shows no web page itself.

#include <QUrl>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QTextBrowser;
class QToolBar;

namespace fundara {

class WebBrowser : public QWidget {
    Q_OBJECT
public:
    struct Places {
        QString home;    // the maker's web address; "" for none
        QString search;  // the help's contents page; "" for none
    };
    // `openExternal` hands a web address to the desktop's browser.
    explicit WebBrowser(Places places, std::function<bool(const QUrl&)> openExternal, QWidget* parent = nullptr);

    // Shows `startingAddress` when it is not empty, as the window's load does.
    void Start(const QString& startingAddress);
    // Goes to `address` as typed.
    void Navigate(const QString& address);
    // A toolbar button by its key; another key does nothing.
    void ButtonClick(const QString& key);

    QComboBox& AddressList() { return *cboAddress_; }
    QTextBrowser& Page() { return *brwWebBrowser_; }
    QToolBar& Buttons() { return *tbToolBar_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnNavigated(const QUrl& location);
    void ShowLocationName();

    Places places_;
    std::function<bool(const QUrl&)> openExternal_;
    QLabel* lblAddress_;
    QComboBox* cboAddress_;
    QToolBar* tbToolBar_;
    QTextBrowser* brwWebBrowser_;
    bool rewritingList_ = false;  // set while the window itself rewrites the address list
};

// The address typed or chosen as a URL: a web address as given, anything else
// a local file (a relative one from the current folder).
QUrl AddressUrl(const QString& address);

}  // namespace fundara
