/*
 * Runs the alarm history tab. The filter controls produce an AlarmFilterValues,
 * BuildAlarmQueryCond turns it into a condition, AlarmQueryElement runs it and gives the total,
 * and refreshBtnData fetches only the current page into m_records, which the model and delegate
 * read by pointer. Page navigation reruns refreshBtnData against the stored total without a new
 * query, while Query clears ticks and records first. Acknowledging goes through
 * AlarmRecordConfirmDlg and then re-queries the same page. Exporting writes every result record
 * through RequestExport into a QSaveFile while a modal progress dialog runs; a non-null
 * m_pExportFile marks an export in progress.
 */
#include "alarmrecord/alarm_record_history.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSaveFile>

#include "alarmrecord/alarm_history_delegate.h"
#include "alarmrecord/alarm_history_model_ex.h"
#include "alarmrecord/alarm_level_check.h"
#include "alarmrecord/alarm_record_confirm_dlg.h"
#include "alarmrecord/alarm_record_history_detail_info_dlg.h"
#include "alarmrecord/alarm_record_history_view_ex.h"
#include "alarmrecord/alarm_record_link_action.h"
#include "alarmrecord/alarm_sub_type.h"
#include "alarmrecord/alarm_type_combo_box.h"
#include "alarmrecord/alarm_vocabulary.h"
#include "alarmrecord/request_export.h"
#include "alarmrecord/user_combo_box.h"
#include "common/txt_err_code.h"
#include "kit/custom_check.h"
#include "kit/custom_edit.h"
#include "kit/custom_icon_btn.h"
#include "kit/login_session.h"
#include "kit/export_file_dialog.h"
#include "kit/pop_info.h"
#include "kit/progress_bar_dialog.h"
#include "service_manager.h"
#include "ui_alarm_record_history.h"
#include "common/whole_file.h"

namespace {

// The type combo's first selection, a group id.
const int kFirstGroupId = ALARM_GROUP_DEVICE;
// Item data at or above this is a group; below it, one alarm type.
const qint64 kGroupThreshold = 1203;

// Pops up the service's text for an error code.
void ShowFailure(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

void ShowInfo(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, text));
}

} // namespace

AlarmRecordHistory::AlarmRecordHistory(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmRecordHistory)
{
    ui->setupUi(this);
    ui->timeCheckBox->setText(tr("Start Time"));
    ui->devNameCheckBox->setText(tr("Alarm Source"));
    ui->alarmTypeCheckBox->setText(tr("Alarm Type"));
    ui->alarmStatusCheckBox->setText(tr("Alarm Status"));
    ui->subTypeCheck->setText(tr("Alarm Sub Type"));
    ui->configUserCheckBox->setText(tr("Acknowledged By"));
    // The style sheet's names.
    ui->startDateTimeEdit->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
    ui->endDateTimeEdit->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
    // 190 px, or as wide as the language's font needs to show the whole time.
    for (QDateTimeEdit* edit : { ui->startDateTimeEdit, ui->endDateTimeEdit }) {
        // Lifts the form's width cap and fixes the horizontal policy, so each edit takes exactly
        // its size hint.
        edit->setMaximumWidth(QWIDGETSIZE_MAX);
        edit->setSizePolicy(QSizePolicy::Fixed, edit->sizePolicy().verticalPolicy());
    }
    ui->queryBtn->setObjectName(QStringLiteral("btnFirst"));
    ui->resetBtn->setObjectName(QStringLiteral("btnFour"));
    ui->btnSubType->setObjectName(QStringLiteral("btnIcon"));
    ui->homeBtn->setObjectName(QStringLiteral("FirstPage"));
    ui->prevBtn->setObjectName(QStringLiteral("PrevPage"));
    ui->nextBtn->setObjectName(QStringLiteral("NextPage"));
    ui->lastBtn->setObjectName(QStringLiteral("LastPage"));
    ui->historyDetailInfoBtn->setText(tr("Details"));
    ui->historyDetailInfoBtn->SetIcons(QStringLiteral(":/pic/button/detail_normal.png"), QString(), QString());
    ui->historyConfirmBtn->setText(tr("Acknowledge"));
    ui->historyConfirmBtn->SetIcons(QStringLiteral(":/pic/button/acknowledge_normal.png"), QString(), QString());
    ui->exportBtn->setText(tr("Export"));
    ui->exportBtn->SetIcons(QStringLiteral(":/pic/button/export.png"), QString(), QString());
    ui->devNameEdit->SetInputType(CustomEdit::InputText, 64, 0);

    AlarmRecordHistoryViewEx* view = ui->hitoryTableView;
    // Has no parent: the destructor detaches it and deletes it.
    m_pModel = new ALarmHistoryModelEx(view, &m_records);
    view->setModel(m_pModel);
    m_pDelegate = new AlarmHistoryDelegate(view);
    m_pDelegate->SetView(view);
    // The model and the delegate read the same list the page refills, so each refill needs only
    // Refresh.
    m_pDelegate->SetAlarmList(&m_records);
    view->setItemDelegate(m_pDelegate);
    view->setColumnWidth(0, 20);
    // Time and type are wider than the other texts: shown whole.
    view->setColumnWidth(1, 175);
    view->setColumnWidth(2, 150);
    view->setColumnWidth(3, 230);
    view->setColumnWidth(4, 110);
    for (int c = 5; c <= 6; ++c)
        view->setColumnWidth(c, 100);
    view->setColumnWidth(7, 120);
    view->setColumnWidth(8, 120);
    view->setColumnWidth(10, 20);
    // Column 5 holds the hidden remark; column 9 keeps its default width.
    view->setColumnHidden(ALarmHistoryModelEx::COL_REMARKS_HIDDEN, true);
    // These four columns share the width left over.
    for (int c : { 6, 7, 8, 10 })
        view->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
    view->verticalHeader()->setDefaultSectionSize(30);

    // Only integers can be typed; setCurrentPage enforces the range.
    ui->pageEdit->setValidator(new QIntValidator(ui->pageEdit));
    for (QComboBox* combo : { static_cast<QComboBox*>(ui->alarmStatusCombo), ui->perPageNumberCombo,
             static_cast<QComboBox*>(ui->configUserCombo) })
        combo->setView(new QListView(combo));
    InitFilters();
    // Selected after InitFilters has filled the other combos. ResetFilters later disables it until
    // its box is ticked.
    ui->alarmTypeCombo->SelectId(kFirstGroupId);
    ui->alarmTypeCombo->setEnabled(true);

    m_pSelectAll = new CustomCheck(this);
    m_pSelectAll->setObjectName(QStringLiteral("checkAllLevels"));
    m_pSelectAll->setText(tr("Select All"));
    ui->levelLayout->addWidget(m_pSelectAll);
    connect(m_pSelectAll, qOverload<>(&CustomCheck::clicked), this, &AlarmRecordHistory::OnSelectLevelAll);
    for (int level = 0; level < 5; ++level) {
        auto* check = new AlarmLevelCheck(level, this);
        connect(check, &AlarmLevelCheck::clicked, this, &AlarmRecordHistory::OnSelectLevel);
        m_levelChecks.append(check);
        ui->levelLayout->addWidget(check);
    }
    ui->levelLayout->addStretch();
    // Starts with all five levels ticked: OnSelectLevelAll copies Select All to each level.
    m_pSelectAll->setChecked(true);
    OnSelectLevelAll();

    connect(ui->timeCheckBox, qOverload<>(&CustomCheck::clicked), this, &AlarmRecordHistory::setTimeEnableed_slot);
    connect(ui->devNameCheckBox, qOverload<>(&CustomCheck::clicked), this, &AlarmRecordHistory::setDevName_slot);
    connect(ui->alarmTypeCheckBox, qOverload<>(&CustomCheck::clicked), this, &AlarmRecordHistory::setALarmType_slot);
    connect(ui->alarmStatusCheckBox, qOverload<>(&CustomCheck::clicked), this,
        &AlarmRecordHistory::setAlarmStatus_slot);
    connect(ui->configUserCheckBox, qOverload<>(&CustomCheck::clicked), this,
        &AlarmRecordHistory::setConfigUser_slot);
    connect(ui->subTypeCheck, qOverload<>(&CustomCheck::clicked), this, &AlarmRecordHistory::setAlarmSubType_slot);
    connect(ui->btnSubType, &QPushButton::clicked, this, &AlarmRecordHistory::subTypeBtn_slot);
    connect(ui->queryBtn, &QPushButton::clicked, this, &AlarmRecordHistory::queryBtn_slot);
    connect(ui->resetBtn, &QPushButton::clicked, this, &AlarmRecordHistory::resetBtn_slot);
    connect(ui->historyDetailInfoBtn, &QPushButton::clicked, this, &AlarmRecordHistory::historyDetailBtn_slot);
    connect(view, &QAbstractItemView::doubleClicked, this, &AlarmRecordHistory::doubleClickedHistory_slot);
    connect(ui->historyConfirmBtn, &QPushButton::clicked, this, &AlarmRecordHistory::historyConfirmBtn_slot);
    connect(ui->exportBtn, &QPushButton::clicked, this, &AlarmRecordHistory::exportFileBtn_slot);
    connect(ui->perPageNumberCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &AlarmRecordHistory::perPageChangedResetBtn_slot);
    connect(ui->homeBtn, &QPushButton::clicked, this, &AlarmRecordHistory::homBtnClicked);
    connect(ui->prevBtn, &QPushButton::clicked, this, &AlarmRecordHistory::prevBtnClicked);
    connect(ui->nextBtn, &QPushButton::clicked, this, &AlarmRecordHistory::nextBtnClicked);
    connect(ui->lastBtn, &QPushButton::clicked, this, &AlarmRecordHistory::lastBtnClicked);
    // Typing a page fetches it. Page changes made in code pass through SetPageText, which blocks
    // this signal.
    connect(ui->pageEdit, &QLineEdit::textChanged, this, &AlarmRecordHistory::setCurrentPage);
    connect(view->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &AlarmRecordHistory::onHistoryViewHeaderClicked);
    connect(view, &QAbstractItemView::entered, this, &AlarmRecordHistory::mouseEnterHitoryTableView);
    // The picture round trip: the view asks for a row, the model turns it into source, time and
    // type for the link area, and the link area's answer comes back to the model to mark records
    // without a picture.
    connect(view, &AlarmRecordHistoryViewEx::getAlarmInfoSignal, m_pModel, &ALarmHistoryModelEx::getAlarmInfoSlot);

    m_side.Bind(ui->frmDivider, ui->btnDivider, ui->frmLink, ui->oLinkAction);
    connect(m_pModel, &ALarmHistoryModelEx::openPictureSignal, m_side.action, &AlarmRecordLinkAction::openPictureSignal);
    connect(m_side.action, &AlarmRecordLinkAction::openPictureResultSignal, m_pModel,
        &ALarmHistoryModelEx::openPictureResultSlot);
    // A reset or a new query also resets the link area.
    connect(this, &AlarmRecordHistory::ResetCtrlSignal, m_side.action, &AlarmRecordLinkAction::ResetCtrlSignal);

    m_pExporter = new RequestExport(this);
    // Runs when the exporter finishes, whether the export succeeded or failed.
    connect(m_pExporter, &RequestExport::finished, this, &AlarmRecordHistory::OnExportEnd);

    // Nothing offers the pictures or the sub-type filter here.
    view->setColumnHidden(ALarmHistoryModelEx::COL_PREVIEW, true);
    ui->subTypeCheck->hide();
    ui->btnSubType->hide();
}

AlarmRecordHistory::~AlarmRecordHistory()
{
    m_pExporter->Cancel(); // its thread lets go of the file first
    delete m_pExportFile; // an unfinished export leaves no file behind
    // Detached first, so the view keeps no pointer to the model about to be deleted.
    ui->hitoryTableView->setModel(nullptr);
    delete m_pModel;
    delete ui;
}

AlarmRecordHistoryViewEx* AlarmRecordHistory::GetView() const
{
    return ui->hitoryTableView;
}

void AlarmRecordHistory::setTimeEnableed_slot()
{
    ui->startDateTimeEdit->setEnabled(ui->timeCheckBox->isChecked());
    ui->endDateTimeEdit->setEnabled(ui->timeCheckBox->isChecked());
}

void AlarmRecordHistory::setDevName_slot()
{
    ui->devNameEdit->setEnabled(ui->devNameCheckBox->isChecked());
}

void AlarmRecordHistory::setALarmType_slot()
{
    ui->alarmTypeCombo->setEnabled(ui->alarmTypeCheckBox->isChecked());
}

void AlarmRecordHistory::setAlarmStatus_slot()
{
    ui->alarmStatusCombo->setEnabled(ui->alarmStatusCheckBox->isChecked());
}

void AlarmRecordHistory::setConfigUser_slot()
{
    ui->configUserCombo->setEnabled(ui->configUserCheckBox->isChecked());
}

void AlarmRecordHistory::setAlarmSubType_slot()
{
    ui->btnSubType->setEnabled(ui->subTypeCheck->isChecked());
}

void AlarmRecordHistory::InitFilters()
{
    // The status items carry 0 and 1, the values AlarmFilterValues.status expects.
    ui->alarmStatusCombo->addItem(AlarmVocabulary::GetCheckStatusText(false), 0);
    ui->alarmStatusCombo->addItem(AlarmVocabulary::GetCheckStatusText(true), 1);
    m_nPageCount = 1;
    m_nTotal = 0;
    const QDate today = QDate::currentDate();
    // The time range defaults to the whole of today, 00:00:00 to 23:59:59.
    ui->startDateTimeEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui->endDateTimeEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    // Filling and selecting emit no currentIndexChanged, so no page fetch starts from here.
    ui->perPageNumberCombo->blockSignals(true);
    ui->perPageNumberCombo->addItems({ QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50") });
    ui->perPageNumberCombo->setCurrentIndex(0);
    ui->perPageNumberCombo->blockSignals(false);
    // No user is chosen, so the user filter stays off until one is picked, even with its box
    // ticked.
    ui->configUserCombo->setCurrentIndex(-1);
}

// Clears the result, the ticks and the stored search, and leaves the page text and page count as
// they were. The acknowledge button follows the login's permission.
void AlarmRecordHistory::Reset()
{
    ResetFilters();
    m_records.clear();
    m_pModel->listChecked.clear();
    m_nTotal = 0;
    m_searched = CAlarmQueryCond();
    m_pModel->Refresh();
    ui->historyConfirmBtn->setEnabled(LoginSession::HasPermission(kAckPermission));
    emit ResetCtrlSignal();
}

void AlarmRecordHistory::ResetFilters()
{
    // Each optional filter's box and its control are unticked and disabled together.
    const std::pair<CustomCheck*, QWidget*> pairs[] = { { ui->devNameCheckBox, ui->devNameEdit },
        { ui->alarmTypeCheckBox, ui->alarmTypeCombo }, { ui->alarmStatusCheckBox, ui->alarmStatusCombo }, { ui->subTypeCheck, ui->btnSubType },
        { ui->configUserCheckBox, ui->configUserCombo } };
    for (const auto& pair : pairs) {
        pair.first->setChecked(false);
        pair.second->setEnabled(false);
    }
    ui->timeCheckBox->setChecked(false);
    ui->startDateTimeEdit->setEnabled(false);
    ui->endDateTimeEdit->setEnabled(false);
    m_pSelectAll->setChecked(true);
    OnSelectLevelAll();
}

void AlarmRecordHistory::subTypeBtn_slot()
{
    AlarmSubType picker;
    picker.SetSelectedSubTypes(m_subTypes);
    // The chosen sub-types change only when the picker is accepted.
    if (picker.exec() == QDialog::Accepted)
        picker.GetSelectedSubTypes(m_subTypes);
}

void AlarmRecordHistory::on_btnDivider_clicked()
{
    m_side.Toggle();
}

void AlarmRecordHistory::OnSelectLevelAll()
{
    // Every level follows Select All; OnSelectLevel then re-derives Select All from the levels,
    // which leaves it as it was set.
    for (AlarmLevelCheck* check : m_levelChecks)
        check->setChecked(m_pSelectAll->isChecked());
    OnSelectLevel();
}

void AlarmRecordHistory::OnSelectLevel()
{
    bool all = true;
    for (AlarmLevelCheck* check : m_levelChecks)
        all = all && check->isChecked();
    // Select All is ticked only while all five levels are, so unticking one level unticks it.
    m_pSelectAll->setChecked(all);
}

AlarmFilterValues AlarmRecordHistory::ReadFilters() const
{
    AlarmFilterValues v;
    v.bySource = ui->devNameCheckBox->isChecked();
    // The text is read even with the box unticked; bySource decides whether it counts.
    v.source = ui->devNameEdit->text();
    if (ui->alarmTypeCheckBox->isChecked() && ui->alarmTypeCombo->currentIndex() >= 0) {
        v.byType = true;
        const qint64 id = ui->alarmTypeCombo->currentData(Qt::UserRole).toLongLong();
        // At or above the threshold the item is a group, and the service expands it into its
        // member types.
        if (id >= kGroupThreshold) {
            std::list<long long> types;
            CServiceManager::GetInstance()->GetAlarmType(static_cast<int>(id), types);
            v.types = QList<long long>(types.begin(), types.end());
        } else {
            v.types = { id };
        }
    }
    v.bySubType = ui->subTypeCheck->isChecked();
    // The sub-types last accepted in the picker, kept across queries.
    v.subTypes = m_subTypes;
    if (ui->alarmStatusCheckBox->isChecked() && ui->alarmStatusCombo->currentIndex() >= 0) {
        v.byStatus = true;
        v.status = ui->alarmStatusCombo->currentData().toInt();
    }
    // Levels narrow the query only while Select All is unticked: with levels 1 and 3 ticked the
    // list is {1, 3}, and with none ticked byLevel is set and the list is empty.
    if (!m_pSelectAll->isChecked()) {
        v.byLevel = true;
        for (AlarmLevelCheck* check : m_levelChecks) {
            if (check->isChecked())
                v.levels.append(check->GetLevel());
        }
    }
    if (ui->timeCheckBox->isChecked()) {
        v.byTime = true;
        // Local times as seconds since the epoch, cast to the query's unsigned type.
        v.from = static_cast<unsigned int>(ui->startDateTimeEdit->dateTime().toSecsSinceEpoch());
        v.to = static_cast<unsigned int>(ui->endDateTimeEdit->dateTime().toSecsSinceEpoch());
    }
    if (ui->configUserCheckBox->isChecked() && ui->configUserCombo->currentIndex() >= 0) {
        v.byUser = true;
        v.user = ui->configUserCombo->currentText();
    }
    return v;
}

void AlarmRecordHistory::BuildQueryCond(int count, CAlarmQueryCond& cond) const
{
    BuildAlarmQueryCond(ReadFilters(), count, cond);
}

int AlarmRecordHistory::GetPageSize() const
{
    // The combo's 20, 30 or 50, never below 1, so the page arithmetic never divides by zero.
    return qMax(1, ui->perPageNumberCombo->currentText().toInt());
}

int AlarmRecordHistory::GetCurrentPage() const
{
    // Empty or non-numeric text reads as 0.
    return ui->pageEdit->text().toInt();
}

void AlarmRecordHistory::SetPageText(int page)
{
    // Blocked, so setting the text does not re-enter setCurrentPage and fetch a second time.
    const QSignalBlocker blocker(ui->pageEdit);
    ui->pageEdit->setText(QString::number(page));
}

void AlarmRecordHistory::Query(bool resetPage)
{
    // Checked first: an invalid range leaves the page, the ticks and the records unchanged.
    if (ui->timeCheckBox->isChecked() && ui->startDateTimeEdit->dateTime() >= ui->endDateTimeEdit->dateTime()) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::TYPE_FAILURE, tr("The start time should be earlier than the end time.")));
        return;
    }
    if (resetPage) {
        SetPageText(1);
        emit ResetCtrlSignal();
    }
    // Emptied before the service call, so a failed query leaves an empty table rather than the old
    // result.
    m_pModel->listChecked.clear();
    m_records.clear();
    m_pModel->Refresh();
    CAlarmQueryCond cond;
    // The count is the page size, though refreshBtnData fetches the page itself.
    BuildQueryCond(GetPageSize(), cond);
    int total = 0;
    // On failure the total and the stored search are cleared, so navigation and export have
    // nothing to work on.
    if (const int rc = CServiceManager::GetInstance()->AlarmQueryElement(cond, total)) {
        m_nTotal = 0;
        m_searched = CAlarmQueryCond();
        ShowFailure(rc);
        return;
    }
    m_nTotal = total;
    // Only a successful query's condition is kept in m_searched.
    m_searched = cond;
    // Fetches the page shown in the page edit, which resetPage has set to 1.
    refreshBtnData();
}

void AlarmRecordHistory::refreshBtnData()
{
    // The page count is the total divided by the page size, rounded up, and at least 1. For 45
    // records at 20 a page, 45 / 20 = 2, then 40 < 45 makes it 3; 0 records give 1.
    const int m = GetPageSize();
    m_nPageCount = qMax(1, m_nTotal / m);
    if (m * m_nPageCount < m_nTotal)
        ++m_nPageCount;
    // A result that shrank (records acknowledged away) keeps no page past its end.
    const int t = qBound(1, GetCurrentPage(), m_nPageCount);
    if (t != GetCurrentPage())
        SetPageText(t);
    ui->homeBtn->setEnabled(t != 1);
    ui->prevBtn->setEnabled(t != 1);
    ui->totalNumberLable->setText(QStringLiteral("/%1").arg(m_nPageCount));
    // The records before this page: page 3 at 20 a page starts at 40.
    const int start = m * (t - 1);
    int number = m;
    const bool last = t == m_nPageCount;
    ui->nextBtn->setEnabled(!last);
    ui->lastBtn->setEnabled(!last);
    // The last page holds the remainder: 45 - 40 = 5. With no records it holds 0.
    if (last)
        number = qMax(0, m_nTotal - start);
    std::list<CAlarmBean> page;
    // Fetched with no condition of its own, so it relies on the preceding AlarmQueryElement. On
    // failure the table keeps the records it had.
    if (const int rc = CServiceManager::GetInstance()->AlarmGetElement(start, static_cast<unsigned int>(number), page)) {
        ShowFailure(rc);
        return;
    }
    // Ticks are not cleared here, so ticks made on other pages stay, kept by alarm id.
    m_records = QList<CAlarmBean>(page.begin(), page.end());
    m_pModel->Refresh();
}

void AlarmRecordHistory::setCurrentPage(const QString& text)
{
    // Text out of range is corrected in place: 0, letters or empty text become 1, and 9 with 3
    // pages becomes 3. The page is then fetched in every case.
    const int page = text.toInt();
    if (page < 1)
        SetPageText(1);
    else if (page > m_nPageCount)
        SetPageText(m_nPageCount);
    refreshBtnData();
}

void AlarmRecordHistory::queryBtn_slot()
{
    Query(true);
}

void AlarmRecordHistory::resetBtn_slot()
{
    ResetFilters();
    // Puts the filters back to their defaults, then runs a fresh query from page 1.
    Query(true);
}

void AlarmRecordHistory::addDataToHistory_slot()
{
    // Re-queries with the current filters on the current page, which refreshBtnData clamps if the
    // result shrank.
    Query(false);
}

void AlarmRecordHistory::perPageChangedResetBtn_slot(int)
{
    // A new page size changes the page count; the stored total is reused without a new query.
    SetPageText(1);
    refreshBtnData();
}

void AlarmRecordHistory::homBtnClicked()
{
    SetPageText(1);
    refreshBtnData();
}

void AlarmRecordHistory::prevBtnClicked()
{
    const int page = GetCurrentPage();
    if (page < 2)
        return;
    SetPageText(page - 1);
    refreshBtnData();
}

void AlarmRecordHistory::nextBtnClicked()
{
    const int page = GetCurrentPage();
    if (page >= m_nPageCount)
        return;
    SetPageText(page + 1);
    refreshBtnData();
}

void AlarmRecordHistory::lastBtnClicked()
{
    SetPageText(m_nPageCount);
    refreshBtnData();
}

void AlarmRecordHistory::onHistoryViewHeaderClicked(int column)
{
    // Pressing the tick column's header ticks or clears the whole page.
    if (column == ALarmHistoryModelEx::COL_CHECK)
        m_pModel->CheckAll();
}

void AlarmRecordHistory::mouseEnterHitoryTableView(const QModelIndex& index)
{
    // The model tracks the row under the mouse.
    m_pModel->SetHoverRow(index.row());
}

void AlarmRecordHistory::ShowDetails(const CAlarmBean& alarm)
{
    ALarmRecordHistoryDetailInfoDlg dlg(alarm, this);
    dlg.exec();
}

void AlarmRecordHistory::historyDetailBtn_slot()
{
    // Shows the first ticked alarm in ticking order, if that alarm is on the current page. When it
    // is not, the message is shown instead.
    const QList<qint64> ticked = m_pModel->listChecked;
    if (!ticked.isEmpty()) {
        for (const CAlarmBean& alarm : m_records) {
            if (alarm.alarmId == ticked.first()) {
                ShowDetails(alarm);
                return;
            }
        }
    }
    ShowInfo(tr("Please select one record."));
}

void AlarmRecordHistory::doubleClickedHistory_slot(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= m_records.size())
        return;
    // Double-clicking replaces all ticks, on every page, with this row's alarm before its details
    // are shown.
    const CAlarmBean alarm = m_records.at(index.row());
    m_pModel->listChecked = { alarm.alarmId };
    m_pModel->Refresh();
    ShowDetails(alarm);
}

void AlarmRecordHistory::historyConfirmBtn_slot()
{
    const QList<qint64> ticked = m_pModel->listChecked;
    if (ticked.isEmpty()) {
        ShowInfo(tr("Please select at least one record."));
        return;
    }
    // Already acknowledged is what the record says, whether or not it has a remark.
    std::list<long long> ids;
    QList<int> acknowledged;
    // position counts the ticked records of the page in row order, from 1. With rows 2 and 5
    // ticked and row 5 already acknowledged, ids holds row 2's id and acknowledged holds 2.
    int position = 0;
    for (const CAlarmBean& alarm : m_records) {
        for (qint64 id : ticked) {
            if (id != alarm.alarmId)
                continue;
            ++position;
            if (alarm.checkStatus != 0)
                acknowledged.append(position);
            else
                ids.push_back(id);
        }
    }
    // Nothing to send: every ticked record on the page is already acknowledged, or no ticked
    // record is on this page.
    if (ids.empty()) {
        ShowInfo(tr("The selected alarm record(s) have been acknowledged."));
        return;
    }
    AlarmRecordConfirmDlg dlg;
    dlg.SetAlarmIds(ids);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // After a successful acknowledgement the same page is reloaded, and then each record that was
    // already acknowledged is reported by its position.
    Query(false);
    for (int i : acknowledged)
        ShowInfo(tr("Failed to acknowledge alarm (the No. %1 alarm record has been acknowledged).").arg(i));
}

void AlarmRecordHistory::exportFileBtn_slot()
{
    // Nothing to export, or an export is already running.
    if (m_nTotal == 0 || m_pExportFile)
        return;
    const QString name = exportdialog::AskSavePath(
        this, tr("Export Alarm"), QStringLiteral("Alarm File"), QStringLiteral("Alarm(*.csv)"));
    if (name.isEmpty())
        return;
    ExportTo(name);
}

void AlarmRecordHistory::ExportTo(const QString& fileName)
{
    // The same guard, for callers that pass a name directly.
    if (m_nTotal == 0 || m_pExportFile)
        return;
    // Written beside the target and put in its place only when complete.
    m_pExportFile = new QSaveFile(fileName);
    m_exportName = fileName;
    // A file that cannot be opened, or an exporter that will not start, leaves no file and no
    // dialog.
    if (!m_pExportFile->open(QIODevice::WriteOnly) || !m_pExporter->Start(m_nTotal, m_pExportFile)) {
        delete m_pExportFile;
        m_pExportFile = nullptr;
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Failed to open file.")));
        return;
    }
    ProgressBarDialog dialog(this, m_nTotal);
    // Points at the stack dialog only while it runs, so OnExportEnd can end it.
    m_pProgress = &dialog;
    connect(m_pExporter, &RequestExport::update_progress, &dialog, &ProgressBarDialog::OnChangeProgress);
    // Closing the progress dialog stops the export.
    connect(&dialog, &ProgressBarDialog::close_dialog, this, &AlarmRecordHistory::OnExportStopped);
    // Started before exec, so progress arrives while the modal dialog runs.
    m_pExporter->Run();
    dialog.exec();
    // The dialog is about to be destroyed, and later progress must not reach it.
    disconnect(m_pExporter, &RequestExport::update_progress, &dialog, &ProgressBarDialog::OnChangeProgress);
    m_pProgress = nullptr;
    if (m_pExportFile) // the dialog went without an end (it cannot, but leave nothing half-done)
        OnExportStopped();
}

void AlarmRecordHistory::EndExport()
{
    // Cancelled before the file is deleted, so the thread lets go of the file first. Deleting a
    // QSaveFile that was never committed discards its temporary file. The null pointer is what
    // every export guard tests.
    m_pExporter->Cancel();
    delete m_pExportFile;
    m_pExportFile = nullptr;
}

void AlarmRecordHistory::OnExportEnd(bool ok, int code)
{
    // An export that was already stopped has no file, so a late finish is ignored.
    if (!m_pExportFile)
        return;
    m_pExporter->Wait(); // the thread has written its last line
    // Only a complete export is committed into place; a failed commit is reported as a write
    // error.
    if (ok && !wholefile::Commit(*m_pExportFile)) {
        ok = false;
        code = SVC_ERR_FILE_WRITE;
    }
    EndExport();
    // Ends the progress dialog if it is still running.
    if (m_pProgress)
        m_pProgress->OnProgressEnd();
    if (!ok) {
        ShowFailure(code);
        ShowInfo(tr("Failed to export alarm record(s)."));
        return;
    }
    // The page's own progress signal, set to 100.
    emit update_progress(100);
    QString shown;
    // The folder path in display form, shown in the message and passed along with the folder for
    // the file message.
    CCommonUtil::ConvertFolderPath(m_exportName, shown);
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FILE,
        tr("Alarm record(s) exported successfully.") + QLatin1Char('\n') + shown,
        QFileInfo(m_exportName).path().toStdString(), -1, shown.toStdString()));
}

void AlarmRecordHistory::OnExportStopped()
{
    if (!m_pExportFile)
        return;
    m_pExporter->Cancel();
    EndExport(); // the unfinished file is discarded
    ShowInfo(tr("Failed to export alarm record(s)."));
}

#include "moc_alarm_record_history.cpp"
