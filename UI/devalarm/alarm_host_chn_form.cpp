/*
 * Zone tab built on AlarmPointTab. TabKind tells the base that this is not the partition tab,
 * names the bypass and unbypass point actions, and gives the object names for the row buttons. The
 * constructor hands the panel, table and two toolbar buttons to Setup. The overrides map states 2
 * and 3 to text and icon and wire each row's buttons. Every slot forwards index 0 (bypass) or 1
 * (unbypass) to the base: ActOnRow for a row button, ActOnTicked for the toolbar.
 */
#include "devalarm/alarm_host_chn_form.h"

#include <QHeaderView>

#include "ui_alarm_host_chn_form.h"

namespace {
// Built once and shared by every instance. Index 0 of both lists matches action 0, bypass.
const AlarmPointTab::Kind& TabKind()
{
    static const AlarmPointTab::Kind kind { false, { ALARM_POINT_BYPASS, ALARM_POINT_UNBYPASS }, { "Action_Bypass", "Action_CancelBypass" } };
    return kind;
}
} // namespace

AlarmHostChnForm::AlarmHostChnForm(QWidget* parent)
    : AlarmPointTab(TabKind(), parent)
    , m_pUi(new Ui::AlarmHostChnForm)
{
    m_pUi->setupUi(this);
    m_pUi->btnAccessCtrl->setObjectName(QStringLiteral("PanelCtrl"));
    m_pUi->btnBypass->SetIcons(QStringLiteral(":/pic/button/bypass_normal.png"),
        QStringLiteral(":/pic/button/bypass_active.png"), QString());
    m_pUi->btnCancelBypass->SetIcons(QStringLiteral(":/pic/button/cancel_bypass_normal.png"),
        QStringLiteral(":/pic/button/cancel_bypass_active.png"), QString());
    Setup(m_pUi->oDevicePanel, m_pUi->tableWidget, m_pUi->btnBypass, m_pUi->btnCancelBypass);
}

AlarmHostChnForm::~AlarmHostChnForm()
{
    delete m_pUi;
}

QString AlarmHostChnForm::StateText(int state, QString& icon) const
{
    icon.clear();
    // The icon is cleared first, so any state other than 2 or 3 shows "--" with no icon.
    if (state == 2) {
        icon = QStringLiteral(":/pic/status/status_open.png");
        return tr("Bypassed");
    }
    if (state == 3) {
        icon = QStringLiteral(":/pic/status/status_close.png");
        return tr("Unbypassed");
    }
    return QStringLiteral("--");
}

QString AlarmHostChnForm::ActionTip(int which) const
{
    return which == 0 ? tr("Bypass") : tr("Unbypass");
}

void AlarmHostChnForm::ConnectAction(QPushButton* button, int which)
{
    // Action 0 goes to the bypass slot; any other value goes to unbypass.
    connect(button, &QPushButton::clicked, this, which == 0 ? &AlarmHostChnForm::OnClickBypass : &AlarmHostChnForm::OnClickCancelBypass);
}

void AlarmHostChnForm::OnClickBypass()
{
    ActOnRow(0);
}

void AlarmHostChnForm::OnClickCancelBypass()
{
    ActOnRow(1);
}

void AlarmHostChnForm::on_btnBypass_clicked()
{
    ActOnTicked(0);
}

void AlarmHostChnForm::on_btnCancelBypass_clicked()
{
    ActOnTicked(1);
}

#include "moc_alarm_host_chn_form.cpp"
