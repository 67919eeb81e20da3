#pragma once
// The modal group name dialog "Group Info": a name of 1 to 63 characters.

#include "kit/dialog_ex.h"

namespace Ui {
class GroupInfo;
}

class GroupInfo : public DialogEx {
    Q_OBJECT

public:
    explicit GroupInfo(QWidget* parent = nullptr);
    ~GroupInfo() override;

    QString GetGroupName() const;

private slots:
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();

private:
    Ui::GroupInfo* ui;
};
