#pragma once
// The home page's module buttons: the large tile of the Common area
// (ModuleBtn) and the small icon of the Basic area (IconBtn, icon_btn.h),
// plus the module text tables every part of the shell reads: button names,
// descriptions and icons by PAGE_BTN_E, page titles by TAB_PAGE_E.

#include <QColor>
#include <QMetaType>
#include <QPoint>
#include <QPushButton>
#include <QString>

#include <functional>

#include "kit/page_form.h"

class QMimeData;

// The module buttons of the home page and the system menu.
enum PAGE_BTN_E {
    PAGE_BTN_HOME = 0,
    PAGE_BTN_LIVE = 1,
    PAGE_BTN_PLAYBACK = 2,
    PAGE_BTN_EMAP = 3,
    PAGE_BTN_WALL = 4,
    PAGE_BTN_VIEW = 5,
    PAGE_BTN_ALARM_CFG = 6,
    PAGE_BTN_ALARM_RECORD = 7,
    PAGE_BTN_SYSCFG = 8,
    PAGE_BTN_SEQUENCE = 9,
    PAGE_BTN_AUDIO = 10,
    PAGE_BTN_PASSENGER = 11,
    PAGE_BTN_DEVICE = 12,
    PAGE_BTN_USER = 13,
    PAGE_BTN_RECPLAN = 14,
    PAGE_BTN_LOG = 15,
    PAGE_BTN_COUNT = 16 // no button
};
Q_DECLARE_METATYPE(PAGE_BTN_E)

// Whether the logged-in user may use a module button (UI capability and
// permission). The main window hands its gate to the widgets that offer
// module buttons; a widget without one offers only button 0.
using ModuleGate = std::function<bool(int button)>;

namespace Ui {
class ModuleBtn;
}

class ModuleBtn : public QPushButton {
    Q_OBJECT

public:
    ModuleBtn(PAGE_BTN_E id, QWidget* parent);
    ~ModuleBtn() override;

    PAGE_BTN_E GetId() const { return m_id; }
    int GetState() const { return m_nState; }
    QColor GetStateColor(int state) const { return m_colors[qBound(0, state, 2)]; }

    static QString GetIconUrl(PAGE_BTN_E id);
    static QString GetBtnName(PAGE_BTN_E id);
    static QString GetBtnDesc(PAGE_BTN_E id);
    static QString GetPageTitle(TAB_PAGE_E page);

    // The style sheet both button kinds set: label and icon rules.
    static QString ButtonStyle(PAGE_BTN_E id);
    // Drag data of a module button: "type" the area's object name, "id" the button.
    static QMimeData* CreateDragData(const QString& areaName, int id);
    // Corner roundness (horizontal, vertical) in percent of half a side, so
    // that both radii of a corner are equal.
    static QPair<int, int> Roundness(const QSize& size, int r);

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
    PAGE_BTN_E m_id;
    Ui::ModuleBtn* ui;
    QString m_strStyle;
    QColor m_colors[3];
    int m_nState = 0;
    QPoint m_pressPos;
};

// Shared by both button kinds.
namespace modulebtn {
// True when a move with the left button held has gone far enough from the press to start a drag.
bool IsDragMove(QMouseEvent* event, const QPoint& pressPos);
// Runs the move drag of a module button whose picture is its icon frame.
void RunDrag(QPushButton* button, QWidget* icon, PAGE_BTN_E id);
void PaintRounded(QPushButton* button, const QColor& color, int r);
} // namespace modulebtn
