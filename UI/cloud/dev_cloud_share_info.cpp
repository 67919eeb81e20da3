/*
 * Shares one own device with another account. SetDeviceInfo keeps the device's id and full name
 * and fills the choice of rights from the device. OK checks the fields and sends a CShareDevInfo
 * through MyCloudShareDevice. The name field is read-only and only shows the name. Validation
 * failures and a nonzero service code show a message and keep the dialog open; only success
 * accepts.
 */
#include "cloud/dev_cloud_share_info.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include "group/group_widgets.h"
#include "kit/custom_date_time_edit.h"
#include "kit/custom_edit.h"
#include "kit/mulit_line_edit.h"
#include "service_manager.h"

namespace {
// Applied only as the max length of the disabled name field.
constexpr int kShownNameLength = 32;

QLabel* FormLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setMinimumSize(75, 20);
    return label;
}
} // namespace

DevCloudShareInfo::DevCloudShareInfo(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("DevCloudShareInfo"));
    setWindowTitle(tr("Share My Cloud Device"));
    setFixedSize(360, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(40);
    layout->setContentsMargins(22, 40, 22, 22);
    auto* form = new QFormLayout();
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setHorizontalSpacing(19);
    form->setVerticalSpacing(10);
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("oNameEdit"));
    m_pName->setFixedSize(160, 20);
    m_pTo = new CustomEdit(this);
    m_pTo->setObjectName(QStringLiteral("oSharedToEdit"));
    m_pTo->setFixedSize(160, 20);
    m_pUntil = new CustomDateTimeEdit(this);
    m_pUntil->setObjectName(QStringLiteral("dateTimeEdit"));
    m_pUntil->setFixedSize(160, 20);
    m_pUntil->setDisplayFormat(QStringLiteral("yyyy/M/d H:mm"));
    m_pRights = new QComboBox(this);
    m_pRights->setObjectName(QStringLiteral("cbxUsers"));
    m_pRights->setFixedSize(160, 20);
    m_pDesc = new MulitLineEdit(this);
    m_pDesc->setObjectName(QStringLiteral("oDesc"));
    m_pDesc->setFixedSize(160, 45);
    form->addRow(FormLabel(tr("Device Name"), this), m_pName);
    form->addRow(FormLabel(tr("Share To"), this), m_pTo);
    form->addRow(FormLabel(tr("Valid Until"), this), m_pUntil);
    form->addRow(FormLabel(tr("User Permissions"), this), m_pRights);
    form->addRow(FormLabel(tr("Description"), this), m_pDesc);
    layout->addLayout(form);
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setFixedWidth(65);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setFixedWidth(65);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    // Joined by hand: the calendar of the date edit has a "btnOk" of its own.
    connect(ok, &QPushButton::clicked, this, &DevCloudShareInfo::on_btnOk_clicked);
    connect(cancel, &QPushButton::clicked, this, &DevCloudShareInfo::on_btnCancel_clicked);

    // Disabled because the shared name comes from m_devName, not from this field.
    m_pName->setEnabled(false);
    m_pName->setMaxLength(kShownNameLength);
    m_pTo->SetInputType(CustomEdit::InputText, 64, 1);
    m_pDesc->SetLength(30, 0);
    // Renamed after the connections above, which hold by pointer, not by name.
    ok->setObjectName(QStringLiteral("btnPublic"));
    m_pRights->setView(new QListView(m_pRights));
    m_pUntil->setObjectName(QStringLiteral("PopupDateTimeEdit"));
    // The end time starts at midnight one month from today.
    m_pUntil->setDateTime(QDateTime(QDate::currentDate().addMonths(1), QTime(0, 0)));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void DevCloudShareInfo::SetDeviceInfo(const CDeviceBean* device)
{
    if (!device)
        return;
    m_devId = device->id;
    m_devName = device->name;
    m_pName->setText(QString::fromStdString(device->name));
    // The device's rights come as one string split at ';': "view;control" gives the two choices
    // view and control, while an empty string gives a single empty choice that OK refuses.
    const QStringList choices = QString::fromStdString(device->permissions).split(QLatin1Char(';'));
    // Items are added, not replaced, so a second call appends to the earlier choices.
    m_pRights->addItems(choices);
    m_pRights->setCurrentIndex(0);
}

void DevCloudShareInfo::on_btnOk_clicked()
{
    if (m_pTo->text().isEmpty()) {
        GroupWidgets::Fail(tr("Please enter the username to share with."));
        return;
    }
    if (m_pRights->currentText().isEmpty()) {
        GroupWidgets::Fail(tr("Please select the user rights."));
        return;
    }
    // An end time equal to now is refused, as well as one before it.
    if (QDateTime::currentDateTime() >= m_pUntil->dateTime()) {
        GroupWidgets::Fail(tr("The time when the sharing expires cannot be earlier than the current time."));
        return;
    }
    CShareDevInfo info;
    // The field shows at most 32 characters; the record carries the whole name.
    info.devName = m_devName;
    info.user = m_pTo->text().toStdString();
    info.permission = m_pRights->currentText().toStdString();
    info.description = m_pDesc->GetText().toStdString();
    // Stored as an int count of seconds since the epoch.
    info.validUntil = static_cast<int>(m_pUntil->dateTime().toSecsSinceEpoch());
    // m_devId stays -1 if SetDeviceInfo was never given a device.
    if (const int rc = CServiceManager::GetInstance()->MyCloudShareDevice(m_devId, info)) {
        GroupWidgets::FailCode(rc);
        return;
    }
    accept();
}

void DevCloudShareInfo::on_btnCancel_clicked()
{
    reject();
}

#include "moc_dev_cloud_share_info.cpp"
