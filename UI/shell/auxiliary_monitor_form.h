#pragma once
// A detached monitor window: module pages dragged out of a tab bar, shown
// beside the main window. The pages stay the main window's; the window only
// shows them through its own page stack. It asks the main window to destroy
// it (delete_aux_screen) when it is closed or its last tab leaves.

#include <QList>
#include <QPoint>
#include <QRect>

#include "kit/page_form.h"
#include "shell/custom_tab_widget.h"

class AuxiliaryTitleForm;
class FrameCentral;

namespace Ui {
class AuxiliaryMonitorForm;
}

class AuxiliaryMonitorForm : public WaitTaskWidget {
    Q_OBJECT

public:
    // pages: the main window's pages by number, built when first asked for;
    // mainWindow takes the pages back when the window closes.
    AuxiliaryMonitorForm(const CCustomTabWidget::PageSource& pages, QWidget* mainWindow, QWidget* parent = nullptr);
    ~AuxiliaryMonitorForm() override;

    bool SelectTab(int page, bool append, bool promote);
    void AddTab(int page);
    void CloseTab(int page);
    QList<int> GetOpenTabs() const;
    int GetCurrentTab() const;

    CCustomTabWidget* GetTabWidget() const;
    AuxiliaryTitleForm* GetTitle() const { return m_pTitle; }
    bool IsMaximized() const { return m_bMax; }

signals:
    void delete_aux_screen(quintptr winId);
    void dragTab_out(TAB_PAGE_E page);

public slots:
    void showMax(bool max);
    void close_slot();
    void OnVideoFullScreen(bool full);
    void OnAuxShutdown();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FillAvailableArea();

    Ui::AuxiliaryMonitorForm* ui;
    AuxiliaryTitleForm* m_pTitle;
    FrameCentral* m_pCentral;
    bool m_bMax = false;
    QPoint m_normalPos;
    QRect m_normalRect;
};
