// simctl: recording downloads.
#include "sim_control.h"

#include "sim_core.h"

namespace simctl {

// These helpers go straight to SimCore::Instance() without touching the service manager first.
void SetDownloadPace(int recordedSecondsPerSecond)
{
    sim::SimCore::Instance().Downloads().SetPace(recordedSecondsPerSecond);
}

void SetDownloadFreeSpace(long long bytes)
{
    sim::SimCore::Instance().Downloads().SetFreeSpace(bytes);
}

// Passes the percentage and error code unchanged to the download simulation's FailWriteAt.
void FailDownloadAt(int percent, int code)
{
    sim::SimCore::Instance().Downloads().FailWriteAt(percent, code);
}

std::vector<CDownloadTaskBean> DownloadTasks()
{
    return sim::SimCore::Instance().Downloads().Tasks();
}

} // namespace simctl
