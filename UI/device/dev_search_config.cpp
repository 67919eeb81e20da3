/*
 * Edits one discovery panel's settings in a modal dialog. LoadConfig fills the two radio choices
 * and the segment ends from DevSearchSettings for the current search type. OK validates the
 * segment before SaveConfig writes it back. Construction loads type 0, so SetSearchType must
 * follow for any other panel. The start and end edits copy each other's first three parts, which
 * keeps the two ends in one subnet as they are typed.
 */
#include "device/dev_search_config.h"

#include <QPushButton>

#include "common/txt_err_code.h"
#include "device/dev_search_settings.h"
#include "kit/dialog_title.h"
#include "kit/ip_address.h"
#include "kit/pop_info.h"
#include "svc_codes.h"
#include "ui_dev_search_config.h"

DevSearchConfig::DevSearchConfig(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::DevSearchConfig)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->btnOK->setObjectName(QStringLiteral("btnPublic"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    LoadConfig();
    // These are connected after the first LoadConfig, so the stored ends are filled in without
    // copying parts into each other.
    connect(ui->oStartAddress, &IpAddress::text_changed, this, &DevSearchConfig::OnStartChanged);
    connect(ui->oEndAddress, &IpAddress::text_changed, this, &DevSearchConfig::OnEndChanged);
    m_pTitle->GetMaxButton()->hide();
}

DevSearchConfig::~DevSearchConfig()
{
    delete ui;
}

void DevSearchConfig::SetSearchType(int type)
{
    m_searchType = type;
    LoadConfig();
}

bool DevSearchConfig::IsValidIp(const QString& text)
{
    return DevSearchSettings::IsValidIp(text);
}

void DevSearchConfig::LoadConfig()
{
    const DevSearchSettings s = DevSearchSettings::Load(m_searchType, false);
    // Neither choice may be stored: exclusive buttons would keep the earlier one.
    ui->EnableAuto->setAutoExclusive(false);
    ui->EnableSection->setAutoExclusive(false);
    ui->EnableAuto->setChecked(s.enableAuto);
    // Example: when both auto and section are stored as set, Auto ends up checked and Section does
    // not. When both are clear, neither is checked.
    ui->EnableSection->setChecked(s.enableSection && !s.enableAuto);
    ui->EnableAuto->setAutoExclusive(true);
    ui->EnableSection->setAutoExclusive(true);
    ui->oStartAddress->SetText(s.startAddress);
    ui->oEndAddress->SetText(s.endAddress);
}

bool DevSearchConfig::SaveConfig()
{
    DevSearchSettings s;
    s.enableAuto = ui->EnableAuto->isChecked();
    s.enableSection = ui->EnableSection->isChecked();
    s.startAddress = ui->oStartAddress->GetText();
    s.endAddress = ui->oEndAddress->GetText();
    return s.Save(m_searchType);
}

void DevSearchConfig::on_EnableSection_toggled(bool checked)
{
    // This also runs when LoadConfig's setChecked changes Section, so the address edits follow the
    // loaded choice.
    ui->oStartAddress->setEnabled(checked);
    ui->oEndAddress->setEnabled(checked);
}

// The two ends share their first three parts: a segment is one subnet's range.
void DevSearchConfig::OnStartChanged(QString s1, QString s2, QString s3, QString)
{
    ui->oEndAddress->SetSectionText(s1, 0);
    ui->oEndAddress->SetSectionText(s2, 1);
    ui->oEndAddress->SetSectionText(s3, 2);
}

void DevSearchConfig::OnEndChanged(QString s1, QString s2, QString s3, QString)
{
    ui->oStartAddress->SetSectionText(s1, 0);
    ui->oStartAddress->SetSectionText(s2, 1);
    ui->oStartAddress->SetSectionText(s3, 2);
}

void DevSearchConfig::on_btnOK_clicked()
{
    // The segment is checked whenever Auto is off, which includes the case where neither choice is
    // checked.
    if (!ui->EnableAuto->isChecked()) {
        const QString start = ui->oStartAddress->GetText();
        const QString end = ui->oEndAddress->GetText();
        if (!IsValidIp(start) || !IsValidIp(end)) {
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(PopMsg::TYPE_INFO, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_INVALID_IP)));
            return;
        }
        if (ui->oStartAddress->ToULongIp() > ui->oEndAddress->ToULongIp()) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Start IP should be less than end IP.")));
            return;
        }
    }
    // A failed write keeps the dialog open, so the panel does not restart discovery.
    if (!SaveConfig()) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_IO)));
        return;
    }
    accept();
}

void DevSearchConfig::on_btnCancel_clicked()
{
    reject();
}

#include "moc_dev_search_config.cpp"
