#pragma once
// "Acknowledge Alarm ": who acknowledges (the logged-in user) and a remark of
// at most 128 characters; OK acknowledges the given alarms. Accepted only
// after the service did.

#include <list>

#include "kit/dialog_ex.h"

namespace Ui {
class AlarmRecordConfirmDlg;
}

class AlarmRecordConfirmDlg : public DialogEx {
    Q_OBJECT
public:
    static constexpr int kMaxRemark = 128;

    explicit AlarmRecordConfirmDlg(QWidget* parent = nullptr);
    ~AlarmRecordConfirmDlg() override;

    // Reads the logged-in user; false (and the failure shown) when that fails,
    // and then OK refuses: nobody could be named as the one acknowledging.
    bool SetAlarmIds(const std::list<long long>& ids);
    const std::list<long long>& GetAlarmIds() const { return m_ids; }

signals:
    void removeData_sig();
    void addData_sig();

private slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    Ui::AlarmRecordConfirmDlg* ui;
    std::list<long long> m_ids;
    bool m_bUserKnown = false;
};
