/*
 * Declares the partition tab: AlarmPointTab's hooks for arm and disarm, slots passing 0 (arm) or 1
 * (disarm) to the base, and checkAll for header clicks.
 */
#pragma once
// The "Partition" tab: the partitions of the chosen host, armed and disarmed.

#include "devalarm/alarm_point_tab.h"

namespace Ui {
class AlarmHostGroupForm;
}

class AlarmHostGroupForm : public AlarmPointTab {
    Q_OBJECT

public:
    explicit AlarmHostGroupForm(QWidget* parent = nullptr);
    ~AlarmHostGroupForm() override;

protected:
    QString StateText(int state, QString& icon) const override;
    QString ActionTip(int which) const override;
    void ConnectAction(QPushButton* button, int which) override;

private slots:
    void OnClickArm();
    void OnClickDisarm();
    void on_btnArm_clicked();
    void on_btnDisarm_clicked();
    void checkAll(int column);

private:
    Ui::AlarmHostGroupForm* m_pUi;
};
