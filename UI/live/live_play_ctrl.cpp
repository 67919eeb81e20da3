/*
 * Builds the strip from its designer form, copies the button pointers into public members for the
 * owning page to connect, and gives its widgets the object names the style sheet matches. The bar
 * itself handles only three clicks. The layout button pops a hidden PlayCtrlLayout picker just
 * above itself. Pause and Resume swap which of the two buttons is visible, and m_bPaused records
 * that state for IsPaused.
 */
#include "live/live_play_ctrl.h"

#include <QLabel>
#include <QPushButton>

#include "ui_live_play_ctrl.h"
#include "video/play_ctrl_layout.h"

LivePlayCtrl::LivePlayCtrl(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::LivePlayCtrl)
{
    ui->setupUi(this);
    btnLayout = ui->btnLayout;
    btnSaveAs = ui->btnSaveAs;
    btnStop = ui->btnStop;
    btnSnapAll = ui->btnSnapAll;
    btnPause = ui->btnPause;
    btnResume = ui->btnResume;
    btnPrev = ui->btnPrev;
    btnNext = ui->btnNext;
    btnFull = ui->btnFull;

    // Slots joined by the design names; the style sheet knows the parts by these.
    ui->frame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    for (QLabel* l : { ui->divider, ui->divider_1, ui->divider_2, ui->divider_3, ui->divider_4, ui->divider_5 })
        l->setObjectName(QStringLiteral("PlayCtrlDivider"));
    btnSaveAs->setObjectName(QStringLiteral("SaveViewAs"));
    btnStop->setObjectName(QStringLiteral("CloseAll"));
    btnSnapAll->setObjectName(QStringLiteral("SnapAll"));
    btnPause->setObjectName(QStringLiteral("Pause"));
    btnResume->setObjectName(QStringLiteral("Resume"));
    btnPrev->setObjectName(QStringLiteral("Previous"));
    btnNext->setObjectName(QStringLiteral("Next"));
    btnFull->setObjectName(QStringLiteral("btnFullScreen"));

    m_pLayout = new PlayCtrlLayout(this);
    m_pLayout->hide();
    // Starts unpaused, with Pause shown and Resume hidden, and with the full-screen button
    // unchecked and its tooltip set.
    ShowPausedLook(false);
    SetFullScreen(false);
}

LivePlayCtrl::~LivePlayCtrl()
{
    delete m_pLayout;
    delete ui;
}

void LivePlayCtrl::SetFullScreen(bool full)
{
    btnFull->setChecked(full);
    btnFull->setToolTip(full ? tr("Exit Full Screen") : tr("Full Screen"));
}

void LivePlayCtrl::SetSeqStatus(bool enable, bool paused)
{
    // Enabling and the paused look are set together; the four sequence buttons share one enabled
    // state.
    for (QPushButton* b : { btnNext, btnPrev, btnPause, btnResume })
        b->setEnabled(enable);
    ShowPausedLook(paused);
}

void LivePlayCtrl::ShowPausedLook(bool paused)
{
    m_bPaused = paused;
    btnPause->setVisible(!paused);
    btnResume->setVisible(paused);
}

void LivePlayCtrl::on_btnLayout_clicked()
{
    // A second click on the layout button closes an open picker instead of moving it.
    if (m_pLayout->isVisible()) {
        m_pLayout->hide();
        return;
    }
    const QPoint at = mapToGlobal(btnLayout->mapTo(this, QPoint(0, 0)));
    // The picker's left edge lines up with the button's, and the picker ends 5 px above it: a
    // button at global (300, 800) and a 120 px tall picker give (300, 675).
    m_pLayout->move(at.x(), at.y() - m_pLayout->height() - 5);
    m_pLayout->show();
    m_pLayout->raise();
}

void LivePlayCtrl::on_btnPause_clicked()
{
    ShowPausedLook(true);
}

void LivePlayCtrl::on_btnResume_clicked()
{
    ShowPausedLook(false);
}

void LivePlayCtrl::hideEvent(QHideEvent* event)
{
    // Hiding the bar hides an open picker with it.
    m_pLayout->hide();
    QWidget::hideEvent(event);
}

#include "moc_live_play_ctrl.cpp"
