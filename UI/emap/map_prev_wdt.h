#pragma once
// The overview's thumbnail: the map picture centred in a 280 x 210 area and
// a rectangle for the part the canvas shows; dragging the rectangle scrolls
// the canvas.

#include <QPoint>
#include <QWidget>

class MapPrevWdt : public QWidget {
    Q_OBJECT

public:
    explicit MapPrevWdt(QWidget* parent = nullptr);

    // The overview picture's size, written by the canvas with the picture.
    double picWidth = 0;
    double picHeight = 0;

    QRectF ViewRect() const { return QRectF(rectX, rectY, rectW, rectH); }
    static QString PicturePath();

signals:
    // The rectangle relative to the picture's top-left corner.
    void moveMapSig(double startX, double startY, double width, double height);

public slots:
    void drawRectSlot(double x, double y, double width, double height);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    double Left() const;
    double Top() const;

    double rectX = 0;
    double rectY = 0;
    double rectW = 0;
    double rectH = 0;
    QPoint lastPos;
};
