/*
 * Fills the combo with user names from the service each time the pop-up opens, and opens the
 * pop-up only when that read succeeds.
 */
#include "alarmrecord/user_combo_box.h"

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"

UserComboBox::UserComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

bool UserComboBox::Reload()
{
    // The list is cleared first, so a failed read leaves it empty.
    clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CUserBean> users;
    int rc = svc->UserQueryElement(users);
    CUserBean me;
    if (rc == SVC_OK)
        rc = svc->SessionQueryUserInfo(me);
    if (rc != SVC_OK) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        return false;
    }
    for (const CUserBean& user : users) {
        // Kept entries are users whose userLevel number is greater than the logged-in user's, plus
        // that user by name.
        if (user.userLevel > me.userLevel || user.userName == me.userName)
            addItem(QString::fromStdString(user.userName));
    }
    return true;
}

void UserComboBox::showPopup()
{
    if (Reload())
        QComboBox::showPopup();
}

#include "moc_user_combo_box.cpp"
