#pragma once
// "Window Info": a window's X, Y, width and height in real wall pixels, typed
// to open a window or to move one. Every change of the four fields is
// reported (sig_AreaChanged) so the canvas previews the area.

#include <QRect>

#include "kit/dialog_ex.h"

namespace Ui {
class WallScreenInfo;
}

class WallScreenInfo : public DialogEx {
    Q_OBJECT

public:
    // The capability's minimum window width and height and the wall's pixel
    // width and height; the values are copied.
    WallScreenInfo(const int* minWidth, const int* minHeight, const int* maxWidth, const int* maxHeight,
        QWidget* parent = nullptr);
    ~WallScreenInfo() override;

    void SetArea(const QRect& area);
    void GetArea(QRect& area) const;

signals:
    void sig_AreaChanged(QRect& oArea);

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void OnStartXEditFinished();
    void OnStartYEditFinished();
    void OnTextChanged();

private:
    Ui::WallScreenInfo* ui;
    int m_nMinWidth;
    int m_nMinHeight;
    int m_nMaxWidth;
    int m_nMaxHeight;
};
