#pragma once
// Page 10: the alarm records, with the "Latest Alarm" and "History" tabs.
// Built when first opened; its latest alarms were gathered by the main
// window's listener from the login on.
// Its static functions name alarm types, groups and levels for the whole
// client; each returns its own copy, so two names can be used together.

#include <QColor>
#include <QString>

#include "kit/page_form.h"
#include "kit/page_hooks.h"

class AlarmRecordHistory;
class AlarmRecordLatest;
class LatestAlarmListener;
class QPainter;
namespace Ui {
class AlarmRecordForm;
}

class AlarmRecordForm : public PageForm, public IAlarmRecordPage {
    Q_OBJECT

public:
    // With the shared listener; without one, the page listens from now on.
    explicit AlarmRecordForm(QWidget* parent = nullptr);
    AlarmRecordForm(LatestAlarmListener* listener, QWidget* parent);
    ~AlarmRecordForm() override;

    // 0 "Latest Alarm", 1 "History"; other values are ignored.
    void SetCurrentTab(int tab) override;
    int GetCurrentTab() const;
    // After every login: both tabs reset, the latest alarms in front.
    void InitPage() override;

    AlarmRecordLatest* GetLatest() const;
    AlarmRecordHistory* GetHistory() const;

    // The flag is not read; subType only for types 701 and 801.
    static QString GetAlarmTypeName(int flag, long long type, long long subType);
    static QString GetAlarmGroupName(int group);
    static QString GetAlarmLevelName(int level);
    static QColor GetAlarmLevelColor(int level);
    static QString GetCheckStatusText(bool acknowledged);
    static QString GetEmergencyBellName(int kind);
    static int GetTextWidth(QPainter* painter, const QString& text);

private:
    Ui::AlarmRecordForm* ui;
    AlarmRecordLatest* m_pLatest;
    AlarmRecordHistory* m_pHistory;
};
