#include "sysconfig/sys_config_dlg.h"

#include <QLabel>
#include <QVBoxLayout>

SysConfigDlg::SysConfigDlg(int startPage, QWidget* parent)
    : DialogEx(parent)
    , m_nStartPage(startPage)
{
    setWindowTitle(tr("Client Configuration"));
    resize(800, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 30, 0, 0);
    auto* label = new QLabel(tr("Client Configuration"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
