/*
 * Shades the covered widget with a translucent layer sized to it and a centred progress panel; an
 * event filter on that widget keeps the layer sized and swallows its close events while the layer
 * is shown. Stop and the title's close button both emit stop_search.
 */
#include "passenger/passenger_progress.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

#include "kit/widget_title.h"
#include "ui_passenger_progress.h"

namespace {
// Alpha out of 255: the covered tab stays visible but dimmed.
constexpr int kShadeAlpha = 150;
} // namespace

PassengerProgress::PassengerProgress(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PassengerProgress)
    , m_pCoveredWidget(parent)
{
    ui->setupUi(this);
    if (m_pCoveredWidget)
        m_pCoveredWidget->installEventFilter(this);
    ui->widget_progress->setObjectName(QStringLiteral("WidgetBK"));
    ui->frame_progress->setObjectName(QStringLiteral("PanelBackgroud5"));
    ui->frame_stop->setObjectName(QStringLiteral("PanelBackground8"));
    ui->btnStopSearch->setObjectName(QStringLiteral("btnOk"));
    ui->widgetTitle->SetTitle(tr("Progress"));
    ui->widgetTitle->SetMoveEnabled(false);
    ui->widgetTitle->GetMaxButton()->hide();
    connect(ui->btnStopSearch, &QPushButton::clicked, this, &PassengerProgress::stop_search);
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, &PassengerProgress::stop_search);
    // Starts hidden until its owner shows it.
    hide();
}

PassengerProgress::~PassengerProgress()
{
    delete ui;
}

void PassengerProgress::SetValue(int percent)
{
    ui->progressSearch->setValue(percent);
}

int PassengerProgress::Value() const
{
    return ui->progressSearch->value();
}

void PassengerProgress::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    // Only the shade is painted here; the panel's child widgets draw on top of it.
    painter.fillRect(rect(), QColor(0, 0, 0, kShadeAlpha));
}

void PassengerProgress::showEvent(QShowEvent* event)
{
    // Resizes seen while hidden are skipped by the filter, so the size is taken again on every
    // show.
    if (m_pCoveredWidget)
        setGeometry(0, 0, m_pCoveredWidget->width(), m_pCoveredWidget->height());
    QWidget::showEvent(event);
}

bool PassengerProgress::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pCoveredWidget || isHidden())
        return false;
    if (event->type() == QEvent::Close) {
        // The close is ignored and consumed, so the covered widget stays open while the layer is
        // up.
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        setGeometry(0, 0, size.width(), size.height());
    }
    // The resize still reaches the covered widget.
    return false;
}

#include "moc_passenger_progress.cpp"
