#pragma once
// "Add Alarm Type": the operator ticks which sub-types the alarm control panel
// group or the door access control group offers.

#include <QSet>

#include "kit/dialog_ex.h"

class TreeModel;

namespace Ui {
class AlarmConfigSubType;
}

class AlarmConfigSubType : public DialogEx {
    Q_OBJECT

public:
    // alarmPanel: the alarm control panel group; otherwise door access control.
    explicit AlarmConfigSubType(bool alarmPanel, QWidget* parent = nullptr);
    ~AlarmConfigSubType() override;

    TreeModel* Model() const { return m_pModel; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_FilterAlarm(const QString& text);

private:
    void LoadSubTypes();
    void ShowError(int code) const;

    bool m_bAlarmPanel;
    Ui::AlarmConfigSubType* ui;
    TreeModel* m_pModel;
    QSet<qint64> m_shownIds; // sub-types listed in the tree
    int m_loadError = 0; // what failed to read: OK would store a guess
};
