#pragma once
// The alarm host page: partitions armed and disarmed, zones bypassed and
// unbypassed, each on a tab the user's permissions offer. No menu of the
// main window opens it; hosts build it by its key.

#include "kit/page_form.h"

class AlarmHostChnForm;
class AlarmHostGroupForm;

namespace Ui {
class AlarmHostForm;
}

// The page's key in the page registry.
constexpr int kAlarmHostPageKey = 11;

class AlarmHostForm : public PageForm {
    Q_OBJECT

public:
    explicit AlarmHostForm(QWidget* parent = nullptr);
    ~AlarmHostForm() override;

    // After every login: the tabs the user's permissions (14 partitions, 15 zones) offer.
    void InitPage() override;

    AlarmHostGroupForm* PartitionTab() const { return m_pGroupForm; }
    AlarmHostChnForm* ZoneTab() const { return m_pChnForm; }

private:
    Ui::AlarmHostForm* m_pUi;
    AlarmHostGroupForm* m_pGroupForm;
    AlarmHostChnForm* m_pChnForm;
};
