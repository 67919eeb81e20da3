#pragma once
// The pane's error text label; reports pointer moves so the pane can set the
// cursor the PTZ manager asks for.

#include <QLabel>

class VideoLabel : public QLabel {
    Q_OBJECT

public:
    explicit VideoLabel(QWidget* parent = nullptr);

signals:
    void mouseMoveSig(const QPoint& pos);
    void mouse_move_in_pane();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
