/*
 * Builds the strip from its form with every item hidden and the alarm animation loaded but
 * stopped. The animation runs only while both the strip and its alarm label are visible. ShowItems
 * is the owner's switch: it sets each item's visibility, starts or stops the animation and resizes
 * the strip. showEvent and hideEvent restart and stop the animation as the strip appears and
 * disappears.
 */
#include "wall/wall_pane_status.h"

#include <QEvent>
#include <QMovie>

#include "ui_wall_pane_status.h"

WallPaneStatus::WallPaneStatus(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallPaneStatus)
{
    ui->setupUi(this);
    ui->btnAlarm->setObjectName(QStringLiteral("AlarmChannel"));
    ui->btnClose->setObjectName(QStringLiteral("CloseBtn3"));
    ui->btnClose->setToolTip(tr("Close"));
    // The movie has no parent, so the destructor deletes it itself.
    m_pMovie = new QMovie(QStringLiteral(":/pic/gif/alarm.gif"));
    m_pMovie->setScaledSize(QSize(16, 16));
    ui->labelAlarming->setMovie(m_pMovie);
    ui->labelAlarming->hide();
    ui->btnAlarm->hide();
    ui->labelStatus->hide();
    ui->btnClose->hide();
    ui->btnClose->installEventFilter(this);
}

WallPaneStatus::~WallPaneStatus()
{
    delete m_pMovie;
    delete ui;
}

int WallPaneStatus::ShowItems(bool close, bool status, bool alarm)
{
    ui->btnClose->setVisible(close);
    ui->labelStatus->setVisible(status);
    ui->labelAlarming->setVisible(alarm);
    // A running animation costs a repaint per frame; it runs only while seen.
    if (alarm && isVisible())
        m_pMovie->start();
    else
        m_pMovie->stop();
    const int shown = (close ? 1 : 0) + (status ? 1 : 0) + (alarm ? 1 : 0);
    // Width follows the item count at 16 pixels each: close and alarm shown give 32, and none
    // gives 1; the height is kept as it is.
    resize(shown > 0 ? 16 * shown : 1, height());
    update();
    return shown;
}

QLabel* WallPaneStatus::GetAlarmLabel() const
{
    return ui->labelAlarming;
}

QPushButton* WallPaneStatus::GetAlarmButton() const
{
    return ui->btnAlarm;
}

QLabel* WallPaneStatus::GetStatusLabel() const
{
    return ui->labelStatus;
}

QPushButton* WallPaneStatus::GetCloseButton() const
{
    return ui->btnClose;
}

bool WallPaneStatus::IsAlarmRunning() const
{
    return m_pMovie->state() == QMovie::Running;
}

bool WallPaneStatus::eventFilter(QObject* watched, QEvent* event)
{
    // Over the button the arrow, not the resize cursor of the window below.
    if (watched == ui->btnClose && event->type() == QEvent::Enter)
        setCursor(Qt::ArrowCursor);
    return QWidget::eventFilter(watched, event);
}

void WallPaneStatus::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // isVisibleTo asks whether the label would show within the strip, so an alarm switched on
    // while the strip was hidden starts here.
    if (ui->labelAlarming->isVisibleTo(this))
        m_pMovie->start();
}

void WallPaneStatus::hideEvent(QHideEvent* event)
{
    m_pMovie->stop();
    QWidget::hideEvent(event);
}

#include "moc_wall_pane_status.cpp"
