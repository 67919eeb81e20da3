#include "playback/playback_file_view.h"

#include <QDateTime>
#include <QHeaderView>

#include "service_manager.h"

namespace {
constexpr int kRowRole = Qt::UserRole + 1;

QString KindText(int type)
{
    switch (type) {
    case RECORD_TYPE_NORMAL:
        return PlaybackFileView::tr("Normal");
    case RECORD_TYPE_SMART:
        return PlaybackFileView::tr("Smart");
    default:
        if (type >= RECORD_TYPE_VCA && type <= RECORD_TYPE_VCA_AUTO_TRACKING)
            return PlaybackFileView::tr("VCA");
        return PlaybackFileView::tr("Event");
    }
}
} // namespace

PlaybackFileView::PlaybackFileView(QWidget* parent)
    : QTreeWidget(parent)
{
    setColumnCount(1);
    header()->hide();
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &PlaybackFileView::OnItemDoubleClicked);
}

void PlaybackFileView::SetRecords(CHN_ID chn, QDate, const SOURCE_RECORD_MAP& records)
{
    m_records.clear();
    if (chn > 0)
        m_records[chn] = records;
    Rebuild();
}

void PlaybackFileView::SetRecordMap(const CHN_SOURCE_RECORD_MAP& records)
{
    m_records = records;
    Rebuild();
}

void PlaybackFileView::SetPlaySource(int source)
{
    if (m_nSource == source)
        return;
    m_nSource = source;
    Rebuild();
}

void PlaybackFileView::Clear()
{
    m_records.clear();
    m_playTime = -1;
    Rebuild();
}

const CRecordBean* PlaybackFileView::RecordOf(const QTreeWidgetItem* item) const
{
    if (!item)
        return nullptr;
    const QVariant row = item->data(0, kRowRole);
    if (!row.isValid())
        return nullptr;
    const int i = row.toInt();
    return (i >= 0 && i < static_cast<int>(m_rows.size())) ? &m_rows[i] : nullptr;
}

void PlaybackFileView::Rebuild()
{
    clear();
    m_rows.clear();
    m_pPlaying = nullptr;
    CServiceManager* svc = CServiceManager::GetInstance();
    for (auto chnIt = m_records.constBegin(); chnIt != m_records.constEnd(); ++chnIt) {
        CChannelBean chn;
        const QString name = svc->GetChnInfo(chnIt.key(), chn) == 0 ? QString::fromStdString(chn.name)
                                                                   : QString::number(chnIt.key());
        auto* chnItem = new QTreeWidgetItem(this, QStringList(name));
        for (auto srcIt = chnIt.value().constBegin(); srcIt != chnIt.value().constEnd(); ++srcIt) {
            // A pane's day lists the played source only; multi-channel results list every source.
            if (m_nSource != 0 && m_records.size() == 1 && srcIt.key() != m_nSource)
                continue;
            for (const CRecordBean& rec : srcIt.value()) {
                const QString span = QStringLiteral("%1 - %2  %3")
                                         .arg(QDateTime::fromSecsSinceEpoch(rec.beginTime).toString(QStringLiteral("HH:mm:ss")),
                                             QDateTime::fromSecsSinceEpoch(rec.endTime).toString(QStringLiteral("HH:mm:ss")),
                                             KindText(rec.recordType));
                auto* item = new QTreeWidgetItem(chnItem, QStringList(span));
                item->setData(0, kRowRole, static_cast<int>(m_rows.size()));
                m_rows.push_back(rec);
            }
        }
        chnItem->setExpanded(true);
    }
    SetPlayTime(m_playTime);
}

void PlaybackFileView::SetPlayTime(N_TIME_T time)
{
    m_playTime = time;
    QTreeWidgetItem* found = nullptr;
    for (int c = 0; c < topLevelItemCount() && !found; ++c) {
        QTreeWidgetItem* chnItem = topLevelItem(c);
        for (int r = 0; r < chnItem->childCount(); ++r) {
            const CRecordBean* rec = RecordOf(chnItem->child(r));
            if (rec && time >= 0 && rec->IsInRange(time)) {
                found = chnItem->child(r);
                break;
            }
        }
    }
    if (found == m_pPlaying)
        return;
    if (m_pPlaying)
        m_pPlaying->setIcon(0, QIcon());
    m_pPlaying = found;
    if (m_pPlaying)
        m_pPlaying->setIcon(0, QIcon(QStringLiteral(":/pic/status/playback_playing_sign.png")));
}

void PlaybackFileView::OnItemDoubleClicked(QTreeWidgetItem* item, int)
{
    const CRecordBean* rec = RecordOf(item);
    if (!rec)
        return;
    CRecordBean copy = *rec;
    emit playRecord(&copy);
}
