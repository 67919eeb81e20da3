/*
 * Lists recording segments as a tree of channel rows, with one row per segment beneath each
 * channel, and rebuilds the whole tree from m_recordMap on every change. SetRecords cuts one
 * channel's records to a day, while SetRecordMap takes per-channel results as they are, and both
 * reset the play time and the marked range. Each segment row stores the address of its CRecordBean
 * inside m_recordMap, so the pointers from RecordOf and playRecord hold only until the map is
 * replaced. The playing sign follows the play time and source, or the segment last chosen when no
 * play time is set.
 */
#include "playback/playback_file_view.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QScrollBar>
#include <QtMath>
#include <QThread>

#include "common_util.h"
#include "kit/records_filedelegate.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "ui_playback_file_view.h"

namespace {
// The tree's delegate for two-line recording rows.
constexpr int kRecordDelegate = 1;

// Device and local segments share one picture. Any source other than the four listed gets no icon.
QString SourceIcon(int source)
{
    switch (source) {
    case RECORD_SRC_CENTER:
        return QStringLiteral(":/pic/button/center_record.png");
    case RECORD_SRC_DEVICE:
    case RECORD_SRC_LOCAL:
        return QStringLiteral(":/pic/button/device_record.png");
    case RECORD_SRC_BACKUP:
        return QStringLiteral(":/pic/button/backup_record.png");
    default:
        return QString();
    }
}

// Both ends are in local time in the same pattern, joined by a tilde.
QString SpanText(const CRecordBean& record)
{
    const QString format = QStringLiteral("yyyy/MM/dd  hh:mm:ss");
    return QDateTime::fromSecsSinceEpoch(record.beginTime).toString(format) + QLatin1Char('~')
        + QDateTime::fromSecsSinceEpoch(record.endTime).toString(format);
}
} // namespace

PlaybackFileView::PlaybackFileView(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PlaybackFileView)
{
    ui->setupUi(this);
    m_pModel = new TreeModel(ui->treeView, false, false, false, false, kRecordDelegate, nullptr);
    ui->treeView->setModel(m_pModel);
    ui->treeView->SetButtonsAtRight(true);
    ui->treeView->SetClickExpand(true);
    ui->treeView->setObjectName(QStringLiteral("RecordTreeList"));
    ui->treeView->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &PlaybackFileView::on_pushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::mouse_double_click, this, &PlaybackFileView::OnTreeDoubleClicked);
    RefreshTree();
}

PlaybackFileView::~PlaybackFileView()
{
    ui->treeView->setModel(nullptr);
    delete m_pModel;
    delete ui;
}

// Digits can differ in width, so each digit is tried in every position of the pattern and the
// widest result is kept. The delegate's text offset and one pixel are then added to that width.
int PlaybackFileView::TimesShortfall() const
{
    const QWidget* viewport = ui->treeView->viewport();
    const QFontMetricsF metrics(viewport->font());
    qreal widest = 0;
    for (const QChar digit : QStringLiteral("0123456789")) {
        const QString sample = QStringLiteral("0000/00/00  00:00:00").replace(QLatin1Char('0'), digit);
        widest = qMax(widest, metrics.horizontalAdvance(sample));
    }
    const QScrollBar* bar = ui->treeView->verticalScrollBar();
    // A hidden bar is counted anyway, so the answer still holds once the bar appears. A visible
    // bar is already left out of the viewport's width.
    const int barRoom = bar->isVisible() ? 0 : bar->sizeHint().width();
    const int needed = FileItemDelegate::TextLeft(TREE_NODE_ANY, false) + qCeil(widest) + 1;
    // Example: 230 pixels are needed, the viewport is 240 and a hidden bar is 12 wide, so the room
    // is 228 and the shortfall is 2. With the bar shown, the room is 240 and the shortfall is 0.
    return qMax(0, needed - (viewport->width() - barRoom));
}

TreeViewEx* PlaybackFileView::View() const
{
    return ui->treeView;
}

void PlaybackFileView::FilterDayRecords(N_TIME_T dayBegin, N_TIME_T dayEnd, const SOURCE_RECORD_MAP& records,
    SOURCE_RECORD_MAP& result)
{
    // Each source of the input is cleared in result before it is filled, so a source with nothing
    // in the day ends up as an empty list. Sources that are in result but not in records are left
    // as they were.
    for (auto source = records.constBegin(); source != records.constEnd(); ++source) {
        RECORD_LIST& list = result[source.key()];
        list.clear();
        for (const CRecordBean& record : source.value()) {
            // A segment ending exactly at dayBegin or starting exactly at dayEnd is dropped. With
            // a day of 1000 to 87400, a segment from 500 to 1500 is kept as 1000 to 1500.
            if (record.endTime <= dayBegin || record.beginTime >= dayEnd)
                continue;
            CRecordBean cut = record;
            cut.beginTime = qMax(cut.beginTime, dayBegin);
            cut.endTime = qMin(cut.endTime, dayEnd);
            list.push_back(cut);
        }
    }
}

void PlaybackFileView::SetRecords(CHN_ID chn, QDate day, SOURCE_RECORD_MAP& records)
{
    m_playTime = -1;
    m_rangeBegin = -1;
    m_rangeEnd = -1;
    long long begin = -1;
    long long end = -1;
    CCommonUtil::GetDayBeginEndTime(day, begin, end);
    SOURCE_RECORD_MAP filtered;
    FilterDayRecords(begin, end, records, filtered);
    // Only this channel remains, so rows of earlier channels vanish. Unlike SetRecordMap, the
    // remembered segment stays valid here.
    m_recordMap.clear();
    m_recordMap.insert(chn, filtered);
    RefreshTree();
}

void PlaybackFileView::SetRecordMap(CHN_SOURCE_RECORD_MAP& records)
{
    m_playTime = -1;
    m_bRememberedValid = false;
    m_rangeBegin = -1;
    m_rangeEnd = -1;
    m_recordMap = records;
    RefreshTree();
}

void PlaybackFileView::GetRecordMap(CHN_SOURCE_RECORD_MAP& records) const
{
    records = m_recordMap;
}

void PlaybackFileView::SetPlayTime(N_TIME_T time)
{
    m_playTime = time;
    // Inside the marked segment nothing changes.
    if (time < m_rangeBegin || time > m_rangeEnd)
        RefreshTree();
}

void PlaybackFileView::SetPlaySource(int source)
{
    m_nPlaySource = source;
    RefreshTree();
}

void PlaybackFileView::Clear()
{
    // The play time and marked range are kept, so the next rebuild with new records can mark a
    // segment again.
    m_recordMap.clear();
    m_nPlaySource = 0;
    RefreshTree();
}

void PlaybackFileView::RefreshTree()
{
    m_pModel->BeginRefresh(true);
    // m_playing is cleared because it holds addresses of the rows that are about to be rebuilt.
    m_playing.clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    for (auto chn = m_recordMap.begin(); chn != m_recordMap.end(); ++chn) {
        // Negative keys, and channels the service cannot resolve, get no rows, but their segments
        // stay in the map.
        if (chn.key() < 0)
            continue;
        CChannelBean bean;
        if (svc->GetChnInfo(chn.key(), bean) != SVC_OK) {
            ORVANE_LOG(4, "Fail to Get (chn: %lld) channel bean", static_cast<long long>(chn.key()));
            continue;
        }
        TreeItem channel;
        CTreeItemBean chnBean;
        chnBean.id = QVariant::fromValue<qint64>(chn.key());
        chnBean.name = QString::fromStdString(bean.name);
        chnBean.nodeType = TREE_NODE_VIDEO;
        channel.SetBean(chnBean);
        TreeItem* parent = m_pModel->AddItem(channel, nullptr);
        for (auto source = chn.value().begin(); source != chn.value().end(); ++source) {
            for (const CRecordBean& record : source.value()) {
                bool playing = false;
                // A play time below 1 means none is set, so the remembered segment is marked
                // instead. Otherwise every segment of the playing source that contains the time is
                // marked, and its bounds become the range that lets SetPlayTime skip rebuilds. If
                // several segments match, the last one sets the range.
                if (m_playTime < 1) {
                    playing = m_bRememberedValid && record == m_remembered;
                } else if (record.IsInRange(m_playTime) && source.key() == m_nPlaySource) {
                    playing = true;
                    m_rangeBegin = record.beginTime;
                    m_rangeEnd = record.endTime;
                }
                TreeItem row;
                CTreeItemBean recordBean;
                // The id is the segment's address inside m_recordMap, which RecordOf turns back
                // into a pointer.
                recordBean.id = QVariant::fromValue<qulonglong>(reinterpret_cast<quintptr>(&record));
                recordBean.name = SpanText(record);
                row.SetBean(recordBean);
                row.icon = SourceIcon(source.key());
                // Button id 0 is the play button, the only one that on_pushTreeItemButton acts on.
                row.SetButtons({ qMakePair(0, QStringLiteral(":/pic/button/play_normal.png")) });
                row.SetHoverIcons({ QStringLiteral(":/pic/button/play_active.png") });
                if (playing) {
                    row.overlayIcons = QStringList { QStringLiteral(":/pic/status/playback_playing_sign.png") };
                    m_playing.append(&record);
                }
                m_pModel->AddItem(row, parent);
            }
        }
    }
    m_pModel->EndRefresh(false, true);
}

const CRecordBean* PlaybackFileView::RecordOf(const QModelIndex& index) const
{
    const TreeItem* item = TreeModel::ItemFromIndex(index);
    // Channel and organisation rows hold an id rather than a segment address, so they yield null.
    if (!item || item->bean.nodeType == TREE_NODE_ORG || item->bean.nodeType == TREE_NODE_VIDEO)
        return nullptr;
    return reinterpret_cast<const CRecordBean*>(static_cast<quintptr>(item->bean.id.toULongLong()));
}

void PlaybackFileView::ChooseRecord(const QModelIndex& index)
{
    const CRecordBean* record = RecordOf(index);
    if (!record)
        return;
    // A copy is kept so the mark survives rebuilds while no play time is set. Equality with this
    // copy decides the mark.
    m_remembered = *record;
    m_bRememberedValid = true;
    RefreshTree();
    // The map is unchanged: the address still holds the segment.
    emit playRecord(const_cast<CRecordBean*>(record));
}

void PlaybackFileView::on_pushTreeItemButton(long buttonId, QModelIndex& index)
{
    if (buttonId == 0)
        ChooseRecord(index);
}

void PlaybackFileView::OnTreeDoubleClicked(QModelIndex& index)
{
    // Empty space or a detached index is ignored; channel rows are filtered later by RecordOf.
    if (index.isValid() && index.model())
        ChooseRecord(index);
}

#include "moc_playback_file_view.cpp"
