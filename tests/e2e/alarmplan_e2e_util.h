#pragma once
// The alarm plan page in the page host, as admin of a fresh demo site, and the
// wizard driven as the operator would: the end-to-end cases share them.

#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "alarmplan/alarm_src_panel.h"
#include "alarmplan/alarmconfig_dialog.h"
#include "alarmplan/alarmconfig_form.h"
#include "alarmplan/alarmconfig_linkaction.h"
#include "alarmplan/alarmconfig_linkinfo.h"
#include "alarmplan/alarmconfig_linklive.h"
#include "alarmplan/alarmconfig_linkpreset.h"
#include "alarmplan/alarmconfig_linkswitch.h"
#include "alarmplan/alarmconfig_linkwall.h"
#include "alarmplan/alarmconfig_plan.h"
#include "alarmplan/alarmconfig_plan_model.h"
#include "alarmplan/alarmconfig_source.h"
#include "alarmplan/alarmconfig_srclist.h"
#include "alarmplan/alarmconfig_wall.h"
#include "alarmplan/alarmtask_panel.h"
#include "common/txt_err_code.h"
#include "kit/page_host_window.h"
#include "kit/page_registry.h"
#include "kit/search_edit.h"
#include "kit/table_view_ex.h"
#include "modal_steps.h"
#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"
#include "test_checks.h"
#include "test_registry.h"
#include "tree_clicks.h"

#include "svc_instance.h"
#include <functional>
#include <mutex>

namespace alarmplane2e {

constexpr long long kWorkDay = 2;

using ::Svc;

inline long long Camera(const char* device, int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

inline long long AddPlan(const char* name)
{
    CAlarmPlanBean plan;
    plan.name = name;
    plan.templateId = kWorkDay;
    CAlarmLinkRule rule;
    rule.source = CAlarmSrcBean(ALARM_TYPE_MOTION_START, 0, Camera("NVR Lobby", 1));
    plan.rules.push_back(rule);
    return Svc()->AlarmAddPlan(plan) == 0 ? plan.planId : -1;
}

// name -> stored enabled flag; -1 for a plan the library no longer has.
inline int StoredEnabled(long long id)
{
    CAlarmPlanBean plan;
    return Svc()->AlarmGetPlan(id, plan) == 0 ? plan.enabled : -1;
}

// Live views as (channel, seconds) pairs: the record has no comparison of its own.
inline QList<QPair<qint64, int>> Lives(const CAlarmLinkRule& rule)
{
    QList<QPair<qint64, int>> out;
    for (const CLinkLiveBean& l : rule.actions.lives)
        out << qMakePair(static_cast<qint64>(l.chnId), l.duration);
    return out;
}

inline long long LocalTime(int year, int month, int day, int hour)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0)).toSecsSinceEpoch();
}

// What an alarm brought: its sound texts (group 3 type 43) and live views (group 4 type 42).
class FollowUps : public IObserver<CEventBean> {
public:
    void OnServiceEvent(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (e->type == EVENT_ALARM_SOUND_TEXTS) {
            for (const std::string& t : *reinterpret_cast<const std::list<std::string>*>(e->lParam[1]))
                texts << QString::fromStdString(t);
        } else if (e->type == EVENT_ALARM_LIVE_VIEW) {
            for (const CLinkLiveBean& l : *reinterpret_cast<const std::list<CLinkLiveBean>*>(e->lParam[1]))
                live << l.chnId;
        }
    }
    std::mutex mutex;
    QStringList texts;
    QList<qint64> live;
};

inline QPushButton* NamedButton(QWidget* w, const QString& name)
{
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (b->objectName() == name && b->isVisible())
            return b;
    }
    return nullptr;
}

inline QPushButton* TextButton(QWidget* w, const QString& text)
{
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (b->text() == text && b->isVisible())
            return b;
    }
    return nullptr;
}

// The wizard's steps as the operator drives them.
// A click on a button that must be there; a missing one fails the test.
inline void ClickOn(QPushButton* button, const char* what)
{

    QVERIFY2(button, what);
    QTest::mouseClick(button, Qt::LeftButton);
}

struct Wizard {
    AlarmConfigDialog* dlg;
    AlarmConfigLinkInfo* Info() const { return dlg->GetInfoStep(); }
    AlarmConfigSource* Source() const { return dlg->GetSourceStep(); }
    AlarmConfigLinkAction* Action() const { return dlg->GetActionStep(); }
    void Next() const { ClickOn(TextButton(dlg, QStringLiteral("Next")), "Next"); }
    void Ok() const { ClickOn(NamedButton(dlg, QStringLiteral("btnOk")), "OK"); }
    void Cancel() const { ClickOn(NamedButton(dlg, QStringLiteral("btnCancel")), "Cancel"); }
    void StepButton(const char* name) const
    {
        ClickOn(dlg->findChild<QPushButton*>(QLatin1String(name)), name);
    }
    void SetName(const QString& name) const
    {
        auto* edit = Info()->findChild<QLineEdit*>(QStringLiteral("oNameEdit"));
        edit->clear();
        QTest::keyClicks(edit, name);
    }
    void SetTemplate(const QString& name) const
    {
        auto* box = Info()->findChild<QComboBox*>(QStringLiteral("cbxTemplate"));
        box->setCurrentIndex(box->findText(name));
    }
    void Expression(const QString& token) const
    {
        for (QAction* action : Info()->ExpressionMenu()->actions()) {
            if (action->text() == token)
                action->trigger();
        }
    }
    // Picks a type under a group of the type tree by the node's name.
    bool PickType(const QString& group, const QString& type) const
    {
        TreeModel* model = Source()->GetTypeModel();
        auto* view = Source()->findChild<TreeViewEx*>(QStringLiteral("oAlarmTypeTree"));
        view->expandAll();
        for (int r = 0; r < model->rowCount(); ++r) {
            TreeItem* node = TreeModel::ItemFromIndex(model->index(r, 0));
            if (!node || node->bean.name != group)
                continue;
            for (TreeItem* child : node->children) {
                if (child->bean.name != type)
                    continue;
                const QModelIndex index = model->FindIndex(child);
                view->scrollTo(index);
                QTest::qWait(20);
                const QRect rect = view->visualRect(index);
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(rect.left() + 30, rect.center().y()));
                return true;
            }
        }
        return false;
    }
    void AddSources() const { Source()->findChild<QPushButton*>(QStringLiteral("btnStep1"))->click(); }
};

// A step for the next modal window, which must be the wizard.
inline void ThenWizard(ModalSteps& modals, const std::function<void(const Wizard&)>& act)
{
    modals.Then([act](QWidget* w) {
        auto* dlg = qobject_cast<AlarmConfigDialog*>(w);
        QVERIFY2(dlg, w->metaObject()->className());
        act(Wizard { dlg });
    });
}

// The page in its host window, and the plan list as the operator reaches it.
class PageHost {
protected:
    std::unique_ptr<PageHostWindow> m_host;
    AlarmConfigForm* Page() { return qobject_cast<AlarmConfigForm*>(m_host->GetPage()); }
    AlarmConfigPlan* List() { return Page()->GetPlanTab(); }
    AlarmConfigPlanModel* Model() { return List()->GetModel(); }

    int Row(const QString& name)
    {
        for (int row = 0; row < Model()->rowCount(); ++row) {
            if (Model()->index(row, 1).data().toString() == name)
                return row;
        }
        return -1;
    }
    qint64 IdOf(const QString& name)
    {
        const int row = Row(name);
        return row < 0 ? -1 : List()->GetPlans().at(row)->planId;
    }
    // A click on a plan's name: that plan alone ticked, or added to the ticks with Ctrl.
    void ClickPlan(const QString& name, bool add = false)
    {
        const int row = Row(name);
        QVERIFY2(row >= 0, qPrintable(name));
        TableViewEx* view = List()->GetTableView();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, add ? Qt::ControlModifier : Qt::NoModifier,
            view->visualRect(Model()->index(row, 1)).center());
    }
    void ClickButton(const char* name)
    {
        auto* button = List()->findChild<QPushButton*>(QLatin1String(name));
        QVERIFY2(button && button->isVisible(), name);
        QTest::mouseClick(button, Qt::LeftButton);
        // A change's event reloads the list and drops its ticks: let it land
        // before the next tick, however late the library delivers it.
        QVERIFY(simctl::WaitEventsDelivered());
        QCoreApplication::processEvents();
    }
    void ClickCheckHeader()
    {
        QHeaderView* header = List()->GetTableView()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
            QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    }
    // A fresh demo site and the page on it; faults and login undone after.
    void StartCase()
    {
        QCOMPARE(simctl::ResetSite(), 0);
        ORVANE_CHECKED(Open());
    }
    void EndCase()
    {
        m_host.reset();
        simctl::ClearFaults();
        Svc()->SessionLogout();
    }
    void Open()
    {
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        m_host.reset(new PageHostWindow(kAlarmConfigPageKey));
        QVERIFY(Page());
        m_host->resize(1600, 900);
        m_host->OnLogin();
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    }
};

} // namespace alarmplane2e
