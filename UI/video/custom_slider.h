#pragma once
// The in-pane playback slider (range 0 to 1000): a release reports the
// position under the pointer; showing it asks the pane to tell the library
// which part of the picture it covers.

#include <QSlider>

class CustomSlider : public QSlider {
    Q_OBJECT

public:
    explicit CustomSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

signals:
    void moveToPos(int pos);
    void setCtrlPanel();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
