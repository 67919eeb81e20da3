#pragma once
// The whole snapshot in a window of its own, unscaled; Escape hides it.

#include <QWidget>

class QKeyEvent;
class QPixmap;

namespace Ui {
class FacePicFullScreen;
}

class FacePicFullScreen : public QWidget {
    Q_OBJECT

public:
    explicit FacePicFullScreen(QWidget* parent = nullptr);
    ~FacePicFullScreen() override;

    void SetPixmap(const QPixmap& picture);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    Ui::FacePicFullScreen* ui;
};
