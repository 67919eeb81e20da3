/*
 * Builds, fills and checks the patrol route editor's table, then saves the route through the
 * service manager. The constructor styles the dialog, sets up the four-column table and puts a
 * live pane for the preview screen into the splitter. SetChn, and SetRoute for an edit, must come
 * before InitRouteInfo, which loads the camera's presets and, in edit mode, the stored route into
 * rows. Each row is a TableRowData whose widgets sit in the table's cells; m_rows and m_nRowCount
 * follow the table rows in order. Ok re-reads the camera's routes, checks number, name and rows,
 * then adds or modifies the route and signals the panel.
 */
#include "live/live_patrol_route.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>

#include "common/txt_err_code.h"
#include "kit/custom_edit.h"
#include "kit/custom_icon_btn.h"
#include "kit/pop_info.h"
#include "kit/widget_title.h"
#include "live/preset_cmb_in_tab_wgt.h"
#include "live/table_row_data.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "ui_live_patrol_route.h"
#include "video/video_play.h"

namespace {

constexpr int kMaxName = 20;
// InitRouteInfo uses this in place of kMaxRoute as the number range for the two cloud device
// types.
constexpr int kNarrowRoute = 4; // devices that keep four routes

} // namespace

LivePatrolRoute::LivePatrolRoute(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::LivePatrolRoute)
{
    ui->setupUi(this);
    // Style names, given after the slots joined the design names.
    setObjectName(QStringLiteral("DialogBK"));
    ui->line->setObjectName(QStringLiteral("VerLine"));
    ui->line_2->setObjectName(QStringLiteral("HorLine"));
    ui->frame_2->setObjectName(QStringLiteral("PanelBackground8"));
    ui->btnPreview->setObjectName(QStringLiteral("btnCruisePreview"));
    ui->btnOk->setObjectName(QStringLiteral("btnCruiseOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCruiseCancel"));
    // Application modal: the rest of the program waits while the route is edited.
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->oName->SetInputType(CustomEdit::InputName, kMaxName, 1);
    // InitRouteInfo may narrow this range to kNarrowRoute once the device type is known.
    ui->oNumber->SetRange(kMaxRoute, 1);
    ui->oNumber->setValidator(new QIntValidator(this));
    ui->widgetTitle->SetTitle(tr("Add Patrol"));
    setWindowTitle(tr("Add Patrol"));
    // The title's close runs Cancel, even while Cancel itself is locked by a preview.
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, [this] { emit ui->btnCancel->clicked(); });
    connect(ui->widgetTitle, &WidgetTitle::maxWdtSig, this, &LivePatrolRoute::OnMaxDialog);
    // Each icon button with its normal and hover image; a null hover is passed on as a null
    // string.
    struct Icons {
        CustomIconBtn* button;
        const char* normal;
        const char* hover;
    };
    const Icons icons[] = { { ui->btnAddRoute, ":/pic/button/add_normal.png", ":/pic/button/add_active.png" },
        { ui->btnDelRoute, ":/pic/button/del_normal.png", ":/pic/button/del_active.png" },
        { ui->btnTop, ":/pic/button/top.png", nullptr }, { ui->btnUp, ":/pic/button/up.png", nullptr },
        { ui->btnDown, ":/pic/button/down.png", nullptr },
        { ui->btnBottom, ":/pic/button/bottom.png", nullptr },
        { ui->btnNewPreset, ":/pic/button/add_normal.png", ":/pic/button/add_active.png" } };
    for (const Icons& icon : icons)
        icon.button->SetIcons(QLatin1String(icon.normal), QLatin1String(icon.hover), QString());
    // Columns: the check box, the preset box, the stay in seconds, and a cell holding the go-to
    // button.
    ui->tableWidget->setColumnCount(4);
    ui->tableWidget->setHorizontalHeaderLabels(
        { QStringLiteral("\u221a"), tr("Go to Preset"), tr("Pause(s)"), tr("Operation") });
    const int widths[] = { 55, 200, 122, 115 };
    for (int c = 0; c < 4; ++c)
        ui->tableWidget->setColumnWidth(c, widths[c]);
    // The layout label shows only while the dialog is maximized; OnMaxDialog switches it.
    ui->label_layout->hide();
    // Pressing the first header checks or clears every row at once, in OnWidgetHeaderClicked.
    connect(ui->tableWidget->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &LivePatrolRoute::OnWidgetHeaderClicked);

    // The camera live beside the table, on a screen of its own.
    m_pPane = new VideoPlay(true, 0, kPreviewScreen, this, 3);
    // Only the first window slot of the preview screen gets the pane; the other slots stay zero. A
    // failure is only logged, and the dialog still opens.
    m_hPane = m_pPane->GetHwnd();
    N_HWND hwnds[AV_SCREEN_WND_COUNT] = {};
    hwnds[0] = m_hPane;
    if (const int rc = CServiceManager::GetInstance()->AvSetScreenWnd(kPreviewScreen, hwnds))
        ORVANE_LOG(3, "AvSetScreenWnd(%d) failed: %d", kPreviewScreen, rc);
    ui->splitter->addWidget(m_pPane);
}

LivePatrolRoute::~LivePatrolRoute()
{
    // m_rows owns the row records, so they are deleted here before ui.
    qDeleteAll(m_rows);
    delete ui;
}

void LivePatrolRoute::keyPressEvent(QKeyEvent* event)
{
    // Neither Escape nor Return may end the editing.
    event->ignore();
}

void LivePatrolRoute::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    QDialog::showEvent(event);
}

// Each refusal is shown as a failure pop-up; the dialog's state is left as it was.
void LivePatrolRoute::Refuse(const QString& text) const
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

// Turns a service error code into its text and shows it as a refusal.
void LivePatrolRoute::ShowFailure(int code) const
{
    Refuse(TxtErrCode::GetInstance()->GetErrText(code));
}

// m_bClosing is set first so that a cancel or preview step still running afterwards knows the
// dialog is ending; the panel reloads its list, the dialog is accepted, and closeDlg hands it back
// for destruction.
void LivePatrolRoute::CloseOnRouteGone()
{
    m_bClosing = true;
    emit getPatrolList();
    accept();
    emit closeDlg();
}

// Empty or non-numeric text reads as 0, which Ok and Preview refuse and Cancel treats as no
// preview.
int LivePatrolRoute::NumberValue() const
{
    return ui->oNumber->text().toInt();
}

// Switches to edit mode. InitRouteInfo fetches the route by this number and name, and Ok lets the
// route keep this name.
void LivePatrolRoute::SetRoute(int number, const QString& name)
{
    m_nEdit = 1;
    m_nInitNumber = number;
    m_strInitName = name;
}

// In edit mode the number is locked, because Ok and the preview modify the route by its number.
void LivePatrolRoute::InitRouteInfo()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (m_nEdit == 1)
        ui->oNumber->setEnabled(false);
    // The presets are read again on every call; rows built afterwards list these.
    m_presets.clear();
    CDeviceBean dev;
    // Only a successful device lookup that finds one of the two cloud types narrows the number
    // range; otherwise the constructor's range stays.
    if (svc->DevGetElement(CChannelBean::DevIdOf(m_lChnId), dev) == SVC_OK
        && (dev.type == DEVICE_TYPE_CLOUD_36865 || dev.type == DEVICE_TYPE_CLOUD_SHARED_IPC)) {
        ui->oNumber->SetRange(kNarrowRoute, 1);
        ui->oNumber->setValidator(new QIntValidator(this));
    }
    // Without the preset list nothing more is loaded, not even the edited route.
    const int rc = svc->PtzGetPresetList(m_lChnId, m_presets);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return;
    }
    // Add mode ends here with an empty table.
    if (m_nEdit != 1)
        return;
    // The route comes by number and name as the panel lists them, brackets and all.
    ui->oNumber->setText(QString::number(m_nInitNumber));
    ui->oName->setText(m_strInitName);
    // The route is asked for by number and name; its tracks come back in route.
    CCruiseBean route;
    route.number = m_nInitNumber;
    route.name = m_strInitName.toStdString();
    const int read = svc->PtzGetCruise(m_lChnId, route);
    if (read != SVC_OK) {
        ShowFailure(read);
        return;
    }
    ShowCruiseInfo(route);
    // Kept so that RestoreInitRoute can undo an edit's preview; a failed read leaves
    // m_bHasInitRoute false and nothing to restore.
    m_initRoute = route;
    m_bHasInitRoute = true;
}

// Each row record carries the dialog's channel.
TableRowData* LivePatrolRoute::NewRow()
{
    auto* record = new TableRowData;
    record->m_lChnId = m_lChnId;
    return record;
}

// Drops all current rows, then rebuilds them from the route's tracks. A track whose preset lies
// outside 1 to 255 (say 300) is skipped, so there can be fewer rows than tracks. A preset missing
// from m_presets makes findData give -1 and leaves the box empty, which GetTrackList later
// refuses.
void LivePatrolRoute::ShowCruiseInfo(const CCruiseBean& route)
{
    qDeleteAll(m_rows);
    m_rows.clear();
    m_nRowCount = 0;
    for (const CTrackBean& point : route.tracks) {
        if (point.preset < 1 || point.preset > 255)
            continue;
        TableRowData* record = NewRow();
        record->SetPresetList(m_presets);
        record->m_pPreset->setCurrentIndex(record->m_pPreset->findData(point.preset));
        record->m_pPause->setText(QString::number(point.stay));
        m_rows.append(record);
        InsertTableRow(m_nRowCount, record);
        ++m_nRowCount;
    }
}

// Scrolls back to the top, inserts the row, places the row's widgets, then sets the scroll bar to
// the row index.
void LivePatrolRoute::InsertTableRow(int row, TableRowData* record)
{
    ui->tableWidget->verticalScrollBar()->setValue(0);
    ui->tableWidget->insertRow(row);
    ui->tableWidget->setCellWidget(row, 0, record->m_pCheck);
    ui->tableWidget->setCellWidget(row, 1, record->m_pPreset);
    ui->tableWidget->setCellWidget(row, 2, record->m_pPause);
    // No pointer to the go-to button is kept; GetSenderPresetBox finds its row from the position
    // of the button's parent cell.
    auto* go = new QPushButton(record->m_pOperation);
    go->setObjectName(QStringLiteral("btnOperator_pre"));
    auto* cell = new QHBoxLayout(record->m_pOperation);
    cell->setContentsMargins(0, 0, 0, 0);
    cell->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    cell->addWidget(go);
    ui->tableWidget->setCellWidget(row, 3, record->m_pOperation);
    ui->tableWidget->verticalScrollBar()->setValue(row);
    connect(go, &QPushButton::clicked, this, &LivePatrolRoute::OnBtnOpreation);
}

void LivePatrolRoute::on_btnAddRoute_clicked()
{
    // At most kMaxRows rows; the message names the same 32.
    if (m_nRowCount >= kMaxRows) {
        Refuse(tr("Up to 32 presets are allowed."));
        return;
    }
    TableRowData* record = NewRow();
    record->SetPresetList(m_presets);
    m_rows.append(record);
    InsertTableRow(m_nRowCount, record);
    ++m_nRowCount;
}

void LivePatrolRoute::on_btnDelRoute_clicked()
{
    const bool any
        = std::any_of(m_rows.begin(), m_rows.end(), [](TableRowData* r) { return r->m_pCheck->isChecked(); });
    if (!any) {
        Refuse(tr("Please select at least one item."));
        return;
    }
    // Walks from the last row down, so removing row i leaves the indices still to be checked
    // unshifted; the table row, the m_rows entry and the count go together.
    for (int i = m_nRowCount - 1; i >= 0; --i) {
        if (!m_rows[i]->m_pCheck->isChecked())
            continue;
        ui->tableWidget->removeRow(i);
        delete m_rows.takeAt(i);
        --m_nRowCount;
    }
}

// Exactly one checked row is needed; with none or several the user is refused and -1 returned.
// E.g. rows 1 and 3 checked: count is 2, result -1.
int LivePatrolRoute::GetSelectedRow()
{
    int found = -1;
    int count = 0;
    for (int i = 0; i < m_nRowCount; ++i) {
        if (m_rows[i]->m_pCheck->isChecked()) {
            found = i;
            ++count;
        }
    }
    if (count != 1) {
        Refuse(tr("Please select one item."));
        return -1;
    }
    return found;
}

// Rows move by swapping their contents, not their widgets: check state, preset and stay trade
// places while each widget stays in its cell.
void LivePatrolRoute::SwapRows(int a, int b)
{
    TableRowData* ra = m_rows[a];
    TableRowData* rb = m_rows[b];
    const bool check = ra->m_pCheck->isChecked();
    ra->m_pCheck->setChecked(rb->m_pCheck->isChecked());
    rb->m_pCheck->setChecked(check);
    // The boxes may list different presets (each re-reads when opened): move by preset number.
    const QVariant presetA = ra->m_pPreset->currentData();
    const QVariant presetB = rb->m_pPreset->currentData();
    // A box with nothing chosen gives an invalid QVariant, and the other box is then cleared to
    // index -1.
    ra->m_pPreset->setCurrentIndex(presetB.isValid() ? ra->m_pPreset->findData(presetB) : -1);
    rb->m_pPreset->setCurrentIndex(presetA.isValid() ? rb->m_pPreset->findData(presetA) : -1);
    const QString pause = ra->m_pPause->text();
    ra->m_pPause->setText(rb->m_pPause->text());
    rb->m_pPause->setText(pause);
}

void LivePatrolRoute::on_btnUp_clicked()
{
    const int i = GetSelectedRow();
    // GetSelectedRow's -1 and the first row both fail the i > 0 test.
    if (i > 0 && i < m_nRowCount)
        SwapRows(i, i - 1);
}

void LivePatrolRoute::on_btnDown_clicked()
{
    const int i = GetSelectedRow();
    // The last row (i = m_nRowCount - 1) and -1 fail this bound.
    if (i >= 0 && i <= m_nRowCount - 2)
        SwapRows(i, i + 1);
}

void LivePatrolRoute::on_btnTop_clicked()
{
    // Moves the row up one place at a time; its check moves with it, so it stays the only checked
    // row. A result of -1 skips the loop.
    for (int i = GetSelectedRow(); i > 0; --i)
        SwapRows(i, i - 1);
}

void LivePatrolRoute::on_btnBottom_clicked()
{
    const int start = GetSelectedRow();
    if (start < 0)
        return;
    // Moves the selected row down one place at a time, with its check, until it is last.
    for (int i = start; i <= m_nRowCount - 2; ++i)
        SwapRows(i, i + 1);
}

bool LivePatrolRoute::IsAllChecked() const
{
    return std::all_of(
        m_rows.begin(), m_rows.end(), [](TableRowData* r) { return r->m_pCheck->isChecked(); });
}

void LivePatrolRoute::OnWidgetHeaderClicked(int col)
{
    if (col != 0)
        return;
    // If every row is checked, all are cleared; otherwise all are checked. With no rows all_of
    // gives true, check becomes false, and nothing changes.
    const bool check = !IsAllChecked();
    for (TableRowData* r : m_rows)
        r->m_pCheck->setChecked(check);
}

// Only meaningful inside a go-to button's clicked slot: the button's parent is the operation cell,
// whose top-left in the table locates the row, and column 1 of that row holds the preset box.
QComboBox* LivePatrolRoute::GetSenderPresetBox() const
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !button->parentWidget())
        return nullptr;
    const QModelIndex index = ui->tableWidget->indexAt(button->parentWidget()->frameGeometry().topLeft());
    if (!index.isValid())
        return nullptr;
    return qobject_cast<QComboBox*>(ui->tableWidget->cellWidget(index.row(), 1));
}

void LivePatrolRoute::OnBtnOpreation()
{
    QComboBox* box = GetSenderPresetBox();
    if (!box)
        return;
    // Sends the chosen preset number and whether a preset is chosen; an empty box sends 0 and
    // false.
    emit prePresetId(box->currentData().toInt(), box->currentIndex() != -1);
}

bool LivePatrolRoute::RefreshCruiseList()
{
    std::list<CCruiseBean> routes;
    const int rc = CServiceManager::GetInstance()->PtzGetCruiseList(m_lChnId, routes);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        return false;
    }
    // m_routes is replaced only on success; on failure it keeps its old contents.
    m_routes = routes;
    return true;
}

// Rebuilds m_tracks from the rows in table order, index 0 first, up to kMaxRows. It stops at the
// first row with an empty preset or stay, returning false and leaving m_tracks partly filled.
bool LivePatrolRoute::GetTrackList()
{
    m_tracks.clear();
    for (int i = 0; i < m_nRowCount && i < kMaxRows; ++i) {
        const TableRowData* row = m_rows[i];
        if (row->m_pPreset->currentText().isEmpty()) {
            Refuse(tr("The preset cannot be empty."));
            return false;
        }
        // A stay of nothing is no stay: the camera would not stop there.
        if (row->m_pPause->text().isEmpty()) {
            Refuse(tr("The pause cannot be empty."));
            return false;
        }
        CTrackBean point;
        point.index = i;
        point.stay = row->m_pPause->text().toInt();
        // The preset number comes from the box's item data, not its text.
        point.preset = row->m_pPreset->currentData().toInt();
        point.reserved = 0;
        m_tracks.push_back(point);
    }
    return true;
}

void LivePatrolRoute::on_btnNewPreset_clicked()
{
    emit newPreset(this);
    // Reads the presets again after the signal, so rows added later list a preset created by the
    // panel.
    m_presets.clear();
    CServiceManager::GetInstance()->PtzGetPresetList(m_lChnId, m_presets);
}

void LivePatrolRoute::on_btnOk_clicked()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CCruiseStatus status;
    // The camera must be neither patrolling nor recording a route; a failed status read also stops
    // the save.
    if (const int rc = svc->GetCruiseStatus(m_lChnId, status)) {
        ShowFailure(rc);
        return;
    }
    if (status.recording || status.running) {
        Refuse(
            tr("Cannot preview or save settings during a patrol or when a patrol route is being recorded."));
        return;
    }
    const int number = NumberValue();
    const QString name = ui->oName->text();
    if (number < 1 || number > kMaxRoute) {
        Refuse(tr("Please enter the route number."));
        return;
    }
    // The route list is read fresh, so the number and name checks below see the camera's current
    // routes.
    if (!RefreshCruiseList())
        return;
    const auto listed = std::find_if(
        m_routes.begin(), m_routes.end(), [number](const CCruiseBean& r) { return r.number == number; });
    if (m_nEdit == 0 && listed != m_routes.end()) {
        Refuse(tr("The route number already exists. Please try another one."));
        return;
    }
    if (name.isEmpty()) {
        Refuse(tr("Please enter the route name."));
        return;
    }
    // The name this route may keep: for the edited number its opening name, otherwise the listed
    // name for that number. E.g. editing route 3 named A and keeping A passes though A is listed;
    // taking another route's name is refused.
    const QString known = number == m_nInitNumber ? m_strInitName
        : listed != m_routes.end()                ? QString::fromStdString(listed->name)
                                                  : QString();
    const bool taken = std::any_of(m_routes.begin(), m_routes.end(),
        [&name](const CCruiseBean& r) { return QString::fromStdString(r.name) == name; });
    if (name != known && taken) {
        Refuse(tr("The route name already exists. Please try another one."));
        return;
    }
    if (m_nRowCount < kMinRows) {
        Refuse(tr("A patrol route must include at least two presets."));
        return;
    }
    CCruiseBean route;
    route.number = number;
    route.name = name.toStdString();
    if (!GetTrackList())
        return;
    route.tracks = m_tracks;
    // Edit modifies the route by number; add creates it.
    const int rc = m_nEdit == 1 ? svc->PtzModifyCruise(m_lChnId, route) : svc->PtzAddCruise(m_lChnId, route);
    if (rc != SVC_OK) {
        ShowFailure(rc);
        // A route deleted elsewhere during the edit ends the dialog.
        if (m_nEdit == 1 && rc == SVC_ERR_ROUTE_NOT_FOUND)
            CloseOnRouteGone();
        return;
    }
    // The panel reloads its list, learns the saved number, and gets closeDlg after accept.
    emit getPatrolList();
    emit sendCruiseInfo(number);
    accept();
    emit closeDlg();
}

void LivePatrolRoute::on_btnCancel_clicked()
{
    // A running preview is stopped first, which puts the route back or deletes it.
    m_lPreviewNumber = NumberValue();
    if (m_lPreviewNumber != 0 && m_nPreview == 1) {
        OnStopPreview();
        m_nPreview = 0;
        // If the stop already closed the dialog through CloseOnRouteGone, closeDlg is not sent a
        // second time.
        if (m_bClosing)
            return;
    }
    m_bClosing = true;
    emit closeDlg();
}

void LivePatrolRoute::OnMaxDialog()
{
    // Switches between normal and maximized; the tip widens to 840 and the layout label shows only
    // while maximized.
    if (m_nMax) {
        ui->label_layout->hide();
        ui->label_tip->setFixedSize(480, 30);
        showNormal();
        m_nMax = 0;
    } else {
        ui->label_layout->show();
        ui->label_tip->setFixedSize(840, 30);
        showMaximized();
        m_nMax = 1;
    }
}

// Locks everything editable during a preview, Cancel included; the title's close still reaches
// Cancel through its signal.
void LivePatrolRoute::SetEditDisabled(bool disabled)
{
    for (QWidget* w : std::initializer_list<QWidget*> { ui->btnAddRoute, ui->btnDelRoute, ui->btnTop,
             ui->btnUp, ui->btnDown, ui->btnBottom, ui->btnCancel, ui->btnOk, ui->oName, ui->oNumber,
             ui->tableWidget, ui->btnNewPreset })
        w->setDisabled(disabled);
}

#include "moc_live_patrol_route.cpp"
