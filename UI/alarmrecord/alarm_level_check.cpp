#include "alarmrecord/alarm_level_check.h"

#include <QFrame>
#include <QHBoxLayout>

#include "alarmrecord/alarm_vocabulary.h"
#include "kit/custom_check.h"

AlarmLevelCheck::AlarmLevelCheck(int level, QWidget* parent)
    : QWidget(parent)
    , m_nLevel(level)
{
    setObjectName(QStringLiteral("AlarmLevelCheck"));
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(3);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pCheck = new CustomCheck(this);
    m_pCheck->setObjectName(QStringLiteral("oCheck"));
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("frame"));
    m_pFrame->setFrameShape(QFrame::StyledPanel);
    m_pFrame->setFrameShadow(QFrame::Raised);
    layout->addWidget(m_pCheck);
    layout->addWidget(m_pFrame);
    connect(m_pCheck, qOverload<>(&CustomCheck::clicked), this, &AlarmLevelCheck::clicked);
    m_pCheck->setText(AlarmVocabulary::GetAlarmLevelName(level));
    const QColor color = AlarmVocabulary::GetAlarmLevelColor(level);
    m_pFrame->setStyleSheet(QStringLiteral("QFrame {max-height:12px;min-height:12px;max-width:12px;min-width:12px;"
                                           "background-color: rgb(%1,%2,%3);border-radius:2px;}")
                                .arg(color.red())
                                .arg(color.green())
                                .arg(color.blue()));
}

bool AlarmLevelCheck::isChecked() const
{
    return m_pCheck->isChecked();
}

void AlarmLevelCheck::setChecked(bool checked)
{
    m_pCheck->setChecked(checked);
}
