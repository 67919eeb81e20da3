#pragma once
// The layout strip under the view editor's panes: 1, 4, 9 and 16 panes and
// "Layout", which opens the full layout picker above it.

#include <QWidget>

#include "video/video_layout.h"

class PlayCtrlLayout;
class QPushButton;

class ViewLayout : public QWidget {
    Q_OBJECT

public:
    explicit ViewLayout(QWidget* parent = nullptr);

    PlayCtrlLayout* GetLayoutPopup() const { return m_pPopup; }

signals:
    void OnClickLayout(VIDEO_LAYOUT_E layout);

public slots:
    void on_btnLayout_clicked();

private:
    PlayCtrlLayout* m_pPopup = nullptr;
    QPushButton* m_pBtnLayout = nullptr;
};
