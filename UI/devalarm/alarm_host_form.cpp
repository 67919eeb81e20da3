/*
 * Builds both tabs once, hidden and parented to the tab widget, and lets InitPage decide which
 * ones the tab widget holds. A tab the user may not see stays alive but hidden, so PartitionTab
 * and ZoneTab never return null.
 */
#include "devalarm/alarm_host_form.h"

#include "devalarm/alarm_host_chn_form.h"
#include "devalarm/alarm_host_group_form.h"
#include "service_manager.h"
#include "ui_alarm_host_form.h"

namespace {
constexpr int kPartitionPermission = 14;
constexpr int kZonePermission = 15;
} // namespace

AlarmHostForm::AlarmHostForm(QWidget* parent)
    : PageForm(parent)
    , m_pUi(new Ui::AlarmHostForm)
{
    m_pUi->setupUi(this);
    setObjectName(QStringLiteral("AlarmHostForm"));
    m_pGroupForm = new AlarmHostGroupForm(m_pUi->tabWidget);
    m_pChnForm = new AlarmHostChnForm(m_pUi->tabWidget);
    m_pGroupForm->hide();
    m_pChnForm->hide();
}

AlarmHostForm::~AlarmHostForm()
{
    // Deleting a child detaches it from its parent, so the tab widget does not delete these tabs a
    // second time.
    delete m_pGroupForm;
    delete m_pChnForm;
    delete m_pUi;
}

void AlarmHostForm::InitPage()
{
    QTabWidget* tabs = m_pUi->tabWidget;
    // clear() removes the pages without deleting them, so the tabs can be added again after the
    // next login.
    tabs->clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    const bool partitions = svc->SessionQueryUserPermission(kPartitionPermission) != 0;
    const bool zones = svc->SessionQueryUserPermission(kZonePermission) != 0;
    m_pGroupForm->setVisible(partitions);
    if (partitions)
        tabs->addTab(m_pGroupForm, tr("Partition"));
    m_pChnForm->setVisible(zones);
    if (zones)
        tabs->addTab(m_pChnForm, tr("Zone"));
    // The first tab offered becomes current; with no tabs this selects nothing.
    tabs->setCurrentIndex(0);
}

#include "moc_alarm_host_form.cpp"
