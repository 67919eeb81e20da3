#include "wall/wall_select_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

WallSelectDlg::WallSelectDlg(QWidget* parent)
    : DialogEx(parent)
    , m_pText(new QLabel(this))
{
    setWindowTitle(tr("Play To Video Wall"));
    SetMaxEnabled(false);
    resize(360, 160);
    m_pText->setObjectName(QStringLiteral("lblWallSelect"));
    m_pText->setAlignment(Qt::AlignCenter);
    m_pText->setText(tr("No video wall is configured."));
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // Nothing to choose yet: only a cancel leaves the dialog.
    ok->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 40, 10, 10);
    layout->addWidget(m_pText, 1);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}
