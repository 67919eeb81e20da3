/*
 * Assembles the people-counting page from a realtime tab and a report tab, passes the realtime
 * tab's full-screen request on as the page's own signal, and relays init and reset to both tabs,
 * report tab first.
 */
#include "passenger/passenger_form.h"

#include "passenger/passenger_real.h"
#include "passenger/passenger_report.h"
#include "ui_passenger_form.h"

PassengerForm::PassengerForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::PassengerForm)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("PassengerForm"));
    m_pReal = new PassengerReal(ui->tabWidget);
    m_pReport = new PassengerReport(ui->tabWidget);
    // Only the realtime tab can ask for full screen.
    connect(m_pReal, &PassengerReal::real_full_screen, this, &PageForm::sig_full_screen);
    ui->tabWidget->addTab(m_pReal, tr("Realtime Statistics"));
    ui->tabWidget->addTab(m_pReport, tr("Report Statistics"));
    ui->tabWidget->setCurrentIndex(0);
}

PassengerForm::~PassengerForm()
{
    delete ui;
}

void PassengerForm::InitPage()
{
    m_pReport->ResetReport();
    m_pReal->ForgetDevice();
}

void PassengerForm::ResetPage()
{
    m_pReport->StopAndReset();
    m_pReal->ResetPage();
}

#include "moc_passenger_form.cpp"
