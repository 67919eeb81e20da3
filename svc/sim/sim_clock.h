#pragma once
// The library's clock (CCommonUtil::GetCurTime): the system's, or a time
// pinned by a test. Read from any thread.

namespace sim {

// Seconds since 1970.
long long ClockNow();
// Pins the clock at `time`; 0 or less lets it follow the system clock again.
void PinClock(long long time);

} // namespace sim
