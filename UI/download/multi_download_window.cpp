#include "download/multi_download_window.h"

#include <QLabel>
#include <QVBoxLayout>

#include "kit/login_session.h"

MultiDownloadWindow::MultiDownloadWindow(QWidget* parent)
    : DialogEx(parent)
{
    setWindowTitle(tr("Recording Download"));
    resize(1000, 640);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 40, 10, 10);
    auto* label = new QLabel(tr("Recording Download"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    connect(LoginSession::GetInstance(), &LoginSession::hide_collect, this, &MultiDownloadWindow::OnHideShowCollectPanel);
}

void MultiDownloadWindow::OnHideShowCollectPanel(bool show)
{
    m_bCollectShown = show;
}
