#pragma once
// The alarm records page; a stand-in until the page itself is built. Its
// alarm names come from the shared alarm vocabulary.

#include <QString>

#include "kit/page_hooks.h"
#include "kit/placeholder_page.h"

class AlarmRecordForm : public PlaceholderPage, public IAlarmRecordPage {
    Q_OBJECT

public:
    explicit AlarmRecordForm(QWidget* parent = nullptr);

    // 0 "Latest Alarm", 1 "History"; other values are ignored.
    void SetCurrentTab(int tab) override;
    int GetCurrentTab() const { return m_nCurrentTab; }

    // The name of an alarm type; valid until the next call. Unknown types are
    // logged and give an empty text. The first argument is not read.
    static const QString& GetAlarmTypeName(int flag, int type, qint64 subType);
    // "Level 1" to "Level 5" for 0 to 4; anything else is logged and empty.
    static QString GetAlarmLevelName(int level);

private:
    int m_nCurrentTab = 0;
};
