#pragma once
// The modal name dialog "Group Info": a name of 1 to 63 characters for a
// group, a camera or a view. Callers may retitle it; after SetGroupName it
// renames ("OK") instead of adding ("Add").

#include "kit/dialog_ex.h"

namespace Ui {
class GroupInfo;
}

class GroupInfo : public DialogEx {
    Q_OBJECT

public:
    explicit GroupInfo(QWidget* parent = nullptr);
    ~GroupInfo() override;

    void SetGroupName(const QString& name);
    // The name as typed (not trimmed).
    QString GetGroupName() const;

private slots:
    void on_oOkBtn_clicked();
    void on_oCancelBtn_clicked();

private:
    Ui::GroupInfo* ui;
};
