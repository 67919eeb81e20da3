#pragma once
// A row of the picture list: one map picture, or the add tile (id -1).

#include <QListWidgetItem>

class PicListItem : public QListWidgetItem {
public:
    explicit PicListItem(qint64 id, QListWidget* list = nullptr)
        : QListWidgetItem(list)
        , picId(id)
    {
    }
    qint64 picId; // the picture's whole id; -1 for the add tile
};
