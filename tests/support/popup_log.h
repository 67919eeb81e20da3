#pragma once
// Registers a main window with the notification pop-up and records every
// message it is handed; messages never step on their own during a test.

#include <QList>
#include <QStringList>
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
    // Every message handed over so far, shown or queued, in order.
    QList<PopMsg> All()
    {
        PopInfo* pop = PopInfo::GetInstance();
        while (pop->GetPendingCount() > 0)
            pop->OnTimeout();
        return m_shown;
    }
    QStringList Texts()
    {
        QStringList texts;
        for (const PopMsg& msg : All())
            texts << msg.strMsg;
        return texts;
    }
    QString Last() { return All().isEmpty() ? QString() : All().last().strMsg; }
    // A text as a message shows it (long ones are cut to the pop-up's width).
    static QString AsShown(const QString& text) { return text.isEmpty() ? text : PopMsg(PopMsg::TYPE_INFO, text).strMsg; }
    int LastType() { return All().isEmpty() ? -1 : All().last().nType; }

private:
    QWidget m_frame;
    QList<PopMsg> m_shown;
};
