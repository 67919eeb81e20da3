#include "views/multi_seq_edit_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/custom_edit.h"
#include "views/views_dialog_form.h"

MultiSeqEditDlg::MultiSeqEditDlg(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("MultiSeqEditDlg"));
    setFixedSize(354, 188);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 30, 20, 10);
    layout->addStretch();
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("Sequence Display Interval(s)"), this);
    label->setObjectName(QStringLiteral("lblInterval"));
    row->addWidget(label);
    m_pInterval = new CustomEdit(this);
    m_pInterval->setObjectName(QStringLiteral("oInterval"));
    m_pInterval->SetRange(kMaxInterval, kMinInterval);
    m_pInterval->setText(QString::number(kMinInterval));
    row->addWidget(m_pInterval);
    layout->addLayout(row);
    layout->addStretch();
    const viewsui::OkCancel buttons = viewsui::AddOkCancelRow(layout, this);
    buttons.ok->setText(tr("OK"));
    buttons.cancel->setText(tr("Cancel"));
    buttons.ok->setFixedHeight(30);
    buttons.cancel->setFixedHeight(30);
    connect(buttons.ok, &QPushButton::clicked, this, &MultiSeqEditDlg::on_btnOK_clicked);
    connect(buttons.cancel, &QPushButton::clicked, this, &MultiSeqEditDlg::on_btnCancel_clicked);
}

int MultiSeqEditDlg::GetInterval() const
{
    // A cycle without pause would flood the panes: never leave the range.
    return qBound(kMinInterval, m_pInterval->text().toInt(nullptr, 10), kMaxInterval);
}

void MultiSeqEditDlg::on_btnOK_clicked()
{
    accept();
}

void MultiSeqEditDlg::on_btnCancel_clicked()
{
    reject();
}
