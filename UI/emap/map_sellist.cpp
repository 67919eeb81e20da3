/*
 * A dialog that lists the given map elements, each checked, with the hot-zone icon or the icon of
 * its channel. selIds starts with every element's id. Live and Playback remove the ids of the
 * unchecked rows, set playType and accept.
 */
#include "emap/map_sellist.h"

#include <QListWidgetItem>

#include "common/txt_rc.h"
#include "service_manager.h"
#include "ui_map_sellist.h"

namespace {
// The element's id rides in the row's data: an item's type is an int.
constexpr int kIdRole = Qt::UserRole + 1;
}

MapSelList::MapSelList(QList<CEmapPointBean>& points, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::MapSelList)
{
    ui->setupUi(this);
    ui->btnLive->setObjectName(QStringLiteral("btnOk"));
    ui->btnPlayback->setObjectName(QStringLiteral("btnStep"));
    for (const CEmapPointBean& point : points) {
        auto* row = new QListWidgetItem(ui->listWidget);
        // The id is kept per row because rows are matched back to ids only through this role in
        // CollectChecked.
        row->setData(kIdRole, QVariant::fromValue<qlonglong>(point.id));
        if (point.kind != EMAP_KIND_POINT) {
            row->setIcon(QIcon(QStringLiteral(":/pic/minibtn/hot_area.png")));
        } else {
            CChannelBean chn;
            // A channel that cannot be read leaves the row without an icon, but the row is still
            // listed and checked.
            if (CServiceManager::GetInstance()->GetChnInfo(point.linkedId, chn) == SVC_OK)
                row->setIcon(QIcon(TxtRc::GetChnIconPath(chn, false)));
        }
        row->setText(QString::fromUtf8(point.name.c_str()));
        row->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        row->setCheckState(Qt::Checked);
        selIds.append(point.id);
    }
}

MapSelList::~MapSelList()
{
    delete ui;
}

QListWidget* MapSelList::List() const
{
    return ui->listWidget;
}

void MapSelList::CollectChecked()
{
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        QListWidgetItem* item = ui->listWidget->item(row);
        if (!item) {
            ORVANE_LOG(4, "pItem is null");
            continue;
        }
        if (item->checkState() != Qt::Checked)
            selIds.removeAll(item->data(kIdRole).toLongLong());
    }
}

void MapSelList::on_btnLive_clicked()
{
    CollectChecked();
    // CollectChecked has to run before accept so that selIds is final when the dialog's caller
    // reads it.
    playType = 0;
    accept();
}

void MapSelList::on_btnPlayback_clicked()
{
    CollectChecked();
    playType = 1;
    accept();
}

#include "moc_map_sellist.cpp"
