/*
 * Declares the zone tab, which only supplies AlarmPointTab with state texts, action tips and
 * button wiring, with slots that pass action 0 (bypass) or 1 (unbypass) to the base class.
 */
#pragma once
// The "Zone" tab: the zones of the chosen host, bypassed and unbypassed.

#include "devalarm/alarm_point_tab.h"

namespace Ui {
class AlarmHostChnForm;
}

class AlarmHostChnForm : public AlarmPointTab {
    Q_OBJECT

public:
    explicit AlarmHostChnForm(QWidget* parent = nullptr);
    ~AlarmHostChnForm() override;

protected:
    QString StateText(int state, QString& icon) const override;
    QString ActionTip(int which) const override;
    void ConnectAction(QPushButton* button, int which) override;

private slots:
    void OnClickBypass();
    void OnClickCancelBypass();
    void on_btnBypass_clicked();
    void on_btnCancelBypass_clicked();

private:
    Ui::AlarmHostChnForm* m_pUi;
};
