#pragma once
// Where the stored plan templates are edited: a schedule editor in template
// mode whose Save stores the shown template. Left through the title bar.

#include "kit/dialog_ex.h"

class RecPlanEdit;

namespace Ui {
class TemplateDlg;
}

class TemplateDlg : public DialogEx {
    Q_OBJECT

public:
    explicit TemplateDlg(QWidget* parent = nullptr);
    ~TemplateDlg() override;

    RecPlanEdit* Editor() const;

private slots:
    // Stores the editor's working copy; bResult tells whether it was stored.
    void OnClickOk(bool& bResult);

private:
    Ui::TemplateDlg* ui;
};
