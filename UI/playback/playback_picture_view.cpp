/*
 * Lists snapshots as channel rows with capture-time rows beneath, rebuilt from m_pictureMap on
 * every change. A picture row's id is the address of its CSnapBean in the map; ChoosePicture and
 * SelectedPicture read the channel through it and take the row number as the picture's position.
 * picture_preview sends that channel and row, and PictureChanged goes the other way, making the
 * row of a channel and index current.
 */
#include "playback/playback_picture_view.h"

#include <QDateTime>
#include <QScrollBar>

#include <iterator>

#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "ui_playback_picture_view.h"

namespace {
constexpr int kTreeDelegate = 4;

QVariant PictureId(const CSnapBean& snap)
{
    // The address is stored as qint64 and read back with toLongLong by the choosing methods.
    return QVariant::fromValue<qint64>(static_cast<qint64>(reinterpret_cast<quintptr>(&snap)));
}
} // namespace

PlaybackPictureView::PlaybackPictureView(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PlaybackPictureView)
{
    ui->setupUi(this);
    connect(ui->treeView, &TreeViewEx::click_left_button, this, &PlaybackPictureView::on_pushTreeItemButton);
    connect(ui->treeView, &TreeViewEx::mouse_double_click, this, &PlaybackPictureView::OnTreeDoubleClicked);
    m_pModel = new TreeModel(ui->treeView, false, false, false, false, kTreeDelegate, this);
    ui->treeView->setModel(m_pModel);
    ui->treeView->SetButtonsAtRight(true);
    ui->treeView->setObjectName(QStringLiteral("RecordTreeList"));
    ui->treeView->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    RefreshTree();
}

PlaybackPictureView::~PlaybackPictureView()
{
    ui->treeView->setModel(nullptr);
    delete m_pModel;
    delete ui;
}

TreeViewEx* PlaybackPictureView::View() const
{
    return ui->treeView;
}

void PlaybackPictureView::SetPictureMap(CHN_SNAP_MAP& pictures)
{
    if (&pictures != &m_pictureMap)
        m_pictureMap = pictures;
    RefreshTree();
}

void PlaybackPictureView::ClearPictures()
{
    m_pictureMap.clear();
    RefreshTree();
}

int PlaybackPictureView::PictureCount() const
{
    int n = 0;
    // Counts rows under each top-level row, so channels the tree leaves out add nothing, unlike a
    // count over the map.
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        n += m_pModel->rowCount(m_pModel->index(row, 0));
    return n;
}

void PlaybackPictureView::RefreshTree()
{
    m_pModel->BeginRefresh(true);
    CServiceManager* svc = CServiceManager::GetInstance();
    for (auto& entry : m_pictureMap) {
        // Channels with no snapshots, or that the service cannot resolve, get no row.
        if (entry.second.empty())
            continue;
        CChannelBean chn;
        if (svc->GetChnInfo(entry.first, chn) != SVC_OK)
            continue;
        TreeItem channel;
        CTreeItemBean bean;
        bean.id = QVariant::fromValue<qint64>(entry.first);
        bean.name = QString::fromStdString(chn.name);
        bean.nodeType = TREE_NODE_VIDEO;
        channel.SetBean(bean);
        TreeItem* parent = m_pModel->AddItem(channel, nullptr);
        for (const CSnapBean& snap : entry.second) {
            TreeItem row;
            CTreeItemBean picture;
            picture.id = PictureId(snap);
            picture.name
                = QDateTime::fromSecsSinceEpoch(snap.captureTime).toString(QStringLiteral("yyyy/MM/dd  hh:mm:ss"));
            row.SetBean(picture);
            row.icon = QStringLiteral(":/pic/button/picture_active.png");
            m_pModel->AddItem(row, parent);
        }
    }
    m_pModel->EndRefresh(false, true);
}

void PlaybackPictureView::ChoosePicture(const QModelIndex& index)
{
    if (!index.isValid() || !index.model())
        return;
    const TreeItem* item = TreeModel::ItemFromIndex(index);
    if (!item || item->bean.nodeType == TREE_NODE_VIDEO)
        return;
    const auto* snap = reinterpret_cast<const CSnapBean*>(static_cast<quintptr>(item->bean.id.toLongLong()));
    // Rows are added in list order, so the row number is the snapshot's position in its channel's
    // list.
    emit picture_preview(snap->ChnId(), index.row());
}

void PlaybackPictureView::on_pushTreeItemButton(long, QModelIndex& index)
{
    // Every button id chooses the picture, and ChoosePicture ignores channel rows.
    ChoosePicture(index);
}

void PlaybackPictureView::OnTreeDoubleClicked(QModelIndex index)
{
    ChoosePicture(index);
}

void PlaybackPictureView::PictureChanged(CHN_ID chn, int index)
{
    if (m_pictureMap.empty())
        return;
    const auto it = m_pictureMap.find(chn);
    // A missing channel, or an index outside 0 to size minus 1, leaves the current row unchanged.
    if (it == m_pictureMap.end() || index < 0 || index >= static_cast<int>(it->second.size()))
        return;
    const CSnapBean& wanted = *std::next(it->second.begin(), index);
    // The first snapshot equal to the wanted one is chosen. If position 1 equals position 3,
    // asking for 3 selects row 1.
    for (const CSnapBean& kept : it->second) {
        if (kept == wanted) {
            m_pModel->SetCurrentById(PictureId(kept), TREE_NODE_ANY);
            return;
        }
    }
}

bool PlaybackPictureView::SelectedPicture(CHN_ID& chn, int& index) const
{
    const QModelIndex current = ui->treeView->currentIndex();
    const TreeItem* item = TreeModel::ItemFromIndex(current);
    // Returns false with chn and index untouched when no picture row is current.
    if (!item || item->bean.nodeType == TREE_NODE_VIDEO)
        return false;
    chn = reinterpret_cast<const CSnapBean*>(static_cast<quintptr>(item->bean.id.toLongLong()))->ChnId();
    index = current.row();
    return true;
}

#include "moc_playback_picture_view.cpp"
