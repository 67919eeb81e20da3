#pragma once
// The group contents page: the cameras of the group picked in the group list,
// with import, rename, removal from the group and remote configuration, kept
// current as cameras and devices change.

#include <QList>
#include <QWidget>

#include "group/group_dev_model_ex.h"
#include "observer.h"
#include "records_event.h"
#include "svc_types.h"

class CustomIconBtn;
class QAction;
class TableViewEx;

class GroupShowDev : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit GroupShowDev(QWidget* parent = nullptr);
    ~GroupShowDev() override;

    // Editing needs permission 28.
    void UpdatePermission();
    qint64 GetGroupId() const { return m_groupId; }
    GroupDevModelEx* GetModel() const { return m_pModel; }
    const QList<CGroupCameraItem>& Rows() const { return m_rows; }

    void OnServiceEvent(CEventBean* event) override;

public slots:
    // Lists the group's cameras.
    void showCamera(ORG_ID id);

signals:
    void report_event(int type, qint64 devId); // from the library thread

private slots:
    void OnEventReport(int type, qint64 devId);
    void on_oGroupAddBtn_clicked();
    void on_oGroupModifyBtn_clicked();
    void on_oGroupDelBtn_clicked();
    void on_oGroupConfigBtn_clicked();
    void on_oGroupTableView_doubleClicked(const QModelIndex& index);
    void OnRemoteCfg();
    void OnRestart();
    void showGroupViewContextMenu();
    void mouseEnterGroupDevView(const QModelIndex& index);
    void onGroupTableViewHeaderClicked(int section);
    void onFilter(const QString& text);

private:
    // The first row (table order) whose camera is checked; null when none.
    const CGroupCameraItem* FirstChecked() const;
    bool ExactlyOneChecked() const;

    TableViewEx* m_pTable;
    GroupDevModelEx* m_pModel;
    QList<CGroupCameraItem> m_rows;
    QList<CustomIconBtn*> m_buttons;
    CustomIconBtn* m_pModifyBtn;
    QAction* m_pConfigAction;
    QAction* m_pRestartAction;
    qint64 m_groupId = 1;
};
