#pragma once
// Shared pieces of the device alarm suites: the demo site's devices and
// channels by name, tree clicks, and the linkage editor's widgets as the
// operator finds them.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "devalarm/alarm_config_link_cfg.h"
#include "kit/device_panel.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"
#include "tree_clicks.h"

namespace devalarmtest {

using ::Svc;

inline long long Device(const char* name)
{
    return simctl::DeviceIdByName(name);
}

inline long long Chn(const char* device, int number)
{
    return CChannelBean::MakeId(Device(device), number);
}

// Demo site, no faults, admin logged in, nothing pending.
inline bool FreshSiteAsAdmin()
{
    Svc()->SessionLogout();
    simctl::SetActivity(false);
    Svc()->StartupService();
    return simctl::ResetSite() == 0 && simctl::WaitEventsDelivered()
        && Svc()->SessionLogin("admin", "Orvane#2026", 0) == 0;
}

using treetest::NodeById;
using treetest::ClickItem;
using treetest::Click;
using treetest::Tick;

inline TreeItem* NodeByName(DevicePanel* panel, const QString& prefix)
{
    QList<TreeItem*> all;
    panel->GetTreeModel()->GetChildItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.name.startsWith(prefix))
            return item;
    }
    return nullptr;
}

// The editor's widgets. Save and the type button both carry "btnPublic".
inline QPushButton* SaveButton(AlarmConfigLinkCfg* editor)
{
    for (QPushButton* b : editor->findChildren<QPushButton*>(QStringLiteral("btnPublic"))) {
        if (b->text() == QStringLiteral("Save"))
            return b;
    }
    return nullptr;
}

inline QPushButton* TypeButton(AlarmConfigLinkCfg* editor)
{
    for (QPushButton* b : editor->findChildren<QPushButton*>(QStringLiteral("btnPublic"))) {
        if (b->text() != QStringLiteral("Save"))
            return b;
    }
    return nullptr;
}

inline QTableWidget* Table(AlarmConfigLinkCfg* editor)
{
    return editor->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

inline QComboBox* InputBox(AlarmConfigLinkCfg* editor)
{
    return editor->findChild<QComboBox*>(QStringLiteral("oSwitchInCombo"));
}

inline QTabWidget* Tabs(AlarmConfigLinkCfg* editor)
{
    return editor->findChild<QTabWidget*>(QStringLiteral("oAlarmTabWgt"));
}

template <class W> W* Cell(AlarmConfigLinkCfg* editor, int row, int column)
{
    return qobject_cast<W*>(Table(editor)->cellWidget(row, column));
}

// The row of a device in the table; -1 when it has none.
inline int RowOf(AlarmConfigLinkCfg* editor, qint64 devId)
{
    QTableWidget* table = Table(editor);
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, AlarmConfigLinkCfg::COL_NAME)->data(Qt::UserRole).toLongLong() == devId)
            return row;
    }
    return -1;
}

// Picks the combo item with the text as the operator would (index change included).
inline bool Pick(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    return true;
}

inline QStringList Items(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The texts of a menu's entries, sub-menus as "Title:" followed by theirs.
inline QStringList MenuTexts(QMenu* menu)
{
    QStringList texts;
    if (!menu)
        return texts;
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            texts << action->text() + QLatin1Char(':');
            texts << MenuTexts(action->menu());
        } else {
            texts << action->text();
        }
    }
    return texts;
}

} // namespace devalarmtest
