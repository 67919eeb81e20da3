/*
 * Runs the camera configuration dialog for one chosen channel. SetDevice picks the channel and
 * loads the Image tab. For a single camera the channel comes from the device's channel list; for a
 * recorder it comes from a combo of the channels with status 0. Other tabs load on their first
 * visit, each guarded by a loaded flag that a channel change clears. The Image and encoding loads
 * fill their controls before connecting slots, so filling never writes back, and a channel change
 * disconnects those slots first. Image controls write the whole image record on each change, while
 * encoding controls only adjust one another until Save collects them into the stream list.
 */
#include "camcfg/dev_encode_cfg.h"

#include <algorithm>
#include <iterator>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QIntValidator>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>

#include "camcfg/dev_encode_cfg_form.h"
#include "camcfg/encode_rules.h"
#include "camcfg/video_widget.h"
#include "common/sys_config_access.h"
#include "common/txt_err_code.h"
#include "kit/custom_edit.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "kit/widget_title.h"
#include "service_manager.h"

namespace {

// Tab positions in the form; the OSD page at 2 is removed in the constructor, so the tab widget
// shows only the first two.
constexpr int kImageTab = 0;
constexpr int kEncodeTab = 1;
constexpr int kOsdTab = 2;
// Maximum heights for a stream group box: 15 pixels when collapsed, and the Qt widget size limit
// when expanded, which lifts the cap.
constexpr int kCollapsed = 15;
constexpr int kExpanded = 16777215;

// Shorthand for the service singleton that the device reads and writes here go through.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// IPC and cloud IPC are handled as one-camera devices; every other type is treated as a recorder,
// with a channel combo, a hidden 3D denoise slider and its own stream titles.
bool IsSingleCamera(int type)
{
    return type == DEVICE_TYPE_IPC || type == DEVICE_TYPE_CLOUD_IPC;
}

// Returns the current item's data as an int, or 0 when nothing is selected; since 0 is also a real
// item value, callers that must tell the two apart pass has, as CollectEncodeSettings does.
int ItemInt(const QComboBox* combo, bool* has = nullptr)
{
    const int index = combo->currentIndex();
    if (has)
        *has = index >= 0;
    return index >= 0 ? combo->itemData(index).toInt() : 0;
}

// Same for string data: an empty string with no selection, which CollectEncodeSettings turns into
// a 0 by 0 resolution.
QString ItemText(const QComboBox* combo)
{
    const int index = combo->currentIndex();
    return index >= 0 ? combo->itemData(index).toString() : QString();
}

// Collapsing caps the group's height instead of hiding it, so the box keeps its place in the
// layout.
void SetStreamExpanded(QGroupBox* group, bool expanded)
{
    group->setMaximumHeight(expanded ? kExpanded : kCollapsed);
}

} // namespace

CDevEncodeCfg::CDevEncodeCfg(QWidget* parent)
    : QDialog(parent)
    , ui(new CDevEncodeCfgForm)
{
    // setupUi must come first: everything below reaches the form's widgets through ui.
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    ui->widget->SetTitle(tr("Configuration"));
    ui->widget->HideMaxButton();
    // Each combo present now gets its own QListView as popup view, parented to the combo.
    for (QComboBox* combo : findChildren<QComboBox*>())
        combo->setView(new QListView(combo));

    // A failed read is only logged, and the label is then chosen from whatever branding holds:
    // only an exact "Smart Encoding" value keeps that wording, anything else shows Tandro.
    CCustomizedInfo branding;
    if (const int rc = SysConfigAccess::Get(branding))
        ORVANE_LOG(3, "GetSysConfig(900) for the smart encoding label: %d", rc);
    const QString tandro = branding.smartEncodingLabel == "Smart Encoding" ? tr("Smart Encoding") : tr("Tandro");
    for (const StreamControls& c : ui->streams)
        c.tandroLabel->setText(tandro);

    // Recorder-only and people-counting controls start hidden; SetDevice shows the channel combo
    // for recorders.
    ui->oNvrChanlistcombo->hide();
    ui->oNvrChanelgroup->hide();
    ui->oPeocountCbx->hide();
    for (const StreamControls& c : ui->streams) {
        // Each stream's bit-rate edit gets the range 128 and 16384, its I-frame edit 5 and 250.
        c.bitRate->SetRange(16384, 128);
        c.iFrame->SetRange(250, 5);
    }
    // The OSD table is read-only and selects one whole row at a time.
    ui->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    // Coordinates typed for an OSD area are limited to 0..OSD_UNITS_MAX.
    ui->XAxisEdit->setValidator(new QIntValidator(0, OSD_UNITS_MAX, ui->XAxisEdit));
    ui->YAxisEdit->setValidator(new QIntValidator(0, OSD_UNITS_MAX, ui->YAxisEdit));
    // The OSD page stays built, out of the tabs.
    ui->tabWidget->removeTab(kOsdTab);

    // Item data 0 to 5 equals each item's index: LoadImageTab selects by mirrorMode as an index
    // and ApplyImageSettings writes the index back, so this order must stay in step with
    // mirrorMode values.
    const QString degree = QString(QChar(0x00B0));
    ui->oMirrorCombox->addItem(tr("Normal"), 0);
    ui->oMirrorCombox->addItem(tr("Flip Vertical"), 1);
    ui->oMirrorCombox->addItem(tr("Flip Horizontal"), 2);
    ui->oMirrorCombox->addItem(tr("180%1").arg(degree), 3);
    ui->oMirrorCombox->addItem(tr("90%1 Clockwise").arg(degree), 4);
    ui->oMirrorCombox->addItem(tr("90%1 Anti-clockwise").arg(degree), 5);

    // These connections last for the dialog's whole life, unlike the per-tab ones that
    // DisconnectTabSignals drops.
    connect(ui->widget, &WidgetTitle::closeWdtSig, this, &CDevEncodeCfg::closeWdtSlot);
    connect(ui->oLivePlayWidget, &CVideoWidget::sigAreaPosChanged, this, &CDevEncodeCfg::OnAreaPosChanged);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &CDevEncodeCfg::OnTabIndexChanged);
}

CDevEncodeCfg::~CDevEncodeCfg()
{
    // Both previews stop, the OSD one also when its page never showed.
    Svc()->AvStopPlay(static_cast<N_HWND>(ui->frame_image->winId()));
    ui->oLivePlayWidget->StopLive(reinterpret_cast<void*>(ui->oLivePlayWidget->winId()));
    ClearOsdRows();
    // ui is deleted last, after every step above that reaches its widgets.
    delete ui;
}

// Shows text as a failure pop-up through the shared PopInfo.
void CDevEncodeCfg::Fail(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

void CDevEncodeCfg::SetDevice(CDeviceBean& device)
{
    m_device = device;
    // Emptied first so only this call's result is used; a failed read is only logged, leaving the
    // list empty for the checks below.
    m_deviceChannels.clear();
    if (const int rc = Svc()->DevGetChannelList(m_device.id, CHANNEL_TYPE_VIDEO, -1, m_deviceChannels))
        ORVANE_LOG(3, "DevGetChannelList(%lld) for configuration: %d", m_device.id, rc);
    // A single camera uses its first listed channel. A single camera with no channels falls into
    // the else branch too: it skips the recorder setup, finds m_offeredChannels empty and disables
    // the tabs.
    if (IsSingleCamera(m_device.type) && !m_deviceChannels.empty()) {
        m_chnId = m_deviceChannels.front().id;
    } else {
        if (!IsSingleCamera(m_device.type)) {
            ui->oNvrChanlistcombo->show();
            // Index 5 is the 3D denoise slider (see the slot order in ConnectImageSignals); for
            // recorders it and its label are hidden.
            ui->sliderLabels[5]->hide();
            ui->sliders[5]->hide();
            ui->streams[1].group->setTitle(tr("Sub Stream"));
            ui->streams[2].group->setTitle(tr("Third Stream"));
            FillChannelCombo();
        }
        // No channel with status 0: the tabs are disabled and nothing loads, so every loaded flag
        // stays false.
        if (m_offeredChannels.empty()) {
            ui->tabWidget->setEnabled(false);
            Fail(tr("Failed to obtain channel info."));
            return;
        }
        // The first offered channel matches combo item 0, which addItem made current while
        // filling.
        m_chnId = m_offeredChannels.front().id;
    }
    if (LoadImageTab() != 0)
        Fail(tr("Failed to obtain configurations."));
}

// Item data is the running position in m_offeredChannels, not the channel id; OnChannelChanged
// walks the list to that position. With statuses 0, 1, 0 the combo gets two items, data 0 for the
// first channel and 1 for the third.
void CDevEncodeCfg::FillChannelCombo()
{
    int n = 0;
    for (const CChannelBean& chn : m_deviceChannels) {
        if (chn.status != 0)
            continue;
        m_offeredChannels.push_back(chn);
        ui->oNvrChanlistcombo->addItem(QIcon(), QString::fromStdString(chn.name), n++);
    }
    // Connected only after filling, so the first addItem, which makes item 0 current, does not
    // trigger a reload.
    connect(ui->oNvrChanlistcombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &CDevEncodeCfg::OnChannelChanged);
}

void CDevEncodeCfg::closeWdtSlot()
{
    close();
}

void CDevEncodeCfg::OnTabIndexChanged(int index)
{
    if (m_loading)
        return; // the load brought its own tab to the front
    int rc = 0;
    // A tab loads once per channel; the flags are set only when a load succeeds, so a failed tab
    // retries on the next visit.
    if (index == kImageTab && !m_imageLoaded)
        rc = LoadImageTab();
    else if (index == kEncodeTab && !m_encodeLoaded)
        rc = LoadEncodeTab();
    else if (index == kOsdTab && !m_osdLoaded)
        rc = LoadOsdTab();
    if (rc != 0)
        Fail(tr("Failed to obtain configurations."));
}

void CDevEncodeCfg::OnChannelChanged(int)
{
    const int n = ui->oNvrChanlistcombo->currentData().toInt();
    auto it = m_offeredChannels.begin();
    // The walk stops at the last channel, so an item whose data exceeds the list selects the last
    // channel.
    for (int i = 0; i < n && std::next(it) != m_offeredChannels.end(); ++i)
        ++it;
    if (it == m_offeredChannels.end())
        return;
    m_chnId = it->id;
    // Signals go first: the reload refills sliders and combos, and with the old connections those
    // changes would be written to the new channel. The flags are cleared so the other tabs reload
    // on their next visit.
    DisconnectTabSignals();
    m_imageLoaded = false;
    m_encodeLoaded = false;
    m_osdLoaded = false;
    if (LoadImageTab() != 0)
        Fail(tr("Failed to obtain configurations."));
}

// Drops the connections the loads make from their controls to this dialog, so refilling writes
// nothing and the next Connect call does not add a second connection per signal.
void CDevEncodeCfg::DisconnectTabSignals()
{
    for (QSlider* slider : ui->sliders)
        disconnect(slider, nullptr, this, nullptr);
    // For these combos only currentIndexChanged is dropped; other signals they send stay
    // connected.
    for (QComboBox* combo :
        { ui->oMirrorCombox, ui->oAlignCombo, ui->oDateFmtCombo, ui->oTimeFmtCombo, ui->oFontSizecombo })
        disconnect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, nullptr);
    for (const StreamControls& c : ui->streams) {
        for (QObject* o : { static_cast<QObject*>(c.format), static_cast<QObject*>(c.mode),
                 static_cast<QObject*>(c.resolution), static_cast<QObject*>(c.frameRate),
                 static_cast<QObject*>(c.tandro), static_cast<QObject*>(c.group) })
            disconnect(o, nullptr, this, nullptr);
    }
}

// ---- Image tab ----

void CDevEncodeCfg::PlayImagePreview()
{
    // Starts the live picture of m_chnId in the Image frame unless it already plays there.
    // m_playingChn stays 0 after a failed start, so the next load tries again, and a reload of the
    // same channel keeps the running stream.
    const N_HWND hwnd = static_cast<N_HWND>(ui->frame_image->winId());
    if (m_playingChn != 0 && m_playingChn != m_chnId) {
        // The old picture stops before the new one plays into the same frame.
        if (const int rc = Svc()->AvStopPlay(hwnd))
            ORVANE_LOG(3, "AvStopPlay before a channel change: %d", rc);
        m_playingChn = 0;
    }
    if (m_playingChn == m_chnId)
        return;
    if (const int rc = Svc()->AvPlayLive(m_chnId, hwnd, 0)) {
        ORVANE_LOG(3, "AvPlayLive(%lld) for configuration: %d", m_chnId, rc);
        Fail(tr("Media stream not ready."));
        return;
    }
    m_playingChn = m_chnId;
}

// Brings the Image tab forward with m_loading set, so OnTabIndexChanged ignores the change it
// causes. It starts the preview before the read, so a failed read still leaves the picture
// running. Sliders and mirror are set before ConnectImageSignals, so filling them writes nothing
// back; a failed read returns 1 with nothing connected and the flag still false.
int CDevEncodeCfg::LoadImageTab()
{
    m_loading = true;
    ui->tabWidget->setCurrentIndex(kImageTab);
    m_loading = false;
    PlayImagePreview();
    if (const int rc = Svc()->DevGetImageInfo(m_chnId, m_image)) {
        ORVANE_LOG(3, "DevGetImageInfo(%lld): %d", m_chnId, rc);
        return 1;
    }
    m_imageLoaded = true;
    // The order must match the sliders and the slot rows in ConnectImageSignals: brightness,
    // saturation, contrast, sharpness, 2D and 3D denoise.
    const int values[] = { m_image.brightness, m_image.saturation, m_image.contrast, m_image.sharpness,
        m_image.denoise2D, m_image.denoise3D };
    for (int i = 0; i < CDevEncodeCfgForm::kSliders; ++i)
        ui->sliders[i]->setValue(values[i]);
    ui->oMirrorCombox->setCurrentIndex(m_image.mirrorMode);
    ConnectImageSignals();
    return 0;
}

void CDevEncodeCfg::ConnectImageSignals()
{
    using Slot = void (CDevEncodeCfg::*)();
    // One row per slider in slider order, giving its changed, pressed and released slots.
    static const Slot kSlots[][3] = {
        { &CDevEncodeCfg::brightChangedSlot, &CDevEncodeCfg::brightPressSlot, &CDevEncodeCfg::brightReleaseSlot },
        { &CDevEncodeCfg::saturationChangedSlot, &CDevEncodeCfg::saturationPressSlot,
            &CDevEncodeCfg::saturationReleaseSlot },
        { &CDevEncodeCfg::contrastChangedSlot, &CDevEncodeCfg::contrastPressSlot,
            &CDevEncodeCfg::contrastReleaseSlot },
        { &CDevEncodeCfg::sharpChangedSlot, &CDevEncodeCfg::sharpPressSlot, &CDevEncodeCfg::sharpReleaseSlot },
        { &CDevEncodeCfg::denoise2DChangedSlot, &CDevEncodeCfg::denoise2DPressSlot,
            &CDevEncodeCfg::denoise2DReleaseSlot },
        { &CDevEncodeCfg::denoise3DChangedSlot, &CDevEncodeCfg::denoise3DPressSlot,
            &CDevEncodeCfg::denoise3DReleaseSlot },
    };
    for (int i = 0; i < CDevEncodeCfgForm::kSliders; ++i) {
        connect(ui->sliders[i], &QSlider::valueChanged, this, kSlots[i][0]);
        connect(ui->sliders[i], &QSlider::sliderPressed, this, kSlots[i][1]);
        connect(ui->sliders[i], &QSlider::sliderReleased, this, kSlots[i][2]);
    }
    connect(ui->oMirrorCombox, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &CDevEncodeCfg::mirrorChangedSlot);
}

void CDevEncodeCfg::SliderPressed(int slider)
{
    // A drag sends nothing until the handle is let go.
    disconnect(ui->sliders[slider], &QSlider::valueChanged, this, nullptr);
}

// Restores the changed slot dropped on press; Qt::UniqueConnection keeps a single connection if no
// press dropped it. The write then sends only the value the handle ended on, so a drag from 20 to
// 60 sends one record with 60 instead of one per step.
void CDevEncodeCfg::SliderReleased(int slider)
{
    using Slot = void (CDevEncodeCfg::*)();
    static const Slot kChanged[] = { &CDevEncodeCfg::brightChangedSlot, &CDevEncodeCfg::saturationChangedSlot,
        &CDevEncodeCfg::contrastChangedSlot, &CDevEncodeCfg::sharpChangedSlot, &CDevEncodeCfg::denoise2DChangedSlot,
        &CDevEncodeCfg::denoise3DChangedSlot };
    connect(ui->sliders[slider], &QSlider::valueChanged, this, kChanged[slider], Qt::UniqueConnection);
    ApplyImageSettings();
}

void CDevEncodeCfg::ApplyImageSettings()
{
    // Every change sends the whole image record: all six sliders and the mirror index are read
    // into m_image. A rejected write is reported with its reason, and m_image keeps the values
    // that failed.
    int* fields[] = { &m_image.brightness, &m_image.saturation, &m_image.contrast, &m_image.sharpness,
        &m_image.denoise2D, &m_image.denoise3D };
    for (int i = 0; i < CDevEncodeCfgForm::kSliders; ++i)
        *fields[i] = ui->sliders[i]->value();
    m_image.mirrorMode = ui->oMirrorCombox->currentIndex();
    if (const int rc = Svc()->DevSetImageInfo(m_chnId, m_image)) {
        ORVANE_LOG(3, "DevSetImageInfo(%lld): %d", m_chnId, rc);
        Fail(TxtErrCode::GetInstance()->WithReason(tr("Configuration Failed."), rc));
    }
}

// ---- Encoding tab ----

int CDevEncodeCfg::LoadEncodeTab()
{
    // Lists and values are emptied first, so a failed read leaves empty controls rather than the
    // previous channel's.
    m_streams.Clear();
    m_loadedStreams.Clear();
    m_capability.Clear();
    for (const StreamControls& c : ui->streams) {
        for (QComboBox* combo : { c.format, c.resolution, c.frameRate, c.mode, c.gop, c.tandro })
            combo->clear();
        c.quality->setValue(0);
        c.smoothing->setValue(0);
    }
    // Capability is read before the streams; either failure returns 1 with m_encodeLoaded false,
    // which keeps ApplyEncodeSettings from sending.
    if (const int rc = Svc()->DecGetEncodeCapability(m_chnId, m_capability)) {
        ORVANE_LOG(3, "DecGetEncodeCapability(%lld): %d", m_chnId, rc);
        return 1;
    }
    if (const int rc = Svc()->DevGetEncodeInfo(m_chnId, m_streams)) {
        ORVANE_LOG(3, "DevGetEncodeInfo(%lld): %d", m_chnId, rc);
        m_streams.Clear();
        return 1;
    }
    // The copy as read gives CollectEncodeSettings a value for each field whose list has nothing
    // selected.
    m_loadedStreams = m_streams;
    m_encodeLoaded = true;
    FillEncodeControls();
    ConnectEncodeSignals();
    return 0;
}

namespace {

// The stream whose controls show a record, or -1.
int ShownBy(const tagVideoStreamInfo& r)
{
    // Sub and third records use their type as the controls index. A main record shows only with
    // selector 0, so any other main record maps to -1.
    if (r.streamType == ENCODE_STREAM_THIRD || r.streamType == ENCODE_STREAM_SUB)
        return static_cast<int>(r.streamType);
    return r.streamType == ENCODE_STREAM_MAIN && r.selector == 0 ? 0 : -1;
}

// findData gives -1 for an absent value, which clears the selection; CollectEncodeSettings then
// keeps the loaded value for that field.
void SelectData(QComboBox* combo, const QVariant& data)
{
    combo->setCurrentIndex(combo->findData(data));
}

} // namespace

// Fills the controls in passes, one field at a time: first the lists from the capability, then the
// selection from each shown record. Signals are not connected yet, so the dependent states are set
// near the end by calling TandroChanged and ModeChanged directly.
void CDevEncodeCfg::FillEncodeControls()
{
    // count is clamped to the record array; caps counts capability entries, which need not line up
    // with the records.
    const unsigned int count = std::min<unsigned int>(m_streams.count, VIDEO_STREAM_RECORDS);
    const unsigned int caps = m_capability.StreamCount();
    StreamControls* s = ui->streams;
    // The sub and third groups stay hidden unless a record for them falls within both counts.
    s[1].group->hide();
    s[2].group->hide();
    // For a recorder the sub stream is fixed on: checked, then made non-checkable so the user
    // cannot turn it off.
    if (!IsSingleCamera(m_device.type)) {
        s[1].group->setChecked(true);
        s[1].group->setCheckable(false);
    }
    for (unsigned int i = 0; i < count && i < caps; ++i) {
        const tagVideoStreamInfo& r = m_streams.streams[i];
        if (r.streamType == ENCODE_STREAM_THIRD || r.streamType == ENCODE_STREAM_SUB) {
            QGroupBox* group = s[r.streamType].group;
            group->show();
            // A disabled stream shows collapsed, and the third group is usable only while the sub
            // stream is on.
            SetStreamExpanded(group, r.enable != 0);
            group->setChecked(r.enable != 0);
            if (r.streamType == ENCODE_STREAM_SUB)
                s[2].group->setEnabled(r.enable != 0);
        }
    }
    // MJPEG rate caps by stream type; a zero entry keeps the default of 5.
    for (unsigned int i = 0; i < caps; ++i) {
        const unsigned int type = m_capability.streams[i].words[CAP_STREAM_TYPE];
        const unsigned int mjpeg = m_capability.streams[i].words[CAP_STREAM_MAX_FPS_MJPEG];
        if (type <= ENCODE_STREAM_THIRD && mjpeg != 0)
            m_maxMjpegRate[type] = mjpeg;
    }

    // Names are indexed by format code, so codes above H.265 are skipped, and the same list goes
    // to all three streams. The count is clamped to CAP_FORMAT_MAX so reading stays inside the
    // header's format slots.
    static const char* const kFormats[] = { "MJPEG", "H.264", "H.265" };
    const unsigned int formats = std::min<unsigned int>(m_capability.header[CAP_FORMAT_COUNT], CAP_FORMAT_MAX);
    for (unsigned int k = 0; k < formats; ++k) {
        const unsigned int code = m_capability.header[CAP_FORMATS + k];
        if (code <= ENCODE_FORMAT_H265)
            for (const StreamControls& c : ui->streams)
                c.format->addItem(QLatin1String(kFormats[code]), static_cast<int>(code));
    }
    for (unsigned int i = 0; i < count; ++i) {
        const tagVideoStreamInfo& r = m_streams.streams[i];
        if (ShownBy(r) >= 0)
            SelectData(s[ShownBy(r)].format, static_cast<int>(r.encodeType));
    }

    // Resolution lists come from each capability entry's own stream type.
    for (unsigned int i = 0; i < caps; ++i) {
        const tagVideoStreamCapability& sc = m_capability.streams[i];
        const unsigned int type = sc.words[CAP_STREAM_TYPE];
        if (type > ENCODE_STREAM_THIRD)
            continue;
        s[type].resolution->clear();
        for (unsigned int k = 0; k < sc.ResolutionCount(); ++k) {
            const auto item = encode_rules::NameResolution(sc.Width(static_cast<int>(k)), sc.Height(static_cast<int>(k)));
            s[type].resolution->addItem(item.text, item.data);
        }
    }
    // The record's current size, as text such as 1920*1080, is added when no item carries it, so
    // the device's setting can always be selected.
    for (unsigned int i = 0; i < count; ++i) {
        const tagVideoStreamInfo& r = m_streams.streams[i];
        const int shown = ShownBy(r);
        if (shown < 0)
            continue;
        const QString size = QStringLiteral("%1*%2").arg(r.width).arg(r.height);
        QComboBox* combo = s[shown].resolution;
        if (combo->findData(size) < 0)
            combo->addItem(size, size);
        SelectData(combo, size);
    }

    for (unsigned int i = 0; i < count; ++i) {
        const tagVideoStreamInfo& r = m_streams.streams[i];
        const int shown = ShownBy(r);
        if (shown < 0)
            continue;
        // The frame-rate cap pairs record i with capability entry i by position, not by type. With
        // no entry or a zero cap, the list is built up to 30 and the stored cap is left as it was.
        const unsigned int maxRate = i < caps ? m_capability.streams[i].words[CAP_STREAM_MAX_FPS] : 0;
        if (maxRate != 0)
            m_maxFrameRate[shown] = maxRate;
        ResetFrameRateList(shown, maxRate != 0 ? static_cast<int>(maxRate) : 30);
    }
    // ResetFrameRateList selected the last rate; this overrides it with the record's rate, or with
    // no selection when that rate is not listed.
    for (unsigned int i = 0; i < count; ++i) {
        const tagVideoStreamInfo& r = m_streams.streams[i];
        if (ShownBy(r) >= 0)
            SelectData(s[ShownBy(r)].frameRate, static_cast<int>(r.frameRate));
    }

    InitEncodeModeLists();
    for (unsigned int i = 0; i < count; ++i) {
        const tagVideoStreamInfo& r = m_streams.streams[i];
        const int shown = ShownBy(r);
        if (shown < 0)
            continue;
        // Mode data follows InitEncodeModeLists, so types 0 and 1 map straight to indexes; any
        // other type leaves no selection.
        s[shown].mode->setCurrentIndex(r.bitRateType <= 1 ? static_cast<int>(r.bitRateType) : -1);
        // Quality is shown inverted: a stored 3 shows as 7, and CollectEncodeSettings turns it
        // back with the same 10 minus value.
        s[shown].quality->setValue(10 - static_cast<int>(r.quality));
        s[shown].iFrame->setText(QString::number(r.iFrameInterval));
    }

    // GOP names are indexed by code; when the capability lists none, IP with data 0 is the only
    // choice.
    static const char* const kGops[] = { "IP", "IBP", "IBBP", "I" };
    const unsigned int gops = std::min<unsigned int>(m_capability.header[CAP_GOP_COUNT], CAP_GOP_MAX);
    for (const StreamControls& c : ui->streams) {
        c.gop->clear();
        for (unsigned int k = 0; k < gops; ++k) {
            const unsigned int code = m_capability.header[CAP_GOPS + k];
            if (code <= ENCODE_GOP_I)
                c.gop->addItem(tr(kGops[code]), static_cast<int>(code));
        }
        if (gops == 0)
            c.gop->addItem(tr("IP"), 0);
    }
    for (unsigned int i = 0; i < count; ++i) {
        const tagVideoStreamInfo& r = m_streams.streams[i];
        const int shown = ShownBy(r);
        if (shown < 0)
            continue;
        SelectData(s[shown].gop, static_cast<int>(r.gop));
        s[shown].smoothing->setValue(static_cast<int>(r.smoothing));
    }

    for (unsigned int i = 0; i < caps; ++i) {
        const unsigned int type = m_capability.streams[i].words[CAP_STREAM_TYPE];
        if (type > ENCODE_STREAM_THIRD)
            continue;
        // Tandro support: 0 hides the label and combo, 1 offers only off, any other value adds
        // Basic and Advanced.
        const unsigned int tandro = m_capability.streams[i].words[CAP_STREAM_TANDRO];
        StreamControls& c = s[type];
        c.tandroLabel->setVisible(tandro != 0);
        c.tandro->setVisible(tandro != 0);
        if (tandro == 0)
            continue;
        c.tandro->clear();
        c.tandro->addItem(tr("off"), 0);
        if (tandro != 1) {
            c.tandro->addItem(tr("Basic Mode"), 1);
            c.tandro->addItem(tr("Advanced Mode"), 2);
        }
        // The selection pairs by position too. With support 1 the combo has one item, so a record
        // holding 2 gets no selection, and CollectEncodeSettings keeps the loaded 2.
        const int want = i < count ? static_cast<int>(m_streams.streams[i].tandro) : -1;
        c.tandro->setCurrentIndex(want < c.tandro->count() ? want : -1);
    }

    // These run by hand because the slots are not connected yet. TandroChanged recomputes the bit
    // rate, so the records' bit rates are written after both loops.
    for (int k = 0; k < CDevEncodeCfgForm::kStreams; ++k)
        TandroChanged(k);
    for (int k = 0; k < CDevEncodeCfgForm::kStreams; ++k)
        ModeChanged(k);
    for (unsigned int i = 0; i < count; ++i) {
        const tagVideoStreamInfo& r = m_streams.streams[i];
        if (ShownBy(r) >= 0)
            s[ShownBy(r)].bitRate->setText(QString::number(r.bitRate));
    }
}

// CBR gets data 0 and VBR data 1; FormatChanged and TandroChanged select VBR by index 1 and so
// depend on this order.
void CDevEncodeCfg::InitEncodeModeLists()
{
    for (const StreamControls& c : ui->streams)
        c.mode->addItem(tr("CBR"), 0);
    for (const StreamControls& c : ui->streams)
        c.mode->addItem(tr("VBR"), 1);
}

void CDevEncodeCfg::ConnectEncodeSignals()
{
    using Slot = void (CDevEncodeCfg::*)();
    // Rows follow stream order; within a row the slots follow the combos array below: format,
    // mode, resolution, frame rate, tandro.
    static const Slot kSlots[][5] = {
        { &CDevEncodeCfg::encFmt_1_ChangedSlot, &CDevEncodeCfg::encMode_1_ChangedSlot,
            &CDevEncodeCfg::resolution_1_ChangedSlot, &CDevEncodeCfg::frameRate_1_ChangedSlot,
            &CDevEncodeCfg::tandroSet_1_ChangedSlot },
        { &CDevEncodeCfg::encFmt_2_ChangedSlot, &CDevEncodeCfg::encMode_2_ChangedSlot,
            &CDevEncodeCfg::resolution_2_ChangedSlot, &CDevEncodeCfg::frameRate_2_ChangedSlot,
            &CDevEncodeCfg::tandroSet_2_ChangedSlot },
        { &CDevEncodeCfg::encFmt_3_ChangedSlot, &CDevEncodeCfg::encMode_3_ChangedSlot,
            &CDevEncodeCfg::resolution_3_ChangedSlot, &CDevEncodeCfg::frameRate_3_ChangedSlot,
            &CDevEncodeCfg::tandroSet_3_ChangedSlot },
    };
    const auto changed = qOverload<int>(&QComboBox::currentIndexChanged);
    for (int k = 0; k < CDevEncodeCfgForm::kStreams; ++k) {
        const StreamControls& c = ui->streams[k];
        QComboBox* combos[] = { c.format, c.mode, c.resolution, c.frameRate, c.tandro };
        for (int j = 0; j < 5; ++j)
            connect(combos[j], changed, this, kSlots[k][j]);
    }
    // QGroupBox::clicked is sent only on user action, not by setChecked, so the programmatic
    // checks in these slots do not call them again.
    connect(ui->streams[1].group, &QGroupBox::clicked, this, &CDevEncodeCfg::onSubStateChanged);
    connect(ui->streams[2].group, &QGroupBox::clicked, this, &CDevEncodeCfg::onThirdStateChanged);
}

// Rebuilds a stream's rate list from encode_rules up to maxRate and selects the last item; an
// empty list leaves no selection. While the frameRate signal is connected, this also recomputes
// the bit rate.
void CDevEncodeCfg::ResetFrameRateList(int stream, int maxRate)
{
    QComboBox* combo = ui->streams[stream].frameRate;
    combo->clear();
    for (int rate : encode_rules::FrameRates(maxRate))
        combo->addItem(QString::number(rate), rate);
    combo->setCurrentIndex(combo->count() - 1);
}

// Re-enables every dependent control first, so switching away from MJPEG undoes its locks.
void CDevEncodeCfg::FormatChanged(int stream)
{
    StreamControls& c = ui->streams[stream];
    for (QWidget* w : { static_cast<QWidget*>(c.bitRate), static_cast<QWidget*>(c.mode),
             static_cast<QWidget*>(c.iFrame), static_cast<QWidget*>(c.tandro), static_cast<QWidget*>(c.smoothing) })
        w->setEnabled(true);
    const int format = ItemInt(c.format);
    if (format == ENCODE_FORMAT_MJPEG) {
        c.bitRate->setEnabled(false);
        // MJPEG forces VBR (index 1) and tandro off (index 0), and disables both along with the
        // bit rate, I-frame interval and smoothing; its rate list uses the MJPEG cap.
        c.mode->setCurrentIndex(1);
        c.mode->setEnabled(false);
        c.iFrame->setEnabled(false);
        c.tandro->setCurrentIndex(0);
        c.tandro->setEnabled(false);
        c.smoothing->setEnabled(false);
        ResetFrameRateList(stream, static_cast<int>(m_maxMjpegRate[stream]));
    } else if (format == ENCODE_FORMAT_H264 || format == ENCODE_FORMAT_H265) {
        // H.264 and H.265 use the normal cap; any other format keeps the current rate list.
        ResetFrameRateList(stream, static_cast<int>(m_maxFrameRate[stream]));
    }
    ResetBitRate(stream);
}

// CBR disables quality and VBR enables it; with no selection the state stays as it was.
void CDevEncodeCfg::ModeChanged(int stream)
{
    StreamControls& c = ui->streams[stream];
    const int mode = ItemInt(c.mode);
    if (mode == ENCODE_BITRATE_CBR)
        c.quality->setEnabled(false);
    else if (mode == ENCODE_BITRATE_VBR)
        c.quality->setEnabled(true);
}

// Tandro off shows the I-frame, GOP and smoothing rows; Basic or Advanced forces VBR, locks the
// mode and hides those rows. Either way the bit rate is then recomputed, replacing what the edit
// held.
void CDevEncodeCfg::TandroChanged(int stream)
{
    StreamControls& c = ui->streams[stream];
    const int tandro = ItemInt(c.tandro);
    auto rows = [&](bool visible) {
        for (QWidget* w : c.iFrameRow)
            w->setVisible(visible);
        for (QWidget* w : c.gopRow)
            w->setVisible(visible);
        for (QWidget* w : c.smoothingRow)
            w->setVisible(visible);
    };
    if (tandro == ENCODE_TANDRO_OFF) {
        // MJPEG fixes the bitrate type whatever turned the smart encoding off.
        c.mode->setEnabled(ItemInt(c.format) != ENCODE_FORMAT_MJPEG);
        rows(true);
    } else if (tandro == ENCODE_TANDRO_BASIC || tandro == ENCODE_TANDRO_ADVANCED) {
        c.mode->setCurrentIndex(1);
        c.mode->setEnabled(false);
        rows(false);
    }
    ResetBitRate(stream);
}

// The default depends on resolution text, format, frame rate and tandro, with the current edit
// value passed in as well; the result always replaces the edit's text.
void CDevEncodeCfg::ResetBitRate(int stream)
{
    StreamControls& c = ui->streams[stream];
    const unsigned int rate = encode_rules::DefaultBitRate(ItemText(c.resolution), c.bitRate->text().toUInt(),
        ItemInt(c.format), ItemInt(c.frameRate), ItemInt(c.tandro));
    c.bitRate->setText(QString::number(rate));
}

// Unchecking the sub stream while the third is on asks first. Declining re-checks the sub box and
// leaves everything else as it was, while accepting collapses and unchecks both. The third group
// is usable only while the sub stream is checked.
void CDevEncodeCfg::onSubStateChanged(bool checked)
{
    QGroupBox* sub = ui->streams[1].group;
    QGroupBox* third = ui->streams[2].group;
    if (checked) {
        SetStreamExpanded(sub, true);
    } else if (third->isChecked()) {
        if (MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO,
                tr("This operation will also disable the third stream. Continue?"))
            != QDialog::Accepted) {
            sub->setChecked(true);
            return;
        }
        SetStreamExpanded(sub, false);
        SetStreamExpanded(third, false);
        third->setChecked(false);
    } else {
        SetStreamExpanded(sub, false);
    }
    third->setEnabled(sub->isChecked());
}

void CDevEncodeCfg::onThirdStateChanged(bool checked)
{
    SetStreamExpanded(ui->streams[2].group, checked);
}

void CDevEncodeCfg::on_oEncodeCfgBtn_clicked()
{
    ApplyEncodeSettings();
}

// Writes the controls of each shown record back into m_streams; m_loadedStreams supplies the
// values to keep, index for index, since it is a copy taken at load.
void CDevEncodeCfg::CollectEncodeSettings()
{
    const unsigned int count = std::min<unsigned int>(m_streams.count, VIDEO_STREAM_RECORDS);
    for (unsigned int i = 0; i < count; ++i) {
        tagVideoStreamInfo& r = m_streams.streams[i];
        const tagVideoStreamInfo& loaded = m_loadedStreams.streams[i];
        // Only the records the controls show: a second main record keeps the device's values.
        if (ShownBy(r) < 0)
            continue;
        const StreamControls& c = ui->streams[r.streamType];
        // The main stream is always sent enabled.
        if (r.streamType == ENCODE_STREAM_MAIN)
            r.enable = 1;
        else if (r.streamType == ENCODE_STREAM_SUB && !IsSingleCamera(m_device.type))
            r.enable = loaded.enable; // shown always on, without a check box to read
        else
            r.enable = c.group->isChecked() ? 1 : 0;
        // A field whose list offers nothing the device holds keeps the device's value.
        auto pick = [](const QComboBox* combo, unsigned int held) {
            // has separates no selection from a real 0, so a format list left empty by the
            // capability sends the loaded encodeType.
            bool has = false;
            const int v = ItemInt(combo, &has);
            return has ? static_cast<unsigned int>(v) : held;
        };
        r.encodeType = pick(c.format, loaded.encodeType);
        r.frameRate = pick(c.frameRate, loaded.frameRate);
        r.bitRateType = pick(c.mode, loaded.bitRateType);
        r.gop = pick(c.gop, loaded.gop);
        r.tandro = pick(c.tandro, loaded.tandro);
        // Text such as 1920*1080 splits into 1920 and 1080; with no selection the text is empty
        // and both become 0.
        const QStringList size = ItemText(c.resolution).split(QLatin1Char('*'));
        r.width = size.value(0).toUInt();
        r.height = size.value(1).toUInt();
        // Text that is not a number converts to 0.
        r.bitRate = c.bitRate->text().toUInt();
        r.iFrameInterval = c.iFrame->text().toUInt();
        // Undoes the display inversion: slider 7 stores 3.
        r.quality = static_cast<unsigned int>(10 - c.quality->value());
        r.smoothing = static_cast<unsigned int>(c.smoothing->value());
    }
}

// After a successful write, m_streams holds what was sent, while m_loadedStreams keeps the values
// read at load. A failed write leaves the collected values in m_streams and shows the reason.
void CDevEncodeCfg::ApplyEncodeSettings()
{
    if (!m_encodeLoaded) {
        // Nothing was read for this channel: sending the empty list would clear the camera.
        Fail(tr("Failed to obtain configurations."));
        return;
    }
    CollectEncodeSettings();
    const int rc = Svc()->DevSetEncodeInfo(m_chnId, m_streams);
    if (rc == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Configuration succeeded")));
    } else {
        ORVANE_LOG(3, "DevSetEncodeInfo(%lld): %d", m_chnId, rc);
        Fail(TxtErrCode::GetInstance()->WithReason(tr("Configuration Failed."), rc));
    }
}

#include "moc_dev_encode_cfg.cpp"
