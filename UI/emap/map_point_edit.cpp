/*
 * Edits a copy of a hot spot's record: the constructor fills in the name, the linked channel's
 * name and the colour choice, and OK writes the name and colour into the copy and asks the service
 * to modify it, closing only on success. Point() returns the copy.
 */
#include "emap/map_point_edit.h"

#include <QListView>

#include "common/txt_err_code.h"
#include "emap/map_colors.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_map_point_edit.h"

namespace {
constexpr int kNameMax = 64;
}

MapPointEdit::MapPointEdit(const CEmapPointBean& p, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::MapPointEdit)
{
    ui->setupUi(this);
    ui->oNameEdit->SetInputType(CustomEdit::InputText, kNameMax, 1);
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    setWindowTitle(tr("Hot Spot Info"));
    ui->cbxColor->setView(new QListView(ui->cbxColor));
    point = p;
    CChannelBean chn;
    // When the channel lookup fails the channel field stays empty; the dialog still opens.
    if (CServiceManager::GetInstance()->GetChnInfo(point.linkedId, chn) == SVC_OK)
        ui->oChnEdit->setText(QString::fromUtf8(chn.name.c_str()));
    ui->oNameEdit->setText(QString::fromUtf8(point.name.c_str()));
    FillColorCombo(ui->cbxColor, point.colour);
}

MapPointEdit::~MapPointEdit()
{
    delete ui;
}

void MapPointEdit::on_btnOK_clicked()
{
    const QString name = ui->oNameEdit->text();
    // An empty name is refused before anything is written to the copy.
    if (name.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Please enter the hot spot name.")));
        return;
    }
    // The copy keeps the new name and colour even when the save is refused.
    point.name = name.toUtf8().toStdString();
    point.colour = ui->cbxColor->currentData().toInt();
    if (const int rc = CServiceManager::GetInstance()->EmapModifyElement(point)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    accept();
}

void MapPointEdit::on_btnCancel_clicked()
{
    reject();
}

#include "moc_map_point_edit.cpp"
