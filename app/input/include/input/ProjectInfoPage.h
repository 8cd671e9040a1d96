#pragma once
// The "Project Information" page of a design: company, designer, checker and
// the project's texts, pre-filled from the last applied values, with the
// growing list of clients. Every edit marks the page changed; leaving it with
// unapplied edits asks whether to apply them.

#include "input/ProjectInfo.h"

#include "shell/DesignPages.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace fundara {

class frmProjinfo : public QWidget {
    Q_OBJECT
public:
    explicit frmProjinfo(const DesignPageContext& context, QWidget* parent = nullptr);

    static constexpr const char* kCaption = "Project Information";

    bool IsDirty() const { return bDirty_; }
    ProjectInfoRecord Shown() const;

public slots:
    void Apply();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    void Load();
    void Show(const ProjectInfoRecord& info);

    DesignPageContext context_;
    std::vector<std::string> clients_;
    bool bDirty_ = false;

    QLineEdit* txtCoName_;
    QPlainTextEdit* txtCoAdd_;
    QLineEdit* txtEngineer_;
    QLineEdit* txtChecker_;
    QLineEdit* txtProjname_;
    QPlainTextEdit* txtlocation_;
    QComboBox* cboClient_;
    QLineEdit* txtProjno_;
    QComboBox* cboPlantype_;
    QLineEdit* txtPlantcap_;
    QComboBox* cboJobtype_;
    QLineEdit* txtPlantyear_;
    QPushButton* cmdApply_;
};

}  // namespace fundara
