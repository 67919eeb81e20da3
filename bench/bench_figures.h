#pragma once
// What the page benchmarks measure a run of user-interface work by: wall and
// process CPU time, the peak memory above the start, and the longest stall a
// 16 ms timer sees while the work runs from the event loop.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QTimer>
#include <QtGlobal>

#include <functional>

#include "bench_util.h"

namespace benchfig {

struct Figures {
    double wall = 0;
    double cpu = 0;
    long peakKb = 0;
    qint64 stallMs = 0;
    // Phases add up: times summed, peaks kept.
    void Add(const Figures& f)
    {
        cpu += f.cpu;
        wall += f.wall;
        peakKb = qMax(peakKb, f.peakKb);
        stallMs = qMax(stallMs, f.stallMs);
    }
};

// The process's resident memory.
inline long RssKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * 4 : 0;
}

// Runs the steps one after the other from the event loop (each a stall of its
// own when it blocks), a step only once `ready` holds (work the one before
// started elsewhere is done), then waits until `done`; samples memory and stalls.
inline Figures Measure(const QList<std::function<void()>>& steps, const std::function<bool()>& done = [] { return true; },
    const std::function<bool()>& ready = [] { return true; })
{
    Figures f;
    const long baseKb = RssKb();
    QElapsedTimer wall;
    QElapsedTimer tick;
    QTimer probe;
    probe.setInterval(16);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        f.stallMs = qMax(f.stallMs, tick.restart() - 16);
        f.peakKb = qMax(f.peakKb, RssKb() - baseKb);
    });
    const double cpu0 = benchutil::CpuSeconds();
    wall.start();
    tick.start();
    probe.start();
    QEventLoop loop;
    int next = 0;
    QTimer runner;
    QObject::connect(&runner, &QTimer::timeout, [&] {
        if (!ready()) {
            return;
        } else if (next < steps.size()) {
            steps.at(next++)();
            f.stallMs = qMax(f.stallMs, tick.restart() - 16);
        } else if (done()) {
            loop.quit();
        }
    });
    runner.start(20);
    loop.exec();
    probe.stop();
    f.peakKb = qMax(f.peakKb, RssKb() - baseKb);
    f.cpu = benchutil::CpuSeconds() - cpu0;
    f.wall = wall.elapsed() / 1000.0;
    return f;
}

} // namespace benchfig
