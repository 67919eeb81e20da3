/*
 * Builds the mask from its form, hidden, relays its stop and pause buttons as stop_patrol and
 * pause_patrol, and watches the parent it covers. Each time it shows, it takes the parent's full
 * size and goes on top. While shown, it follows the parent's resizes and swallows the parent's
 * close events.
 */
#include "wall/wall_patrol_progress.h"
#include "ui_wall_patrol_progress.h"

#include <QEvent>
#include <QPainter>

#include "wall/pause_and_resume_btn.h"

namespace {
constexpr int kMaskAlpha = 150;
}

// The widget covered is the parent given here; with no parent the cover neither tracks a size nor
// blocks a close.
WallPatrolProgress::WallPatrolProgress(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallPatrolProgress)
    , m_pCovered(parent)
{
    ui->setupUi(this);
    // The style sheet draws the frame and the buttons by these names.
    ui->frame->setObjectName(QStringLiteral("PanelBackground5"));
    ui->btnStop->setObjectName(QStringLiteral("btnPatrolStop"));
    ui->btnPause->setObjectName(QStringLiteral("btnPatrolPauseOrResume"));
    if (m_pCovered)
        m_pCovered->installEventFilter(this);
    ui->btnPause->setCheckable(true);
    ui->btnPause->setToolTip(tr("Pause"));
    connect(ui->btnStop, &QPushButton::clicked, this, &WallPatrolProgress::stop_patrol);
    connect(ui->btnPause, &PauseAndResumeBtn::btn_left_clicked, this, &WallPatrolProgress::pause_patrol);
    hide();
}

WallPatrolProgress::~WallPatrolProgress()
{
    delete ui;
}

PauseAndResumeBtn* WallPatrolProgress::PauseButton() const
{
    return ui->btnPause;
}

QPushButton* WallPatrolProgress::StopButton() const
{
    return ui->btnStop;
}

void WallPatrolProgress::SetPaused(bool paused)
{
    ui->btnPause->setChecked(paused);
    ui->btnPause->setToolTip(paused ? tr("Resume") : tr("Pause"));
}

void WallPatrolProgress::SetPauseDisabled(bool disabled)
{
    ui->btnPause->setDisabled(disabled);
}

void WallPatrolProgress::CoverParent()
{
    // Fills the parent from its top-left corner, since the cover's geometry is in the parent's
    // coordinates.
    if (m_pCovered)
        setGeometry(0, 0, m_pCovered->width(), m_pCovered->height());
}

void WallPatrolProgress::showEvent(QShowEvent* event)
{
    CoverParent();
    // Raised so it lies above the panel's other children.
    raise();
    QWidget::showEvent(event);
}

void WallPatrolProgress::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Alpha 150 of 255 over the whole cover darkens what lies beneath without hiding it.
    painter.fillRect(rect(), QColor(0, 0, 0, kMaskAlpha));
}

bool WallPatrolProgress::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pCovered && !isHidden()) {
        if (event->type() == QEvent::Close) {
            // The covered panel stays while a sequence runs over the wall.
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::Resize)
            CoverParent();
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_wall_patrol_progress.cpp"
