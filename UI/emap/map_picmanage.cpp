/*
 * Lists the service's pictures as thumbnails, preferring one cached in the small-picture folder at
 * loading, with the add tile last. Clicking the tile passes each chosen file to AddPicture, which
 * checks and decodes it, hands it to the service, caches its thumbnail and inserts its row before
 * the tile. Rows carry a picId; the tile's is -1.
 */
#include "emap/map_picmanage.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPixmap>

#include "common/common_def.h"
#include "common/txt_err_code.h"
#include "emap/map_image_loader.h"
#include "emap/map_pic_add.h"
#include "emap/pic_list_item.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_map_picmanage.h"
#include "common/whole_file.h"

namespace {

const QSize kThumb(174, 120);
const QSize kAddTile(174, 144);

void Notify(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

QPixmap Thumbnail(const QImage& image)
{
    // Stretched to 174 x 120 whatever the aspect: a 1920 x 1080 picture shrinks about 11 times
    // across and 9 times down.
    return QPixmap::fromImage(image.scaled(kThumb, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

} // namespace

MapPicManage::MapPicManage(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MapPicManage)
{
    ui->setupUi(this);
    ui->listWidget->setViewMode(QListView::IconMode);
    ui->listWidget->setIconSize(kThumb);
    ui->listWidget->setMovement(QListView::Static);
    ui->listWidget->setObjectName(QStringLiteral("PicList"));
    connect(ui->listWidget, &QListWidget::itemClicked, this, &MapPicManage::onItemClicked);
}

MapPicManage::~MapPicManage()
{
    delete ui;
}

QListWidget* MapPicManage::List() const
{
    return ui->listWidget;
}

QString MapPicManage::ThumbnailPath(const QString& fileName)
{
    QString safe = fileName;
    // Each character in INVALID_FILE_NAME_CHARS becomes '_'.
    for (char c : INVALID_FILE_NAME_CHARS)
        safe.replace(QLatin1Char(c), QLatin1Char('_'));
    // An empty name, "." or ".." would name the folder itself or its parent, so it becomes "_".
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("_");
    return QDir(CCommonUtil::GetLitPicTempDir()).filePath(safe);
}

QString MapPicManage::FindLitPicPath(const QString& fileName) const
{
    // litPicFiles holds the folder's listing from the last LoadPicList; thumbnails that AddPicture
    // writes later are not in it.
    return litPicFiles.contains(fileName) ? ThumbnailPath(fileName) : QString();
}

void MapPicManage::LoadPicList(qint64 selId)
{
    std::list<CEmapPic> pics;
    CServiceManager::GetInstance()->PicQueryElement(pics);
    CCommonUtil::FindPicFilesInDir(CCommonUtil::GetLitPicTempDir(), litPicFiles);
    for (const CEmapPic& pic : pics) {
        auto* row = new PicListItem(pic.id, ui->listWidget);
        const QString cached = FindLitPicPath(pic.fileName);
        QImage image;
        // A cached thumbnail that fails to load shows the failure icon; the original file is then
        // not tried.
        const bool read = mapimage::Load(cached.isEmpty() ? pic.LocalFileName : cached, &image) == mapimage::LOAD_OK;
        row->setIcon(read ? QIcon(Thumbnail(image)) : QIcon(QStringLiteral(":/pic/status/load_pic_fail_2.png")));
        row->setText(pic.name);
        row->setTextAlignment(Qt::AlignHCenter);
        row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    // The tile has no flags, so it is never selected, and its -1 id keeps it out of
    // GetSelectedPicIds.
    auto* tile = new PicListItem(-1, ui->listWidget);
    tile->setSizeHint(kAddTile);
    tile->setFlags(Qt::NoItemFlags);
    ui->listWidget->setItemWidget(tile, new MapPicAdd(this));

    for (int row = 0; row < ui->listWidget->count(); ++row) {
        auto* item = dynamic_cast<PicListItem*>(ui->listWidget->item(row));
        if (!item) {
            ORVANE_LOG(4, "pItem is null");
            continue;
        }
        if (item->picId == selId) {
            // The add tile becomes current without being selected.
            const bool selectable = (item->flags() & Qt::ItemIsSelectable) != 0;
            ui->listWidget->setCurrentRow(
                row, selectable ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate);
            break;
        }
    }
}

qint64 MapPicManage::GetCurrentPicId() const
{
    // A row the view made current on focus alone was not chosen.
    auto* item = dynamic_cast<PicListItem*>(ui->listWidget->currentItem());
    return item && item->isSelected() ? item->picId : -1;
}

void MapPicManage::GetSelectedPicIds(QList<qint64>& ids) const
{
    ids.clear();
    for (QListWidgetItem* selected : ui->listWidget->selectedItems()) {
        auto* item = dynamic_cast<PicListItem*>(selected);
        if (item && item->picId > 0)
            ids.append(item->picId);
    }
}

void MapPicManage::SetMultiSelect()
{
    ui->listWidget->setSelectionMode(QAbstractItemView::MultiSelection);
}

void MapPicManage::RemovePicItem(qint64 id)
{
    // Scanned from the end; removing the first match ends the search.
    for (int row = ui->listWidget->count() - 1; row >= 0; --row) {
        auto* item = dynamic_cast<PicListItem*>(ui->listWidget->item(row));
        if (!item) {
            ORVANE_LOG(4, "pItem is null");
            continue;
        }
        if (item->picId == id) {
            // takeItem only detaches the row, so it is deleted here.
            delete ui->listWidget->takeItem(row);
            return;
        }
    }
}

void MapPicManage::onItemClicked(QListWidgetItem* clicked)
{
    auto* item = dynamic_cast<PicListItem*>(clicked);
    if (!item) {
        ORVANE_LOG(4, "pItem is null");
        return;
    }
    // Picture rows are ignored; only the tile opens the file dialog.
    if (item->picId != -1)
        return;
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, tr("Choose Map"), QString(), tr("map file(*.jpg *.png *.bmp)"));
    // Stops at the first file that fails; files added before it stay.
    for (const QString& path : paths) {
        if (!AddPicture(path))
            return;
    }
}

bool MapPicManage::AddPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Notify(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_IMAGE_UNREADABLE));
        return false;
    }
    if (file.size() > mapimage::kMaxFileBytes) {
        Notify(PopMsg::TYPE_FAILURE, tr("Oversize file. Please use image under 20 M."));
        return false;
    }
    file.close();

    CEmapPic pic;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // The name lies between the last slash and the last dot: C:/maps/floor.1.png gives floor.1;
    // with no dot after the slash, length -1 takes the rest.
    pic.name = path.mid(slash + 1, dot > slash ? dot - slash - 1 : -1);
    CCommonUtil::ConvertFolderPath(path, pic.LocalFileName);
    QImage image;
    // A file under the byte limit can still be refused here for its declared dimensions.
    if (mapimage::Load(pic.LocalFileName, &image) != mapimage::LOAD_OK) {
        Notify(PopMsg::TYPE_INFO, tr("Failed to load the image (insufficient memory)."));
        return false;
    }
    // The service is asked only once the picture decodes.
    if (const int rc = CServiceManager::GetInstance()->PicAddElement(pic)) {
        Notify(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc));
        return false;
    }
    const QPixmap thumb = Thumbnail(image);
    // A failed thumbnail write is only logged; the row still shows the thumbnail held in memory.
    if (!wholefile::SaveImage(thumb.toImage(), ThumbnailPath(pic.fileName)))
        ORVANE_LOG(3, "thumbnail of %s not written", qUtf8Printable(pic.fileName));
    auto* row = new PicListItem(pic.id);
    row->setIcon(QIcon(thumb));
    row->setText(pic.name);
    row->setTextAlignment(Qt::AlignHCenter);
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // count() - 1 is the tile's row, so the new row goes just before it and, now at count() - 2,
    // becomes current.
    ui->listWidget->insertItem(ui->listWidget->count() - 1, row);
    ui->listWidget->setCurrentRow(ui->listWidget->count() - 2);
    return true;
}

#include "moc_map_picmanage.cpp"
