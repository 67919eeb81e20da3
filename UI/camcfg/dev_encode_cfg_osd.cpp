// The OSD page of the camera configuration dialog: the contents table, the
// areas over the live preview and the display style, each change written to
// the camera at once.
#include "camcfg/dev_encode_cfg.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTableWidgetItem>

#include "camcfg/custom_combo_box.h"
#include "camcfg/dev_encode_cfg_form.h"
#include "camcfg/osd_text.h"
#include "camcfg/table_row_data_osd.h"
#include "camcfg/video_widget.h"
#include "common/txt_err_code.h"
#include "service_manager.h"

namespace {

// Indices of the areas a channel-choosing device keeps for the camera name, the time and, when
// people counting is offered, the people count. FillOsdRows and onContentChanged drive these areas
// from the check boxes instead of from the table.
constexpr int kFixedName = 0;
constexpr int kFixedTime = 1;
constexpr int kFixedPeople = 2;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

struct FormatLabel {
    int id;
    const char* text;
};

// Format ids the camera may report, each paired with the pattern shown for it; FillFormats drops
// any reported id not found here.
const FormatLabel kDateFormats[] = { { 0, "yyyy-MM-dd" }, { 1, "MM-dd-yyyy" }, { 100, "dd/MM/yyyy" },
    { 101, "MM/dd/yyyy" }, { 102, "dd MMMM, yyyy" }, { 103, "MMMM dd, yyyy" }, { 104, "dddd, dd MMMM, yyyy" },
    { 105, "dddd, MMMM dd, yyyy" }, { 106, "yyyy/MM/dd" }, { 107, "yyyy, MMMM dd" }, { 108, "dddd, yy, MM dd" } };
const FormatLabel kTimeFormats[] = { { 0, "HH:mm:ss" }, { 1, "hh:mm:ss t.t." }, { 2, "hh:mm:ss tt" },
    { 3, "tt hh:mm:ss" }, { 5, "HH:mm:ss.xxx" }, { 6, "hh:mm:ss.xxx tt" } };

// One item per listed id the table knows, in list order.
template <size_t N>
void FillFormats(QComboBox* combo, const FormatLabel (&table)[N], const int32_t* ids, uint32_t count, uint32_t max)
{
    // Walks the camera's list, capped at `max` even when `count` claims more. A listed id that is
    // missing from the table adds no item, and a listed duplicate adds two.
    combo->clear();
    for (uint32_t i = 0; i < std::min(count, max); ++i) {
        for (const FormatLabel& f : table) {
            if (f.id == ids[i])
                combo->addItem(QLatin1String(f.text), f.id);
        }
    }
}

// The item data of the current item, or `held` when the operator has chosen
// none (the camera holds a value the list does not offer).
int ChosenOr(const QComboBox* combo, int held)
{
    return combo->currentIndex() >= 0 ? combo->currentData().toInt() : held;
}

} // namespace

bool CDevEncodeCfg::IsChannelChoice() const
{
    // Every device type other than the two IPC types takes the path with the fixed name, time and
    // people-count areas and the channel group.
    return m_device.type != DEVICE_TYPE_IPC && m_device.type != DEVICE_TYPE_CLOUD_IPC;
}

int CDevEncodeCfg::OsdRowCount() const
{
    // Capped at kOsdRows so m_osdRows is never indexed past its end, whatever row count the camera
    // reports.
    return static_cast<int>(std::min<uint32_t>(m_osdCap.rowCount, kOsdRows));
}

int CDevEncodeCfg::LoadOsdTab()
{
    // Reloading the page for the channel already playing keeps the preview running. Only a switch
    // to another channel stops the old stream first, and a zero m_osdPlayingChn skips the stop.
    void* hwnd = reinterpret_cast<void*>(ui->oLivePlayWidget->winId());
    if (m_osdPlayingChn != 0 && m_osdPlayingChn != m_chnId)
        ui->oLivePlayWidget->StopLive(hwnd); // the old picture stops before the new one plays
    ui->oLivePlayWidget->PlayLive(m_chnId, hwnd);
    m_osdPlayingChn = m_chnId;
    // The area box appears only once a row with a valid area is selected, and the people-count box
    // only when the capability lists people counting.
    ui->areaGroup->hide();
    ui->oPeocountCbx->hide();
    // All three records are cleared before reading, so a failed read leaves no values from the
    // previous channel behind.
    m_osdCap.Clear();
    m_osdContent.Clear();
    m_osdStyle.Clear();
    // The three reads run in order and stop at the first failure. Any failure hides the table and
    // style controls and returns 1 without building the page.
    int rc = Svc()->DecGetOsdCapability(m_chnId, m_osdCap);
    if (rc == 0)
        rc = Svc()->DevGetOsdContentInfo(m_chnId, m_osdContent);
    if (rc == 0)
        rc = Svc()->DevGetOsdContentStyleInfo(m_chnId, m_osdStyle);
    if (rc != 0) {
        ORVANE_LOG(3, "OSD settings of %lld: %d", m_chnId, rc);
        ui->tableWidget->hide();
        ui->styleGroup->hide();
        if (IsChannelChoice())
            ui->oNvrChanelgroup->hide();
        return 1;
    }
    // From here the change handlers are allowed to write back to the camera.
    m_osdLoaded = true;
    m_peopleCounting = false;
    if (IsChannelChoice()) {
        // Only the first eight listed content types are searched for people counting.
        const uint32_t listed = std::min<uint32_t>(m_osdCap.contentTypeCount, OSD_CONTENT_TYPES_MAX);
        for (uint32_t i = 0; i < std::min<uint32_t>(listed, 8); ++i) {
            if (m_osdCap.contentTypes[i] == OSD_CONTENT_PEOPLE_COUNTING) {
                m_peopleCounting = true;
                ui->oPeocountCbx->show();
            }
        }
    }
    // Positions are kept in m_osdAreaPos, which the position edits and preview drags change and
    // onContentChanged writes back.
    const uint32_t areas = std::min<uint32_t>(m_osdCap.areaCount, OSD_PREVIEW_AREAS);
    for (uint32_t k = 0; k < areas; ++k)
        m_osdAreaPos[k] = QPoint(m_osdContent.areas[k].x, m_osdContent.areas[k].y);
    InitOsdTab();
    return 0;
}

bool CDevEncodeCfg::IsOsdSupported() const
{
    // The page shows only when the camera reports OSD as supported and offers at least one area
    // and at least one row.
    return m_osdCap.supported == 1 && m_osdCap.areaCount != 0 && m_osdCap.rowCount != 0;
}

void CDevEncodeCfg::ShowOsdWidgets(bool show)
{
    ui->tableWidget->setVisible(show);
    ui->styleGroup->setVisible(show);
    if (IsChannelChoice())
        ui->oNvrChanelgroup->setVisible(show);
}

void CDevEncodeCfg::ConnectOsdControls(bool connected)
{
    // Connecting and disconnecting go through the same list, so a call with false undoes exactly
    // what a call with true made.
    auto link = [this, connected](auto* sender, auto signal, auto slot) {
        if (connected)
            connect(sender, signal, this, slot);
        else
            disconnect(sender, signal, this, slot);
    };
    const auto index = qOverload<int>(&QComboBox::currentIndexChanged);
    link(ui->tableWidget, &QTableWidget::itemSelectionChanged, &CDevEncodeCfg::OnSelectionAreaChanged);
    link(ui->XAxisEdit, &QLineEdit::editingFinished, &CDevEncodeCfg::OnCurAreaPosChanged);
    link(ui->YAxisEdit, &QLineEdit::editingFinished, &CDevEncodeCfg::OnCurAreaPosChanged);
    link(ui->oAlignCombo, index, &CDevEncodeCfg::OnAreaAlignChanged);
    link(ui->oDateFmtCombo, index, &CDevEncodeCfg::onStyleChanged);
    link(ui->oTimeFmtCombo, index, &CDevEncodeCfg::onStyleChanged);
    link(ui->oFontSizecombo, index, &CDevEncodeCfg::onStyleChanged);
    link(ui->oShowNameCbx, &QCheckBox::clicked, &CDevEncodeCfg::onShowNameStateChanged);
    link(ui->oTimeCbx, &QCheckBox::clicked, &CDevEncodeCfg::onTimeStateChanged);
    link(ui->oPeocountCbx, &QCheckBox::clicked, &CDevEncodeCfg::onPeocountStateChanged);
    link(ui->oNvrCamnameEdit, &QLineEdit::editingFinished, &CDevEncodeCfg::onEditingFinished);
}

void CDevEncodeCfg::InitOsdTab()
{
    // Order matters. The controls are disconnected before the combos are refilled and the table
    // rebuilt, and reconnected only at the end, so none of these programmatic changes reach the
    // camera through the handlers.
    ShowOsdWidgets(IsOsdSupported());
    ConnectOsdControls(false);
    FillOsdCombos();

    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
    ClearOsdRows(); // their widgets went with the table's contents
    // Every preview area, the full OSD_PREVIEW_AREAS whatever the camera reports, is reset to its
    // stored position, unnamed and hidden.
    for (int i = 0; i < OSD_PREVIEW_AREAS; ++i)
        ui->oLivePlayWidget->SetOsdArea(static_cast<quint64>(i), m_osdAreaPos[i], QString(), 0);
    m_selectedArea = -1;
    if (m_osdCap.contentsOffered == 0)
        return; // nothing to edit: the style stays unconnected too
    BuildOsdRows();
    // The first row is made current while the selection handler is still unplugged; a later press
    // on this row goes through OnCellClicked's refresh.
    ui->tableWidget->setCurrentCell(0, 0);
    FillOsdRows();
    // Row signals are connected here rather than in ConnectOsdControls because the rows are
    // recreated on every build, and deleting a row drops its connections.
    for (int r = 0; r < OsdRowCount(); ++r) {
        TableRowDataOsd* row = m_osdRows[r];
        connect(row, &TableRowDataOsd::signalSelectRow, this, &CDevEncodeCfg::OnCellClicked);
        connect(row, &TableRowDataOsd::signalContentChanged, this, &CDevEncodeCfg::onContentChanged);
        connect(row->m_pAreaCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDevEncodeCfg::onAreaChanged);
    }
    ShowOsdAreas();
    ConnectOsdControls(true);
}

void CDevEncodeCfg::FillOsdCombos()
{
    FillFormats(ui->oDateFmtCombo, kDateFormats, m_osdCap.dateFormats, m_osdCap.dateFormatCount,
        OSD_DATE_FORMATS_MAX);
    // findData gives -1 for a value the list lacks, which leaves no current item; ChosenOr then
    // keeps the camera's value when the style is written.
    ui->oDateFmtCombo->setCurrentIndex(ui->oDateFmtCombo->findData(m_osdStyle.dateFormat));
    FillFormats(ui->oTimeFmtCombo, kTimeFormats, m_osdCap.timeFormats, m_osdCap.timeFormatCount,
        OSD_TIME_FORMATS_MAX);
    ui->oTimeFmtCombo->setCurrentIndex(ui->oTimeFmtCombo->findData(m_osdStyle.timeFormat));
    if (m_osdCap.fontSizeSettable != 0) {
        ui->oFontSizecombo->clear();
        ui->oFontSizecombo->addItem(tr("X-large"), 0);
        ui->oFontSizecombo->addItem(tr("Large"), 1);
        ui->oFontSizecombo->addItem(tr("Medium"), 2);
        ui->oFontSizecombo->addItem(tr("Small"), 3);
        ui->oFontSizecombo->setCurrentIndex(ui->oFontSizecombo->findData(m_osdStyle.fontSize));
        ui->oFontSizecombo->show();
    } else {
        ui->oFontSizecombo->hide();
    }
    // The align data equals the item index, which OnSelectionAreaChanged relies on when it sets
    // the index straight from m_osdStyle.align.
    ui->oAlignCombo->clear();
    ui->oAlignCombo->addItem(tr("Left"), 0);
    ui->oAlignCombo->addItem(tr("Right"), 1);
}

void CDevEncodeCfg::ClearOsdRows()
{
    // Each slot is nulled so that OnSelectionAreaChanged's null check sees an emptied table.
    for (TableRowDataOsd*& row : m_osdRows) {
        delete row;
        row = nullptr;
    }
}

void CDevEncodeCfg::BuildOsdRows()
{
    QTableWidget* table = ui->tableWidget;
    // Three columns: number, area combo and content combo, with the last one stretching.
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({ tr("No."), tr("Position"), tr("Overlay OSD Content") });
    table->setColumnWidth(0, 40);
    table->setColumnWidth(1, 70);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setStretchLastSection(true);
    // The capability's content types are copied once into a quint32 array, capped at
    // OSD_CONTENT_TYPES_MAX, and the same array is handed to every row.
    quint32 types[OSD_CONTENT_TYPES_MAX] = {};
    const uint32_t listed = std::min<uint32_t>(m_osdCap.contentTypeCount, OSD_CONTENT_TYPES_MAX);
    for (uint32_t i = 0; i < listed; ++i)
        types[i] = static_cast<quint32>(m_osdCap.contentTypes[i]);
    for (int r = 0; r < OsdRowCount(); ++r) {
        table->insertRow(r);
        // The row's index becomes its id, and the row emits it back as the row to select.
        auto* row = new TableRowDataOsd(static_cast<quint64>(r));
        m_osdRows[r] = row;
        // The combos are filled before setItem and setCellWidget hand them to the table, which
        // owns them from then on.
        row->SetAreaCount(std::min<uint32_t>(m_osdCap.areaCount, OSD_PREVIEW_AREAS));
        table->setItem(r, 0, row->m_pNoItem);
        table->setCellWidget(r, 1, row->m_pAreaCombo);
        table->setCellWidget(r, 2, row->m_pContentCombo);
        row->SetContentTypes(types, listed);
        // No content is selected until FillOsdRows places one.
        row->m_pContentCombo->setCurrentIndex(-1);
        row->m_pNoItem->setText(QStringLiteral("%1").arg(r + 1));
    }
}

void CDevEncodeCfg::FillOsdRows()
{
    // Rows are handed out in order. Each area in turn fills the next free rows with its slots
    // until areas or rows run out, and leftover rows stay empty.
    const uint32_t areas = std::min<uint32_t>(m_osdContent.areaCount, OSD_PREVIEW_AREAS);
    const int rows = OsdRowCount();
    int next = 0;
    // The area is looked up as uint to match SetAreaCount's item data. A custom slot's text
    // replaces the combo text only when withText is set, and m_strContent records what ended up
    // shown so the row can detect later edits.
    auto place = [this](int r, uint32_t area, const tagOsdSlot& slot, bool withText) {
        TableRowDataOsd* row = m_osdRows[r];
        row->m_pAreaCombo->setCurrentIndex(row->m_pAreaCombo->findData(static_cast<uint>(area)));
        row->m_pContentCombo->setCurrentIndex(row->m_pContentCombo->findData(slot.type));
        if (withText && slot.type == OSD_CONTENT_CUSTOM)
            row->m_pContentCombo->setCurrentText(osdtext::FromSlot(slot));
        row->m_strContent = row->m_pContentCombo->currentText();
    };
    const bool choice = IsChannelChoice();
    for (uint32_t i = 0; i < areas && next < rows; ++i) {
        const tagOsdArea& area = m_osdContent.areas[i];
        const uint32_t slotCount = std::min<uint32_t>(area.slotCount, OSD_SLOTS_MAX);
        // A fixed area's slots fill rows that are disabled, and its shown flag sets a check box
        // instead of deciding whether the area gets rows. A fixed area with no slots is skipped,
        // leaving its box as it was. For example, with 4 rows, an area 0 holding one slot, areas 1
        // and 2 holding none, and area 3 shown with three filled slots, row 0 gets the disabled
        // name slot and rows 1 to 3 get area 3's slots.
        const bool fixed = choice && (i == kFixedName || i == kFixedTime || (i == kFixedPeople && m_peopleCounting));
        if (fixed) {
            if (slotCount == 0)
                continue;
            for (uint32_t k = 0; k < slotCount && next < rows; ++k, ++next) {
                place(next, i, area.contents[k], false);
                m_osdRows[next]->m_pAreaCombo->setEnabled(false);
                m_osdRows[next]->m_pContentCombo->setEnabled(false);
            }
            if (i == kFixedName) {
                ui->oShowNameCbx->setChecked(area.shown != 0);
                // The name edit shows the first slot's text whatever that slot's type is.
                ui->oNvrCamnameEdit->setText(osdtext::FromSlot(area.contents[0]));
            } else if (i == kFixedTime) {
                ui->oTimeCbx->setChecked(area.shown != 0);
            } else {
                ui->oPeocountCbx->setChecked(area.shown != 0);
            }
            continue;
        }
        // A free area that is not shown contributes no rows, and its slots stop at the first empty
        // one.
        if (area.shown == 0)
            continue;
        for (uint32_t k = 0; k < slotCount && area.contents[k].type != OSD_CONTENT_NONE && next < rows; ++k, ++next)
            place(next, i, area.contents[k], true);
    }
}

void CDevEncodeCfg::ShowOsdAreas()
{
    // Only areas the camera reported are named and shown; the rest keep the hidden state
    // InitOsdTab gave them.
    const uint32_t areas = std::min<uint32_t>(m_osdContent.areaCount, OSD_PREVIEW_AREAS);
    for (uint32_t i = 0; i < areas; ++i) {
        const tagOsdArea& a = m_osdContent.areas[i];
        ui->oLivePlayWidget->SetOsdArea(i, QPoint(a.x, a.y), tr("Area%1").arg(i + 1), a.shown);
    }
}

void CDevEncodeCfg::OnCellClicked(int nRow)
{
    // The row selected when the page was built shows its area too.
    const bool already = ui->tableWidget->currentRow() == nRow;
    // Making the already-current row current again changes no selection, so in that case the area
    // is refreshed by hand.
    ui->tableWidget->setCurrentCell(nRow, 0);
    if (already)
        OnSelectionAreaChanged();
}

void CDevEncodeCfg::OnSelectionAreaChanged()
{
    // Rows out of range or not built are ignored. A row whose area combo holds the blank item
    // (data -1), or an area the camera did not report, hides the area box.
    const int r = ui->tableWidget->currentRow();
    if (r < 0 || r >= kOsdRows || !m_osdRows[r])
        return;
    const int area = m_osdRows[r]->m_pAreaCombo->currentData().toInt();
    if (area < 0 || area >= static_cast<int>(std::min<uint32_t>(m_osdContent.areaCount, OSD_PREVIEW_AREAS))) {
        m_selectedArea = -1;
        ui->areaGroup->hide();
        return;
    }
    m_selectedArea = area;
    ui->areaGroup->show();
    ui->areaGroup->setTitle(tr("Overlay Area%1").arg(area + 1));
    ui->XAxisEdit->setText(QString::number(m_osdContent.areas[area].x));
    ui->YAxisEdit->setText(QString::number(m_osdContent.areas[area].y));
    // The align handler is unplugged while its combo is set, so showing an area's alignment writes
    // nothing. Areas from OSD_ALIGN_AREAS on have no alignment and show none.
    const auto index = qOverload<int>(&QComboBox::currentIndexChanged);
    disconnect(ui->oAlignCombo, index, this, &CDevEncodeCfg::OnAreaAlignChanged);
    ui->oAlignCombo->setCurrentIndex(area < OSD_ALIGN_AREAS ? m_osdStyle.align[area] : -1);
    connect(ui->oAlignCombo, index, this, &CDevEncodeCfg::OnAreaAlignChanged);
}

void CDevEncodeCfg::onAreaChanged()
{
    // The area box follows the current row's area first; content is written only when that row has
    // text.
    OnSelectionAreaChanged();
    const int r = ui->tableWidget->currentRow();
    if (r >= 0 && r < kOsdRows && m_osdRows[r] && !m_osdRows[r]->m_pContentCombo->currentText().isEmpty())
        onContentChanged();
}

void CDevEncodeCfg::WriteRowToSlot(TableRowDataOsd* row, const QString& text, tagOsdSlot& slot) const
{
    // An offered content is written as its type; "<Custom>" or anything typed as a free text.
    const int found = row->m_pContentCombo->findData(text, Qt::DisplayRole);
    const int type = found >= 0 ? row->m_pContentCombo->itemData(found).toInt() : OSD_CONTENT_CUSTOM;
    slot.type = type;
    if (type == OSD_CONTENT_CUSTOM)
        osdtext::ToSlot(text, slot);
}

void CDevEncodeCfg::onContentChanged()
{
    if (!m_osdLoaded)
        return; // nothing was read for this channel: nothing to write over it
    // The preview holds eight areas: the page uses those, any further ones go back as read.
    const uint32_t areas = std::min<uint32_t>(m_osdContent.areaCount, OSD_PREVIEW_AREAS);
    // Builds a fresh record. Areas beyond the preview are copied as read, and areas within it keep
    // their reserved field and slot count and take the current positions. Every other field is
    // left as a newly made tagOsdContent has it.
    if (!IsChannelChoice()) {
        tagOsdContent next;
        next.areaCount = m_osdContent.areaCount;
        for (uint32_t i = areas; i < std::min<uint32_t>(m_osdContent.areaCount, OSD_AREAS_MAX); ++i)
            next.areas[i] = m_osdContent.areas[i];
        for (uint32_t i = 0; i < areas; ++i) {
            const tagOsdArea& was = m_osdContent.areas[i];
            tagOsdArea& a = next.areas[i];
            a.reserved = was.reserved;
            a.slotCount = was.slotCount;
            a.x = m_osdAreaPos[i].x();
            a.y = m_osdAreaPos[i].y();
        }
        // Each row with text and a valid area marks that area shown and writes into the area's
        // first slot of type OSD_CONTENT_NONE, searched only up to its slot count. A row that
        // finds no such slot is dropped.
        for (int r = 0; r < OsdRowCount(); ++r) {
            TableRowDataOsd* row = m_osdRows[r];
            const QString text = row->m_pContentCombo->currentText();
            const int area = row->m_pAreaCombo->currentData().toInt();
            if (area < 0 || area >= static_cast<int>(areas) || text.isEmpty())
                continue;
            tagOsdArea& a = next.areas[area];
            a.shown = 1;
            const uint32_t slotCount = std::min<uint32_t>(a.slotCount, OSD_SLOTS_MAX);
            tagOsdSlot* empty = std::find_if(
                a.contents, a.contents + slotCount, [](const tagOsdSlot& s) { return s.type == OSD_CONTENT_NONE; });
            if (empty != a.contents + slotCount)
                WriteRowToSlot(row, text, *empty);
        }
        // m_osdContent takes the new record before the send, whatever its outcome; the preview
        // follows only when the camera accepts it.
        m_osdContent = next;
        if (SendOsdContent())
            ShowOsdAreas();
        return;
    }
    // Here the read record is edited in place. Each reported area takes its current position and
    // starts hidden, becoming shown again only through a row placed on it.
    for (uint32_t i = 0; i < areas; ++i) {
        tagOsdArea& a = m_osdContent.areas[i];
        a.x = m_osdAreaPos[i].x();
        a.y = m_osdAreaPos[i].y();
        a.shown = 0;
    }
    for (int r = 0; r < OsdRowCount(); ++r) {
        TableRowDataOsd* row = m_osdRows[r];
        const QString text = row->m_pContentCombo->currentText();
        const int area = row->m_pAreaCombo->currentData().toInt();
        if (area < 0 || area >= static_cast<int>(areas) || text.isEmpty())
            continue;
        tagOsdArea& a = m_osdContent.areas[area];
        // Fixed areas take their shown flag from their check box and ignore the row's text, and
        // the name area gets the name edit's text in its first slot. Other areas are marked shown
        // and overwrite their first used slot, so this path never fills an empty one.
        if (area == kFixedName) {
            a.shown = ui->oShowNameCbx->isChecked() ? 1 : 0;
            osdtext::ToSlot(ui->oNvrCamnameEdit->text(), a.contents[0]);
        } else if (area == kFixedTime) {
            a.shown = ui->oTimeCbx->isChecked() ? 1 : 0;
        } else if (area == kFixedPeople && m_peopleCounting) {
            a.shown = ui->oPeocountCbx->isChecked() ? 1 : 0;
        } else {
            a.shown = 1;
            const uint32_t slotCount = std::min<uint32_t>(a.slotCount, OSD_SLOTS_MAX);
            tagOsdSlot* used = std::find_if(
                a.contents, a.contents + slotCount, [](const tagOsdSlot& s) { return s.type != OSD_CONTENT_NONE; });
            if (used != a.contents + slotCount)
                WriteRowToSlot(row, text, *used);
        }
    }
    // Unlike the other branch, the preview is updated before the send and regardless of its
    // outcome.
    ShowOsdAreas();
    SendOsdContent();
}

bool CDevEncodeCfg::SendOsdContent()
{
    // Any nonzero return is an error: it is logged and reported through Fail, and false tells the
    // caller not to refresh the preview.
    if (const int rc = Svc()->DevSetOsdContentInfo(m_chnId, m_osdContent)) {
        ORVANE_LOG(3, "DevSetOsdContentInfo(%lld): %d", m_chnId, rc);
        Fail(TxtErrCode::GetInstance()->WithReason(tr("Configuration Failed."), rc));
        return false;
    }
    return true;
}

void CDevEncodeCfg::OnCurAreaPosChanged()
{
    // Positions are typed only for the selected area, and text that is not a number reads as 0. An
    // unchanged pair writes nothing.
    if (m_selectedArea < 0 || m_selectedArea >= OSD_PREVIEW_AREAS)
        return;
    const QPoint pos(ui->XAxisEdit->text().toInt(), ui->YAxisEdit->text().toInt());
    if (pos == m_osdAreaPos[m_selectedArea])
        return;
    ui->oLivePlayWidget->SetAreaPos(static_cast<quint64>(m_selectedArea), pos);
    m_osdAreaPos[m_selectedArea] = pos;
    onContentChanged();
}

void CDevEncodeCfg::OnAreaPosChanged(ulong area, QPoint pos)
{
    // Handles moves dragged on the preview. Only an area within the preview that actually moved is
    // handled, and the edits follow it only when it is the selected area.
    if (area >= OSD_PREVIEW_AREAS || pos == m_osdAreaPos[area])
        return;
    if (m_selectedArea >= 0 && static_cast<ulong>(m_selectedArea) == area) {
        ui->XAxisEdit->setText(QString::number(pos.x()));
        ui->YAxisEdit->setText(QString::number(pos.y()));
    }
    m_osdAreaPos[area] = pos;
    onContentChanged();
}

void CDevEncodeCfg::OnAreaAlignChanged()
{
    if (m_selectedArea < 0 || m_selectedArea >= OSD_ALIGN_AREAS)
        return;
    // A cleared align combo writes 0, the Left item.
    m_osdStyle.align[m_selectedArea] = ui->oAlignCombo->currentIndex() >= 0 ? ui->oAlignCombo->currentData().toInt() : 0;
    onStyleChanged();
}

void CDevEncodeCfg::onStyleChanged()
{
    if (!m_osdLoaded)
        return;
    // Each format keeps the camera's value when its combo has no current item, and the font size
    // is read only when settable, so a value the lists do not offer goes back unchanged.
    m_osdStyle.dateFormat = ChosenOr(ui->oDateFmtCombo, m_osdStyle.dateFormat);
    m_osdStyle.timeFormat = ChosenOr(ui->oTimeFmtCombo, m_osdStyle.timeFormat);
    if (m_osdCap.fontSizeSettable != 0)
        m_osdStyle.fontSize = ChosenOr(ui->oFontSizecombo, m_osdStyle.fontSize);
    // m_osdStyle keeps the edited values even when the write fails.
    if (const int rc = Svc()->DevSetOsdContentStyleInfo(m_chnId, m_osdStyle)) {
        ORVANE_LOG(3, "DevSetOsdContentStyleInfo(%lld): %d", m_chnId, rc);
        Fail(TxtErrCode::GetInstance()->WithReason(tr("Configuration Failed."), rc));
    }
}

void CDevEncodeCfg::onEditingFinished()
{
    // With the name box unchecked, an edited name is not written now; it goes with the next
    // content change.
    if (ui->oShowNameCbx->isChecked())
        onContentChanged();
}
