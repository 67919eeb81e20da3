#pragma once

#include <QList>
#include <QPushButton>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QStackedLayout;

// A tab of CSubTabWidget. A press reports the tab's index; the checked state
// is set by the widget only.
class CSubTabButton : public QPushButton {
    Q_OBJECT
public:
    explicit CSubTabButton(QWidget* parent = nullptr);

    void SetTabText(const QString& text);
    void SetIndex(int index) { m_index = index; }
    int Index() const { return m_index; }

signals:
    void clicked(int nIndex);
    void closeClicked(int nIndex);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_index = 0;
};

// A row of checkable tab buttons over a stacked page area.
class CSubTabWidget : public QWidget {
    Q_OBJECT
public:
    explicit CSubTabWidget(QWidget* parent = nullptr);

    void AddTab(const QString& title, QWidget* page);
    void SetCurrentTab(int index);
    QWidget* GetTabWidget(int index) const;
    void SetCurrentWidget(QWidget* page);
    // -1 while there is no tab.
    int GetCurrentTab() const { return m_currentTab; }
    void ClearTabs();

    int TabCount() const { return m_buttons.size(); }

signals:
    void sendTabIndex(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void on_tabbar_clicked(int nIndex);

private:
    QList<CSubTabButton*> m_buttons;
    QLabel* m_tabBar;
    QHBoxLayout* m_tabBarLayout;
    QStackedLayout* m_stackedLayout;
    QWidget* m_pageArea;
    int m_currentTab = -1;
};
