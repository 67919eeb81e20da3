/*
 * Edits one alarm input at a time. LoadAlarmInput reads the device's inputs into the selector,
 * then reads all their settings into m_oInputList and shows the selected one. Changing the
 * selector calls changeBySwitchId, which copies the matching stored record, or a default, into
 * m_curParam and shows it. SaveAlarmInput reads the form back into m_curParam, writes it to the
 * device and, on success, updates the cached record, so switching away and back shows what was
 * saved.
 */
#include "devalarm/alarm_input.h"

#include <QListView>
#include <QSignalBlocker>

#include <algorithm>

#include "kit/custom_edit.h"
#include "service_manager.h"
#include "ui_alarm_input.h"

namespace {
// Stored values of the status box; ShowParam matches a record's status against them.
constexpr int kNormallyOpen = 1;
constexpr int kNormallyClosed = 2;
} // namespace

AlarmInput::AlarmInput(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::AlarmInput)
{
    m_pUi->setupUi(this);
    m_pUi->oAlarmNameEdit->SetInputType(CustomEdit::InputIdentifierSpace, 20, 1);
    m_pUi->oAlarmIdEdit->SetInputType(CustomEdit::InputText, 20, 1);
    m_pUi->oStatusCombo->setView(new QListView(m_pUi->oStatusCombo));
    m_pUi->oSwitchInIdCombo->setView(new QListView(m_pUi->oSwitchInIdCombo));
    InitStatusCombo();
    connect(m_pUi->oSwitchInIdCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &AlarmInput::changeBySwitchId);
}

AlarmInput::~AlarmInput()
{
    delete m_pUi;
}

void AlarmInput::InitStatusCombo()
{
    m_pUi->oStatusCombo->clear();
    m_pUi->oStatusCombo->addItem(tr("N.O."), kNormallyOpen);
    m_pUi->oStatusCombo->addItem(tr("N.C."), kNormallyClosed);
}

int AlarmInput::LoadAlarmInput(qint64 devId)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    m_oInputList.clear();
    std::list<CResourceBean> inputs;
    int rc = svc->DevGetSwitchInList(devId, inputs);
    // Emitted before the result is checked, so listeners also see a failed or empty read.
    emit showInputNumberSig(inputs);
    if (rc != SVC_OK)
        return rc;
    if (inputs.empty())
        return 1;
    {
        // Blocks the selector's signals while it is refilled, so changeBySwitchId does not run
        // against the previous device's settings.
        const QSignalBlocker block(m_pUi->oSwitchInIdCombo);
        m_pUi->oSwitchInIdCombo->clear();
        for (const CResourceBean& input : inputs)
            m_pUi->oSwitchInIdCombo->addItem(
                tr("Alarm Input %1").arg(input.number + 1), QVariant::fromValue<qlonglong>(input.number));
        m_pUi->oSwitchInIdCombo->setCurrentIndex(0);
    }
    rc = svc->DevGetAlarmInputConfig(devId, m_oInputList);
    if (rc != SVC_OK) {
        // A failed read leaves no stale settings behind.
        m_oInputList.clear();
        return rc;
    }
    if (m_oInputList.empty())
        return 1;
    // Called directly because the selector's change signal was blocked during the fill.
    changeBySwitchId();
    return 0;
}

void AlarmInput::changeBySwitchId()
{
    const QVariant number = m_pUi->oSwitchInIdCombo->currentData();
    if (!number.isValid())
        return;
    // Inputs are matched by their number, whatever their order or numbering.
    const auto it = std::find_if(m_oInputList.begin(), m_oInputList.end(),
        [&number](const tagAlarmInputParam& p) { return p.inputIndex == number.toLongLong(); });
    if (it == m_oInputList.end()) {
        // An input with no stored record starts from defaults, with its own number and normally
        // open.
        m_curParam = tagAlarmInputParam();
        m_curParam.inputIndex = number.toLongLong();
        m_curParam.status = kNormallyOpen;
    } else {
        m_curParam = *it;
    }
    ShowParam();
}

void AlarmInput::ShowParam()
{
    m_pUi->oEnableCheck->setChecked(m_curParam.enable != 0);
    m_pUi->oAlarmIdEdit->setText(QString::fromStdString(m_curParam.alarmIdText));
    m_pUi->oAlarmNameEdit->setText(QString::fromStdString(m_curParam.alarmName));
    const int status = m_pUi->oStatusCombo->findData(m_curParam.status);
    // An unknown status falls back to the first entry, N.O.
    m_pUi->oStatusCombo->setCurrentIndex(status >= 0 ? status : 0);
}

void AlarmInput::GetUiParam()
{
    // Reading this back from the selector ties the saved record to the input being shown.
    m_curParam.inputIndex = m_pUi->oSwitchInIdCombo->currentData().toLongLong();
    m_curParam.enable = m_pUi->oEnableCheck->isChecked() ? 1 : 0;
    m_curParam.alarmIdText = m_pUi->oAlarmIdEdit->text().toStdString();
    m_curParam.alarmName = m_pUi->oAlarmNameEdit->text().toStdString();
    m_curParam.status = m_pUi->oStatusCombo->currentData().toInt();
}

int AlarmInput::SaveAlarmInput(qint64 devId)
{
    GetUiParam();
    const int rc = CServiceManager::GetInstance()->DevSetAlarmInputConfig(devId, m_curParam);
    if (rc != SVC_OK)
        return rc;
    // Refreshes the cached copy; an input absent from the list is written to the device but not
    // added here.
    for (tagAlarmInputParam& stored : m_oInputList) {
        if (stored.inputIndex == m_curParam.inputIndex)
            stored = m_curParam;
    }
    return 0;
}

#include "moc_alarm_input.cpp"
