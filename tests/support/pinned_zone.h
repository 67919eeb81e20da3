#pragma once
// A time zone with clock changes pinned for a test's run, and local times in
// it as seconds since 1970.

#include <QByteArray>
#include <QDateTime>
#include <QtGlobal>

#include <ctime>

namespace testzone {

// Europe/Berlin for the life of the object: clocks change on 29 March and
// 25 October 2026.
class PinnedZone {
public:
    PinnedZone()
        : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }
    ~PinnedZone()
    {
        if (m_old.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_old);
        tzset();
    }
    PinnedZone(const PinnedZone&) = delete;
    PinnedZone& operator=(const PinnedZone&) = delete;

private:
    QByteArray m_old;
};

inline int At(int y, int m, int d, int h = 0, int min = 0)
{
    return static_cast<int>(QDateTime(QDate(y, m, d), QTime(h, min)).toSecsSinceEpoch());
}

} // namespace testzone
