/*
 * Dialog for a scene name: the field takes up to kMaxNameLength characters, OK accepts unless the
 * field is empty, Cancel rejects, and the caller reads the result through GetName.
 */
#include "wall/wall_scene_edit.h"
#include "ui_wall_scene_edit.h"

#include "kit/custom_edit.h"
#include "wall/wall_def_util.h"

WallSceneEdit::WallSceneEdit(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallSceneEdit)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaxEnabled(false);
    // The style sheet draws the buttons by these names; the slots are already joined.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->lineEdit->SetInputType(CustomEdit::InputText, kMaxNameLength, 1);
}

WallSceneEdit::~WallSceneEdit()
{
    delete ui;
}

void WallSceneEdit::SetName(const QString& name)
{
    ui->lineEdit->setText(name);
}

QString WallSceneEdit::GetName() const
{
    return ui->lineEdit->text();
}

CustomEdit* WallSceneEdit::NameEdit() const
{
    return ui->lineEdit;
}

void WallSceneEdit::on_btnOK_clicked()
{
    // Only emptiness is checked, so a name of spaces passes.
    if (ui->lineEdit->text().isEmpty()) {
        walldef::PopNotice(tr("The scene name cannot be empty."));
        return;
    }
    accept();
}

void WallSceneEdit::on_btnCancel_clicked()
{
    reject();
}

#include "moc_wall_scene_edit.cpp"
