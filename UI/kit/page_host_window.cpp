/*
 * Hosts one keyed page in its own window, built in the constructor through the registry, and
 * drives its hooks. OnLogin calls InitPage. A show the program asks for points the message box and
 * pop-up notifications at this window and marks the page open. Closing resets an open page.
 */
#include "kit/page_host_window.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include "kit/my_messag_box.h"
#include "kit/page_registry.h"
#include "kit/pop_info.h"

PageHostWindow::PageHostWindow(int key, QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , m_nKey(key)
{
    // Styled like the main window's page area.
    setObjectName(QStringLiteral("CustomTabPane"));
    setAttribute(Qt::WA_StyledBackground, true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pPage = pageregistry::CreateKey(key, this);
    if (m_pPage) {
        layout->addWidget(m_pPage);
        setWindowTitle(pageregistry::KeyTitle(key));
    }
}

// The pop-up notifier is cleared only if it still holds this window, so another host's
// registration stays in place.
PageHostWindow::~PageHostWindow()
{
    PopInfo* pop = PopInfo::GetInstance();
    if (pop->GetMainFrame() == this)
        pop->SetMainFrame(nullptr, 0);
}

void PageHostWindow::OnLogin()
{
    if (m_pPage)
        m_pPage->InitPage();
}

void PageHostWindow::showEvent(QShowEvent* event)
{
    WaitTaskWidget::showEvent(event);
    // Spontaneous shows come from the window system, so only program-driven shows re-anchor
    // pop-ups and call OnPageShown.
    if (event->spontaneous())
        return;
    // Pop-ups and questions come up over this window.
    MyMessagBox* box = MyMessagBox::GetInstance();
    box->pRefWidget = this;
    box->iRefWidth = width();
    PopInfo::GetInstance()->SetMainFrame(this, width());
    if (m_pPage) {
        m_pPage->m_bOpen = true;
        m_pPage->OnPageShown();
    }
}

void PageHostWindow::closeEvent(QCloseEvent* event)
{
    // m_bOpen limits ResetPage to one call per opening, even when close events repeat.
    if (m_pPage && m_pPage->m_bOpen) {
        m_pPage->m_bOpen = false;
        m_pPage->ResetPage();
    }
    WaitTaskWidget::closeEvent(event);
}

#include "moc_page_host_window.cpp"
