#pragma once
// The frame inside the canvas's coordinate overlay: a one-pixel white outline
// along its own outermost pixels.

#include <QFrame>
#include <QRect>

class WallCustomGrid : public QFrame {
    Q_OBJECT

public:
    explicit WallCustomGrid(QWidget* parent = nullptr);

    // The rectangle last painted (its geometry in the parent).
    const QRect& GetRect() const { return m_rect; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawBorder(QPainter& painter, const QRect& rect);

    QRect m_rect;
};
