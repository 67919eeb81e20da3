#pragma once
// One tab of a module tab bar: the page title between two edge pieces whose
// pictures follow the states of the tab and its neighbours, and a close
// button (not on the home tab). A tab is moved along its strip by dragging
// and dragged out of the bar by leaving the strip vertically.

#include <QPoint>
#include <QWidget>

#include "kit/page_form.h"

class CCustomTabWidget;

namespace Ui {
class MainTabButton;
}

class MainTabButton : public QWidget {
    Q_OBJECT

public:
    enum TabState { STATE_NULL = 0, STATE_HOVER = 1, STATE_SELECTED = 2, STATE_UNSELECTED = 3 };

    MainTabButton(TAB_PAGE_E pageId, QWidget* parent);
    ~MainTabButton() override;

    TAB_PAGE_E GetPageId() const { return m_pageId; }
    // The bar whose shown list holds the tab, or null.
    CCustomTabWidget* GetContainer() const { return m_pContainer; }
    void SetContainer(CCustomTabWidget* bar) { m_pContainer = bar; }
    QString GetTitle() const;

    void SetHover(bool hover);
    void RefreshStyle();
    // The state of `tab` as seen in this tab's bar; null without a bar or tab.
    int GetTabState(const MainTabButton* tab) const;
    static QString GetEdgeStyle(int leftState, int rightState);
    static QString MiddleStyle(int state);
    static QString CloseStyle(int state);

signals:
    void clicked(TAB_PAGE_E nBtnId);
    void closeClicked(TAB_PAGE_E nBtnId);
    void drag_completed(int nPosX);
    void drag_start(TAB_PAGE_E nBtnId);

private slots:
    void OnClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TAB_PAGE_E m_pageId;
    Ui::MainTabButton* ui;
    CCustomTabWidget* m_pContainer = nullptr;
    bool m_bHover = false;
    bool m_bDragging = false;
    QPoint m_pressPos;
    int m_nLeftState = STATE_NULL;
    int m_nOwnState = STATE_NULL;
    int m_nRightState = STATE_NULL;
};
