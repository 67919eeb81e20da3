/*
 * Holds the blacklist and whitelist record pages in tabs, opening on the first tab, and hands both
 * pages out to the owner. ResetQuery resets both of them, which drops their results and any search
 * still running.
 */
#include "face/face_record_form.h"

#include "face/face_record_black.h"
#include "face/face_record_white.h"
#include "ui_face_record_form.h"

FaceRecordForm::FaceRecordForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceRecordForm)
{
    ui->setupUi(this);
    ui->tabWidget->setCurrentIndex(0);
}

FaceRecordForm::~FaceRecordForm()
{
    delete ui;
}

void FaceRecordForm::ResetQuery()
{
    ui->oBlackRecForm->ResetQuery();
    ui->oWhiteRecForm->ResetQuery();
}

FaceRecordBlack* FaceRecordForm::BlackPage() const
{
    return ui->oBlackRecForm;
}

FaceRecordWhite* FaceRecordForm::WhitePage() const
{
    return ui->oWhiteRecForm;
}

#include "moc_face_record_form.cpp"
