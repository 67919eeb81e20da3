/*
 * Wraps the service's start-download call with counting and error display, and handles the
 * download speed kept in the recording settings. A window makes one DownloadRequests per click,
 * calls Request for each download, then calls Finish, which shows the refusals and stores the
 * speed. The static helpers map the speed to and from the radio buttons.
 */
#include "download/download_requests.h"

#include <QAbstractButton>

#include "common/sys_config_access.h"
#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "records_clientcfg.h"
#include "service_manager.h"
#include "svc_codes.h"

namespace {

void ShowFailure(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

} // namespace

DownloadRequests::DownloadRequests(int speed)
    : m_speed(speed)
{
}

bool DownloadRequests::Request(CHN_ID chnId, int recordSrc, int recordType, N_TIME_T begin, N_TIME_T end)
{
    // Counted before the call, so Made includes refused requests.
    ++m_made;
    const int rc
        = CServiceManager::GetInstance()->AvRecordStartDownload(chnId, recordSrc, recordType, begin, end, m_speed);
    if (rc != SVC_OK) {
        ORVANE_LOG(3, "AvRecordStartDownload(%lld, %lld-%lld) refused: %d", chnId, begin, end, rc);
        m_refusals.append(rc);
        return false;
    }
    ++m_accepted;
    return true;
}

bool DownloadRequests::Finish() const
{
    QList<int> shown;
    // Each distinct code is shown once: refusals [5, 5, 7] give two messages, in first-seen order.
    for (int code : m_refusals) {
        if (shown.contains(code))
            continue;
        shown.append(code);
        ShowFailure(code);
    }
    if (m_accepted == 0)
        return false;
    StoreSpeed(m_speed);
    return true;
}

int DownloadRequests::ChosenSpeed(const QAbstractButton* normal, const QAbstractButton* top)
{
    if (normal && normal->isChecked())
        return DOWNLOAD_SPEED_NORMAL;
    // If nothing is checked, or only the high button is, the result is high.
    return top && top->isChecked() ? DOWNLOAD_SPEED_TOP : DOWNLOAD_SPEED_HIGH;
}

void DownloadRequests::ShowSpeed(int speed, QAbstractButton* normal, QAbstractButton* high, QAbstractButton* top)
{
    if (speed == DOWNLOAD_SPEED_NORMAL)
        normal->setChecked(true);
    else if (speed == DOWNLOAD_SPEED_TOP)
        top->setChecked(true);
    else
        high->setChecked(true);
}

int DownloadRequests::StoredSpeed()
{
    CRecordParam param;
    // A nonzero return from SysConfigAccess::Get is taken as the error code.
    if (const int rc = SysConfigAccess::Get(param)) {
        ORVANE_LOG(3, "Recording settings unreadable: %d; high speed offered", rc);
        return DOWNLOAD_SPEED_HIGH;
    }
    return param.downloadSpeed;
}

void DownloadRequests::StoreSpeed(int speed)
{
    CRecordParam param;
    if (const int rc = SysConfigAccess::Get(param)) {
        // Writing now would put defaults over the real settings.
        ShowFailure(rc);
        return;
    }
    // Skipping an equal speed avoids a settings write after every accepted download.
    if (param.downloadSpeed == speed)
        return;
    param.downloadSpeed = speed;
    if (const int rc = SysConfigAccess::Set(param))
        ShowFailure(rc);
}
