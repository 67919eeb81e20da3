#pragma once
// An area of the home page that takes module buttons dropped on it.

#include <QFrame>
#include <QPoint>

#include "shell/module_btn.h"

class DropFrame : public QFrame {
    Q_OBJECT

public:
    explicit DropFrame(QWidget* parent = nullptr);

    // Where the last accepted drop landed, in this frame's coordinates.
    QPoint LastDropPos() const { return m_dropPos; }

signals:
    // A button of the other area was dropped here.
    void drop_start(PAGE_BTN_E enId);
    // A button of this area was dropped here.
    void drop_start_changepos(PAGE_BTN_E enId);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QPoint m_dropPos;
};
