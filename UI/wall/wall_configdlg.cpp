/*
 * Edits a wall's form and its screen-to-decoder bindings, either for a new wall (id -1) or for an
 * existing one. For non-QV walls the resolution list comes from online decoding devices, and for
 * QV walls it comes from the chosen ADU's capabilities. Changing the resolution, device or size
 * clears the bindings on the WallWnd grid and, with auto-bind ticked, binds again. OK checks the
 * resolution, name and bindings, then adds or edits the wall through the service, and saves the
 * splice windows last.
 */
#include "wall/wall_configdlg.h"

#include <QListView>

#include <algorithm>
#include <vector>

#include "common_util.h"
#include "kit/custom_check.h"
#include "kit/custom_edit.h"
#include "service_manager.h"
#include "ui_wall_configdlg.h"
#include "ui_wall_layout.h"
#include "wall/decoder_chnconfig.h"
#include "wall/decoder_panel.h"
#include "wall/wall_def_util.h"
#include "wall/wall_info.h"
#include "wall/wall_layout.h"
#include "wall/wall_wnd.h"

namespace {

constexpr int kDecoderMask = 0x20c;

} // namespace

WallConfigDlg::WallConfigDlg(int wallType, WallScene* scene, WALL_ID wallId, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallConfigDlg)
    , m_bAdding(wallId == -1)
    , m_wallId(wallId)
    , m_pScene(scene)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->oNameEdit->SetInputType(1, 20, 1);
    ui->btnEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frame_2->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->titleButton->setObjectName(QStringLiteral("PanelCtrl"));
    ui->oWallWnd->setObjectName(QStringLiteral("wallwnd_background"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->cbxResolution->setView(new QListView(ui->cbxResolution));
    ui->cbAutoBind->setChecked(true);
    m_wall.wallType = wallType;

    connect(ui->oDecodePanel, &DecoderPanel::adu_changed, this, &WallConfigDlg::OnADUDevChanged);
    // The connection is queued, so the format list is rebuilt only after the decoder panel's
    // update has returned.
    connect(ui->oDecodePanel, &DecoderPanel::update_signal, this, &WallConfigDlg::addDCResolution, Qt::QueuedConnection);
    connect(ui->oDecodePanel, &DecoderPanel::get_decchn_status, ui->oWallWnd, &WallWnd::GetChannelStatus);
    connect(ui->oConfigCtrl->ui->btnUnbind, &QPushButton::clicked, this, &WallConfigDlg::OnUnbindAll);
    connect(ui->oConfigCtrl->ui->btnBindAll, &QPushButton::clicked, this, &WallConfigDlg::OnBindAll);
    connect(ui->btnEdit, &QPushButton::clicked, this, &WallConfigDlg::OnEditWall);
    connect(ui->cbxResolution, QOverload<int>::of(&QComboBox::activated), this, &WallConfigDlg::OnResolutionChanged);
    connect(ui->oWallWnd, &WallWnd::bind_status_changed, ui->oDecodePanel, &DecoderPanel::OnChnStatusChanged);

    ui->oDecodePanel->InitPanel(wallType, m_bAdding);
    if (wallType != VIDEO_WALL_TYPE_QV)
        addDCResolution();
    CServiceManager* svc = CServiceManager::GetInstance();
    if (m_bAdding) {
        MakeDefaultName();
        // A new wall starts at 2 by 2, and a QV wall then takes a layout sized from its decoder
        // channel count.
        m_wall.columns = 2;
        m_wall.rows = 2;
        if (wallType == VIDEO_WALL_TYPE_QV) {
            std::list<qlonglong> ids;
            ui->oDecodePanel->GetChannelList(ids);
            CCommonUtil::GetDefaultWallLayout(static_cast<unsigned int>(ids.size()), m_wall.rows, m_wall.columns);
        }
    } else {
        m_nReadRc = svc->VideoWallGetWall(wallId, m_wall);
        if (m_nReadRc != 0) {
            // Nothing read is nothing to save: the dialog says so and keeps the wall as it is.
            walldef::PopError(m_nReadRc);
            // The wall type is set again from the argument, so the type checks below still see it.
            m_wall.wallType = wallType;
        }
        if (wallType == VIDEO_WALL_TYPE_QV) {
            ui->oDecodePanel->SelectAdu(m_wall.devId);
            OnADUDevChanged(m_wall.devId);
        }
        // A stored format missing from the list gives index -1, which leaves no resolution
        // selected.
        ui->cbxResolution->setCurrentIndex(ui->cbxResolution->findData(m_wall.screenFormat));
        ui->oDecodePanel->SetResolution(m_wall.screenFormat);
    }
    ui->oNameEdit->setText(QString::fromUtf8(m_wall.name.c_str()));
    ShowSize();
    ui->oWallWnd->SetWallInfo(m_wall);
    ui->oWallWnd->SetConfigMode(true);
    UpdateSizeButton();
    ui->oConfigCtrl->ShowBindButtons();
    // A new QV wall is bound at once, while an existing wall loads its splice windows instead of
    // binding.
    if (m_bAdding && wallType == VIDEO_WALL_TYPE_QV)
        AutoBindChannels();
    else if (!m_bAdding)
        ui->oWallWnd->LoadSpliceWnd(m_wall.id);
}

WallConfigDlg::~WallConfigDlg()
{
    delete ui;
}

void WallConfigDlg::ShowSize()
{
    ui->labelRow->setText(QString::number(m_wall.rows));
    ui->labelColumn->setText(QString::number(m_wall.columns));
}

void WallConfigDlg::FillFormats(const std::list<int>& formats, bool keepCurrent)
{
    // With no selection, the remembered format is 0.
    const int remembered = ui->cbxResolution->currentIndex() < 0 ? 0 : ui->cbxResolution->currentData().toInt();
    ui->cbxResolution->clear();
    for (int fmt : formats)
        ui->cbxResolution->addItem(*GetVideoFmtName(fmt), fmt);
    // If the remembered format is not in the new list, findData returns -1 and the selection is
    // cleared.
    if (keepCurrent)
        ui->cbxResolution->setCurrentIndex(ui->cbxResolution->findData(remembered));
}

void WallConfigDlg::addDCResolution()
{
    // QV walls take their formats from the ADU, in OnADUDevChanged, not from decoders.
    if (m_wall.wallType == VIDEO_WALL_TYPE_QV)
        return;
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> ids;
    // A failed device list leaves the combo untouched.
    if (svc->DevGetDeviceList(DEVICE_KIND_DECODING, ids) != 0)
        return;
    std::vector<int> all;
    for (long long id : ids) {
        CDeviceBean dev;
        // A device adds nothing if it cannot be read, is offline, or has a type that shares no bit
        // with kDecoderMask. A failed channel query skips that device.
        if (svc->DevGetElement(id, dev) != 0 || (dev.type & kDecoderMask) == 0 || !IsOnlineStatus(dev.status))
            continue;
        std::list<CChannelBean> channels;
        if (svc->DevGetChannelList(id, CHANNEL_TYPE_DECODE, 0, channels) != 0)
            continue;
        for (const CChannelBean& chn : channels)
            all.insert(all.end(), chn.formats.begin(), chn.formats.end());
    }
    // The formats are sorted and deduplicated, so decoders offering {3,5} and {5,7} give 3, 5 and
    // 7 once each.
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    FillFormats(std::list<int>(all.begin(), all.end()), true);
}

void WallConfigDlg::LoadAduResolution(DEV_ID devId)
{
    CADUCapability cap;
    CServiceManager::GetInstance()->QvDevGetCap(devId, cap);
    std::vector<int> formats(cap.formats.begin(), cap.formats.end());
    std::sort(formats.begin(), formats.end());
    // The previous selection is dropped, and the first format is picked when any exists.
    FillFormats(std::list<int>(formats.begin(), formats.end()), false);
    if (ui->cbxResolution->count() > 0)
        ui->cbxResolution->setCurrentIndex(0);
}

void WallConfigDlg::OnADUDevChanged(DEV_ID lDevId)
{
    LoadAduResolution(lDevId);
    std::list<CChannelBean> channels;
    CServiceManager::GetInstance()->DevGetChannelList(lDevId, CHANNEL_TYPE_DECODE, 0, channels);
    // The ADU's current output is taken from its first decode channel. No channels, or an output
    // not in the list, leave nothing selected.
    ui->cbxResolution->setCurrentIndex(
        channels.empty() ? -1 : ui->cbxResolution->findData(channels.front().outputFormat));
    m_wall.devId = lDevId;
    // Editing only records the device. Only a new wall has its layout, bindings and format reset
    // from the ADU.
    if (!m_bAdding)
        return;
    ui->oWallWnd->UnbindAll();
    CCommonUtil::GetDefaultWallLayout(static_cast<unsigned int>(channels.size()), m_wall.rows, m_wall.columns);
    m_wall.bindings.clear();
    m_wall.screenFormats.clear();
    // The format is 0 when nothing is selected.
    m_wall.screenFormat = ui->cbxResolution->currentIndex() < 0 ? 0 : ui->cbxResolution->currentData().toInt();
    ShowSize();
    ui->oWallWnd->SetWallInfo(m_wall);
    UpdateSizeButton();
    if (ui->cbAutoBind->isChecked())
        AutoBindChannels();
}

void WallConfigDlg::MakeDefaultName()
{
    std::list<CVideoWallInfo> walls;
    CServiceManager::GetInstance()->VideoWallGetList(walls);
    // Takes the first unused name from 1 to 20. If all 20 are taken, the name is left unchanged.
    for (int n = 1; n <= 20; ++n) {
        const QByteArray candidate = tr("Video Wall %1").arg(n).toUtf8();
        const bool taken = std::any_of(walls.begin(), walls.end(),
            [&](const CVideoWallInfo& w) { return w.name == candidate.toStdString(); });
        if (!taken) {
            m_wall.name = candidate.toStdString();
            return;
        }
    }
}

void WallConfigDlg::UpdateSizeButton()
{
    bool shown = true;
    // DC walls always show the size button, and other existing walls hide it. A new QV wall shows
    // it only if its device reads back as online, and any other new wall shows it.
    if (m_wall.wallType == VIDEO_WALL_TYPE_DC) {
        shown = true;
    } else if (!m_bAdding) {
        shown = false;
    } else if (m_wall.wallType == VIDEO_WALL_TYPE_QV) {
        CDeviceBean dev;
        shown = CServiceManager::GetInstance()->DevGetElement(m_wall.devId, dev) == 0 && IsOnlineStatus(dev.status);
    }
    ui->btnEdit->setVisible(shown);
}

void WallConfigDlg::AutoBindChannels()
{
    std::list<qlonglong> ids;
    ui->oDecodePanel->GetChannelList(ids);
    ui->oWallWnd->AutoBind(std::list<CHN_ID>(ids.begin(), ids.end()));
}

void WallConfigDlg::OnEditWall()
{
    m_wall.rows = ui->labelRow->text().toInt();
    m_wall.columns = ui->labelColumn->text().toInt();
    // With no selection, the format given to the capability query is 27.
    m_wall.screenFormat = ui->cbxResolution->currentIndex() < 0 ? 27 : ui->cbxResolution->currentData().toInt();
    CADUCapability cap;
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->VideoWallGetCap(m_wall, cap) != 0) {
        // A wall not saved yet takes its device's limits.
        if (m_wall.wallType == VIDEO_WALL_TYPE_QV)
            svc->QvDevGetCap(m_wall.devId, cap);
        // Limits of zero or less become WallWnd::kMaxSide, for any wall type.
        cap.maxRows = cap.maxRows > 0 ? cap.maxRows : WallWnd::kMaxSide;
        cap.maxColumns = cap.maxColumns > 0 ? cap.maxColumns : WallWnd::kMaxSide;
    }
    WallInfo dlg(&m_wall, &cap, this);
    // Cancelling the size dialog leaves the wall and its bindings as they were.
    if (dlg.exec() != QDialog::Accepted)
        return;
    dlg.GetWallInfo(&m_wall);
    // A new size invalidates every binding, so the grid and the stored bindings are emptied before
    // the new form is applied.
    ui->oWallWnd->UnbindAll();
    m_wall.bindings.clear();
    m_wall.screenFormats.clear();
    ui->oWallWnd->SetWallInfo(m_wall);
    ShowSize();
    if (ui->cbAutoBind->isChecked())
        AutoBindChannels();
}

void WallConfigDlg::OnResolutionChanged(int)
{
    // Nothing happens while no resolution is selected.
    if (ui->cbxResolution->currentIndex() < 0)
        return;
    if (m_wall.wallType != VIDEO_WALL_TYPE_QV)
        ui->oWallWnd->UnbindAll();
    const int fmt = ui->cbxResolution->currentData().toInt();
    ui->oDecodePanel->SetResolution(fmt);
    ui->oWallWnd->SetWallFormat(fmt);
    // Only a new custom-size wall is clamped. If the format gives 1920 by 1080 pixels, a screen
    // width of 2560 becomes 1920, and the grid is redrawn with the bindings it already holds.
    if (m_wall.customSize != 0 && m_bAdding) {
        int width = 0;
        int height = 0;
        CCommonUtil::GetRealPixel(fmt, width, height);
        bool lowered = false;
        for (int* w : { &m_wall.screenWidth, &m_wall.lastColumnWidth }) {
            if (*w > width) {
                *w = width;
                lowered = true;
            }
        }
        for (int* h : { &m_wall.screenHeight, &m_wall.lastRowHeight }) {
            if (*h > height) {
                *h = height;
                lowered = true;
            }
        }
        if (lowered) {
            m_wall.screenFormat = fmt;
            // The bindings are read back from the grid before SetWallInfo, so the redraw keeps
            // them.
            ui->oWallWnd->GetBindInfo(m_wall.bindings);
            ui->oWallWnd->SetWallInfo(m_wall);
        }
    }
    // A QV wall keeps its bindings across a resolution change.
    if (m_wall.wallType != VIDEO_WALL_TYPE_QV && ui->cbAutoBind->isChecked())
        AutoBindChannels();
}

void WallConfigDlg::OnUnbindAll()
{
    ui->oWallWnd->UnbindAll();
}

void WallConfigDlg::OnBindAll()
{
    // Bind All starts from an empty grid, so earlier manual bindings are replaced.
    ui->oWallWnd->UnbindAll();
    AutoBindChannels();
}

void WallConfigDlg::OnBindChannel(bool bBind, CHN_ID lChnId)
{
    ui->oWallWnd->BindChannel(bBind, lChnId);
}

void WallConfigDlg::DeletedAllWndAndLed()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CVideoWallSceneWndBean> wnds;
    svc->VideoWallGetSceneWndList(m_wall.id, wnds);
    std::list<CBatchTaskResult> doomed;
    // All windows of the wall's scenes are deleted in one batch call, made only when there is at
    // least one window. The LED areas follow in a second call.
    for (const CVideoWallSceneWndBean& wnd : wnds) {
        CBatchTaskResult item;
        item.id = wnd.wndId;
        doomed.push_back(item);
    }
    if (!doomed.empty())
        svc->VideoWallDelSceneWnd(m_wall.id, doomed);
    std::list<CVideoWallLEDBean> leds;
    svc->VideoWallGetLEDList(m_wall.id, leds);
    std::list<CBatchTaskResult> areas;
    for (const CVideoWallLEDBean& led : leds) {
        CBatchTaskResult item;
        item.id = led.ledId;
        areas.push_back(item);
    }
    svc->VideoWallDelLED(m_wall.id, areas);
}

void WallConfigDlg::on_btnOK_clicked()
{
    // A wall that could not be read is never saved.
    if (m_nReadRc != 0) {
        walldef::PopError(m_nReadRc);
        return;
    }
    if (ui->cbxResolution->currentIndex() < 0) {
        walldef::PopFailure(tr("Please select resolution."));
        return;
    }
    if (ui->oNameEdit->text().isEmpty()) {
        walldef::PopFailure(tr("Please enter the video wall name."));
        return;
    }
    // The name, size and format are read back from the controls, and the bindings and per-screen
    // formats from the grid.
    m_wall.name = ui->oNameEdit->text().toUtf8().toStdString();
    m_wall.rows = ui->labelRow->text().toInt();
    m_wall.columns = ui->labelColumn->text().toInt();
    m_wall.screenFormat = ui->cbxResolution->currentData().toInt();
    ui->oWallWnd->GetBindInfo(m_wall.bindings);
    ui->oWallWnd->GetScreenResolution(m_wall.screenFormats);
    // A wall with no bound screen is refused.
    if (m_wall.bindings.empty()) {
        walldef::PopFailure(tr("Please bind decoding channel(s)."));
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    int rc = 0;
    if (m_bAdding) {
        rc = svc->VideoWallAddWall(m_wall);
    } else {
        // A nonzero code from the existence check is shown and stops the save.
        if (const int exists = svc->VideoWallCheckWallExist(m_wall)) {
            walldef::PopError(exists);
            return;
        }
        rc = svc->VideoWallEditWall(m_wall);
        // The old windows and LED areas go only once the wall took its new form,
        // so that a refused edit loses nothing.
        if (rc == 0 && m_wall.wallType != VIDEO_WALL_TYPE_DC)
            DeletedAllWndAndLed();
        // After a successful edit, the grid reloads the wall's splice windows before they are
        // saved below.
        if (rc == 0)
            ui->oWallWnd->LoadSpliceWnd(m_wall.id);
    }
    if (rc != 0) {
        walldef::PopError(rc);
        return;
    }
    // This is reached only when the add or edit succeeded; the dialog closes after the splice
    // windows are saved.
    ui->oWallWnd->SaveSpliceWnd(m_wall.id, 1);
    accept();
}

void WallConfigDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_wall_configdlg.cpp"
