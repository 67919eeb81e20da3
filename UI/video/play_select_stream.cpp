/*
 * Fills the stream box with the three streams and preselects main. OK accepts only while an item
 * is selected, and GetStream then reads that item's stored value.
 */
#include "video/play_select_stream.h"

#include <QIcon>
#include <QListView>

#include "kit/pop_info.h"
#include "records_video.h"
#include "ui_play_select_stream.h"
#include "video/video_hooks.h"

PlaySelectStream::PlaySelectStream(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::PlaySelectStream)
{
    ui->setupUi(this);
    // The slots are connected under the form's names already; these are the
    // names the style sheet knows.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->cbxStream->setView(new QListView(ui->cbxStream));
    // Each item keeps its stream value as user data, which GetStream reads back; the item text
    // comes from the shared name hook.
    for (int stream : { STREAM_TYPE_MAIN, STREAM_TYPE_SUB, STREAM_TYPE_THIRD })
        ui->cbxStream->addItem(QIcon(), videohooks::StreamName()(stream), stream);
    ui->cbxStream->setCurrentIndex(0);
}

PlaySelectStream::~PlaySelectStream()
{
    delete ui;
}

int PlaySelectStream::GetStream() const
{
    return ui->cbxStream->currentData(Qt::UserRole).toInt();
}

void PlaySelectStream::on_btnOK_clicked()
{
    // The index is -1 only when the box is empty; in that case the dialog stays open and shows a
    // notice.
    if (ui->cbxStream->currentIndex() >= 0) {
        accept();
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Please select a stream.")));
}

void PlaySelectStream::on_btnCancel_clicked()
{
    reject();
}

#include "moc_play_select_stream.cpp"
