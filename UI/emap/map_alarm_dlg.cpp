/*
 * Shows one item's alarm lines in a read-only text box capped at kLines blocks. setItemId picks
 * the item and starts a kRefreshMs timer, and each timeout rebuilds the whole text through
 * setAlarmTxt from the service's related alarm ids. Closing the dialog stops the timer until
 * setItemId or resumeTimer starts it again.
 */
#include "emap/map_alarm_dlg.h"

#include <QCloseEvent>

#include "alarmrecord/alarm_record_form.h"
#include "service_manager.h"
#include "ui_map_alarm_dlg.h"

namespace {
constexpr int kRefreshMs = 500;
constexpr int kLines = 10;
}

MapAlarmDlg::MapAlarmDlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MapAlarmDlg)
{
    ui->setupUi(this);
    ui->alarmTxt->setReadOnly(true);
    ui->alarmTxt->document()->setMaximumBlockCount(kLines);
    connect(&refreshTimer, &QTimer::timeout, this, &MapAlarmDlg::setAlarmTxt);
}

MapAlarmDlg::~MapAlarmDlg()
{
    delete ui;
}

void MapAlarmDlg::setItemId(COMMON_ID id)
{
    ui->alarmTxt->clear();
    itemId = id;
    refreshTimer.start(kRefreshMs);
}

void MapAlarmDlg::resumeTimer()
{
    if (!refreshTimer.isActive())
        refreshTimer.start(kRefreshMs);
}

QString MapAlarmDlg::Text() const
{
    return ui->alarmTxt->toPlainText();
}

void MapAlarmDlg::closeEvent(QCloseEvent* event)
{
    refreshTimer.stop();
    QDialog::closeEvent(event);
}

void MapAlarmDlg::setAlarmTxt()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> ids;
    svc->EmapGetRelatedAlarm(itemId, ids);
    QStringList lines;
    for (long long id : ids) {
        // At most kLines alarms are listed. An alarm that fails to read is skipped, and the next
        // id takes its place.
        if (lines.size() >= kLines)
            break;
        CAlarmBean alarm;
        if (svc->AlarmGetElement(id, alarm) != SVC_OK)
            continue;
        lines << QStringLiteral("%1  %2").arg(QString::fromUtf8(alarm.alarmTime.c_str()),
                     AlarmRecordForm::GetAlarmTypeName(0, alarm.alarmType, alarm.subType));
    }
    // Padding to kLines keeps the box at a fixed ten lines.
    while (lines.size() < kLines)
        lines << QString();
    // One block per line, empty ones included (appending an empty line to an empty document adds none).
    ui->alarmTxt->setPlainText(lines.join(QLatin1Char('\n')));
}

#include "moc_map_alarm_dlg.cpp"
