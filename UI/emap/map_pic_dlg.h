#pragma once
// "Picture Management": the map pictures, added from files through the add
// tile, selected and deleted (with every map drawn on them).

#include "kit/dialog_ex.h"

class MapPicManage;

namespace Ui {
class MapPicDlg;
}

class MapPicDlg : public DialogEx {
    Q_OBJECT

public:
    explicit MapPicDlg(QWidget* parent = nullptr);
    ~MapPicDlg() override;

    MapPicManage* PicList() const;

private slots:
    void on_btnDel_clicked();
    void on_okBtn_clicked();

private:
    Ui::MapPicDlg* ui;
};
