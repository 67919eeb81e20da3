#pragma once
// The user management page: the accounts the logged-in user may manage
// (those of a lower level, and its own) with Add, Edit and Delete. The list
// and the rights gate follow each login; the list follows the accounts'
// changes, whichever client made them.

#include <QList>
#include <QModelIndex>

#include "kit/page_form.h"
#include "observer.h"
#include "records_session.h"

class CEventBean;
class QTimer;
class UserModel;

namespace Ui {
class UserForm;
}

class UserForm : public PageForm, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit UserForm(QWidget* parent = nullptr);
    ~UserForm() override;

    // Edit and Delete follow permission 29; the list is read again.
    void InitPage() override;

    // Library thread: an accounts change asks for a reload on the user-interface thread.
    void OnServiceEvent(CEventBean* event) override;

    UserModel* Model() const { return m_model; }
    const QList<CUserBean>& Users() const { return m_users; }

public slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void mouseEnterView(QModelIndex index);
    void onTableViewHeaderClicked(int column);
    void on_tableView_doubleClicked(QModelIndex index);
    void onFilter(QString text);
    void RefreshUserList();

signals:
    void users_changed();

private:
    // A burst of changes, one reload; the ticks of accounts still listed stay.
    void OnUsersChanged();

    QTimer* m_pReloadTimer = nullptr;
    Ui::UserForm* ui;
    QList<CUserBean> m_users;
    UserModel* m_model = nullptr;
};
