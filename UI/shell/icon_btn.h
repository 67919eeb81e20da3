/*
 * Keeps the module id, three fill colours indexed by the hover/press state, and the press point
 * from which a drag is measured.
 */
#pragma once
// The small module button of the home page's Basic area: icon over name.

#include <QColor>
#include <QPoint>
#include <QPushButton>

#include "shell/module_btn.h"

namespace Ui {
class IconBtn;
}

class IconBtn : public QPushButton {
    Q_OBJECT

public:
    IconBtn(PAGE_BTN_E id, QWidget* parent);
    ~IconBtn() override;

    PAGE_BTN_E GetId() const { return m_id; }
    int GetState() const { return m_nState; }
    // The index is clamped, so -1 gives the transparent colour and 5 gives the pressed one instead
    // of reading past the array.
    QColor GetStateColor(int state) const { return m_colors[qBound(0, state, 2)]; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void drag_start(PAGE_BTN_E enTabId);

public slots:
    void OnDragStart(PAGE_BTN_E enBtnId);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateMinimumWidth();

    PAGE_BTN_E m_id;
    Ui::IconBtn* ui;
    QString m_strStyle;
    QColor m_colors[3];
    // 0 idle, 1 hovered, 2 pressed.
    int m_nState = 0;
    QPoint m_pressPos;
};
