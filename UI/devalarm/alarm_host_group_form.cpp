/*
 * Partition tab built on AlarmPointTab, in the same shape as the zone tab. TabKind marks it as the
 * partition kind and names the arm and disarm actions and button object names. Setup receives the
 * panel, table and toolbar buttons; a click on a header section goes to TickAll. State 0 reads
 * Armed and state 1 Disarmed. Row buttons call ActOnRow and toolbar buttons call ActOnTicked, with
 * 0 for arm and 1 for disarm.
 */
#include "devalarm/alarm_host_group_form.h"

#include <QHeaderView>

#include "ui_alarm_host_group_form.h"

namespace {
const AlarmPointTab::Kind& TabKind()
{
    // A single static shared by every instance; list index 0 is arm, matching action 0.
    static const AlarmPointTab::Kind kind { true, { ALARM_POINT_ARM, ALARM_POINT_DISARM }, { "Action_Arm", "Action_Disarm" } };
    return kind;
}
} // namespace

AlarmHostGroupForm::AlarmHostGroupForm(QWidget* parent)
    : AlarmPointTab(TabKind(), parent)
    , m_pUi(new Ui::AlarmHostGroupForm)
{
    m_pUi->setupUi(this);
    m_pUi->btnAccessCtrl->setObjectName(QStringLiteral("PanelCtrl"));
    m_pUi->btnArm->SetIcons(QStringLiteral(":/pic/button/arm_normal.png"),
        QStringLiteral(":/pic/button/arm_active.png"), QString());
    m_pUi->btnDisarm->SetIcons(QStringLiteral(":/pic/button/disarm_normal.png"),
        QStringLiteral(":/pic/button/disarm_active.png"), QString());
    Setup(m_pUi->oDevicePanel, m_pUi->tableWidget, m_pUi->btnArm, m_pUi->btnDisarm);
    // Only this tab forwards header clicks to TickAll.
    connect(m_pUi->tableWidget->horizontalHeader(), &QHeaderView::sectionClicked, this, &AlarmHostGroupForm::checkAll);
}

AlarmHostGroupForm::~AlarmHostGroupForm()
{
    delete m_pUi;
}

QString AlarmHostGroupForm::StateText(int state, QString& icon) const
{
    icon.clear();
    // The icon is cleared first, so states other than 0 and 1 show "--" with no icon.
    if (state == 0) {
        icon = QStringLiteral(":/pic/status/status_open.png");
        return tr("Armed");
    }
    if (state == 1) {
        icon = QStringLiteral(":/pic/status/status_close.png");
        return tr("Disarmed");
    }
    return QStringLiteral("--");
}

QString AlarmHostGroupForm::ActionTip(int which) const
{
    return which == 0 ? tr("Arm") : tr("Disarm");
}

void AlarmHostGroupForm::ConnectAction(QPushButton* button, int which)
{
    // Action 0 connects to arm; any other value connects to disarm.
    connect(button, &QPushButton::clicked, this, which == 0 ? &AlarmHostGroupForm::OnClickArm : &AlarmHostGroupForm::OnClickDisarm);
}

void AlarmHostGroupForm::OnClickArm()
{
    ActOnRow(0);
}

void AlarmHostGroupForm::OnClickDisarm()
{
    ActOnRow(1);
}

void AlarmHostGroupForm::on_btnArm_clicked()
{
    ActOnTicked(0);
}

void AlarmHostGroupForm::on_btnDisarm_clicked()
{
    ActOnTicked(1);
}

void AlarmHostGroupForm::checkAll(int column)
{
    TickAll(column);
}

#include "moc_alarm_host_group_form.cpp"
