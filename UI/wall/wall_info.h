#pragma once
// "Video Wall Info": a wall's rows and columns within its device's limits and,
// for a QV wall whose device allows it, the pixel sizes of a small-pixel-pitch
// LED wall. The owner copies the values into its record after acceptance.

#include "kit/dialog_ex.h"
#include "records_wall.h"

namespace Ui {
class WallInfo;
}

class WallInfo : public DialogEx {
    Q_OBJECT

public:
    WallInfo(CVideoWallInfo* wall, CADUCapability* cap, QWidget* parent = nullptr);
    ~WallInfo() override;

    void GetWallInfo(CVideoWallInfo* wall) const;

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void OnLedCheckToggled(bool on);
    void OnRowChanged();
    void OnColChanged();

private:
    Ui::WallInfo* ui;
    int m_nPixelWidth = 0;
    int m_nPixelHeight = 0;
};
