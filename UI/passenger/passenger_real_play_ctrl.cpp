/*
 * Builds the control bar under the realtime panes from its form, gives its widgets the object
 * names the style sheets select on, and passes the close-all and full-screen clicks on as signals.
 * The layout picker is a separate widget made here and kept hidden; the first click on the layout
 * button shows it just above the button, the next hides it, and hiding the bar hides it too. The
 * full-screen button's check and tooltip change only through SetFullScreen and SetFullScreenTip.
 */
#include "passenger/passenger_real_play_ctrl.h"

#include <QLabel>
#include <QPushButton>

#include "ui_passenger_real_play_ctrl.h"
#include "video/play_ctrl_layout.h"

namespace {
// Pixels left between the picker's bottom edge and the top of the layout button.
constexpr int kPickerGap = 5;
} // namespace

PassengerRealPlayCtrl::PassengerRealPlayCtrl(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PassengerRealPlayCtrl)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    ui->btnCloseAll->setObjectName(QStringLiteral("CloseAll"));
    ui->label_divider->setObjectName(QStringLiteral("PlayCtrlDivider"));
    // The picker starts hidden; OnBtnLayoutClicked alone shows it.
    m_pLayout = new PlayCtrlLayout(this);
    m_pLayout->hide();
    // Checkable so SetFullScreen can show the state; a click toggles the check by itself, but the
    // tooltip follows only SetFullScreen or SetFullScreenTip.
    ui->btnFullScreen->setCheckable(true);
    ui->btnFullScreen->setToolTip(tr("Full Screen"));
    connect(ui->btnLayout, &QPushButton::clicked, this, &PassengerRealPlayCtrl::OnBtnLayoutClicked);
    connect(ui->btnCloseAll, &QPushButton::clicked, this, &PassengerRealPlayCtrl::sig_closeall);
    // The lambda emits the signal without the click's checked state.
    connect(ui->btnFullScreen, &QPushButton::clicked, this, [this] { emit sig_fullscreen(); });
}

PassengerRealPlayCtrl::~PassengerRealPlayCtrl()
{
    delete m_pLayout;
    delete ui;
}

QPushButton* PassengerRealPlayCtrl::LayoutButton() const
{
    return ui->btnLayout;
}

QPushButton* PassengerRealPlayCtrl::CloseAllButton() const
{
    return ui->btnCloseAll;
}

QPushButton* PassengerRealPlayCtrl::FullScreenButton() const
{
    return ui->btnFullScreen;
}

void PassengerRealPlayCtrl::SetFullScreen(bool on)
{
    ui->btnFullScreen->setChecked(on);
    SetFullScreenTip(on);
}

void PassengerRealPlayCtrl::SetFullScreenTip(bool on)
{
    ui->btnFullScreen->setToolTip(on ? tr("Exit Full Screen") : tr("Full Screen"));
}

void PassengerRealPlayCtrl::OnBtnLayoutClicked()
{
    if (!m_pLayout->isHidden()) {
        m_pLayout->hide();
        return;
    }
    // The button's top-left corner in the bar's coordinates, then on screen. If it sits at (400,
    // 900) and the picker is 120 high, the picker moves to (400, 775).
    const QPoint at = mapToGlobal(ui->btnLayout->mapTo(this, QPoint(0, 0)));
    m_pLayout->move(at.x(), at.y() - m_pLayout->height() - kPickerGap);
    m_pLayout->show();
    m_pLayout->raise();
}

// Leaving the bar hidden must not leave the picker showing on its own.
void PassengerRealPlayCtrl::hideEvent(QHideEvent* event)
{
    m_pLayout->hide();
    QWidget::hideEvent(event);
}

#include "moc_passenger_real_play_ctrl.cpp"
