#pragma once
// Which of the selected map elements to open, in live view or in playback:
// every element listed checked; the buttons keep the checked ones.

#include <QList>

#include "kit/dialog_ex.h"
#include "records_emap.h"

class QListWidget;

namespace Ui {
class MapSelList;
}

class MapSelList : public DialogEx {
    Q_OBJECT

public:
    MapSelList(QList<CEmapPointBean>& points, QWidget* parent = nullptr);
    ~MapSelList() override;

    // Drops the ids of the unchecked rows.
    void CollectChecked();
    QListWidget* List() const;

    QList<qint64> selIds; // element ids, whole
    int playType = 2; // 0 live view, 1 playback, 2 none

private slots:
    void on_btnLive_clicked();
    void on_btnPlayback_clicked();

private:
    Ui::MapSelList* ui;
};
