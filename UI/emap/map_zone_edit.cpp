/*
 * An edit dialog for one map element: its name, its picture chosen from the picture library, and a
 * colour unless it is a root map. OK fills the element from the controls, rejects an empty name or
 * no picture, checks that the picture file decodes, then adds or modifies the element through the
 * service and accepts. Any failure leaves the dialog open.
 */
#include "emap/map_zone_edit.h"

#include <QListView>

#include "common/txt_err_code.h"
#include "emap/map_colors.h"
#include "emap/map_image_loader.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_map_zone_edit.h"

namespace {

constexpr int kNameMax = 64;

void Notify(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

} // namespace

MapZoneEdit::MapZoneEdit(const CEmapPointBean& p, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::MapZoneEdit)
{
    ui->setupUi(this);
    // The name is limited to kNameMax (64) characters.
    ui->mapNameEdit->SetInputType(CustomEdit::InputText, kNameMax, 1);
    ui->okBtn->setObjectName(QStringLiteral("btnOk"));
    ui->cancleBtn->setObjectName(QStringLiteral("btnCancel"));
    setWindowTitle(tr("Add Map"));
    ui->cbxColor->setView(new QListView(ui->cbxColor));
    setFixedSize(size());
    ui->mapNameEdit->setText(QString::fromUtf8(p.name.c_str()));
    // A new map links no picture yet: no row of the library becomes current.
    ui->oPicList->LoadPicList(p.linkedId);
    // Parent id 0 marks a root map, which gets no colour. Its combo is disabled without items, so
    // currentIndex is -1 and the stored colour becomes 0.
    if (p.parentId != 0)
        FillColorCombo(ui->cbxColor, p.colour);
    else
        ui->cbxColor->setEnabled(false);
    point = p;
    // An id of -1 marks an element not yet stored, which decides both the button text and add
    // versus modify.
    isAdding = point.id == -1 ? 1 : 0;
    ui->okBtn->setText(isAdding ? tr("Add") : tr("OK"));
}

MapZoneEdit::~MapZoneEdit()
{
    delete ui;
}

MapPicManage* MapZoneEdit::PicList() const
{
    return ui->oPicList;
}

void MapZoneEdit::on_okBtn_clicked()
{
    point.name = ui->mapNameEdit->text().toUtf8().toStdString();
    if (point.name.empty()) {
        Notify(PopMsg::TYPE_FAILURE, tr("Please enter the map name."));
        return;
    }
    const qint64 picId = ui->oPicList->GetCurrentPicId();
    // -1 from the picture list means no row is current.
    if (picId == -1) {
        Notify(PopMsg::TYPE_FAILURE, tr("Please select a picture."));
        return;
    }
    point.linkedId = picId;
    point.colour = ui->cbxColor->currentIndex() >= 0 ? ui->cbxColor->currentData().toInt() : 0;
    CEmapPic pic;
    CServiceManager* svc = CServiceManager::GetInstance();
    // If the picture record cannot be read, OK does nothing and shows no message.
    if (svc->PicGetElement(picId, pic) != SVC_OK)
        return;
    // Only proves that the picture decodes (its size checked first).
    if (mapimage::Load(pic.LocalFileName, nullptr) != mapimage::LOAD_OK) {
        Notify(PopMsg::TYPE_INFO, tr("Failed to load the image (insufficient memory)."));
        return;
    }
    // The same point object goes to the service in both cases.
    const int rc = isAdding ? svc->EmapAddElement(point) : svc->EmapModifyElement(point);
    if (rc != SVC_OK) {
        Notify(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void MapZoneEdit::on_cancleBtn_clicked()
{
    reject();
}

#include "moc_map_zone_edit.cpp"
