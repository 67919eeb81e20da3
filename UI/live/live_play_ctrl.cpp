#include "live/live_play_ctrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "video/play_ctrl_layout.h"

namespace {

QPushButton* MakeButton(QWidget* parent, const char* designName)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(designName));
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* Divider(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("PlayCtrlDivider"));
    return l;
}

} // namespace

LivePlayCtrl::LivePlayCtrl(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LivePlayCtrl"));
    resize(824, 42);
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    frame->setFixedHeight(42);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(0);
    row->setContentsMargins(2, 0, 2, 0);

    btnLayout = MakeButton(frame, "btnLayout");
    btnSaveAs = MakeButton(frame, "btnSaveAs");
    btnStop = MakeButton(frame, "btnStop");
    btnSnapAll = MakeButton(frame, "btnSnapAll");
    btnPause = MakeButton(frame, "btnPause");
    btnResume = MakeButton(frame, "btnResume");
    btnPrev = MakeButton(frame, "btnPrev");
    btnNext = MakeButton(frame, "btnNext");
    btnFull = MakeButton(frame, "btnFull");
    row->addWidget(btnLayout);
    row->addWidget(btnSaveAs);
    row->addWidget(Divider(frame));
    row->addWidget(btnStop);
    row->addWidget(Divider(frame));
    row->addWidget(btnSnapAll);
    row->addStretch(1);
    row->addWidget(Divider(frame));
    row->addWidget(btnPause);
    row->addWidget(btnResume);
    row->addWidget(Divider(frame));
    row->addWidget(btnPrev);
    row->addWidget(btnNext);
    row->addWidget(Divider(frame));
    row->addStretch(1);
    row->addWidget(Divider(frame));
    row->addWidget(btnFull);

    // Slots join by the design names; the style sheet then knows the buttons by their looks.
    QMetaObject::connectSlotsByName(this);
    btnSaveAs->setObjectName(QStringLiteral("SaveViewAs"));
    btnStop->setObjectName(QStringLiteral("CloseAll"));
    btnSnapAll->setObjectName(QStringLiteral("SnapAll"));
    btnPause->setObjectName(QStringLiteral("Pause"));
    btnResume->setObjectName(QStringLiteral("Resume"));
    btnPrev->setObjectName(QStringLiteral("Previous"));
    btnNext->setObjectName(QStringLiteral("Next"));
    btnFull->setObjectName(QStringLiteral("btnFullScreen"));
    btnLayout->setToolTip(tr("Layout"));
    btnSaveAs->setToolTip(tr("Save View"));
    btnStop->setToolTip(tr("Close All Windows"));
    btnSnapAll->setToolTip(tr("Snapshot All"));
    btnPause->setToolTip(tr("Pause"));
    btnResume->setToolTip(tr("Resume"));
    btnPrev->setToolTip(tr("Previous"));
    btnNext->setToolTip(tr("Next"));
    btnFull->setCheckable(true);

    m_pLayout = new PlayCtrlLayout(this);
    m_pLayout->hide();
    ShowPausedLook(false);
    SetFullScreen(false);
}

LivePlayCtrl::~LivePlayCtrl()
{
    delete m_pLayout;
}

void LivePlayCtrl::SetFullScreen(bool full)
{
    btnFull->setChecked(full);
    btnFull->setToolTip(full ? tr("Exit Full Screen") : tr("Full Screen"));
}

void LivePlayCtrl::SetSeqStatus(bool enable, bool paused)
{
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
    if (m_pLayout->isVisible()) {
        m_pLayout->hide();
        return;
    }
    const QPoint at = mapToGlobal(btnLayout->mapTo(this, QPoint(0, 0)));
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
    m_pLayout->hide();
    QWidget::hideEvent(event);
}
