#include "alarmrecord/alarm_view_widget.h"

#include <QLabel>
#include <QVBoxLayout>

AlarmViewWidget::AlarmViewWidget(int screenId, QWidget* parent)
    : QWidget(parent)
    , m_nScreenId(screenId)
{
    setObjectName(QStringLiteral("WidgetBK"));
    setWindowTitle(tr("Alarm Triggered Live Video"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    resize(1160, 680);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("Alarm-triggered View"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

void AlarmViewWidget::Reset()
{
    ++m_nResetCount;
    m_bFullScreen = false;
}
