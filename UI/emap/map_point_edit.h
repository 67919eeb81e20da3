#pragma once
// "Hot Spot Info": a hot spot's name and colour, with its channel shown; OK
// saves and closes, a refused save keeps the dialog open with the input.

#include "kit/dialog_ex.h"
#include "records_emap.h"

namespace Ui {
class MapPointEdit;
}

class MapPointEdit : public DialogEx {
    Q_OBJECT

public:
    MapPointEdit(const CEmapPointBean& point, QWidget* parent = nullptr);
    ~MapPointEdit() override;

    const CEmapPointBean& Point() const { return point; }

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::MapPointEdit* ui;
    CEmapPointBean point;
};
