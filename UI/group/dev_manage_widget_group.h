#pragma once
// A group list beside a group contents page, not joined to each other. The
// device management page builds its own pair; nothing builds this form.

#include <QWidget>

class DevManageGroup;
class GroupShowDev;

class devManage_widgetGroup : public QWidget {
    Q_OBJECT

public:
    explicit devManage_widgetGroup(QWidget* parent = nullptr);

    DevManageGroup* GetGroupList() const { return m_pGroups; }
    GroupShowDev* GetGroupView() const { return m_pView; }

private:
    DevManageGroup* m_pGroups;
    GroupShowDev* m_pView;
};
