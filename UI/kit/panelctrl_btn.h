#pragma once

#include <QFrame>
#include <QList>
#include <QPushButton>

#include <initializer_list>

class QStackedWidget;

// A tab button of a side panel: knows its panel and the stacked area (parent
// panel) that holds it. The owning form assigns both before use.
class PanelCtrlBtn : public QPushButton {
    Q_OBJECT
public:
    explicit PanelCtrlBtn(QWidget* parent = nullptr);

    void ShowPanel();
    void SetParentPanelVisible(bool visible);
    bool IsPanelShown() const;
    // Whether the stacked area is open, whichever panel it shows.
    bool IsParentPanelShown() const;

    QWidget* m_pPanel = nullptr;
    QStackedWidget* m_pParentPanel = nullptr;

private:
    bool HasPanels() const;
};

// The tab buttons of one stacked area plus the point button that collapses and
// expands the area. The owning form assigns m_pPoint, adds the buttons, then
// calls InitPoint().
class PanelCtrlBtnGroup : public QFrame {
    Q_OBJECT
public:
    explicit PanelCtrlBtnGroup(QWidget* parent = nullptr);

    void AddButton(PanelCtrlBtn* button);
    void RemoveButton(PanelCtrlBtn* button);
    void InitPoint();
    void SetGroupOpen(bool open);

    const QList<PanelCtrlBtn*>& Buttons() const { return m_buttons; }
    PanelCtrlBtn* CurrentButton() const { return m_pCurrentBtn; }

    PanelCtrlBtn* m_pPoint = nullptr;

signals:
    void OpenCloseMutexPanel(bool closing, PanelCtrlBtnGroup* sender);
    void HidePanelGroup();
    void ShowHideMutexPanelPoint(PanelCtrlBtnGroup* sender, bool shown);

private slots:
    void OnClickCtrlButton();
    void OnClickPoint();

private:
    void CheckOnlyFirst(bool checkFirst);
    void SetPointOpenLook(bool open);

    QList<PanelCtrlBtn*> m_buttons;
    PanelCtrlBtn* m_pCurrentBtn = nullptr;
};

// Invisible coordinator that keeps the groups of one page mutually exclusive.
class PanelCtrlBtnGroupPanel : public QWidget {
    Q_OBJECT
public:
    explicit PanelCtrlBtnGroupPanel(QWidget* parent = nullptr);

    void AddGroup(PanelCtrlBtnGroup* group);

    // A resource column's upper and lower title groups: each gets its fold
    // button (with its picture) and its buttons, the first one the default,
    // and the returned hidden panel, owned by the owner, keeps one group open.
    static PanelCtrlBtnGroupPanel* JoinColumn(QWidget* owner, PanelCtrlBtnGroup* up, PanelCtrlBtn* upPoint,
        std::initializer_list<PanelCtrlBtn*> upButtons, PanelCtrlBtnGroup* bottom, PanelCtrlBtn* bottomPoint,
        std::initializer_list<PanelCtrlBtn*> bottomButtons);

public slots:
    void OnOpenCloseMutexPanel(bool closing, PanelCtrlBtnGroup* sender);
    void OnShowHideMutexPanelPoint(PanelCtrlBtnGroup* sender, bool shown);

private:
    QList<PanelCtrlBtnGroup*> m_groups;
};
