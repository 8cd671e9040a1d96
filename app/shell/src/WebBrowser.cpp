#include "shell/WebBrowser.h"

#include "shell/BrowserPages.h"
#include "shell/LocalizeForm.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include <array>

namespace fundara {

namespace {

constexpr std::array<const char*, 6> kButtonKeys = {"Back", "Forward", "Stop", "Refresh", "Home", "Search"};

bool IsWebAddress(const QUrl& url)
{
    return url.scheme() == QStringLiteral("http") || url.scheme() == QStringLiteral("https");
}

// The address as the list shows it: a local file by its path.
QString AddressText(const QUrl& url)
{
    return url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
}

}  // namespace

QUrl AddressUrl(const QString& address)
{
    const QString text = address.trimmed();
    const QUrl url(text);
    if (IsWebAddress(url) || url.isLocalFile())
        return url;
    return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

WebBrowser::WebBrowser(Places places, std::function<bool(const QUrl&)> openExternal, QWidget* parent)
    : QWidget(parent),
      places_(std::move(places)),
      openExternal_(std::move(openExternal)),
      lblAddress_(new QLabel(QStringLiteral("&Address:"))),
      cboAddress_(new QComboBox),
      tbToolBar_(new QToolBar),
      brwWebBrowser_(new QTextBrowser)
{
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowIcon(QIcon(QStringLiteral(":/fundara/icons/Web.png")));
    cboAddress_->setEditable(true);
    cboAddress_->setInsertPolicy(QComboBox::NoInsert);
    cboAddress_->lineEdit()->installEventFilter(this);
    lblAddress_->setBuddy(cboAddress_);
    for (const char* key : kButtonKeys) {
        const QString name = QString::fromLatin1(key);
        QAction* button = tbToolBar_->addAction(QIcon(QStringLiteral(":/fundara/icons/%1.png").arg(name)), name);
        button->setObjectName(name);
        button->setToolTip(name);
        connect(button, &QAction::triggered, this, [this, name] { ButtonClick(name); });
    }
    brwWebBrowser_->setOpenLinks(false);
    connect(brwWebBrowser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        Navigate(AddressText(brwWebBrowser_->source().resolved(link)));
    });
    connect(brwWebBrowser_, &QTextBrowser::sourceChanged, this, &WebBrowser::OnNavigated);
    connect(cboAddress_, &QComboBox::activated, this, [this](int index) {
        if (!rewritingList_)
            Navigate(cboAddress_->itemText(index));
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbToolBar_);
    layout->addWidget(lblAddress_);
    layout->addWidget(cboAddress_);
    layout->addWidget(brwWebBrowser_, 1);
    setTabOrder(cboAddress_, brwWebBrowser_);
    resize(436, 342);
    LocalizeForm(*this);
}

void WebBrowser::Start(const QString& startingAddress)
{
    if (startingAddress.isEmpty())
        return;
    cboAddress_->setEditText(startingAddress);
    Navigate(startingAddress);
}

// Enter in the address box goes to the text as typed; the box keeps every
// other key.
bool WebBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cboAddress_->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Navigate(cboAddress_->currentText());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WebBrowser::Navigate(const QString& address)
{
    if (address.trimmed().isEmpty())
        return;
    const QUrl url = AddressUrl(address);
    if (IsWebAddress(url)) {
        if (openExternal_)
            openExternal_(url);
        return;
    }
    if (!QFileInfo(url.toLocalFile()).isFile()) {
        brwWebBrowser_->setHtml(QStringLiteral("<p>The page cannot be found:</p><p>%1</p>")
                                    .arg(AddressText(url).toHtmlEscaped()));
        setWindowTitle(AddressText(url));
        return;
    }
    ShowFileAfresh(*brwWebBrowser_, url);
}

void WebBrowser::ButtonClick(const QString& key)
{
    if (key == QStringLiteral("Back"))
        brwWebBrowser_->backward();
    else if (key == QStringLiteral("Forward"))
        brwWebBrowser_->forward();
    else if (key == QStringLiteral("Stop"))
        ShowLocationName();  // pages load at once: nothing is left to stop
    else if (key == QStringLiteral("Refresh"))
        brwWebBrowser_->reload();
    else if (key == QStringLiteral("Home"))
        Navigate(places_.home);
    else if (key == QStringLiteral("Search"))
        Navigate(places_.search);
}

void WebBrowser::OnNavigated(const QUrl& location)
{
    ShowLocationName();
    const QString address = AddressText(location);
    rewritingList_ = true;
    const int found = cboAddress_->findText(address, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0)
        cboAddress_->removeItem(found);
    cboAddress_->insertItem(0, address);
    cboAddress_->setCurrentIndex(0);
    rewritingList_ = false;
}

void WebBrowser::ShowLocationName()
{
    setWindowTitle(LocationName(*brwWebBrowser_));
}

}  // namespace fundara
