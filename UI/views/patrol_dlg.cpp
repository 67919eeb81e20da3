/*
 * Runs the sequence resource dialog. The bean is copied in and shown, and the channel tree feeds
 * the list through Add under a 256-channel cap. On OK the fields are checked, copied back into the
 * bean and saved as a new or changed record. Any failed check or save keeps the dialog open.
 */
#include "views/patrol_dlg.h"
#include "ui_patrol_dlg.h"

#include <QPushButton>

#include "kit/custom_check.h"
#include "kit/custom_edit.h"
#include "kit/mulit_line_edit.h"
#include "service_manager.h"
#include "views/patrol_chn_panel.h"
#include "views/patrol_list.h"
#include "views/views_popups.h"

namespace {
constexpr int kMaxNameLength = 64;
constexpr int kMaxRemarkLength = 128;
} // namespace

PatrolDlg::PatrolDlg(const CPatrolBean* patrol, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::PatrolDlg)
    , m_bAdd(patrol == nullptr)
    , m_patrol(patrol ? *patrol : CPatrolBean())
{
    // BuildForm sets every member pointer, so it must run before any of them is used.
    BuildForm();
    m_pName->SetInputType(CustomEdit::InputText, kMaxNameLength, 1);
    m_pInterval->SetRange(kMaxInterval, kMinInterval);
    m_pDesc->SetLength(kMaxRemarkLength, 0);
    m_pEnable->setText(tr("Enable Sequence Resource"));
    m_pList->SetEditMode(true);
    // Every check change in the tree is tested against the channel cap.
    connect(m_pChannels, &DevicePanel::check_changed, this, &PatrolDlg::SelchlChanged);
    ShowPatrol();
}

PatrolDlg::~PatrolDlg()
{
    delete ui;
}

void PatrolDlg::BuildForm()
{
    ui->setupUi(this);
    // The style sheet draws these by the names it knows; the slots are already joined.
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnVideoChannel->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnAdd->setObjectName(QStringLiteral("btnStep1"));
    ui->btnAdd->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));

    m_pName = ui->oNameEdit;
    m_pInterval = ui->oInterval;
    m_pEnable = ui->oEnable;
    m_pDesc = ui->oDescEdit;
    m_pChannels = ui->oChn;
    m_pList = ui->oList;
}

void PatrolDlg::ShowPatrol()
{
    m_pName->setText(QString::fromStdString(m_patrol.name));
    // Plain text: markup in a remark is text, and an unchanged save keeps it.
    m_pDesc->setPlainText(QString::fromStdString(m_patrol.remark));
    m_pInterval->setText(QString::number(m_patrol.interval));
    m_pEnable->setChecked(m_patrol.enable != 0);
    m_pList->SetPatrolRes(m_patrol.chnList);
}

bool PatrolDlg::GetPatrol()
{
    bool ok = false;
    const int interval = m_pInterval->text().toInt(&ok, 10);
    // The edit keeps the range while typing; an emptied field has no value at all.
    if (!ok || interval < kMinInterval || interval > kMaxInterval) {
        viewsui::ShowFailure(tr("Interval(s): %1 to %2").arg(kMinInterval).arg(kMaxInterval));
        return false;
    }
    std::vector<CPatrolRes> channels;
    // A row with no stream chosen stops here, and the list has already shown its own message.
    if (!m_pList->GetPatrolRes(channels))
        return false;
    // Rows of channels the site does not know are not read back.
    if (channels.empty()) {
        viewsui::ShowFailure(tr("Please add at least one video channel."));
        return false;
    }
    // Fields are written only after every check has passed, so a rejected OK leaves m_patrol as it
    // was.
    m_patrol.name = m_pName->text().toStdString();
    m_patrol.remark = m_pDesc->GetText().toStdString();
    m_patrol.interval = interval;
    m_patrol.enable = m_pEnable->isChecked() ? 1 : 0;
    m_patrol.chnList = channels;
    return true;
}

void PatrolDlg::on_btnOK_clicked()
{
    if (m_pName->text().isEmpty()) {
        viewsui::ShowFailure(tr("Please enter sequence resource name."));
        return;
    }
    // This counts every row, unknown channels included, so a list of only unknown rows passes here
    // and is rejected later by GetPatrol.
    if (m_pList->GetRowCount() < 1) {
        viewsui::ShowFailure(tr("Please add at least one video channel."));
        return;
    }
    if (!GetPatrol())
        return;
    CPatrolBean record = m_patrol;
    CServiceManager* svc = CServiceManager::GetInstance();
    // m_bAdd, fixed at construction, picks add or modify; a failure shows its code and keeps the
    // dialog open.
    const int rc = m_bAdd ? svc->PatrolAddElement(record) : svc->PatrolModifyElement(record);
    if (rc != SVC_OK) {
        viewsui::ShowCode(rc);
        return;
    }
    accept();
}

void PatrolDlg::on_btnCancel_clicked()
{
    reject();
}

void PatrolDlg::on_btnAdd_clicked()
{
    QList<CHN_ID> ids;
    // With showTip true, the tree shows its own hint when nothing is checked.
    if (!m_pChannels->GetCheckedChns(ids, true))
        return;
    for (CHN_ID id : ids) {
        // Each channel gets the stream and preset that a fresh CPatrolRes holds.
        CPatrolRes res;
        res.chnId = id;
        m_pList->AddPatrolRes(res);
    }
    m_pChannels->UncheckAll();
}

void PatrolDlg::SelchlChanged()
{
    QList<CHN_ID> ids;
    if (!m_pChannels->GetCheckedChns(ids, false))
        return;
    // Example: with 250 rows and 7 channels checked, 257 passes the cap of 256, so the tree's
    // RestoreCheckState is called and a notice shown; exactly 256 is allowed.
    if (ids.size() + m_pList->GetRowCount() > kMaxChannels) {
        m_pChannels->RestoreCheckState();
        viewsui::ShowInfo(tr("The number of selected video channels reached the upper limit."));
    }
}

#include "moc_patrol_dlg.cpp"
