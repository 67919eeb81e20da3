/*
 * Shows every stored picture in a multi-select list and deletes the chosen ones in one batch
 * through the service after the user confirms; the OK button only closes the dialog. Rows leave
 * the list only for pictures the service reports as deleted.
 */
#include "emap/map_pic_dlg.h"

#include "common/txt_err_code.h"
#include "emap/map_picmanage.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_map_pic_dlg.h"

MapPicDlg::MapPicDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::MapPicDlg)
{
    ui->setupUi(this);
    ui->oPicList->SetMultiSelect();
    // -1 makes the add tile current, so no picture starts selected.
    ui->oPicList->LoadPicList(-1);
    ui->btnDel->SetIcons(
        QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"), QString());
    ui->okBtn->setObjectName(QStringLiteral("btnCancel"));
}

MapPicDlg::~MapPicDlg()
{
    delete ui;
}

MapPicManage* MapPicDlg::PicList() const
{
    return ui->oPicList;
}

void MapPicDlg::on_btnDel_clicked()
{
    QList<qint64> ids;
    ui->oPicList->GetSelectedPicIds(ids);
    if (ids.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Please select at least one picture.")));
        return;
    }
    if (MyMessagBox::ShowMsg(1, tr("Deleting the picture will remove all related maps. Continue?")) != 1)
        return;
    std::list<CBatchTaskResult> entries;
    for (qint64 id : ids) {
        CBatchTaskResult entry;
        entry.id = id;
        entries.push_back(entry);
    }
    // A nonzero code means the batch itself failed; each entry's own result is read only after the
    // call returned 0.
    if (const int rc = CServiceManager::GetInstance()->PicDelElements(entries)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    PopInfo::GetInstance()->ShowBatchResult(entries, false);
    // Entries whose result is not SVC_OK stay listed and selectable.
    for (const CBatchTaskResult& entry : entries) {
        if (entry.result == SVC_OK)
            ui->oPicList->RemovePicItem(entry.id);
    }
}

void MapPicDlg::on_okBtn_clicked()
{
    reject();
}

#include "moc_map_pic_dlg.cpp"
