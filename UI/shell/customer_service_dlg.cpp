/*
 * Sets up the contact dialog: the contact labels share one object name, each CustomDraw panel is
 * given its kind, and the two code images are loaded from resources.
 */
#include "shell/customer_service_dlg.h"

#include <QPixmap>

#include "shell/custom_draw.h"
#include "ui_customer_service_dlg.h"

CustomerServiceDlg::CustomerServiceDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::CustomerServiceDlg)
{
    ui->setupUi(this);
    for (QWidget* value : { static_cast<QWidget*>(ui->lblHotLineNum), static_cast<QWidget*>(ui->lblQQLine),
             static_cast<QWidget*>(ui->lblWeChat), static_cast<QWidget*>(ui->lblSupportLine1),
             static_cast<QWidget*>(ui->lblSupportMail) })
        value->setObjectName(QStringLiteral("CustomLable"));
    // The kind selects the icon that CustomDraw::IconPath returns for the panel; KIND_NONE, the
    // default, has no icon.
    ui->ctdQQ->SetType(CustomDraw::KIND_QQ);
    ui->ctdHotLine->SetType(CustomDraw::KIND_HOTLINE);
    ui->ctdSupport->SetType(CustomDraw::KIND_SUPPORT);
    ui->ctdWeChat->SetType(CustomDraw::KIND_WECHAT);
    ui->lblQQrcode->setPixmap(QPixmap(QStringLiteral(":/pic/service/custom_qqrcode.png")));
    ui->lblWechatrcode->setPixmap(QPixmap(QStringLiteral(":/pic/service/custom_wechatrcode.png")));
}

CustomerServiceDlg::~CustomerServiceDlg()
{
    delete ui;
}

#include "moc_customer_service_dlg.cpp"
