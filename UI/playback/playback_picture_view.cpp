#include "playback/playback_picture_view.h"

#include <QDateTime>
#include <QHeaderView>

#include "service_manager.h"

namespace {
constexpr int kChnRole = Qt::UserRole + 1;
constexpr int kIndexRole = Qt::UserRole + 2;
} // namespace

PlaybackPictureView::PlaybackPictureView(QWidget* parent)
    : QTreeWidget(parent)
{
    setColumnCount(1);
    header()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTreeWidget::currentItemChanged, this, &PlaybackPictureView::OnCurrentChanged);
}

void PlaybackPictureView::SetPictureMap(const CHN_SNAP_MAP& pictures)
{
    m_bQuiet = true;
    clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    for (const auto& entry : pictures) {
        CChannelBean chn;
        const QString name = svc->GetChnInfo(entry.first, chn) == SVC_OK ? QString::fromStdString(chn.name)
                                                                        : QString::number(entry.first);
        auto* chnItem = new QTreeWidgetItem(this, QStringList(name));
        int index = 0;
        for (const CSnapBean& snap : entry.second) {
            auto* item = new QTreeWidgetItem(chnItem,
                QStringList(QDateTime::fromSecsSinceEpoch(snap.captureTime).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))));
            item->setData(0, kChnRole, QVariant::fromValue<qint64>(entry.first));
            item->setData(0, kIndexRole, index++);
        }
        chnItem->setExpanded(true);
    }
    m_bQuiet = false;
}

void PlaybackPictureView::ClearPictures()
{
    m_bQuiet = true;
    clear();
    m_bQuiet = false;
}

int PlaybackPictureView::PictureCount() const
{
    int n = 0;
    for (int i = 0; i < topLevelItemCount(); ++i)
        n += topLevelItem(i)->childCount();
    return n;
}

bool PlaybackPictureView::SelectedPicture(CHN_ID& chn, int& index) const
{
    const QTreeWidgetItem* item = currentItem();
    if (!item || !item->data(0, kChnRole).isValid())
        return false;
    chn = item->data(0, kChnRole).toLongLong();
    index = item->data(0, kIndexRole).toInt();
    return true;
}

QTreeWidgetItem* PlaybackPictureView::ItemOf(CHN_ID chn, int index) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* chnItem = topLevelItem(i);
        for (int r = 0; r < chnItem->childCount(); ++r) {
            QTreeWidgetItem* item = chnItem->child(r);
            if (item->data(0, kChnRole).toLongLong() == chn && item->data(0, kIndexRole).toInt() == index)
                return item;
        }
    }
    return nullptr;
}

void PlaybackPictureView::PictureChanged(CHN_ID chn, int index)
{
    // The viewer stepped: follow it without echoing back.
    m_bQuiet = true;
    if (QTreeWidgetItem* item = ItemOf(chn, index))
        setCurrentItem(item);
    m_bQuiet = false;
}

void PlaybackPictureView::OnCurrentChanged(QTreeWidgetItem* current)
{
    if (m_bQuiet || !current || !current->data(0, kChnRole).isValid())
        return;
    emit picture_preview(current->data(0, kChnRole).toLongLong(), current->data(0, kIndexRole).toInt());
}
