#pragma once
// The map pictures as thumbnails (174 x 120, cached in the small-picture
// folder) with an add tile last. Clicking the tile chooses JPEG, PNG or BMP
// files and adds them one by one: each is opened, its size checked (at most
// 20 MiB), its dimensions checked before it is decoded, then handed to the
// service, which keeps a copy.

#include <QList>
#include <QStringList>
#include <QWidget>

class QListWidget;
class QListWidgetItem;

namespace Ui {
class MapPicManage;
}

class MapPicManage : public QWidget {
    Q_OBJECT

public:
    explicit MapPicManage(QWidget* parent = nullptr);
    ~MapPicManage() override;

    // Fills the list; the row of picture selId (-1: the add tile) becomes current.
    void LoadPicList(qint64 selId);
    // The current (and chosen) picture; -1 for none or the add tile.
    qint64 GetCurrentPicId() const;
    void GetSelectedPicIds(QList<qint64>& ids) const;
    void SetMultiSelect();
    void RemovePicItem(qint64 id);
    QListWidget* List() const;

    // The thumbnail of a stored picture: the small-picture folder joined with
    // the name made safe (no separators, no "..").
    static QString ThumbnailPath(const QString& fileName);
    // The cached thumbnail when the folder held it at loading, else empty.
    QString FindLitPicPath(const QString& fileName) const;

public slots:
    void onItemClicked(QListWidgetItem* item);

private:
    // Adds one chosen file; false when the adding stops there.
    bool AddPicture(const QString& path);

    Ui::MapPicManage* ui;
    QStringList litPicFiles;
};
