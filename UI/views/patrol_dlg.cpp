#include "views/patrol_dlg.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/custom_check.h"
#include "kit/custom_edit.h"
#include "kit/mulit_line_edit.h"
#include "service_manager.h"
#include "views/patrol_chn_panel.h"
#include "views/patrol_list.h"
#include "views/views_dialog_form.h"
#include "views/views_popups.h"

namespace {
constexpr int kMaxNameLength = 64;
constexpr int kMaxRemarkLength = 128;
} // namespace

PatrolDlg::PatrolDlg(const CPatrolBean* patrol, QWidget* parent)
    : DialogEx(parent)
    , m_bAdd(patrol == nullptr)
    , m_patrol(patrol ? *patrol : CPatrolBean())
{
    BuildForm();
    setWindowTitle(tr("Sequence Resource Info"));
    m_pName->SetInputType(CustomEdit::InputText, kMaxNameLength, 1);
    m_pInterval->SetRange(kMaxInterval, kMinInterval);
    m_pDesc->SetLength(kMaxRemarkLength, 0);
    m_pEnable->setText(tr("Enable Sequence Resource"));
    m_pList->SetEditMode(true);
    connect(m_pChannels, &DevicePanel::check_changed, this, &PatrolDlg::SelchlChanged);
    ShowPatrol();
}

void PatrolDlg::BuildForm()
{
    setObjectName(QStringLiteral("PatrolDlg"));
    resize(920, 700);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    layout->setContentsMargins(20, 40, 20, 20);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Name"), this));
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("oNameEdit"));
    m_pName->setMinimumWidth(200);
    top->addWidget(m_pName);
    top->addWidget(new QLabel(tr("Interval(s)"), this));
    m_pInterval = new CustomEdit(this);
    m_pInterval->setObjectName(QStringLiteral("oInterval"));
    m_pInterval->setMinimumWidth(200);
    top->addWidget(m_pInterval);
    m_pEnable = new CustomCheck(this);
    m_pEnable->setObjectName(QStringLiteral("oEnable"));
    top->addWidget(m_pEnable);
    top->addStretch();
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(10);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PanelBackgroud"));
    frame->setMaximumWidth(280);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    auto* caption = new QPushButton(tr("Video Channel"), frame);
    caption->setObjectName(QStringLiteral("PanelCtrl"));
    frameLayout->addWidget(caption);
    m_pChannels = new PatrolChnPanel(frame);
    m_pChannels->setObjectName(QStringLiteral("oChn"));
    frameLayout->addWidget(m_pChannels);
    middle->addWidget(frame);
    auto* column = new QVBoxLayout;
    column->addStretch();
    auto* add = new QPushButton(this);
    add->setObjectName(QStringLiteral("btnStep1"));
    add->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    add->setIconSize(QSize(60, 24));
    connect(add, &QPushButton::clicked, this, &PatrolDlg::on_btnAdd_clicked);
    column->addWidget(add);
    column->addStretch();
    middle->addLayout(column);
    m_pList = new PatrolList(this);
    m_pList->setObjectName(QStringLiteral("oList"));
    middle->addWidget(m_pList, 1);
    layout->addLayout(middle, 1);

    auto* remarks = new QFrame(this);
    remarks->setObjectName(QStringLiteral("frame_2"));
    auto* remarksLayout = new QHBoxLayout(remarks);
    remarksLayout->setContentsMargins(0, 0, 0, 0);
    auto* labelColumn = new QVBoxLayout;
    labelColumn->addWidget(new QLabel(tr("Remarks"), remarks));
    labelColumn->addStretch();
    remarksLayout->addLayout(labelColumn);
    m_pDesc = new MulitLineEdit(remarks);
    m_pDesc->setObjectName(QStringLiteral("oDescEdit"));
    m_pDesc->setFixedHeight(60);
    m_pDesc->setAcceptRichText(false);
    remarksLayout->addWidget(m_pDesc);
    layout->addWidget(remarks);

    const viewsui::OkCancel buttons = viewsui::AddOkCancelRow(layout, this);
    buttons.ok->setText(tr("OK"));
    buttons.cancel->setText(tr("Cancel"));
    connect(buttons.ok, &QPushButton::clicked, this, &PatrolDlg::on_btnOK_clicked);
    connect(buttons.cancel, &QPushButton::clicked, this, &PatrolDlg::on_btnCancel_clicked);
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
    if (!m_pList->GetPatrolRes(channels))
        return false;
    // Rows of channels the site does not know are not read back.
    if (channels.empty()) {
        viewsui::ShowFailure(tr("Please add at least one video channel."));
        return false;
    }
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
    if (m_pList->GetRowCount() < 1) {
        viewsui::ShowFailure(tr("Please add at least one video channel."));
        return;
    }
    if (!GetPatrol())
        return;
    CPatrolBean record = m_patrol;
    CServiceManager* svc = CServiceManager::GetInstance();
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
    if (!m_pChannels->GetCheckedChns(ids, true))
        return;
    for (CHN_ID id : ids) {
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
    if (ids.size() + m_pList->GetRowCount() > kMaxChannels) {
        m_pChannels->RestoreCheckState();
        viewsui::ShowInfo(tr("The number of selected video channels reached the upper limit."));
    }
}
