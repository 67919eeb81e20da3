#pragma once
// The "Custom" dialog: how many rows and columns of equal windows a wall is
// split into, each between 1 and its limit.

#include "kit/dialog_ex.h"

namespace Ui {
class CustomWall;
}

class CustomWall : public DialogEx {
    Q_OBJECT

public:
    CustomWall(int rows, int columns, int maxRows, int maxColumns, QWidget* parent = nullptr);
    ~CustomWall() override;

    // The typed values; 0 for text that is no number.
    void GetRowsCols(int& rows, int& columns) const;

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    Ui::CustomWall* ui;
};
