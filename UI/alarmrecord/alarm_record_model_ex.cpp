/*
 * Serves the latest-alarm table from a LatestAlarmList that the model borrows: display text for
 * time, source and type, tick state from listChecked, and a no-picture flag on the preview column
 * under Qt::UserRole. Sorting swaps items in the list itself, so model row r is always list item
 * r. openPreviewSlot turns a row into OpenPreview, which keeps one WidgetForm per source in
 * m_previews until the window reports closing or the view hides. The picture lookup leaves as
 * openPictureSignal and its answer comes back through openPictureResultSlot, which updates
 * listNoPic.
 */
#include "alarmrecord/alarm_record_model_ex.h"

#include "alarmrecord/alarm_ticks.h"
#include "alarmrecord/alarm_vocabulary.h"
#include "alarmrecord/latest_alarm_list.h"
#include <QCursor>

#include "common/sys_config_access.h"
#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "video/video_play_dlg.h"
#include "video/video_play_types.h"
#include "video/widget_form.h"

ALarmRecordModelEx::ALarmRecordModelEx(QTableView* view, LatestAlarmList* alarms, QObject* parent)
    : ModelEx(view, parent)
    , m_pAlarms(alarms)
{
    // The first header is empty for the tick boxes; the order follows the Column enum, seven
    // entries for COL_COUNT.
    m_headers = QStringList { QString(), tr("Alarm Time"), tr("Alarm Source"), tr("Alarm Type"),
        tr("Alarm Level"), tr("Remarks"), tr("Preview") };
    // Applying each sort swap to the list keeps the rows and the list in the same order.
    connect(this, &ModelEx::changePos, this, &ALarmRecordModelEx::OnChangePos);
}

int ALarmRecordModelEx::rowCount(const QModelIndex& parent) const
{
    // A flat table: no index has children, and a null list gives no rows.
    if (parent.isValid() || !m_pAlarms)
        return 0;
    return m_pAlarms->Size();
}

int ALarmRecordModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COL_COUNT;
}

QVariant ALarmRecordModelEx::data(const QModelIndex& index, int role) const
{
    // Rows past the end of the list give no data in any role.
    if (!index.isValid() || !m_pAlarms || index.row() >= m_pAlarms->Size())
        return QVariant();
    const CAlarmBean& alarm = m_pAlarms->At(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case COL_TIME:
            return QString::fromStdString(alarm.alarmTime);
        case COL_SOURCE:
            return QString::fromStdString(alarm.sourceName);
        case COL_TYPE:
            return AlarmVocabulary::GetAlarmTypeName(0, alarm.alarmType, alarm.subType);
        // The tick, level, remarks and preview columns have no display text, so this returns empty
        // instead of asking ModelEx.
        default:
            return QVariant();
        }
    }
    if (role == Qt::CheckStateRole && index.column() == COL_CHECK)
        return listChecked.contains(alarm.alarmId) ? Qt::Checked : Qt::Unchecked;
    // True when a lookup reported that this alarm has no linked picture.
    if (role == Qt::UserRole && index.column() == COL_PREVIEW)
        return listNoPic.contains(alarm.alarmId);
    return ModelEx::data(index, role);
}

bool ALarmRecordModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !m_pAlarms || index.row() >= m_pAlarms->Size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == COL_CHECK) {
        // Ticks are kept by alarm id, not by row, so a tick stays on its alarm when the rows are
        // reordered.
        alarmticks::Apply(listChecked, m_pAlarms->At(index.row()).alarmId, value);
        emit dataChanged(index, index);
    }
    // Any existing row reports success, even for roles it ignores.
    return true;
}

void ALarmRecordModelEx::FilterRows(QString keyword)
{
    Q_UNUSED(keyword);
    QTableView* view = GetView();
    if (!view || !m_pAlarms)
        return;
    for (int r = 0; r < m_pAlarms->Size(); ++r) {
        // An empty listLevel hides every row.
        const bool hide = !listLevel.contains(m_pAlarms->At(r).alarmLevel);
        // Only rows whose hidden state changes are touched.
        if (view->isRowHidden(r) != hide)
            view->setRowHidden(r, hide);
    }
}

void ALarmRecordModelEx::CheckAll()
{
    if (!m_pAlarms)
        return;
    // The ids go in row order because Toggle matches them with view rows by position.
    QList<qint64> ids;
    for (int r = 0; r < m_pAlarms->Size(); ++r)
        ids.append(m_pAlarms->At(r).alarmId);
    // Example: three rows with row 2 hidden; if rows 0 and 1 are ticked, the result is empty; if
    // only row 0 is, the result is the ids of rows 0 and 1. Ticks on hidden rows are dropped
    // either way.
    listChecked = alarmticks::Toggle(GetView(), ids, listChecked);
    Refresh();
}

void ALarmRecordModelEx::OnChangePos(int first, int second)
{
    if (!m_pAlarms || first < 0 || second < 0 || first >= m_pAlarms->Size() || second >= m_pAlarms->Size())
        return;
    m_pAlarms->SwapItemsAt(first, second);
}

void ALarmRecordModelEx::openPreviewSlot(int row)
{
    // Logged, not shown to the user.
    if (!m_pAlarms || row < 0 || row >= m_pAlarms->Size()) {
        ORVANE_LOG(3, "Invalid row [%d]", row);
        return;
    }
    const CAlarmBean& alarm = m_pAlarms->At(row);
    const qint64 time = LatestAlarmList::ReadTime(alarm.alarmTime);
    // ReadTime gives milliseconds; the preview takes seconds, and an unreadable time becomes 0.
    OpenPreview(alarm.sourceId, time == LatestAlarmList::kUnreadable ? 0 : time / 1000);
}

void ALarmRecordModelEx::OpenPreview(qint64 sourceId, qint64 alarmTime)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // The device the source belongs to: a channel's own record would name the
    // camera and carry the camera's state, while the window is titled, judged
    // and searched by its device.
    CDeviceBean dev;
    if (svc->DevGetElement(DeviceIdOfChannel(sourceId), dev) != SVC_OK) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("The device does not exist.")));
        return;
    }
    if (!IsOnlineStatus(dev.status)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("The device is offline.")));
        return;
    }
    // A device with altId -1 opens nothing and shows no message.
    if (dev.altId == -1)
        return;

    // Live stays the choice unless a cloud device returns recordings.
    bool live = true;
    std::list<CRecordBean> records;
    N_TIME_T start = 0;
    N_TIME_T end = 0;
    if (dev.type == DEVICE_TYPE_CLOUD_36865 || dev.type == DEVICE_TYPE_CLOUD_SHARED_IPC) {
        CAlarmParam param;
        // A failed read is only logged; the window then uses the values param was built with.
        if (const int rc = SysConfigAccess::Get(param))
            ORVANE_LOG(3, "GetSysConfig(200) failed: %d; default playback times", rc);
        // Example: alarm at 1000 s, playBeforeSec 10 and playAfterSec 20 search 990 to 1020.
        start = alarmTime - param.playBeforeSec;
        end = alarmTime + param.playAfterSec;
        const int rc = svc->AvSearchRecord(sourceId, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, start, end, records);
        // A search error or an empty result shows a message but still falls back to live view.
        if (rc != SVC_OK) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        } else if (records.empty()) {
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(PopMsg::TYPE_INFO, tr("No recording found within the specified period of time.")));
        } else {
            live = false;
        }
    }

    // One window per source: a second open reuses it, replaying recordings when found, else
    // leaving it as it was, and only moves and raises it.
    WidgetForm* window = m_previews.value(sourceId, nullptr);
    if (window) {
        if (!live)
            window->GetVideoPlayDlg()->PlayRecordList(sourceId, start, end, records);
        PlaceWindow(window);
        window->raise();
        return;
    }
    // Built without a parent and started before being parented as a frameless, always-on-top tool
    // window.
    window = new WidgetForm(live, nullptr);
    if (live)
        window->GetVideoPlayDlg()->PlayLive(sourceId);
    else
        window->GetVideoPlayDlg()->PlayRecordList(sourceId, start, end, records);
    // The table view owns the window; without a view the main frame does, which may be null.
    QWidget* owner = GetView() ? static_cast<QWidget*>(GetView()) : m_pMainFrame.data();
    window->setParent(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window->SetTitle(QString::fromStdString(dev.name));
    // The tag carries the source so wdtClosedSelfSlot can find the map entry.
    window->m_nTag = sourceId;
    connect(window, &WidgetForm::wdtClosedSelf, this, &ALarmRecordModelEx::wdtClosedSelfSlot);
    connect(window, &WidgetForm::closePlayView, this, &ALarmRecordModelEx::closePlayView);
    PlaceWindow(window);
    window->show();
    m_previews.insert(sourceId, window);
}

void ALarmRecordModelEx::PlaceWindow(WidgetForm* window)
{
    if (!window) {
        ORVANE_LOG(4, "pPlayWdt is null");
        return;
    }
    const QPoint pointer = QCursor::pos();
    // The window's right edge sits 32 px left of the pointer and its top at the pointer; x is not
    // kept on screen.
    int x = pointer.x() - 32 - window->width();
    int y = pointer.y();
    if (QTableView* view = GetView()) {
        const int top = view->mapToGlobal(QPoint(0, 0)).y();
        const int bottom = view->mapToGlobal(QPoint(0, view->height())).y();
        // Example: the view spans global y 100 to 600 and the window is 200 high; a pointer at 500
        // gives y 400, one at 50 gives 100.
        if (y + window->height() > bottom)
            y = bottom - window->height();
        else if (y < top)
            y = top;
    }
    window->move(x, y);
}

void ALarmRecordModelEx::wdtClosedSelfSlot(WidgetForm* window)
{
    if (!window)
        return;
    // deleteLater lets the window outlive the signal that carried it.
    m_previews.remove(window->m_nTag);
    window->deleteLater();
}

void ALarmRecordModelEx::hideViewSlot()
{
    // The loop walks a copy of the keys and looks each one up again, so entries removed while a
    // window closes are skipped, and the map is emptied whatever close did.
    const QList<qint64> keys = m_previews.keys();
    for (qint64 key : keys) {
        if (WidgetForm* window = m_previews.value(key))
            window->close();
    }
    m_previews.clear();
}

void ALarmRecordModelEx::closePlayView()
{
    // Only a WidgetForm sender is handled; a direct call does nothing.
    auto* window = qobject_cast<WidgetForm*>(sender());
    if (!window)
        return;
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(PopMsg::TYPE_INFO, tr("%1 is disconnected from the network.").arg(window->GetTitle())));
    window->close();
}

void ALarmRecordModelEx::getAlarmInfoSlot(int row)
{
    if (!m_pAlarms || row < 0 || row >= m_pAlarms->Size())
        return;
    const CAlarmBean& alarm = m_pAlarms->At(row);
    const qint64 time = LatestAlarmList::ReadTime(alarm.alarmTime);
    // The same key that openPictureResultSlot matches: source, time in seconds and type.
    emit openPictureSignal(alarm.sourceId, time == LatestAlarmList::kUnreadable ? 0 : time / 1000, alarm.alarmType);
}

void ALarmRecordModelEx::openPictureResultSlot(qint64 source, qint64 time, qint64 type, bool hasPicture)
{
    if (!m_pAlarms)
        return;
    for (int r = 0; r < m_pAlarms->Size(); ++r) {
        const CAlarmBean& alarm = m_pAlarms->At(r);
        const qint64 t = LatestAlarmList::ReadTime(alarm.alarmTime);
        // Every row with the same source, type and second takes the result; rows with an
        // unreadable time never match.
        if (alarm.sourceId != source || alarm.alarmType != type || t == LatestAlarmList::kUnreadable
            || t / 1000 != time)
            continue;
        // removeOne drops only the first copy of the id, while each negative report appends one.
        if (hasPicture)
            listNoPic.removeOne(alarm.alarmId);
        else
            listNoPic.append(alarm.alarmId);
    }
    Refresh();
}

#include "moc_alarm_record_model_ex.cpp"
