/*
 * Lists the accounts the logged-in user may manage and drives add, edit and delete through the
 * user dialog and the service. m_users holds the listed accounts and the model reads it by
 * pointer, with ticks kept in the model as user ids. Service events arrive on the library's thread
 * and become a queued signal that starts a zero-interval single-shot timer, so a burst of changes
 * gives one reload on the interface thread. Every login, accepted dialog and reload rebuilds the
 * list from the service.
 */
#include "user/user_form.h"

#include <QHeaderView>
#include <QTimer>

#include "common/txt_err_code.h"
#include "common/txt_rc.h"
#include "kit/login_session.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_user_form.h"
#include "user/user_info.h"
#include "user/user_model.h"

namespace {

constexpr int kUserManagementPermission = 29;

void ShowFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

} // namespace

UserForm::UserForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::UserForm)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("UserForm"));
    ui->btnAdd->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QString(), QString());
    ui->btnEdit->SetIcons(QStringLiteral(":/pic/button/edit_normal.png"), QString(), QString());
    ui->btnDel->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QString(), QString());
    ui->verticalFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->userF->setObjectName(QStringLiteral("ToolPanel"));

    // The model keeps a pointer to m_users, so each change to m_users is followed by
    // m_model->Refresh().
    m_model = new UserModel(ui->tableView, &m_users, this);
    ui->tableView->setModel(m_model);
    ui->tableView->setColumnWidth(0, 25);
    ui->tableView->setColumnWidth(1, 200);
    ui->tableView->setColumnWidth(2, 100);

    connect(ui->tableView, &QTableView::entered, this, &UserForm::mouseEnterView);
    connect(ui->tableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &UserForm::onTableViewHeaderClicked);
    connect(ui->oSearchWidget, &SearchEdit::input_changed, this, &UserForm::onFilter);
    RefreshUserList();

    m_pReloadTimer = new QTimer(this);
    m_pReloadTimer->setSingleShot(true);
    m_pReloadTimer->setInterval(0);
    connect(m_pReloadTimer, &QTimer::timeout, this, &UserForm::OnUsersChanged);
    // The queued connection starts the timer on the form's thread, since a QTimer cannot be
    // started from another thread.
    connect(this, &UserForm::users_changed, m_pReloadTimer, QOverload<>::of(&QTimer::start), Qt::QueuedConnection);
    // A failure is only logged: the page still works but does not follow other clients' changes.
    if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_SESSION))
        ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; the user list misses changes", EVENT_GROUP_SESSION, rc);
}

UserForm::~UserForm()
{
    // Detaching before ui is deleted stops the service from calling OnServiceEvent on a form being
    // destroyed.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_SESSION);
    delete ui;
}

void UserForm::OnServiceEvent(CEventBean* event)
{
    // Runs on the service's thread, so it only emits; other event types are ignored.
    if (event && event->type == EVENT_USERS_CHANGED)
        emit users_changed();
}

void UserForm::OnUsersChanged()
{
    // The ticks are copied before RefreshUserList clears them, then restored only for ids still
    // listed, so a deleted account loses its tick.
    const QList<qlonglong> ticked = m_model->CheckedIds();
    RefreshUserList();
    for (const CUserBean& user : m_users) {
        if (ticked.contains(user.userId))
            m_model->CheckedIds().append(user.userId);
    }
    m_model->Refresh();
}

void UserForm::InitPage()
{
    const bool allowed = LoginSession::HasPermission(kUserManagementPermission);
    TxtRc::SetWidgetRight(ui->btnEdit, allowed);
    TxtRc::SetWidgetRight(ui->btnDel, allowed);
    RefreshUserList();
}

void UserForm::RefreshUserList()
{
    // Cleared first, so a failed query leaves an empty list rather than stale accounts.
    m_users.clear();
    m_model->CheckedIds().clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CUserBean> all;
    if (const int rc = svc->UserQueryElement(all)) {
        // Before any login the page is built quietly; the login refreshes it.
        if (rc != SVC_ERR_NOT_LOGGED_IN || svc->SessionGetLoginStatus() == SESSION_STATUS_LOGGED_IN)
            ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        m_model->Refresh();
        return;
    }
    CUserBean self;
    if (const int rc = svc->SessionQueryUserInfo(self)) {
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        m_model->Refresh();
        return;
    }
    for (const CUserBean& user : all) {
        // Kept are accounts whose level number is greater than the own, and the own account by
        // name: an Administrator sees the Operators and itself, but not another Administrator.
        if (user.userLevel > self.userLevel || user.userName == self.userName)
            m_users.append(user);
    }
    m_model->Refresh();
}

void UserForm::on_btnAdd_clicked()
{
    UserInfo dialog(nullptr, this);
    if (dialog.exec() == QDialog::Accepted)
        RefreshUserList();
}

void UserForm::on_btnEdit_clicked()
{
    const QList<qlonglong>& checked = m_model->CheckedIds();
    // Exactly one ticked account is needed; hidden rows' ticks count too.
    if (checked.size() != 1) {
        ShowFailure(tr("Please select one user."));
        return;
    }
    for (const CUserBean& user : qAsConst(m_users)) {
        if (user.userId != checked.first())
            continue;
        // The dialog gets a copy, so a cancelled edit leaves m_users untouched; a ticked id no
        // longer listed opens nothing.
        const CUserBean copy = user;
        UserInfo dialog(&copy, this);
        if (dialog.exec() == QDialog::Accepted)
            RefreshUserList();
        return;
    }
}

void UserForm::on_btnDel_clicked()
{
    // The ids are copied into a std::list because that is what UserDelElements takes and the own
    // account may be erased from it.
    std::list<long long> ids(m_model->CheckedIds().begin(), m_model->CheckedIds().end());
    CServiceManager* svc = CServiceManager::GetInstance();
    CUserBean self;
    const int selfRc = svc->SessionQueryUserInfo(self);
    if (ids.empty()) {
        ShowFailure(tr("Please select one or more users."));
        return;
    }
    if (selfRc != SVC_OK) {
        // Without the own account the skip of it cannot be told.
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(selfRc));
        return;
    }
    if (MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, tr("Do you want to delete it?")) != QDialog::Accepted)
        return;
    bool skippedSelf = false;
    // An id whose account cannot be read stays in the list; the break right after erase keeps the
    // loop from using the erased iterator.
    for (auto it = ids.begin(); it != ids.end(); ++it) {
        CUserBean user;
        if (svc->UserGetElement(*it, user) == SVC_OK && user.userName == self.userName) {
            ids.erase(it);
            skippedSelf = true;
            break;
        }
    }
    if (const int rc = svc->UserDelElements(ids)) {
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    RefreshUserList();
    // The notice about the own account comes only after a successful delete.
    if (skippedSelf)
        ShowFailure(tr("Skip deleting user(%1), cause: users cannot delete themselves.")
                        .arg(QString::fromStdString(self.userName)));
}

void UserForm::on_tableView_doubleClicked(QModelIndex)
{
    // Double-click follows the Edit button's enabled state, so it cannot open the editor without
    // the permission.
    if (ui->btnEdit->isEnabled())
        on_btnEdit_clicked();
}

void UserForm::onTableViewHeaderClicked(int column)
{
    if (column != 0)
        return;
    QList<qlonglong>& checked = m_model->CheckedIds();
    // The header toggles over the shown rows: if every shown row is ticked, all ticks clear,
    // hidden ones included; otherwise exactly the shown rows are ticked. Rows are matched to
    // m_users by position.
    bool allShownTicked = true;
    for (int row = 0; row < m_users.size(); ++row) {
        if (!ui->tableView->isRowHidden(row) && !checked.contains(m_users.at(row).userId))
            allShownTicked = false;
    }
    checked.clear();
    if (!allShownTicked) {
        for (int row = 0; row < m_users.size(); ++row) {
            if (!ui->tableView->isRowHidden(row))
                checked.append(m_users.at(row).userId);
        }
    }
    m_model->Refresh();
}

void UserForm::onFilter(QString text)
{
    m_model->FilterRows(text);
}

void UserForm::mouseEnterView(QModelIndex index)
{
    // The hover row is only stored; the model uses it when it next paints.
    m_model->SetHoverRow(index.row());
}

#include "moc_user_form.cpp"
