// MultiDownloadWindow: the record search of the chosen channels.
#include "download/multi_download_window.h"

#include <QDateTime>

#include "download/search_record_thread.h"
#include "kit/pop_info.h"
#include "ui_multi_download_window.h"
#include "views/collect_panel.h"

namespace {

void ShowInfo(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, text));
}

} // namespace

// Returns 1 only when end is later than start and the span is at most longest seconds; otherwise
// it shows a notice and returns 0. For example, start 100 and end 50 give a span of -50 and the
// first notice; equal times give a span of 0 and are refused too.
int MultiDownloadWindow::CheckTimeSpan(N_TIME_T start, N_TIME_T end, N_TIME_T longest)
{
    const N_TIME_T span = end - start;
    if (span <= 0) {
        ShowInfo(tr("The start time should be earlier than the end time."));
        return 0;
    }
    if (span > longest) {
        ShowInfo(tr("The search time should not exceed one week."));
        return 0;
    }
    return 1;
}

// Reads the checked channels of whichever panel is the current page of the stacked widget. More
// than kMaxChannels are cut to the first kMaxChannels after a notice, so the search still runs
// with them.
QList<CHN_ID> MultiDownloadWindow::GetSearchChannels()
{
    QList<CHN_ID> channels;
    // The page in front gives the channels, also while the window is hidden.
    if (ui->stackedWidget->currentWidget() == ui->oGroupPanel)
        ui->oGroupPanel->GetCheckedChns(channels, false);
    else
        ui->oCollect->GetCheckedChns(channels, false);
    if (channels.size() > kMaxChannels) {
        ShowInfo(tr("Up to %1 video channels are allowed at a time.").arg(kMaxChannels));
        channels = channels.mid(0, kMaxChannels);
    }
    return channels;
}

void MultiDownloadWindow::on_btnSearch_clicked()
{
    const QList<CHN_ID> channels = GetSearchChannels();
    if (channels.isEmpty()) {
        ShowInfo(tr("Please select video channels."));
        return;
    }
    const N_TIME_T start = ui->oStartTime->dateTime().toSecsSinceEpoch();
    const N_TIME_T end = ui->oEndTime->dateTime().toSecsSinceEpoch();
    if (!CheckTimeSpan(start, end, kMaxSpanSeconds))
        return;
    // Old results are dropped before the new search starts, so the views stay empty until
    // OnTaskDone fills them.
    m_oRecordMap.clear();
    ResetResultViews();
    QList<CRecordBean> requests;
    for (CHN_ID id : channels) {
        CRecordBean request;
        request.chnId = id;
        request.beginTime = start;
        request.endTime = end;
        request.recordSrc = m_nRecordSrc;
        request.recordType = RECORD_TYPE_ALL;
        requests.append(request);
    }
    StartTask(new SearchRecordThread(requests));
}

void MultiDownloadWindow::OnTaskDone(int result, TaskThread* thread)
{
    Q_UNUSED(result);
    auto* search = qobject_cast<SearchRecordThread*>(thread);
    if (!search) {
        ORVANE_LOG(4, "pThread is null");
        return;
    }
    if (search->Found())
        ShowTimeRange(ui->oStartTime->dateTime(), ui->oEndTime->dateTime());
    else
        ShowInfo(tr("No recording."));
    // The records are taken even when nothing was found, so an empty search leaves an empty file
    // table; the checks on both panels are cleared afterwards.
    m_oRecordMap = search->Records();
    FillFileTable();
    ui->oGroupPanel->UncheckAll();
    ui->oCollect->UncheckAll();
}
