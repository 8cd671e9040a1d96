#include "shell/ReportViewer.h"

#include "shell/BrowserPages.h"

#include <QFileInfo>
#include <QIcon>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace fundara {

namespace {

constexpr int kMarginPixels = 3;

}  // namespace

ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("frmBrowser1"));
    setWindowIcon(QIcon(QStringLiteral(":/fundara/icons/ReportIcon.png")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMarginPixels, kMarginPixels, kMarginPixels, kMarginPixels);
    layout->addWidget(browser_);
    browser_->setOpenLinks(true);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(LocationName(*browser_)); });
}

void ReportViewer::ShowReport(const std::string& path)
{
    const QUrl source = QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
    ShowFileAfresh(*browser_, source);
    setWindowTitle(LocationName(*browser_));
}

}  // namespace fundara
