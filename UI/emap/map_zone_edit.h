#pragma once
// A map's name, picture and (for a hot zone) marker colour, for a new root
// map, a new hot zone or an existing map. OK proves that the picture decodes
// before the map is stored.

#include "kit/dialog_ex.h"
#include "records_emap.h"

class MapPicManage;

namespace Ui {
class MapZoneEdit;
}

class MapZoneEdit : public DialogEx {
    Q_OBJECT

public:
    MapZoneEdit(const CEmapPointBean& point, QWidget* parent = nullptr);
    ~MapZoneEdit() override;

    bool IsAdding() const { return isAdding != 0; }
    MapPicManage* PicList() const;

private slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    Ui::MapZoneEdit* ui;
    CEmapPointBean point;
    int isAdding = 0;
};
