/*
 * Shows a sequence's channels as rows of check box, channel name, stream box and preset box. In
 * the editor it is filled from a bean and read back with GetPatrolRes. In a view pane it shows
 * that pane's resource through ShowViewRes and sends stream, preset and delete choices through
 * signals carrying the pane pointer. Each known row keeps its channel id in the name item's user
 * data. The move buttons reorder rows by moving that item and rebuilding the row's boxes from the
 * channel's info.
 */
#include "views/patrol_list.h"
#include "ui_patrol_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "kit/custom_icon_btn.h"
#include "kit/preset_combo_box.h"
#include "records_video.h"
#include "service_manager.h"
#include "views/views_popups.h"

namespace {

enum Column { COL_CHECK = 0, COL_NAME = 1, COL_STREAM = 2, COL_PRESET = 3 };

// The read-only look of the dark windows.
const char* const kReadOnlySheet
    = "QHeaderView::section{background-color:#263040;color:#ffffff;border-bottom:1px solid #5e6a7a;"
      "border-right:1px solid #5e6a7a;}"
      "QTableWidget{background-color:#263040;gridline-color:#263040;color:#ffffff;border-left:1px solid #5e6a7a;}";

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

PatrolList::PatrolList(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PatrolList)
{
    ui->setupUi(this);
    m_pBtnDel = ui->btnDel;
    m_pBtnDel->SetIcons(QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"),
        QString());
    // The slots are joined by name already; the style sheet draws the move
    // buttons by one shared name, and "role" still tells them apart.
    m_moveButtons = { ui->btnTop, ui->btnUp, ui->btnDown, ui->btnBottom };
    for (QPushButton* button : qAsConst(m_moveButtons)) {
        button->setProperty("role", button->objectName());
        button->setObjectName(QStringLiteral("IconToolBtn"));
    }
    m_pTable = ui->tableWidget;
    m_pTable->setColumnCount(4);
    m_pTable->setHorizontalHeaderLabels({ QStringLiteral("√"), tr("Channel Name"), tr("Stream"), tr("Preset") });
    m_pTable->setColumnWidth(COL_CHECK, 30);
    m_pTable->setColumnWidth(COL_NAME, 120);
    m_pTable->setColumnWidth(COL_STREAM, 120);
    m_pTable->setMouseTracking(true);
    // No cell is edited in place; streams and presets change only through their boxes.
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // A click on the check column's header toggles every row through checkAll.
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionClicked, this, &PatrolList::checkAll);
}

PatrolList::~PatrolList()
{
    delete ui;
}

QString PatrolList::GetStreamName(int stream)
{
    switch (stream) {
    case STREAM_TYPE_MAIN:
        return QCoreApplication::translate("PatrolList", "Main");
    case STREAM_TYPE_SUB:
        return QCoreApplication::translate("PatrolList", "Sub");
    case STREAM_TYPE_THIRD:
        return QCoreApplication::translate("PatrolList", "Third");
    case STREAM_TYPE_AUTO:
        return QCoreApplication::translate("PatrolList", "Auto");
    default:
        return QString();
    }
}

void PatrolList::SetEditMode(bool edit)
{
    m_bEditMode = edit;
    // Only the read-only use restyles the table; turning edit mode on leaves the style alone.
    if (!edit) {
        m_pTable->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
        m_pTable->horizontalScrollBar()->setObjectName(QStringLiteral("WallScrollbarHorizontal"));
        m_pTable->setStyleSheet(QLatin1String(kReadOnlySheet));
    }
    UpdateButtons();
}

void PatrolList::UpdateButtons()
{
    // The delete and move buttons and the check column appear only when editing a sequence; a
    // single channel shown in a pane gets none of them.
    const bool editing = m_bEditMode && m_bSequence;
    m_pBtnDel->setVisible(editing);
    for (QPushButton* button : qAsConst(m_moveButtons))
        button->setVisible(editing);
    m_pTable->setColumnHidden(COL_CHECK, !editing);
}

void PatrolList::ShowViewRes(void* pane, const CViewRes& res)
{
    // The pane pointer is kept only to be sent back with this list's signals.
    m_pPane = pane;
    m_bSequence = res.seqFlag != 0;
    UpdateButtons();
    m_pTable->setRowCount(0);
    if (m_bSequence) {
        CPatrolBean patrol;
        // A sequence that cannot be read leaves the table empty.
        if (Svc()->PatrolGetElement(res.seqId, patrol) != SVC_OK)
            return;
        for (const CPatrolRes& chn : patrol.chnList)
            AddPatrolRes(chn);
    } else if (res.chnId > 0) {
        // A single channel is shown as a one-row list; a pane whose channel id is not above 0
        // shows no rows.
        CPatrolRes chn;
        chn.chnId = res.chnId;
        chn.stream = res.stream;
        chn.preset = res.preset;
        chn.regCode = res.regCode;
        AddPatrolRes(chn);
    }
}

void PatrolList::SetPatrolRes(const std::vector<CPatrolRes>& list)
{
    // The editor's list belongs to no pane, so its signals carry null.
    m_pPane = nullptr;
    m_pTable->setRowCount(0);
    // Updates stay off until every row is in, so the table is drawn once.
    m_pTable->setUpdatesEnabled(false);
    m_bFilling = true; // one scroll for the whole list, not two per row
    for (const CPatrolRes& res : list)
        AddPatrolRes(res);
    m_bFilling = false;
    m_pTable->setUpdatesEnabled(true);
    m_pTable->verticalScrollBar()->setValue(0);
}

void PatrolList::AddPatrolRes(const CPatrolRes& res)
{
    if (!m_bFilling)
        m_pTable->verticalScrollBar()->setValue(0);
    const int row = m_pTable->rowCount();
    m_pTable->insertRow(row);
    m_pTable->setCellWidget(row, COL_CHECK, new QCheckBox(m_pTable));
    CHN_ID chnId = res.chnId;
    if (!res.regCode.empty()) {
        // The device may have another id on this site: its channel of the same number.
        CDeviceBean device;
        // When the code is not found the id becomes 0, and the row stays unknown.
        chnId = Svc()->DevGetElement(res.regCode, device) == SVC_OK
            ? CChannelBean::MakeId(device.id, CChannelBean::NumberOf(res.chnId))
            : 0;
    }
    CChannelBean chn;
    if (chnId == 0 || Svc()->GetChnInfo(chnId, chn) != SVC_OK)
        return; // an unknown channel keeps only its check box
    auto* item = new QTableWidgetItem(QString::fromStdString(chn.name));
    // The id stored is the one on this site, after any remapping; GetPatrolRes saves this id with
    // the code cleared.
    item->setData(Qt::UserRole, QVariant(static_cast<qlonglong>(chnId)));
    m_pTable->setItem(row, COL_NAME, item);
    PutStreamCombo(row, chn, res.stream);
    if (HasPresetChoice(chn))
        PutPresetCombo(row, chn, res.preset);
    // Scrolling to the top before the insert and to the new row after it brings a single added row
    // into view.
    if (!m_bFilling)
        m_pTable->verticalScrollBar()->setValue(row);
}

CHN_ID PatrolList::GetRowChannel(int row) const
{
    const QTableWidgetItem* item = m_pTable->item(row, COL_NAME);
    // 0 marks a row with no name item, that is, an unknown channel.
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

void PatrolList::SetStreamCombo(int row, int stream)
{
    const CHN_ID chnId = GetRowChannel(row);
    if (chnId == 0) {
        ORVANE_LOG(4, "pItem is null");
        return;
    }
    CChannelBean chn;
    if (Svc()->GetChnInfo(chnId, chn) == SVC_OK)
        PutStreamCombo(row, chn, stream);
}

void PatrolList::PutStreamCombo(int row, const CChannelBean& chn, int stream)
{
    auto* box = new QComboBox(m_pTable);
    if (!m_bEditMode)
        box->setObjectName(QStringLiteral("WallCombox"));
    // On the wall or in a sequence, Auto is not offered. A stored Auto becomes Sub in a sequence
    // whose channel has two or more streams, and Main otherwise. Example: a sequence row with a
    // 2-stream channel and Auto shows Sub.
    if (m_bWallMode || m_bSequence) {
        if (stream == STREAM_TYPE_AUTO)
            stream = m_bSequence && chn.streamCount > 1 ? STREAM_TYPE_SUB : STREAM_TYPE_MAIN;
    } else {
        box->addItem(GetStreamName(STREAM_TYPE_AUTO), STREAM_TYPE_AUTO);
    }
    box->addItem(GetStreamName(STREAM_TYPE_MAIN), STREAM_TYPE_MAIN);
    // Sub needs at least two streams and Third three, so a 1-stream channel offers Main alone,
    // plus Auto where it is allowed.
    if (chn.streamCount >= 2)
        box->addItem(GetStreamName(STREAM_TYPE_SUB), STREAM_TYPE_SUB);
    if (chn.streamCount >= 3)
        box->addItem(GetStreamName(STREAM_TYPE_THIRD), STREAM_TYPE_THIRD);
    // A stream the box does not offer, such as Third on a 2-stream channel, finds -1 and leaves no
    // current item; GetPatrolRes then asks for a stream.
    box->setCurrentIndex(box->findData(stream));
    box->setEnabled(BoxesEnabled());
    m_pTable->setCellWidget(row, COL_STREAM, box);
    connect(box, QOverload<int>::of(&QComboBox::activated), this, &PatrolList::OnStreamActivated);
}

bool PatrolList::HasPresetChoice(const CChannelBean& chn) const
{
    // On the wall only a camera the operator may steer offers its presets.
    return chn.ptz && (!m_bWallMode || (chn.rights & CHANNEL_RIGHT_PTZ));
}

void PatrolList::SetPresetCombo(int row, int preset)
{
    const CHN_ID chnId = GetRowChannel(row);
    if (chnId == 0) {
        ORVANE_LOG(4, "pItem is null");
        return;
    }
    CChannelBean chn;
    Svc()->GetChnInfo(chnId, chn);
    // A channel without a preset choice loses any preset box the row had, as after a swap with a
    // PTZ channel's row.
    if (HasPresetChoice(chn))
        PutPresetCombo(row, chn, preset);
    else
        m_pTable->removeCellWidget(row, COL_PRESET);
}

void PatrolList::PutPresetCombo(int row, const CChannelBean& chn, int preset)
{
    auto* box = new PresetComboBox(chn.id, m_pTable);
    if (!m_bEditMode)
        box->setObjectName(QStringLiteral("WallCombox"));
    // The box starts with one entry: the stored preset as number[name] when the service lists it,
    // or a blank entry for 0. Example: preset 3 missing from the list leaves the box empty, and
    // GetRowPreset reads 0.
    if (preset != 0) {
        std::list<CResourceBean> presets;
        Svc()->PtzGetPresetList(chn.id, presets);
        for (const CResourceBean& p : presets) {
            if (p.number == preset) {
                box->addItem(QStringLiteral("%1[%2]").arg(p.number).arg(QString::fromStdString(p.name)), preset);
                break;
            }
        }
    } else {
        box->addItem(QStringLiteral(" "), 0);
    }
    box->setCurrentIndex(0);
    box->setEnabled(BoxesEnabled());
    m_pTable->setCellWidget(row, COL_PRESET, box);
    connect(box, QOverload<int>::of(&QComboBox::activated), this, &PatrolList::OnPresetActivated);
}

int PatrolList::GetRowStream(int row) const
{
    auto* box = qobject_cast<QComboBox*>(m_pTable->cellWidget(row, COL_STREAM));
    // -1 means no stream is chosen, which GetPatrolRes rejects.
    if (!box || box->currentIndex() < 0)
        return -1;
    return box->currentData().toInt();
}

int PatrolList::GetRowPreset(int row) const
{
    auto* box = qobject_cast<PresetComboBox*>(m_pTable->cellWidget(row, COL_PRESET));
    if (!box || box->currentIndex() < 0)
        return 0;
    // No box, no current entry or a negative value all read as preset 0.
    return qMax(0, box->currentData().toInt());
}

bool PatrolList::GetPatrolRes(std::vector<CPatrolRes>& list)
{
    // The list is rebuilt from scratch and unknown rows are skipped, so the table can have rows
    // while the list comes back empty.
    list.clear();
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        const CHN_ID chnId = GetRowChannel(row);
        if (chnId == 0)
            continue;
        const int stream = GetRowStream(row);
        // The first row without a stream stops the read, scrolls to that row and names the
        // problem.
        if (stream < 0) {
            m_pTable->scrollToItem(m_pTable->item(row, COL_NAME));
            viewsui::ShowFailure(tr("Please select a stream type."));
            return false;
        }
        CPatrolRes res;
        res.chnId = chnId;
        res.stream = stream;
        res.preset = GetRowPreset(row);
        // The id is already this site's, so no code goes with it.
        res.regCode.clear();
        list.push_back(res);
    }
    return true;
}

int PatrolList::GetRowCount() const
{
    return m_pTable->rowCount();
}

bool PatrolList::IsRowChecked(int row) const
{
    auto* box = qobject_cast<QCheckBox*>(m_pTable->cellWidget(row, COL_CHECK));
    return box && box->isChecked();
}

void PatrolList::SetRowChecked(int row, bool checked)
{
    if (auto* box = qobject_cast<QCheckBox*>(m_pTable->cellWidget(row, COL_CHECK)))
        box->setChecked(checked);
}

void PatrolList::checkAll(int column)
{
    if (column != COL_CHECK)
        return;
    // If every row is checked, the click unchecks all; otherwise it checks all. An empty table
    // changes nothing.
    bool all = true;
    for (int row = 0; row < m_pTable->rowCount() && all; ++row)
        all = IsRowChecked(row);
    for (int row = 0; row < m_pTable->rowCount(); ++row)
        SetRowChecked(row, !all);
}

int PatrolList::GetSelectedRow() const
{
    // The row is picked by its check box, not by the table's selection. Exactly one must be
    // checked; otherwise a hint is shown and -1 returned.
    int found = -1;
    int count = 0;
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        if (IsRowChecked(row)) {
            found = row;
            ++count;
        }
    }
    if (count != 1) {
        viewsui::ShowFailure(tr("Please select one item."));
        return -1;
    }
    return found;
}

void PatrolList::SwapRows(int a, int b)
{
    // Checks swap even when a row is unknown; the rest of the swap is then skipped, so an unknown
    // row keeps its place.
    const bool checkedA = IsRowChecked(a);
    SetRowChecked(a, IsRowChecked(b));
    SetRowChecked(b, checkedA);
    if (!m_pTable->item(a, COL_NAME) || !m_pTable->item(b, COL_NAME))
        return;
    QTableWidgetItem* itemA = m_pTable->takeItem(a, COL_NAME);
    QTableWidgetItem* itemB = m_pTable->takeItem(b, COL_NAME);
    // The boxes are rebuilt for the channels now in the rows, so read them first.
    const int streamA = GetRowStream(a), streamB = GetRowStream(b);
    const int presetA = GetRowPreset(a), presetB = GetRowPreset(b);
    m_pTable->setItem(a, COL_NAME, itemB);
    m_pTable->setItem(b, COL_NAME, itemA);
    SetStreamCombo(a, streamB);
    SetStreamCombo(b, streamA);
    SetPresetCombo(a, presetB);
    SetPresetCombo(b, presetA);
}

void PatrolList::on_btnUp_clicked()
{
    const int row = GetSelectedRow();
    // Row 0 cannot go up, and -1 from GetSelectedRow moves nothing.
    if (row > 0)
        SwapRows(row, row - 1);
}

void PatrolList::on_btnDown_clicked()
{
    const int row = GetSelectedRow();
    if (row >= 0 && row < m_pTable->rowCount() - 1)
        SwapRows(row, row + 1);
}

void PatrolList::MoveRow(int from, int to)
{
    // One row taken out and put back: the order repeated neighbour swaps
    // give, with the boxes of that row alone built again.
    const bool checked = IsRowChecked(from);
    QTableWidgetItem* item = m_pTable->takeItem(from, COL_NAME);
    // The stream and preset are read before removeRow, which takes the row's boxes with it.
    const int stream = GetRowStream(from);
    const int preset = GetRowPreset(from);
    m_pTable->removeRow(from);
    m_pTable->insertRow(to);
    // A new check box carries the old state, since the old one went with the removed row.
    auto* box = new QCheckBox(m_pTable);
    box->setChecked(checked);
    m_pTable->setCellWidget(to, COL_CHECK, box);
    // An unknown row moves as its check box alone.
    if (!item)
        return;
    m_pTable->setItem(to, COL_NAME, item);
    SetStreamCombo(to, stream);
    SetPresetCombo(to, preset);
}

void PatrolList::on_btnTop_clicked()
{
    const int row = GetSelectedRow();
    if (row > 0)
        MoveRow(row, 0);
}

void PatrolList::on_btnBottom_clicked()
{
    const int row = GetSelectedRow();
    // to is the count before removal: with 5 rows, moving row 2 leaves 4 rows, and inserting at 4
    // appends it.
    if (row >= 0 && row < m_pTable->rowCount() - 1)
        MoveRow(row, m_pTable->rowCount() - 1);
}

void PatrolList::on_btnDel_clicked()
{
    // Outside sequence editing, the button clears the whole list and emits delete_all for the
    // pane.
    if (!(m_bEditMode && m_bSequence)) {
        m_pTable->setRowCount(0);
        emit delete_all(m_pPane);
        return;
    }
    bool removed = false;
    // Rows go from the bottom up, so removing one does not shift the rows still to be checked.
    for (int row = m_pTable->rowCount() - 1; row >= 0; --row) {
        if (IsRowChecked(row)) {
            m_pTable->removeRow(row);
            removed = true;
        }
    }
    if (!removed)
        viewsui::ShowFailure(tr("Please select at least one item."));
}

void PatrolList::OnStreamActivated()
{
    auto* box = qobject_cast<QComboBox*>(sender());
    if (!box)
        return;
    const int stream = box->currentData().toInt();
    // The pane gets the picked stream, with a negative value sent as Auto.
    emit change_stream(m_pPane, stream < 0 ? STREAM_TYPE_AUTO : stream);
}

void PatrolList::OnPresetActivated()
{
    auto* box = qobject_cast<PresetComboBox*>(sender());
    if (!box)
        return;
    const int preset = box->currentData().toInt();
    // The box's own channel id goes with the preset, and a negative value is sent as 0.
    emit change_preset(m_pPane, box->ChannelId(), preset < 0 ? 0 : preset);
}

#include "moc_patrol_list.cpp"
