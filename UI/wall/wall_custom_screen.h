#pragma once
// The overlay with which the canvas marks the area typed into a coordinate
// dialog: frameless, see-through, a white outline over the drawn wall.

#include <QRect>
#include <QWidget>

namespace Ui {
class WallCustomScreen;
}

class WallCustomScreen : public QWidget {
    Q_OBJECT

public:
    explicit WallCustomScreen(QWidget* parent = nullptr);
    ~WallCustomScreen() override;

    // Active, in its remembered geometry, on top of its siblings; a maximised
    // overlay stays maximised.
    void BringToFront();
    // The geometry at the last resize; the null rectangle before any.
    const QRect& GetRememberedGeometry() const { return m_rect; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::WallCustomScreen* ui;
    QRect m_rect;
};
