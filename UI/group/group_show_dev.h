#pragma once
// The group contents page: the cameras of the group picked in the group list,
// kept current as devices come and go.

#include <QWidget>

#include "observer.h"
#include "records_event.h"
#include "svc_types.h"

class CustomIconBtn;
class GroupCamerasModel;
class TableViewEx;
class QLabel;
class QTimer;

class GroupShowDev : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit GroupShowDev(QWidget* parent = nullptr);
    ~GroupShowDev() override;

    // Editing needs permission 28.
    void UpdatePermission();
    qint64 GetGroupId() const { return m_groupId; }
    GroupCamerasModel* GetModel() const { return m_pModel; }

    void OnServiceEvent(CEventBean* event) override;

public slots:
    // Lists the group's cameras.
    void showCamera(ORG_ID id);

signals:
    void devices_changed(); // from the library thread

private:
    void Reload();

    TableViewEx* m_pTable;
    GroupCamerasModel* m_pModel;
    QLabel* m_pCount;
    QList<CustomIconBtn*> m_buttons;
    QTimer* m_pReload;
    qint64 m_groupId = 1;
};
