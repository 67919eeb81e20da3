/*
 * Serves the library's clock: a time pinned above zero when one is set, otherwise the system's
 * seconds since 1970, readable from any thread.
 */
#include "sim_clock.h"

#include <atomic>

#include <QDateTime>

#include "common_util.h"

namespace sim {
namespace {
std::atomic<long long> g_pinned{0};
} // namespace

long long ClockNow()
{
    const long long pinned = g_pinned.load(std::memory_order_relaxed);
    return pinned > 0 ? pinned : QDateTime::currentSecsSinceEpoch();
}

void PinClock(long long time)
{
    g_pinned.store(time > 0 ? time : 0, std::memory_order_relaxed);
}

} // namespace sim

int CCommonUtil::GetCurTime(int& now)
{
    now = static_cast<int>(sim::ClockNow());
    return 0;
}
