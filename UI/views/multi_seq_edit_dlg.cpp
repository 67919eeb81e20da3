#include "views/multi_seq_edit_dlg.h"
#include "ui_multi_seq_edit_dlg.h"


#include "kit/custom_edit.h"

MultiSeqEditDlg::MultiSeqEditDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::MultiSeqEditDlg)
{
    ui->setupUi(this);
    // The style sheet draws the button by this name; the slot is already joined.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    m_pInterval = ui->oInterval;
    m_pInterval->SetRange(kMaxInterval, kMinInterval);
    m_pInterval->setText(QString::number(kMinInterval));
}

MultiSeqEditDlg::~MultiSeqEditDlg()
{
    delete ui;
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

#include "moc_multi_seq_edit_dlg.cpp"
