/*
 * Adds or renames a cloud device in one dialog, with the mode chosen by SetDevice. With no device
 * it adds one from a name and a register code through DevAddElement. With a device it hides the
 * code row, fills the name from the alias the service holds, and renames through
 * MyCloudRenameDevice. OK validates the fields, shows any nonzero service code and keeps the
 * dialog open, and accepts only on success, so a caller can reload only after Accepted.
 */
#include "cloud/dev_cloud_info.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "group/group_widgets.h"
#include "kit/custom_check.h"
#include "kit/custom_edit.h"
#include "service_manager.h"

namespace {
// Both the name edit's input limit and the length check in OK use this value.
constexpr int kMaxNameLength = 64;
}

DevCloudInfo::DevCloudInfo(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("DevCloudInfo"));
    setWindowTitle(tr("Device Info"));
    resize(341, 211);
    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(30);
    auto* grid = new QGridLayout();
    auto* nameLabel = new QLabel(tr("Device Name"), this);
    nameLabel->setObjectName(QStringLiteral("oMediaCodeLabel"));
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("oNameEdit"));
    m_pName->setFixedSize(220, 20);
    m_pCodeLabel = new QLabel(tr("Register Code"), this);
    m_pCodeLabel->setObjectName(QStringLiteral("oMediaPortLabel"));
    m_pCodeLabel->setMinimumHeight(20); // as wide as its text needs
    m_pCode = new CustomEdit(this);
    m_pCode->setObjectName(QStringLiteral("oRegNumEdit"));
    m_pCode->setFixedSize(220, 20);
    m_pSync = new CustomCheck(this);
    m_pSync->setObjectName(QStringLiteral("syncCloud"));
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_pName, 0, 1);
    grid->addWidget(m_pCodeLabel, 1, 0);
    grid->addWidget(m_pCode, 1, 1);
    grid->addWidget(m_pSync, 2, 0);
    layout->addLayout(grid);
    layout->addStretch(1);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    m_pOk = new QPushButton(tr("OK"), this);
    m_pOk->setObjectName(QStringLiteral("oAddOk"));
    m_pOk->setFixedWidth(65);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("oAddCancel"));
    cancel->setFixedWidth(65);
    row->addWidget(m_pOk);
    row->addWidget(cancel);
    layout->addLayout(row);
    // Slots are joined here by the current object names, oAddOk and oAddCancel; the names set
    // further down do not undo these connections.
    QMetaObject::connectSlotsByName(this);

    m_pName->SetInputType(CustomEdit::InputText, kMaxNameLength, 1);
    m_pCode->SetInputType(CustomEdit::InputPlain, 30, 1);
    // Sync starts checked; it matters only in rename mode, since add mode hides it.
    m_pSync->setChecked(true);
    m_pSync->setText(tr("Sync to Cloud"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    m_pOk->setObjectName(QStringLiteral("btnPublic"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void DevCloudInfo::SetDevice(const CDeviceBean* device)
{
    if (!device) {
        m_adding = true;
        m_pOk->setText(tr("Add"));
        m_pSync->hide();
        return;
    }
    m_adding = false;
    // The copy supplies the device id when OK renames.
    m_device = *device;
    // The shown name is the alias the service holds for this id, not device->name.
    m_pName->setText(QString::fromStdString(CServiceManager::GetInstance()->MyCloudGetAlias(device->id)));
    m_pCode->setText(QString::fromStdString(device->serial));
    m_pCodeLabel->hide();
    m_pCode->hide();
}

void DevCloudInfo::on_oAddOk_clicked()
{
    const QString name = m_pName->text();
    if (name.isEmpty()) {
        GroupWidgets::Fail(tr("The device name cannot be empty."));
        return;
    }
    if (name.size() >= kMaxNameLength) {
        GroupWidgets::Fail(tr("The device name too long."));
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    int rc = 0;
    if (m_adding) {
        // Only an added device needs its code; a renamed one keeps its own.
        const QString code = m_pCode->text();
        if (code.isEmpty()) {
            GroupWidgets::Fail(tr("Please enter the register code."));
            return;
        }
        CDeviceBean record;
        record.category = DEVICE_KIND_ENCODING;
        record.type = DEVICE_TYPE_CLOUD_NEW;
        record.name = name.toStdString();
        record.serial = code.toStdString();
        rc = svc->DevAddElement(record, -1);
    } else {
        // The name goes as UTF-8 bytes, and the sync flag as 1 for checked and 0 otherwise.
        rc = svc->MyCloudRenameDevice(m_device.id, name.toUtf8().constData(), m_pSync->isChecked() ? 1 : 0);
    }
    // Any nonzero code from either path is shown, and the dialog stays open for another try.
    if (rc != 0) {
        GroupWidgets::FailCode(rc);
        return;
    }
    accept();
}

void DevCloudInfo::on_oAddCancel_clicked()
{
    reject();
}

#include "moc_dev_cloud_info.cpp"
