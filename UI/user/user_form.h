#pragma once
// The user management page: the accounts the logged-in user may manage
// (those of a lower level, and its own) with Add, Edit and Delete. The list
// and the rights gate follow each login.

#include <QList>
#include <QModelIndex>

#include "kit/page_form.h"
#include "records_session.h"

class UserModel;

namespace Ui {
class UserForm;
}

class UserForm : public PageForm {
    Q_OBJECT

public:
    explicit UserForm(QWidget* parent = nullptr);
    ~UserForm() override;

    // Edit and Delete follow permission 29; the list is read again.
    void InitPage() override;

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

private:
    Ui::UserForm* ui;
    QList<CUserBean> m_users;
    UserModel* m_model = nullptr;
};
