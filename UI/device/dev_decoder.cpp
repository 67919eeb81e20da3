/*
 * Builds the decoder tab. The table model reads m_devices, which LoadDevices() refills at start
 * and on every device event. Add and Edit open DevDecoderInfo, Delete calls the service directly,
 * and Configuration opens the remote page of one checked decoder. Devices picked in the discovery
 * panel reach addToGroup_slot, which checks the room left and starts a DevAddDcThread; OnTaskDone
 * then reports its results and refreshes the panel's marks. Destruction cuts signals and detaches
 * from events before the model and widgets go.
 */
#include "device/dev_decoder.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>

#include "common/txt_err_code.h"
#include "common/txt_rc.h"
#include "device/decoder_dev_model_ex.h"
#include "device/dev_add_dc_thread.h"
#include "device/dev_decoder_info.h"
#include "device/dev_search_form.h"
#include "device/device_popups.h"
#include "device/teardown.h"
#include "kit/login_session.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "kit/search_edit.h"
#include "kit/table_view_ex.h"
#include "service_manager.h"
#include "ui_dev_decoder.h"

using namespace DevicePopups;

namespace {
constexpr int kEditPermission = 28;
// The widest a decoder text column grows for its texts; longer ones are cut.
constexpr int kDecoderTextColumnMax = 420;
} // namespace

DevDecoder::DevDecoder(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::DevDecoder)
{
    ui->setupUi(this);
    ui->oSearch->SetSearchType(1);
    ui->oTableView->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->Divider->setObjectName(QStringLiteral("SearchDivider"));
    ui->btnAdd->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QString(), QString());
    ui->btnEdit->SetIcons(QStringLiteral(":/pic/button/edit_normal.png"), QString(), QString());
    ui->btnDel->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QString(), QString());
    ui->btnCfg->SetIcons(QStringLiteral(":/pic/button/config.png"), QString(), QString());
    ui->gridLayout->setRowStretch(1, 3);
    SetSearchPanelVisible(true);

    m_pModel = new DecoderDevModelEx(ui->oTableView, &m_devices, this);
    ui->oTableView->setModel(m_pModel);
    // One width per column, indexed by column number. The loop reads widths[c] for every c below
    // ColCount, so the array must grow with the columns.
    const int widths[] = { 25, 220, 220, 220, 200, 180 };
    for (int c = 0; c < DecoderDevModelEx::ColCount; ++c)
        ui->oTableView->setColumnWidth(c, widths[c]);
    // Only columns 1 to 5, the texts, widen to their content up to kDecoderTextColumnMax; the
    // check column keeps its 25.
    ui->oTableView->KeepTextsWhole(1, DecoderDevModelEx::ColCount - 1, kDecoderTextColumnMax);

    m_pConfigAction = new QAction(tr("Configuration"), this);
    connect(m_pConfigAction, &QAction::triggered, this, &DevDecoder::on_remoteCfg);
    connect(ui->oTableView, &QWidget::customContextMenuRequested, this, &DevDecoder::show_ViewContextMenu);
    connect(ui->oTableView, &QAbstractItemView::entered, this, &DevDecoder::mouseEnterRecView);
    connect(ui->oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &DevDecoder::onTableViewHeaderClicked);
    connect(ui->oSearchWidget, &SearchEdit::input_changed, this, &DevDecoder::onFilter);
    // This is an automatic connection: if the event comes on another thread, the reload is queued
    // to this widget's thread.
    connect(this, &DevDecoder::update_signal, this, &DevDecoder::OnUpdate);
    connect(ui->oSearch, &DevSearchForm::click_title, this, &DevDecoder::on_pushButton_clicked);
    connect(ui->oSearch, &DevSearchForm::add_to_group, this, &DevDecoder::addToGroup_slot);

    // The list loads before the event attach, so the table is filled even when attaching fails;
    // that failure is only logged.
    LoadDevices();
    if (const int rc = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE))
        ORVANE_LOG(4, "AttachServiceEvent(%d) failed: %d; the decoders miss changes", EVENT_GROUP_DEVICE, rc);
}

DevDecoder::~DevDecoder()
{
    // Signals are cut and events detached first, so no slot or reload runs while members are being
    // deleted.
    DeviceTeardown::CutChildSignals(this);
    delete m_pConfigAction;
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
    delete m_pModel; // it reads the device list, which goes before the widgets do
    delete ui;
}

QTableView* DevDecoder::GetTableView() const
{
    return ui->oTableView;
}

DevSearchForm* DevDecoder::GetSearchForm() const
{
    return ui->oSearch;
}

void DevDecoder::OnServiceEvent(CEventBean* event)
{
    // Data changes too: a decoder renamed, by this client or another.
    if (event
        && (event->type == EVENT_DEVICE_STATUS_CHANGED || event->type == EVENT_DEVICE_LIST_CHANGED
            || event->type == EVENT_DEVICE_DATA_CHANGED))
        emit update_signal();
}

void DevDecoder::OnUpdate()
{
    LoadDevices();
}

void DevDecoder::LoadDevices()
{
    // On failure, the table and the count label keep what they showed before.
    if (const int rc = m_pModel->Reload(DEVICE_LIST_DECODING)) {
        FailCode(rc);
        return;
    }
    ui->lblNum->setText(tr("Managed Device(%1)").arg(m_devices.size()));
}

void DevDecoder::on_btnAdd_clicked()
{
    // The limit is checked against the list last loaded, not asked of the service.
    if (m_devices.size() >= MAX_DECODING_DEVICES) {
        Inform(tr("The number of decoding devices reached the upper limit."));
        return;
    }
    DevDecoderInfo dialog(this);
    // nullptr puts the dialog in add mode. The dialog registers the decoder itself, so its result
    // is not used here.
    dialog.SetDevice(nullptr);
    dialog.exec();
}

void DevDecoder::on_btnEdit_clicked()
{
    const CDeviceBean* found = m_pModel->TakeOneChecked();
    // Nothing happens without a checked record, or while the Add button is disabled.
    if (!found || !ui->btnAdd->isEnabled())
        return;
    // The record is copied before exec(), because the dialog's event loop may run a reload that
    // refills m_devices while the dialog is open.
    const CDeviceBean copy = *found;
    DevDecoderInfo dialog(this);
    dialog.SetDevice(&copy);
    dialog.exec();
}

void DevDecoder::on_oTableView_doubleClicked(const QModelIndex&)
{
    on_btnEdit_clicked();
}

void DevDecoder::on_btnDel_clicked()
{
    // Deletion here is one service call on the user-interface thread. Checks are cleared only when
    // it succeeds, so a failure leaves the selection in place for another try.
    if (m_pModel->CheckedIds().isEmpty()) {
        Fail(tr("Please select one or more devices."));
        return;
    }
    if (MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO, tr("Deleting the device may affect existing services. Continue?"))
        != QDialog::Accepted)
        return;
    const QList<qint64> checked = m_pModel->CheckedIds();
    std::list<long long> ids(checked.begin(), checked.end());
    if (const int rc = CServiceManager::GetInstance()->DevDelElements(ids)) {
        FailCode(rc);
        return;
    }
    m_pModel->ClearChecks();
}

void DevDecoder::on_btnCfg_clicked()
{
    const CDeviceBean* found = m_pModel->TakeOneChecked();
    if (!found)
        return;
    if (const int rc = CServiceManager::GetInstance()->DevGotoRemoteConfig(found->id, 0))
        FailCode(rc);
}

void DevDecoder::on_remoteCfg()
{
    on_btnCfg_clicked();
}

QList<QAction*> DevDecoder::ContextActions() const
{
    const QModelIndex current = ui->oTableView->currentIndex();
    // There are no actions when there is no current row, when the current row lies beyond the list
    // (a reload shrank it), or when the decoder is offline.
    if (!current.isValid() || current.row() >= m_devices.size())
        return {};
    if (!IsOnlineStatus(m_devices.at(current.row()).status))
        return {};
    return { m_pConfigAction };
}

void DevDecoder::show_ViewContextMenu(const QPoint&)
{
    const QModelIndex current = ui->oTableView->currentIndex();
    if (!current.isValid() || current.row() >= m_devices.size())
        return;
    // The menu is built on each right click from ContextActions(), so it may be empty for an
    // offline decoder.
    QMenu menu(this);
    menu.addActions(ContextActions());
    menu.exec(QCursor::pos());
}

void DevDecoder::addToGroup_slot(ORG_ID, QList<CDeviceBean>& devices)
{
    std::list<long long> ids;
    // The room is counted from the decoders the service has registered, not from the loaded list.
    // The group argument is ignored, because DevAddDcThread adds to the default group.
    if (const int rc = CServiceManager::GetInstance()->DevGetDeviceList(DEVICE_LIST_DECODING, ids)) {
        FailCode(rc);
        return;
    }
    const int registered = static_cast<int>(ids.size());
    if (registered >= MAX_DECODING_DEVICES) {
        Inform(tr("The number of decoding devices reached the upper limit."));
        return;
    }
    const int freeRoom = MAX_DECODING_DEVICES - registered;
    // A batch larger than the room is refused whole. With 5 places left, 6 picked devices start
    // nothing, while 5 start the task.
    if (devices.size() > freeRoom) {
        Inform(tr("Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.")
                   .arg(MAX_DECODING_DEVICES)
                   .arg(freeRoom));
        return;
    }
    // If StartTask refuses the task, this is reported with the busy code.
    if (!StartTask(new DevAddDcThread(devices, freeRoom)))
        FailCode(SVC_ERR_BUSY);
}

void DevDecoder::OnTaskDone(int, TaskThread* thread)
{
    // Only an adding task has results to report, but the panel's added marks are refreshed after
    // any task.
    if (auto* add = dynamic_cast<DevAddThread*>(thread))
        add->ReportResults();
    ui->oSearch->RefreshAddedState();
}

void DevDecoder::mouseEnterRecView(const QModelIndex& index)
{
    // The model is told which row is under the pointer.
    m_pModel->SetHoverRow(index.row());
}

void DevDecoder::onTableViewHeaderClicked(int column)
{
    // Only a press on the check column's header toggles the checks; other headers do nothing here.
    if (column == DecoderDevModelEx::ColCheck)
        m_pModel->ToggleCheckAll();
}

void DevDecoder::onFilter(const QString& text)
{
    m_pModel->FilterRows(text);
}

void DevDecoder::UpdatePermission()
{
    // One permission governs all four buttons; the discovery panel applies its own.
    const bool allowed = LoginSession::HasPermission(kEditPermission);
    TxtRc::SetWidgetRight(ui->btnAdd, allowed);
    TxtRc::SetWidgetRight(ui->btnCfg, allowed);
    TxtRc::SetWidgetRight(ui->btnDel, allowed);
    TxtRc::SetWidgetRight(ui->btnEdit, allowed);
    ui->oSearch->UpdatePermission();
}

void DevDecoder::SetSearchPanelVisible(bool shown)
{
    ui->oSearch->SetTableVisible(shown);
    ui->pushButton->setStyleSheet(DevSearchForm::DividerStyle(shown));
    // Grid row 3, the panel, gets stretch 2 against the table row's 3 when shown, and 0 when
    // collapsed so the table takes the room.
    ui->gridLayout->setRowStretch(3, shown ? 2 : 0);
}

void DevDecoder::on_pushButton_clicked()
{
    // The toggle reads the panel's current state, so the divider button and the panel title act
    // alike.
    SetSearchPanelVisible(!ui->oSearch->IsTableVisible());
}

#include "moc_dev_decoder.cpp"
