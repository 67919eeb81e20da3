#pragma once
// What the user-interface benchmarks measure with: the process's CPU time and
// a stretch of the event loop.

#include <ctime>

#include <QEventLoop>
#include <QTimer>

namespace benchutil {

inline double CpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

inline void RunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// a / b, or 0 when there is nothing to divide by.
inline double Ratio(double a, double b)
{
    return b > 0 ? a / b : 0;
}

} // namespace benchutil
