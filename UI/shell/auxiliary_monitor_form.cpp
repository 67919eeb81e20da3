/*
 * Assembles a frameless tool window from a title strip, whose tab bar switches pages, and a
 * FrameCentral, whose page stack shows them. The tab bar gets that stack, the main window and the
 * page source before its tabs are built. Closing by any route emits delete_aux_screen with the
 * window id and leaves destruction to the receiver. The maximised state kept in m_bMax makes
 * resizeEvent hold the window filling the available area.
 */
#include "shell/auxiliary_monitor_form.h"
#include "shell/window_geometry.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>

#include "shell/auxiliary_title_form.h"
#include "shell/custom_tab_widget.h"
#include "shell/frame_central.h"
#include "ui_auxiliary_monitor_form.h"

AuxiliaryMonitorForm::AuxiliaryMonitorForm(const CCustomTabWidget::PageSource& pages, QWidget* mainWindow, QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::AuxiliaryMonitorForm)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("CustomTabPane"));
    setWindowTitle(QString());
    // A 1 px edge drawn by the style sheet tells the window from the one behind.
    setAttribute(Qt::WA_StyledBackground);
    setContentsMargins(1, 1, 1, 1);

    m_pCentral = new FrameCentral(this);
    m_pTitle = new AuxiliaryTitleForm(this);
    CCustomTabWidget* tabs = m_pTitle->GetTabWidget();
    tabs->SetPageStack(m_pCentral->GetPageStack());
    tabs->SetMainWindow(mainWindow);
    tabs->InitTabs(pages, false);

    connect(m_pTitle, &AuxiliaryTitleForm::showMax, this, &AuxiliaryMonitorForm::showMax);
    connect(m_pTitle, &AuxiliaryTitleForm::closeWnd, this, &AuxiliaryMonitorForm::close_slot);
    connect(tabs, &CCustomTabWidget::dragTab_out, this, &AuxiliaryMonitorForm::dragTab_out);
    // Queued: the tab bar is still inside its close or drag handling.
    connect(tabs, &CCustomTabWidget::shut_down_aux, this, &AuxiliaryMonitorForm::OnAuxShutdown,
        Qt::QueuedConnection);

    ui->mainLayout->addWidget(m_pTitle);
    ui->mainLayout->addWidget(m_pCentral);
}

AuxiliaryMonitorForm::~AuxiliaryMonitorForm()
{
    delete m_pTitle;
    delete m_pCentral;
    delete ui;
}

CCustomTabWidget* AuxiliaryMonitorForm::GetTabWidget() const
{
    return m_pTitle->GetTabWidget();
}

bool AuxiliaryMonitorForm::SelectTab(int page, bool append, bool promote)
{
    return GetTabWidget()->SelectTab(page, append, promote);
}

void AuxiliaryMonitorForm::AddTab(int page)
{
    GetTabWidget()->OpenTab(page, true, false);
}

void AuxiliaryMonitorForm::CloseTab(int page)
{
    GetTabWidget()->on_tabbar_closeClicked(static_cast<TAB_PAGE_E>(page));
}

QList<int> AuxiliaryMonitorForm::GetOpenTabs() const
{
    return GetTabWidget()->GetOpenTabs();
}

int AuxiliaryMonitorForm::GetCurrentTab() const
{
    return GetTabWidget()->GetCurrentPageId();
}

void AuxiliaryMonitorForm::FillAvailableArea()
{
    ::FillAvailableArea(this);
}

void AuxiliaryMonitorForm::showMax(bool max)
{
    m_bMax = max;
    if (max) {
        ShowMaximisedFilling(this, m_normalRect, m_normalPos);
    } else {
        ShowNormalAt(this, m_normalRect, m_normalPos);
    }
    m_pTitle->SetMaximized(max);
    // The button is set to match, so a maximise started by a double click on the title also shows
    // as checked.
    m_pTitle->GetMaxButton()->setChecked(max);
}

void AuxiliaryMonitorForm::close_slot()
{
    // The pages are given back before the signal, because the receiver may destroy this window.
    GetTabWidget()->ReleaseAllPages();
    emit delete_aux_screen(static_cast<quintptr>(winId()));
}

void AuxiliaryMonitorForm::OnVideoFullScreen(bool full)
{
    // The window hides while a video plays full screen and shows again when it ends.
    setVisible(!full);
}

void AuxiliaryMonitorForm::OnAuxShutdown()
{
    // Unlike close_slot, this releases no pages; it only asks the receiver to destroy the window.
    emit delete_aux_screen(static_cast<quintptr>(winId()));
}

void AuxiliaryMonitorForm::resizeEvent(QResizeEvent* event)
{
    WaitTaskWidget::resizeEvent(event);
    // While maximised, every resize is answered by maximising and filling the available area
    // again, so the window cannot be resized away from it.
    if (m_bMax) {
        showMaximized();
        FillAvailableArea();
    }
}

void AuxiliaryMonitorForm::closeEvent(QCloseEvent* event)
{
    // The close itself is refused, and close_slot passes the request to whoever receives
    // delete_aux_screen.
    event->ignore();
    close_slot();
}

void AuxiliaryMonitorForm::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    WaitTaskWidget::showEvent(event);
}

#include "moc_auxiliary_monitor_form.cpp"
