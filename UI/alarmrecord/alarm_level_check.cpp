#include "alarmrecord/alarm_level_check.h"

#include <QColor>
#include <QEvent>

#include "alarmrecord/alarm_vocabulary.h"
#include "kit/custom_check.h"
#include "ui_alarm_level_check.h"

AlarmLevelCheck::AlarmLevelCheck(int level, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmLevelCheck)
    , m_nLevel(level)
{
    ui->setupUi(this);
    connect(ui->oCheck, qOverload<>(&CustomCheck::clicked), this, &AlarmLevelCheck::clicked);
    ui->oCheck->setText(AlarmVocabulary::GetAlarmLevelName(level));
}

bool AlarmLevelCheck::event(QEvent* event)
{
    // The square's own sheet is set when the box is styled, in its final
    // place: a widget with a sheet is styled again each time an ancestor
    // moves to another parent, as the alarm pages' tabs do while built.
    if (event->type() == QEvent::Polish && !m_bSquareStyled) {
        m_bSquareStyled = true;
        const QColor color = AlarmVocabulary::GetAlarmLevelColor(m_nLevel);
        ui->frame->setStyleSheet(
            QStringLiteral("QFrame {max-height:12px;min-height:12px;max-width:12px;min-width:12px;"
                           "background-color: rgb(%1,%2,%3);border-radius:2px;}")
                .arg(color.red())
                .arg(color.green())
                .arg(color.blue()));
    }
    return QWidget::event(event);
}

AlarmLevelCheck::~AlarmLevelCheck()
{
    delete ui;
}

bool AlarmLevelCheck::isChecked() const
{
    return ui->oCheck->isChecked();
}

void AlarmLevelCheck::setChecked(bool checked)
{
    ui->oCheck->setChecked(checked);
}

#include "moc_alarm_level_check.cpp"
