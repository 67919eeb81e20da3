/*
 * A dialog titled Recording Download with one instruction label. Its collect-panel slot only
 * records the requested visibility in a flag.
 */
#include "shell/multi_download_window.h"

#include <QLabel>
#include <QVBoxLayout>

MultiDownloadWindow::MultiDownloadWindow(QWidget* parent)
    : DialogEx(parent)
{
    setWindowTitle(tr("Recording Download"));
    resize(1000, 640);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 40, 10, 10);
    layout->addWidget(new QLabel(tr("Choose channels and a time period to download."), this));
}

void MultiDownloadWindow::OnHideShowCollectPanel(bool show)
{
    m_bCollectPanel = show;
}
