#pragma once
// A picture label that reports clicks and outlines itself while hovered.

#include <QLabel>

class ClickedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickedLabel(QWidget* parent = nullptr);

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
