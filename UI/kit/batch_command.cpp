/*
 * Runs one command over the chosen channels. Each result starts at SVC_OK, so any channel that
 * send leaves untouched counts as a success. A failing return code replaces the per-channel report
 * with one error message. In every case except an empty selection, the table is reread afterwards.
 */
#include "kit/batch_command.h"

#include <QMetaObject>
#include <QObject>

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "svc_codes.h"

void BatchCommand::Run(QObject* context, const QList<CHN_ID>& ids, const Send& send, bool showSuccess,
    const std::function<void()>& reread)
{
    if (ids.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Please select at least one item.")));
        return;
    }
    std::list<CBatchTaskResult> results;
    for (CHN_ID id : ids)
        results.emplace_back(id, SVC_OK);
    const int rc = send(results);
    if (rc != SVC_OK)
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
    else
        PopInfo::GetInstance()->ShowBatchResult(results, showSuccess);
    // The reread is queued on context rather than called here, so it runs after Run and the
    // caller's slot have returned.
    QMetaObject::invokeMethod(context, reread, Qt::QueuedConnection);
}
