#pragma once
// Shared pieces of the recording schedule suites: demo cameras by name, rows
// written as text ("08:00-10:00#5" = a period with resource 5), a script that
// answers the modal windows a test opens, and the notifications it shows.

#include <QApplication>
#include <QDirIterator>
#include <QtTest>

#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "modal_steps.h"
#include "records_recplan.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"

namespace recplan_test {

using ::Svc;

// Started service, still demo site, no faults, no pending events, the
// administrator logged in.
inline void FreshSite()
{
    simctl::SetActivity(false);
    Svc()->StartupService();
    simctl::ResetSite();
    QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
    simctl::WaitEventsDelivered();
}

inline long long DeviceNamed(const std::string& name)
{
    return simctl::DeviceIdByName(name);
}

inline long long Camera(const std::string& device, int number)
{
    return CChannelBean::MakeId(DeviceNamed(device), number);
}

// "08:00-10:00,13:00-24:00#7": the periods in slot order, empty slots after them.
inline void SetRow(CPlanSection* row, const QString& text)
{
    for (int i = 0; i < CPlanDay::kSections; ++i)
        row[i] = CPlanSection();
    int slot = 0;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList withRes = part.split(QLatin1Char('#'));
        const QStringList times = withRes.at(0).split(QLatin1Char('-'));
        row[slot].strStart = (times.at(0) + QStringLiteral(":00")).toStdString();
        row[slot].strEnd = (times.at(1) + QStringLiteral(":00")).toStdString();
        if (withRes.size() > 1)
            row[slot].nResId = withRes.at(1).toInt();
        ++slot;
    }
}

// The periods of a row in the same form; resources shown when not -1.
inline QString RowText(const CPlanSection* row)
{
    QStringList parts;
    for (int i = 0; i < CPlanDay::kSections; ++i) {
        const QString start = QString::fromStdString(row[i].strStart);
        const QString end = QString::fromStdString(row[i].strEnd);
        if (start == QLatin1String("00:00:00") && end == QLatin1String("00:00:00")) {
            if (row[i].nResId != -1)
                parts << QStringLiteral("empty#%1").arg(row[i].nResId);
            continue;
        }
        QString part = start.left(5) + QLatin1Char('-') + end.left(5);
        if (row[i].nResId != -1)
            part += QStringLiteral("#%1").arg(row[i].nResId);
        parts << part;
    }
    return parts.join(QLatin1Char(','));
}

inline CExPlanBean Holiday(const char* date, const QString& periods = QString())
{
    CExPlanBean h;
    h.strDate = date;
    SetRow(h.oSections, periods);
    return h;
}

inline bool LogContains(const QString& text)
{
    QDirIterator it(QString::fromLocal8Bit(qgetenv("ORVANE_DATA_DIR")), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            return true;
    }
    return false;
}

using Modals = ModalSteps;

// Every notification, in order: a main window is registered with the pop-up
// and messages step on at once, so that each is shown (QTRY_VERIFY(notes.Has(...))).
class Notes : public QObject {
public:
    Notes()
    {
        PopInfo::DelInstance();
        m_frame.resize(400, 300);
        PopInfo* pop = PopInfo::GetInstance();
        pop->SetMainFrame(&m_frame, 1600);
        pop->SetStepInterval(1);
        connect(pop, &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_all << msg; });
    }
    ~Notes() override { PopInfo::DelInstance(); }

    // Shown plus still queued.
    int Count() const { return m_all.size() + PopInfo::GetInstance()->GetPendingCount(); }
    QStringList Texts() const
    {
        QStringList texts;
        for (const PopMsg& msg : m_all)
            texts << msg.strMsg;
        return texts;
    }
    const QList<PopMsg>& All() const { return m_all; }
    bool Has(const QString& text) const { return Texts().contains(text); }

private:
    QWidget m_frame;
    QList<PopMsg> m_all;
};

} // namespace recplan_test
