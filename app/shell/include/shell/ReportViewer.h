#pragma once
// The report viewer: the one window of the program's life in which the HTML
// design report is read. Every showing reads the file again, so a report
// written over the one shown before is seen as it is now.

#include <QWidget>

#include <string>

class QTextBrowser;

namespace fundara {

class ReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget* parent = nullptr);

    // Reads `path` afresh and shows it; the caption is the page's title, or
    // the file's name when the page has none.
    void ShowReport(const std::string& path);
    QTextBrowser& Browser() { return *browser_; }

private:
    QTextBrowser* browser_;
};

}  // namespace fundara
