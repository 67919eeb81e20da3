/*
 * Hosts the three access-control tab forms and rebuilds the tab bar each time the page is shown,
 * adding only the forms the logged-in user has permission for. The forms are created once in the
 * constructor and reused; InitPage only shows, hides, adds and resets them.
 */
#include "access/accessctrl_form.h"

#include "access/accessctrl_chnform.h"
#include "access/accessctrl_peopleform.h"
#include "access/accessctrl_rcdform.h"
#include "kit/login_session.h"
#include "records_access.h"
#include "ui_accessctrl_form.h"

AccessCtrlForm::AccessCtrlForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::AccessCtrlForm)
{
    ui->setupUi(this);
    // Built once; InitPage decides which of them are tabs.
    m_pRcdForm = new AccessCtrlRcdForm(ui->tabWidget);
    // The forms are created hidden so none appears before InitPage has made it a tab.
    m_pChnForm = new AccessCtrlChnForm(ui->tabWidget);
    m_pPersonForm = new AccessCtrlPersonForm(ui->tabWidget);
    for (QWidget* tab : { static_cast<QWidget*>(m_pRcdForm), static_cast<QWidget*>(m_pChnForm),
             static_cast<QWidget*>(m_pPersonForm) })
        tab->hide();
}

AccessCtrlForm::~AccessCtrlForm()
{
    delete m_pRcdForm;
    delete m_pChnForm;
    delete m_pPersonForm;
    delete ui;
}

void AccessCtrlForm::InitPage()
{
    // Clearing the tab bar removes the pages without deleting them, so the same forms can be added
    // again below.
    ui->tabWidget->clear();
    const bool records = LoginSession::HasPermission(PERMISSION_ACS_RECORDS);
    const bool doors = LoginSession::HasPermission(PERMISSION_ACS_DOOR_CONTROL);
    const bool personnel = LoginSession::HasPermission(PERMISSION_ACS_PERSONNEL);
    // Tabs are always added in the same order, door control first, whatever subset the user may
    // see.
    if (doors) {
        m_pChnForm->show();
        ui->tabWidget->addTab(m_pChnForm, tr("Manual Control"));
    } else {
        m_pChnForm->hide();
    }
    if (records) {
        m_pRcdForm->show();
        ui->tabWidget->addTab(m_pRcdForm, tr("Entry/Exit Records"));
        // The records and personnel tabs are reset on every page show; the door tab keeps its
        // table.
        m_pRcdForm->ResetForm();
    } else {
        m_pRcdForm->hide();
    }
    if (personnel) {
        m_pPersonForm->show();
        ui->tabWidget->addTab(m_pPersonForm, tr("Personnel Management"));
        m_pPersonForm->ResetForm();
    } else {
        m_pPersonForm->hide();
    }
    // The first tab added is selected, which is door control whenever the user holds that right.
    ui->tabWidget->setCurrentIndex(0);
}

void AccessCtrlForm::OnPageShown()
{
    InitPage();
}

#include "moc_accessctrl_form.cpp"
