/*
 * Holds the serial keyboard record: port, baud rate, data bits and protocol, each in a combo box
 * whose items carry the values. The line settings and protocol are enabled only while a port is
 * chosen. comNumChanged keeps this in step when the operator picks a port and again after each
 * load. SaveConfig writes back each value and keeps a stored one that has no item.
 */
#include "sysconfig/sys_config_serial.h"

#include "sysconfig/sys_config_page_util.h"
#include "ui_sys_config_serial.h"

namespace {
// This is the item value of "None"; COM1 to COM3 carry 0 to 2.
constexpr int kNoPort = -1;
}

SysConfigSerial::SysConfigSerial(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SysConfigSerial)
{
    ui->setupUi(this);
    sysconfigpage::FillCombo(ui->oPort, { { tr("None"), kNoPort }, { tr("COM1"), 0 }, { tr("COM2"), 1 },
                                            { tr("COM3"), 2 } });
    QList<QPair<QString, int>> rates;
    for (int rate : { 1200, 2400, 4800, 9600, 19200 })
        rates.append({ QString::number(rate), rate });
    sysconfigpage::FillCombo(ui->oBaud, rates);
    QList<QPair<QString, int>> bits;
    for (int n = 5; n <= 8; ++n)
        bits.append({ QString::number(n), n });
    sysconfigpage::FillCombo(ui->oDatabit, bits);
    sysconfigpage::FillCombo(ui->oProtocol, { { tr("Pelco-P"), 0 }, { tr("LC-K"), 1 } });
    // Before the first load the page shows no port, with its line settings disabled.
    sysconfigpage::SelectData(ui->oPort, kNoPort);
    ui->oBaud->setEnabled(false);
    ui->oDatabit->setEnabled(false);
    ui->oProtocol->setEnabled(false);
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    // activated is emitted only for the operator's choice, not for setCurrentIndex, so LoadConfig
    // has to call comNumChanged itself.
    connect(ui->oPort, QOverload<int>::of(&QComboBox::activated), this, &SysConfigSerial::comNumChanged);
    LoadConfig();
}

SysConfigSerial::~SysConfigSerial()
{
    delete ui;
}

void SysConfigSerial::LoadConfig()
{
    const int rc = m_record.Load();
    const CCommParam& r = m_record.Stored();
    sysconfigpage::SelectData(ui->oPort, r.comNum);
    sysconfigpage::SelectData(ui->oBaud, r.baudRate);
    sysconfigpage::SelectData(ui->oDatabit, r.dataBits);
    sysconfigpage::SelectData(ui->oProtocol, r.protocol);
    comNumChanged(ui->oPort->currentIndex());
    sysconfigpage::AfterLoad(this, SYSCONFIG_COMM, rc);
}

void SysConfigSerial::comNumChanged(int)
{
    // A stored port without an item (index -1) still counts as a port, so its settings stay
    // editable.
    const bool port = ui->oPort->currentIndex() < 0 || ui->oPort->currentData().toInt() != kNoPort;
    ui->oBaud->setEnabled(port);
    ui->oDatabit->setEnabled(port);
    ui->oProtocol->setEnabled(port);
}

int SysConfigSerial::SaveConfig()
{
    CCommParam r = m_record.Stored();
    r.comNum = sysconfigpage::DataOr(ui->oPort, r.comNum);
    r.baudRate = sysconfigpage::DataOr(ui->oBaud, r.baudRate);
    r.dataBits = sysconfigpage::DataOr(ui->oDatabit, r.dataBits);
    r.protocol = sysconfigpage::DataOr(ui->oProtocol, r.protocol);
    return m_record.Save(r);
}

void SysConfigSerial::on_btnDefault_clicked()
{
    sysconfigpage::RestoreDefaults(m_record, [this] { LoadConfig(); }, tr("Failed to save client configurations."),
        tr("Client configurations saved successfully."));
}

#include "moc_sys_config_serial.cpp"
