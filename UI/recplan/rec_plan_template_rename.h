#pragma once
// Asks for a template's new name (at most 64 characters; nothing is refused).

#include "kit/dialog_ex.h"

class CustomEdit;

namespace Ui {
class RecPlanTemplateRename;
}

class RecPlanTemplateRename : public DialogEx {
    Q_OBJECT

public:
    explicit RecPlanTemplateRename(QWidget* parent = nullptr);
    ~RecPlanTemplateRename() override;

    void SetName(const QString& name);
    QString GetName() const;
    CustomEdit* NameEdit() const;

private slots:
    void on_oOkBtn_clicked();
    void on_oCancelBtn_clicked();

private:
    Ui::RecPlanTemplateRename* ui;
};
