#pragma once
// For the suites of the kit and above: registers a main window with the
// notification pop-up and records every message it is handed; messages never
// step on by themselves during a test.

#include <QList>
#include <QObject>
#include <QWidget>

#include "kit/pop_info.h"

class PopupLog : public QObject {
public:
    PopupLog()
    {
        PopInfo::DelInstance();
        m_frame.resize(400, 300);
        PopInfo* pop = PopInfo::GetInstance();
        pop->SetMainFrame(&m_frame, 1600);
        pop->SetStepInterval(600000);
        connect(pop, &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_shown << msg; });
    }
    ~PopupLog() override { PopInfo::DelInstance(); }

    // Shown plus still queued.
    int Count() const { return m_shown.size() + PopInfo::GetInstance()->GetPendingCount(); }
    // The first message is shown at once, so it is always recorded.
    const PopMsg* First() const { return m_shown.isEmpty() ? nullptr : &m_shown.first(); }

private:
    QWidget m_frame;
    QList<PopMsg> m_shown;
};
