#pragma once
// The control bar of a linked-picture cell: zoom, browse, save and full
// screen buttons and the page label; the cell drives it.

#include <QWidget>

class QLabel;
class QPushButton;

class AlarmRecordLinkPictureCtrl : public QWidget {
    Q_OBJECT
public:
    explicit AlarmRecordLinkPictureCtrl(QWidget* parent = nullptr);

    // The buttons' look for a cell shown normally (24 px) or full screen (40 px).
    void ApplySheets(bool fullScreen);

    QPushButton* btnZoomin;
    QPushButton* btnZoomout;
    QPushButton* btnPrev;
    QLabel* lblPage;
    QPushButton* btnNext;
    QPushButton* btnSave;
    QPushButton* btnFullscreen;
};
