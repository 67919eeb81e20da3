/*
 * Hosts the map page: it wires the channel tree, the relation panel, the toolbar buttons and the
 * filter checks to the map canvas, and switches the canvas between review and edit mode. The mode
 * comes from two things. InitPage picks it from the session's rights, and setBtnState can force it
 * when the canvas reports whether a root map exists. The shared flags reviewMode and noRootMap
 * then decide whether drops are accepted and which panel shows. Service events reach
 * OnServiceEvent on the service's thread and are filtered there. They are copied through the
 * queued report_event signal and handled in OnReportEvent on the UI thread, which refreshes the
 * canvas and the relation panel.
 */
#include "emap/map_form.h"

#include <QButtonGroup>

#include "emap/map_pic_dlg.h"
#include "emap/map_relation.h"
#include "emap/map_tree_wdt.h"
#include "emap/mapwidget.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_map_form.h"
#include "video/widget_form.h"

namespace {

// Shorthand for the service manager singleton that every service call in this file goes through.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Rights of the page: view maps (review mode) and edit maps.
constexpr int kViewMaps = 4;
constexpr int kEditMaps = 3;

} // namespace

MapForm::MapForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::MapForm)
{
    setObjectName(QStringLiteral("MapForm"));
    ui->setupUi(this);
    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);
    MapWidget* canvas = ui->widget;
    connect(ui->editMapBtn, &QPushButton::clicked, this, &MapForm::editClicked);
    connect(ui->reviewMapBtn, &QPushButton::clicked, this, &MapForm::reviewClicked);
    // QOverload picks the OnFilterMap overload that takes a list of channel types.
    connect(ui->mapTreeWdt, &MapTreeWdt::filter_map, canvas, QOverload<QList<CHN_TYPE_E>&>::of(&MapWidget::OnFilterMap));
    connect(ui->mapRelation, &MapRelation::sel_map, canvas, &MapWidget::goToSelfMap);
    connect(ui->mapRelation, &MapRelation::find_point, canvas, &MapWidget::FindItem);
    connect(this, &MapForm::find_point, canvas, &MapWidget::FindItem);
    connect(this, &MapForm::sel_map, canvas, &MapWidget::goToSelfMap);
    connect(canvas, &MapWidget::root_map_exist, this, &MapForm::setBtnState);
    connect(canvas, &MapWidget::openVideo, this, &MapForm::openVideoSlot);
    connect(canvas, &MapWidget::current_map, ui->mapRelation, &MapRelation::OnSetCurrentMap);
    connect(this, &MapForm::closeAllLiveWdt, canvas, &MapWidget::closeAllLiveWdtSlot);
    connect(this, &MapForm::close_playback, canvas, &MapWidget::ClosePlaybackSlot);
    connect(canvas, &MapWidget::updateCloseAll, this, &MapForm::OnUpdateCloseAllStatus);
    connect(ui->btnAddArea, &QPushButton::clicked, canvas, &MapWidget::onAddArea);
    connect(ui->btnEdit, &QPushButton::clicked, canvas, &MapWidget::onEdit);
    connect(ui->btnDel, &QPushButton::clicked, canvas, &MapWidget::onDel);
    connect(ui->btnSel, &QPushButton::clicked, canvas, &MapWidget::OnSelect);
    connect(ui->btnClearSel, &QPushButton::clicked, canvas, &MapWidget::OnClearSel);
    connect(ui->btnClearAlarm, &QPushButton::clicked, canvas, &MapWidget::OnClearAlarm);
    // QOverload picks the clicked signal that carries a bool, so each filter slot receives the
    // box's new checked state.
    connect(ui->cbAlarm, QOverload<bool>::of(&CustomCheck::clicked), canvas, &MapWidget::OnAlarmFilter);
    connect(ui->cbVideo, QOverload<bool>::of(&CustomCheck::clicked), canvas, &MapWidget::OnVideoFilter);
    connect(ui->cbDoor, QOverload<bool>::of(&CustomCheck::clicked), canvas, &MapWidget::OnDoorFilter);
    connect(canvas, &MapWidget::setBtnVisible, this, &MapForm::OnSetBtnVisible);
    connect(canvas, &MapWidget::setSelChecked, this, &MapForm::OnSelChecked);
    connect(canvas, &MapWidget::setAlarmCheck, this, &MapForm::OnAlarmCheck);
    connect(canvas, &MapWidget::setDoorCheck, this, &MapForm::OnDoorCheck);
    connect(canvas, &MapWidget::setVideoCheck, this, &MapForm::OnVideoCheck);

    // Checkable so OnSelChecked can mirror the canvas's selection state; "clear selection" stays
    // disabled until the canvas reports through updateCloseAll.
    ui->btnSel->setCheckable(true);
    ui->btnClearSel->setEnabled(false);
    ui->btnAddArea->SetIcons(QStringLiteral(":/pic/button/add_area_normal.png"),
        QStringLiteral(":/pic/button/add_area_active.png"), QString());
    ui->btnEdit->SetIcons(
        QStringLiteral(":/pic/button/edit_normal.png"), QStringLiteral(":/pic/button/edit_active.png"), QString());
    ui->btnDel->SetIcons(
        QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"), QString());
    ui->btnSel->SetIcons(
        QStringLiteral(":/pic/button/sel_normal.png"), QStringLiteral(":/pic/button/sel_active.png"), QString());
    ui->btnClearSel->SetIcons(QStringLiteral(":/pic/button/close_all_normal.png"),
        QStringLiteral(":/pic/button/close_all_active.png"), QString());
    ui->btnClearAlarm->SetIcons(QStringLiteral(":/pic/button/clear_alarm_normal.png"),
        QStringLiteral(":/pic/button/clear_alarm_active.png"), QString());

    ui->frameLeft->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->mapSplitterRight->setObjectName(QStringLiteral("PanelBackgroud1"));
    ui->frameMapRightTop->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnPicManage->setObjectName(QStringLiteral("btnStep"));
    ui->btnPicManage->setIcon(QIcon(QStringLiteral(":/pic/minibtn/pic_manage.png")));
    for (QPushButton* mode : { ui->reviewMapBtn, ui->editMapBtn }) {
        mode->setCheckable(true);
        mode->setObjectName(QStringLiteral("CustomTabBtn2"));
    }
    ui->previewFilter->setObjectName(QStringLiteral("MapPreviewFilter"));
    ui->cbVideo->setText(tr("Video"));
    ui->cbAlarm->setText(tr("Alarm Input"));
    ui->cbDoor->setText(tr("Door Access Control"));
    for (CustomCheck* box : { ui->cbVideo, ui->cbAlarm, ui->cbDoor })
        box->setChecked(true);

    // Created without a parent, so the destructor deletes it; being exclusive, only one mode
    // button stays checked.
    modeGroup = new QButtonGroup;
    modeGroup->addButton(ui->reviewMapBtn);
    modeGroup->addButton(ui->editMapBtn);
    modeGroup->setExclusive(true);
    // Drops stay off until setBtnState reports a root map while edit mode is active.
    canvas->setAcceptDrops(false);
    // Set before InitPage so the mode slots it runs hide the map until the canvas reports a root
    // map.
    noRootMap = true;
    // Queued: report_event is emitted on the service's thread, and the queued connection copies
    // the event so OnReportEvent handles it on the UI thread.
    connect(this, &MapForm::report_event, this, &MapForm::OnReportEvent, Qt::QueuedConnection);
    // Runs after every connection exists, because it emits closeAllLiveWdt and loads the root map
    // through the canvas.
    InitPage();
    ui->cbAlarm->hide();
    ui->cbDoor->hide();
    eventGroups = { EVENT_GROUP_EMAP, EVENT_GROUP_DEVICE };
    // Attached last, once the page can handle events; a nonzero return is logged and the page runs
    // on without service updates.
    if (const int rc = Svc()->AttachServiceEvent(this, eventGroups))
        ORVANE_LOG(4, "AttachServiceEvent(9, 0) failed: %d; the maps miss changes", rc);
}

MapForm::~MapForm()
{
    // First: once this returns no call-back runs on a half-destroyed page.
    Svc()->DetachServiceEvent(this, eventGroups);
    // modeGroup has no parent, so it is deleted here, before the generated UI.
    delete modeGroup;
    delete ui;
}

MapWidget* MapForm::Canvas() const
{
    return ui->widget;
}

MapRelation* MapForm::Relation() const
{
    return ui->mapRelation;
}

MapTreeWdt* MapForm::ChannelTree() const
{
    return ui->mapTreeWdt;
}

void MapForm::InitPage()
{
    // Live pop-ups are closed and the map cleared before the mode is chosen again, so a rights
    // change leaves nothing open from the old rights.
    emit closeAllLiveWdt();
    ui->widget->ClearMap();
    // A nonzero answer means the right is granted.
    const bool view = Svc()->SessionQueryUserPermission(kViewMaps) != 0;
    const bool edit = Svc()->SessionQueryUserPermission(kEditMaps) != 0;
    ui->reviewMapBtn->setVisible(view);
    ui->editMapBtn->setVisible(edit);
    // Review wins when both rights are held: with view and edit both true, review is checked and
    // the edit button stays visible. With neither right, both buttons are hidden, no mode slot
    // runs and reviewMode keeps its last value.
    if (view) {
        ui->reviewMapBtn->setChecked(true);
        reviewClicked();
    } else if (edit) {
        ui->editMapBtn->setChecked(true);
        editClicked();
    }
    // Loaded after the mode is set, so the canvas loads in the mode the rights give.
    ui->widget->LoadRootMap();
}

void MapForm::ResetPage()
{
    emit closeAllLiveWdt();
    emit close_playback();
}

// With a root map, the mode buttons and tree dragging are enabled, and drops are accepted only in
// edit mode. Without one, everything is disabled and the mode is forced: edit when the user holds
// the edit right, review otherwise.
void MapForm::setBtnState(bool enabled)
{
    noRootMap = !enabled;
    // Review mode places nothing, a root map or not.
    ui->widget->setAcceptDrops(enabled && !reviewMode);
    ui->editMapBtn->setEnabled(enabled);
    ui->reviewMapBtn->setEnabled(enabled);
    if (enabled) {
        ui->mapTreeWdt->SetDragEnabled(true);
        return;
    }
    ui->mapTreeWdt->SetDragEnabled(false);
    if (Svc()->SessionQueryUserPermission(kEditMaps) != 0) {
        ui->editMapBtn->setChecked(true);
        editClicked();
    } else {
        ui->reviewMapBtn->setChecked(true);
        reviewClicked();
    }
}

void MapForm::editClicked()
{
    reviewMode = false;
    // Edit mode accepts drops only once a root map exists.
    ui->widget->setAcceptDrops(!noRootMap);
    ui->widget->SetReviewMode(false);
    ui->mapRelation->SetReviewMode(false);
    ui->widget->closeAlarmDlg();
    ui->mapTreeWdt->show();
    ui->oPic->show();
    // Without a root map, the canvas hides its map in either mode.
    if (noRootMap)
        ui->widget->SetMapShown(false);
}

void MapForm::reviewClicked()
{
    reviewMode = true;
    ui->widget->setAcceptDrops(false);
    ui->widget->SetReviewMode(true);
    ui->mapRelation->SetReviewMode(true);
    ui->mapTreeWdt->hide();
    ui->oPic->hide();
    if (noRootMap)
        ui->widget->SetMapShown(false);
}

void MapForm::OnSetBtnVisible(bool bVisible)
{
    // At most one panel follows bVisible, chosen by mode; false hides both.
    ui->previewPanel->setVisible(bVisible && reviewMode);
    ui->editPanel->setVisible(bVisible && !reviewMode);
}

void MapForm::OnUpdateCloseAllStatus(bool enabled)
{
    ui->btnClearSel->setEnabled(enabled);
}

void MapForm::OnSelChecked(bool bChecked)
{
    ui->btnSel->setChecked(bChecked);
}

void MapForm::OnAlarmCheck(bool bChecked)
{
    ui->cbAlarm->setChecked(bChecked);
}

void MapForm::OnDoorCheck(bool bChecked)
{
    ui->cbDoor->setChecked(bChecked);
}

void MapForm::OnVideoCheck(bool bChecked)
{
    ui->cbVideo->setChecked(bChecked);
}

void MapForm::OnServiceEvent(CEventBean* event)
{
    if (!event)
        return;
    const int type = event->type;
    // Runs on the service's thread and reads only the atomic shown. Device-data changes are
    // dropped while the page is hidden, because showEvent performs the same two refreshes when the
    // page appears.
    const bool kept = type == EVENT_DEVICE_LIST_CHANGED || type == EVENT_EMAP_CHANGED || type == EVENT_EMAP_ALARM
        || type == EVENT_RIGHTS_CHANGED || (type == EVENT_DEVICE_DATA_CHANGED && shown.load());
    if (kept)
        emit report_event(*event);
}

void MapForm::OnReportEvent(const CEventBean& event)
{
    switch (event.type) {
    case EVENT_DEVICE_DATA_CHANGED:
        ui->widget->ScheduleRefreshChn();
        ui->mapRelation->RequestInitModel();
        break;
    case EVENT_EMAP_CHANGED:
        ui->mapRelation->RequestInitModel();
        // Both event parameters are passed as they come, the second narrowed to int.
        ui->widget->ReloadMap(event.lParam[0], static_cast<int>(event.lParam[1]));
        break;
    case EVENT_EMAP_ALARM:
        ui->widget->ScheduleRefreshAlarm();
        break;
    case EVENT_RIGHTS_CHANGED:
        // Rights changed: InitPage closes live pop-ups, chooses the mode again and reloads the
        // root map.
        InitPage();
        break;
    default:
        break;
    }
}

void MapForm::showEvent(QShowEvent* event)
{
    // Set first so device-data events from now on are kept; the refresh below covers whatever was
    // dropped while hidden.
    shown = true;
    ui->widget->ScheduleRefreshChn();
    ui->mapRelation->RequestInitModel();
    PageForm::showEvent(event);
}

void MapForm::hideEvent(QHideEvent* event)
{
    // From here on, device-data events are dropped in OnServiceEvent.
    shown = false;
    PageForm::hideEvent(event);
}

bool MapForm::LocateChnOnMap(qint64 channel)
{
    CEmapPointBean point;
    if (Svc()->EmapGetRelatedPoint(channel, point) != SVC_OK) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("The channel is not added on any map.")));
        return false;
    }
    // Emitted in this order so the canvas moves to the point's parent map before it searches for
    // the point's id.
    emit sel_map(point.parentId);
    emit find_point(point.id);
    return true;
}

void MapForm::openVideoSlot(WidgetForm* pPlayWdt, QPoint p)
{
    if (!pPlayWdt)
        return;
    // Places the pop-up 30 px right of and 20 px above the given point.
    pPlayWdt->move(p.x() + 30, p.y() - 20);
    pPlayWdt->show();
}

// Connected by name when setupUi runs; the dialog is modal and lives on the stack until exec
// returns.
void MapForm::on_btnPicManage_clicked()
{
    MapPicDlg dialog(this);
    dialog.exec();
}

#include "moc_map_form.cpp"
