#pragma once
// The people-counting page: a realtime tab (today's counts beside live
// video) and a report tab (counts per minute, hour, day or month). The page
// passes the realtime tab's full screen on and resets both tabs.

#include "kit/page_form.h"

class PassengerReal;
class PassengerReport;

namespace Ui {
class PassengerForm;
}

class PassengerForm : public PageForm {
    Q_OBJECT

public:
    explicit PassengerForm(QWidget* parent = nullptr);
    ~PassengerForm() override;

    // After every login: the report's result cleared, the realtime ticks bound to no device.
    void InitPage() override;
    // The page's tab was closed: searches ended, panes closed, both tabs empty.
    void ResetPage() override;

    PassengerReal* GetRealTab() const { return m_pReal; }
    PassengerReport* GetReportTab() const { return m_pReport; }

private:
    Ui::PassengerForm* ui;
    PassengerReal* m_pReal;
    PassengerReport* m_pReport;
};
