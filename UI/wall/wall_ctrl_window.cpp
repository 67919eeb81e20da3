/*
 * Builds the wall toolbar's window page and turns its clicks into signals: the fixed split buttons
 * and the layout picker both emit set_layout, and stop, live and playback buttons feed same-named
 * signals directly. SetCurPane refreshes the whole page: it finds the pane's screen, lets
 * RefreshWndButtons enable the window buttons from that screen, then hands both to
 * RefreshPlayCtrls. TogglePicker places the picker in global coordinates. Resource-list events
 * reach a pane only through ListPane, which accepts just the pane the last refresh remembered.
 */
#include "wall/wall_ctrl_window.h"

#include <QHideEvent>

#include <list>

#include "common/common_def.h"
#include "playback/play_back_timeline_form.h"
#include "ui_wall_ctrl_window.h"
#include "video/play_ctrl_layout.h"
#include "views/patrol_list.h"
#include "wall/wall_pane.h"
#include "wall/wall_query_record.h"
#include "wall/wall_screen.h"

// The slider shares its positions and codes with "Search Recording".
static_assert(WallCtrlWindow::kSpeedCount == WallQueryRecord::kSpeedCount, "one speed table");

WallCtrlWindow::WallCtrlWindow(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallCtrlWindow)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("FrameCtrlWindow"));
    ui->btn1->setObjectName(QStringLiteral("WallScreen1"));
    ui->btn4->setObjectName(QStringLiteral("WallScreen4"));
    ui->btn9->setObjectName(QStringLiteral("WallScreen9"));
    ui->btn16->setObjectName(QStringLiteral("WallScreen16"));
    ui->btnLayout->setObjectName(QStringLiteral("WallScreenLayout"));
    ui->btnPlay->setObjectName(QStringLiteral("WallBtnPlay"));
    ui->btnStop->setObjectName(QStringLiteral("WallBtnStop"));
    ui->btnBottom->setObjectName(QStringLiteral("WallBtnBottom"));
    ui->btnLock->setObjectName(QStringLiteral("WallBtnLock"));
    ui->btnFull->setObjectName(QStringLiteral("WallFullScreen"));
    ui->btnLive->setObjectName(QStringLiteral("WallbtnPlayback"));
    ui->btnPlayback->setObjectName(QStringLiteral("WallbtnPlayback"));
    ui->btnStatus->setObjectName(QStringLiteral("WallbtnPlayback"));
    ui->btnClose->setObjectName(QStringLiteral("WallbtnPlayback"));
    ui->sldSpeed->setObjectName(QStringLiteral("PlaybackSpeed"));
    ui->label_speed->setObjectName(QStringLiteral("WallPlayBackSpeed"));

    // The embedded timeline shows no panel or title, keeps its search button and stays within one
    // day; its search click is routed to play_back, like the playback button.
    ui->oTimeline->SetPanelVisible(false);
    ui->oTimeline->SetTitleVisible(false);
    ui->oTimeline->SetSearchBtnVisible(true);
    ui->oTimeline->SetCrossDay(false);

    ui->oPatrolList->SetEditMode(false);
    ui->oPatrolList->m_bWallMode = true;
    // Slider positions run 0 to kSpeedCount - 1, the same indexes OnSpeedChanged accepts and looks
    // up in the shared speed table.
    ui->sldSpeed->setRange(0, kSpeedCount - 1);
    // The picker starts hidden; TogglePicker shows it, and hideEvent or a second click closes it.
    m_pLayout = new PlayCtrlLayout(this);
    m_pLayout->hide();
    ui->btnStatus->hide();

    connect(ui->btnStop, &QPushButton::clicked, this, &WallCtrlWindow::stop_play);
    connect(ui->btnLive, &QPushButton::clicked, this, &WallCtrlWindow::live_view);
    connect(ui->btnPlayback, &QPushButton::clicked, this, &WallCtrlWindow::play_back);
    connect(ui->oTimeline, &PlayBackTimelineForm::playRecord, this, &WallCtrlWindow::play_record);
    connect(ui->oTimeline, &PlayBackTimelineForm::get_play_time, this, &WallCtrlWindow::get_play_time);
    connect(ui->oTimeline, &PlayBackTimelineForm::click_search, this, &WallCtrlWindow::play_back);
    connect(ui->sldSpeed, &QSlider::valueChanged, this, &WallCtrlWindow::OnSpeedChanged);
    // A layout chosen in the picker leaves through the same set_layout signal as the four fixed
    // split buttons.
    connect(m_pLayout, &PlayCtrlLayout::OnClickLayout, this, &WallCtrlWindow::set_layout);
    // Resource-list actions carry an untyped pane pointer; each handler checks it with ListPane
    // before touching a pane.
    connect(ui->oPatrolList, &PatrolList::change_stream, this, &WallCtrlWindow::OnChangeStream);
    connect(ui->oPatrolList, &PatrolList::change_preset, this, &WallCtrlWindow::OnChangePreset);
    connect(ui->oPatrolList, &PatrolList::delete_all, this, &WallCtrlWindow::OnDeleteAll);

    // Nothing selected yet.
    SetCurPane(nullptr);
}

WallCtrlWindow::~WallCtrlWindow()
{
    // The picker is deleted before the form; deleting a child also removes it from this widget's
    // children, so Qt does not delete it a second time.
    delete m_pLayout;
    delete ui;
}

// Both conversions delegate to WallQueryRecord, so this page and the recording search use one
// table.
int WallCtrlWindow::SpeedCode(int position)
{
    return WallQueryRecord::SpeedCode(position);
}

int WallCtrlWindow::SpeedPosition(int code)
{
    return WallQueryRecord::SpeedPosition(code);
}

// Stores the scene mode without refreshing anything: it takes effect at the next refresh, where
// ShowPlaybackButton hides playback on a local scene.
void WallCtrlWindow::SetWallMode(bool fullScreen, bool wndOperate, int mode)
{
    ui->btnBottom->setVisible(wndOperate);
    ui->btnLock->setVisible(wndOperate);
    ui->btnClose->setVisible(wndOperate);
    ui->btnFull->setVisible(fullScreen);
    m_nMode = mode;
}

// A null pane yields a null screen, which disables every window button and gives the idle play
// controls with no rights.
void WallCtrlWindow::SetCurPane(WallPane* pane)
{
    WallScreen* screen = pane ? pane->GetScreen() : nullptr;
    RefreshWndButtons(screen);
    RefreshPlayCtrls(screen, pane);
}

// ---- window buttons

void WallCtrlWindow::RefreshWndButtons(WallScreen* screen)
{
    // Without a screen, an empty layout list disables all split buttons and empties the picker;
    // lock and full screen are unchecked as well as disabled.
    if (!screen) {
        SetLayoutButtons({});
        ui->btnBottom->setEnabled(false);
        ui->btnLock->setChecked(false);
        ui->btnLock->setEnabled(false);
        ui->btnFull->setChecked(false);
        ui->btnFull->setEnabled(false);
        ui->btnStatus->setEnabled(false);
        ui->btnClose->setEnabled(false);
        return;
    }
    std::list<int> items;
    screen->GetLayoutItems(items);
    SetLayoutButtons(QList<int>(items.begin(), items.end()));
    ui->btnBottom->setEnabled(true);
    bool locked = false;
    bool changeable = false;
    // The screen reports the lock state and, separately, whether the user may change it, so a
    // locked window can show checked yet disabled.
    screen->GetLockState(&locked, &changeable);
    ui->btnLock->setChecked(locked);
    ui->btnLock->setEnabled(changeable);
    bool maximized = false;
    bool possible = false;
    screen->GetMaxState(&maximized, &possible);
    ui->btnFull->setChecked(maximized);
    ui->btnFull->setEnabled(possible);
    ui->btnStatus->setEnabled(true);
    ui->btnClose->setEnabled(true);
    SetLockTip();
}

// Each fixed button is enabled only when its layout is offered, the picker button when any is.
// Example: {VIDEO_LAYOUT_4, VIDEO_LAYOUT_9} enables btn4, btn9 and btnLayout and disables btn1 and
// btn16.
void WallCtrlWindow::SetLayoutButtons(const QList<int>& layouts)
{
    ui->btn1->setEnabled(layouts.contains(VIDEO_LAYOUT_1));
    ui->btn4->setEnabled(layouts.contains(VIDEO_LAYOUT_4));
    ui->btn9->setEnabled(layouts.contains(VIDEO_LAYOUT_9));
    ui->btn16->setEnabled(layouts.contains(VIDEO_LAYOUT_16));
    ui->btnLayout->setEnabled(!layouts.isEmpty());
    m_pLayout->SetLayoutList(layouts);
}

void WallCtrlWindow::SetLockTip()
{
    // The tip names what a click would do: a checked (locked) button offers Unlock.
    ui->btnLock->setToolTip(ui->btnLock->isChecked() ? tr("Unlock") : tr("Lock"));
}

void WallCtrlWindow::on_btn1_clicked()
{
    emit set_layout(VIDEO_LAYOUT_1);
}

void WallCtrlWindow::on_btn4_clicked()
{
    emit set_layout(VIDEO_LAYOUT_4);
}

void WallCtrlWindow::on_btn9_clicked()
{
    emit set_layout(VIDEO_LAYOUT_9);
}

void WallCtrlWindow::on_btn16_clicked()
{
    emit set_layout(VIDEO_LAYOUT_16);
}

void WallCtrlWindow::TogglePicker(PlayCtrlLayout* picker, QWidget* button)
{
    if (!picker->isHidden()) {
        picker->hide();
        return;
    }
    // Fitted first, so that its bottom edge lands just above the button.
    picker->adjustSize();
    // Example: a button at global y 900 and a fitted picker 200 high put the picker's top at 695,
    // its bottom 5 pixels above the button.
    const QPoint at = button->mapToGlobal(QPoint(0, 0));
    picker->move(at.x(), at.y() - picker->height() - 5);
    picker->show();
    picker->raise();
}

void WallCtrlWindow::on_btnLayout_clicked()
{
    TogglePicker(m_pLayout, ui->btnLayout);
}

void WallCtrlWindow::hideEvent(QHideEvent* event)
{
    // The picker is a window of its own: it goes with the page.
    m_pLayout->hide();
    QWidget::hideEvent(event);
}

void WallCtrlWindow::on_btnBottom_clicked()
{
    emit set_bottom();
}

void WallCtrlWindow::on_btnLock_clicked()
{
    // The toolbar toggles the window and refreshes this page from it first.
    emit set_lock();
    SetLockTip();
}

void WallCtrlWindow::on_btnFull_clicked()
{
    emit maximize();
}

void WallCtrlWindow::on_btnClose_clicked()
{
    emit close_wnd();
}

// ---- resource list

WallPane* WallCtrlWindow::ListPane(void* pane) const
{
    // The list hands back a plain pointer: act only on the pane it was given, while it lives.
    if (!pane || pane != static_cast<void*>(m_pListPane.data()))
        return nullptr;
    // m_pListPane is a QPointer, so once the remembered pane is destroyed data() is null and any
    // pointer the list sends is refused above.
    return m_pListPane.data();
}

void WallCtrlWindow::OnChangeStream(void* pane, int stream)
{
    if (WallPane* p = ListPane(pane))
        p->PlayStream(p->GetSubWndInfo().chnId, stream, 0);
}

void WallCtrlWindow::OnChangePreset(void* pane, CHN_ID chn, int preset)
{
    if (WallPane* p = ListPane(pane))
        p->GotoPreset(chn, preset);
}

void WallCtrlWindow::OnDeleteAll(void* pane)
{
    if (WallPane* p = ListPane(pane))
        p->UnbindChn();
}

#include "moc_wall_ctrl_window.cpp"
