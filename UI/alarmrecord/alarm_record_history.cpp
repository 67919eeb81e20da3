#include "alarmrecord/alarm_record_history.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <QVBoxLayout>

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
#include "kit/pop_info.h"
#include "kit/progress_bar_dialog.h"
#include "service_manager.h"

namespace {

const int kExportTickMs = 10;
const int kFirstGroupId = ALARM_GROUP_DEVICE;
// Item data at or above this is a group; below it, one alarm type.
const qint64 kGroupThreshold = 1203;

void ShowFailure(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code)));
}

void ShowInfo(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, text));
}

CustomCheck* MakeCheck(const QString& text, const char* name, QWidget* parent)
{
    auto* check = new CustomCheck(parent);
    check->setObjectName(QLatin1String(name));
    check->setText(text);
    return check;
}

QDateTimeEdit* MakeDateEdit(QWidget* parent)
{
    auto* edit = new QDateTimeEdit(parent);
    edit->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
    edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    edit->setFixedWidth(190); // the whole date and time in the client's font
    edit->setEnabled(false);
    return edit;
}

} // namespace

AlarmRecordHistory::AlarmRecordHistory(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmRecordHistory"));
    BuildForm();
    InitFilters();
    m_pTypeCombo->SelectId(kFirstGroupId);
    m_pTypeCombo->setEnabled(true);
    m_pSelectAll->setChecked(true);
    OnSelectLevelAll();

    connect(m_pTimeCheck, qOverload<>(&CustomCheck::clicked), this, [this] {
        m_pStartEdit->setEnabled(m_pTimeCheck->isChecked());
        m_pEndEdit->setEnabled(m_pTimeCheck->isChecked());
    });
    connect(m_pSourceCheck, qOverload<>(&CustomCheck::clicked), this,
        [this] { m_pSourceEdit->setEnabled(m_pSourceCheck->isChecked()); });
    connect(m_pTypeCheck, qOverload<>(&CustomCheck::clicked), this,
        [this] { m_pTypeCombo->setEnabled(m_pTypeCheck->isChecked()); });
    connect(m_pStatusCheck, qOverload<>(&CustomCheck::clicked), this,
        [this] { m_pStatusCombo->setEnabled(m_pStatusCheck->isChecked()); });
    connect(m_pUserCheck, qOverload<>(&CustomCheck::clicked), this,
        [this] { m_pUserCombo->setEnabled(m_pUserCheck->isChecked()); });
    connect(m_pSubTypeCheck, qOverload<>(&CustomCheck::clicked), this,
        [this] { m_pSubTypeBtn->setEnabled(m_pSubTypeCheck->isChecked()); });
    connect(m_pSubTypeBtn, &QPushButton::clicked, this, &AlarmRecordHistory::subTypeBtn_slot);
    connect(m_pQueryBtn, &QPushButton::clicked, this, &AlarmRecordHistory::queryBtn_slot);
    connect(m_pResetBtn, &QPushButton::clicked, this, &AlarmRecordHistory::resetBtn_slot);
    connect(m_pDetailBtn, &QPushButton::clicked, this, &AlarmRecordHistory::historyDetailBtn_slot);
    connect(m_pView, &QAbstractItemView::doubleClicked, this, &AlarmRecordHistory::doubleClickedHistory_slot);
    connect(m_pConfirmBtn, &QPushButton::clicked, this, &AlarmRecordHistory::historyConfirmBtn_slot);
    connect(m_pExportBtn, &QPushButton::clicked, this, &AlarmRecordHistory::exportFileBtn_slot);
    connect(m_pPerPageCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &AlarmRecordHistory::perPageChangedResetBtn_slot);
    connect(m_pHomeBtn, &QPushButton::clicked, this, &AlarmRecordHistory::homBtnClicked);
    connect(m_pPrevBtn, &QPushButton::clicked, this, &AlarmRecordHistory::prevBtnClicked);
    connect(m_pNextBtn, &QPushButton::clicked, this, &AlarmRecordHistory::nextBtnClicked);
    connect(m_pLastBtn, &QPushButton::clicked, this, &AlarmRecordHistory::lastBtnClicked);
    connect(m_pPageEdit, &QLineEdit::textChanged, this, &AlarmRecordHistory::setCurrentPage);
    connect(m_pView->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &AlarmRecordHistory::onHistoryViewHeaderClicked);
    connect(m_pView, &QAbstractItemView::entered, this, &AlarmRecordHistory::mouseEnterHitoryTableView);
    connect(m_pView, &AlarmRecordHistoryViewEx::getAlarmInfoSignal, m_pModel, &ALarmHistoryModelEx::getAlarmInfoSlot);

    connect(m_pModel, &ALarmHistoryModelEx::openPictureSignal, m_side.action, &AlarmRecordLinkAction::openPictureSignal);
    connect(m_side.action, &AlarmRecordLinkAction::openPictureResultSignal, m_pModel,
        &ALarmHistoryModelEx::openPictureResultSlot);
    connect(this, &AlarmRecordHistory::ResetCtrlSignal, m_side.action, &AlarmRecordLinkAction::ResetCtrlSignal);
    connect(m_side.dividerBtn, &QPushButton::clicked, this, &AlarmRecordHistory::on_btnDivider_clicked);

    m_pExporter = new RequestExport(this);
    connect(m_pExporter, &RequestExport::finished, this, &AlarmRecordHistory::OnExportEnd);
}

AlarmRecordHistory::~AlarmRecordHistory()
{
    if (m_pExportTimer)
        m_pExportTimer->stop();
    delete m_pExportFile; // an unfinished export leaves no file behind
    m_pView->setModel(nullptr);
    delete m_pModel;
}

void AlarmRecordHistory::BuildForm()
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_pTimeCheck = MakeCheck(tr("Start Time"), "timeCheckBox", this);
    m_pStartEdit = MakeDateEdit(this);
    m_pEndEdit = MakeDateEdit(this);
    auto* endLabel = new QLabel(tr("End Time"), this);
    endLabel->setObjectName(QStringLiteral("label_8"));
    m_pStatusCheck = MakeCheck(tr("Alarm Status"), "alarmStatusCheckBox", this);
    m_pStatusCombo = new QComboBox(this);
    m_pStatusCombo->setObjectName(QStringLiteral("alarmStatusCombo"));
    m_pStatusCombo->setFixedWidth(180);
    m_pStatusCombo->setView(new QListView(m_pStatusCombo));
    m_pStatusCombo->setEnabled(false);
    m_pQueryBtn = new QPushButton(tr("Search"), this);
    m_pQueryBtn->setObjectName(QStringLiteral("btnFirst"));
    m_pResetBtn = new QPushButton(tr("Reset"), this);
    m_pResetBtn->setObjectName(QStringLiteral("btnFour"));
    m_pSourceCheck = MakeCheck(tr("Alarm Source"), "devNameCheckBox", this);
    m_pSourceEdit = new CustomEdit(this);
    m_pSourceEdit->setObjectName(QStringLiteral("devNameEdit"));
    m_pSourceEdit->SetInputType(CustomEdit::InputText, 64, 0);
    m_pSourceEdit->setFixedWidth(160);
    m_pSourceEdit->setEnabled(false);
    m_pTypeCheck = MakeCheck(tr("Alarm Type"), "alarmTypeCheckBox", this);
    m_pTypeCombo = new AlarmTypeComboBox(this);
    m_pTypeCombo->setObjectName(QStringLiteral("alarmTypeCombo"));
    m_pTypeCombo->setFixedWidth(160);
    m_pUserCheck = MakeCheck(tr("Acknowledged By"), "configUserCheckBox", this);
    m_pUserCombo = new UserComboBox(this);
    m_pUserCombo->setObjectName(QStringLiteral("configUserCombo"));
    m_pUserCombo->setFixedWidth(160);
    m_pUserCombo->setView(new QListView(m_pUserCombo));
    m_pSubTypeCheck = MakeCheck(tr("Alarm Sub Type"), "subTypeCheck", this);
    m_pSubTypeBtn = new QPushButton(tr("Select Types"), this);
    m_pSubTypeBtn->setObjectName(QStringLiteral("btnIcon"));
    m_pSubTypeBtn->setEnabled(false);
    m_pSubTypeCheck->hide();
    m_pSubTypeBtn->hide();
    grid->addWidget(m_pTimeCheck, 0, 0);
    grid->addWidget(m_pStartEdit, 0, 1);
    grid->addWidget(endLabel, 0, 2);
    grid->addWidget(m_pEndEdit, 0, 3);
    grid->addWidget(m_pStatusCheck, 0, 4);
    grid->addWidget(m_pStatusCombo, 0, 5);
    grid->addWidget(m_pQueryBtn, 0, 7);
    grid->addWidget(m_pResetBtn, 0, 8);
    grid->addWidget(m_pSourceCheck, 1, 0);
    grid->addWidget(m_pSourceEdit, 1, 1);
    grid->addWidget(m_pTypeCheck, 1, 2);
    grid->addWidget(m_pTypeCombo, 1, 3);
    grid->addWidget(m_pUserCheck, 1, 4);
    grid->addWidget(m_pUserCombo, 1, 5);
    grid->addWidget(m_pSubTypeCheck, 1, 6);
    grid->addWidget(m_pSubTypeBtn, 1, 7);
    grid->setColumnStretch(6, 1);
    layout->addLayout(grid);

    auto* levelRow = new QHBoxLayout;
    auto* levelLabel = new QLabel(tr("Alarm Level Filter"), this);
    levelLabel->setObjectName(QStringLiteral("label"));
    levelRow->addWidget(levelLabel);
    m_pSelectAll = MakeCheck(tr("Select All"), "checkAllLevels", this);
    connect(m_pSelectAll, qOverload<>(&CustomCheck::clicked), this, &AlarmRecordHistory::OnSelectLevelAll);
    levelRow->addWidget(m_pSelectAll);
    for (int level = 0; level < 5; ++level) {
        auto* check = new AlarmLevelCheck(level, this);
        connect(check, &AlarmLevelCheck::clicked, this, &AlarmRecordHistory::OnSelectLevel);
        m_levelChecks.append(check);
        levelRow->addWidget(check);
    }
    levelRow->addStretch();
    layout->addLayout(levelRow);

    auto* tools = new QHBoxLayout;
    m_pDetailBtn = new CustomIconBtn(this);
    m_pDetailBtn->setObjectName(QStringLiteral("historyDetailInfoBtn"));
    m_pDetailBtn->setText(tr("Details"));
    m_pDetailBtn->SetIcons(QStringLiteral(":/pic/button/detail_normal.png"), QString(), QString());
    m_pConfirmBtn = new CustomIconBtn(this);
    m_pConfirmBtn->setObjectName(QStringLiteral("historyConfirmBtn"));
    m_pConfirmBtn->setText(tr("Acknowledge"));
    m_pConfirmBtn->SetIcons(QStringLiteral(":/pic/button/acknowledge_normal.png"), QString(), QString());
    m_pExportBtn = new CustomIconBtn(this);
    m_pExportBtn->setObjectName(QStringLiteral("exportBtn"));
    m_pExportBtn->setText(tr("Export"));
    m_pExportBtn->SetIcons(QStringLiteral(":/pic/button/export.png"), QString(), QString());
    tools->addWidget(m_pDetailBtn);
    tools->addWidget(m_pConfirmBtn);
    tools->addWidget(m_pExportBtn);
    tools->addStretch();
    layout->addLayout(tools);

    m_pView = new AlarmRecordHistoryViewEx(this);
    m_pView->setObjectName(QStringLiteral("hitoryTableView"));
    m_pModel = new ALarmHistoryModelEx(m_pView, &m_records);
    m_pView->setModel(m_pModel);
    m_pDelegate = new AlarmHistoryDelegate(m_pView);
    m_pDelegate->SetView(m_pView);
    m_pDelegate->SetAlarmList(&m_records);
    m_pView->setItemDelegate(m_pDelegate);
    m_pView->setColumnWidth(0, 20);
    // Time and type are wider than the other texts: shown whole.
    m_pView->setColumnWidth(1, 175);
    m_pView->setColumnWidth(2, 150);
    m_pView->setColumnWidth(3, 190);
    for (int c = 4; c <= 6; ++c)
        m_pView->setColumnWidth(c, 100);
    m_pView->setColumnWidth(7, 120);
    m_pView->setColumnWidth(8, 120);
    m_pView->setColumnWidth(10, 20);
    m_pView->setColumnHidden(ALarmHistoryModelEx::COL_REMARKS_HIDDEN, true);
    m_pView->setColumnHidden(ALarmHistoryModelEx::COL_PREVIEW, true);
    for (int c : { 6, 7, 8, 10 })
        m_pView->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
    m_pView->verticalHeader()->setDefaultSectionSize(30);
    auto* tableRow = new QHBoxLayout;
    tableRow->addWidget(m_pView, 1);
    m_side.Build(this, tableRow);
    layout->addLayout(tableRow, 1);

    auto* bottom = new QHBoxLayout;
    m_pPerPageCombo = new QComboBox(this);
    m_pPerPageCombo->setObjectName(QStringLiteral("perPageNumberCombo"));
    m_pPerPageCombo->setMaximumWidth(50);
    m_pPerPageCombo->setView(new QListView(m_pPerPageCombo));
    auto* perPage = new QLabel(tr("Per Page"), this);
    perPage->setObjectName(QStringLiteral("label_10"));
    m_pHomeBtn = new QPushButton(this);
    m_pHomeBtn->setObjectName(QStringLiteral("FirstPage"));
    m_pPrevBtn = new QPushButton(this);
    m_pPrevBtn->setObjectName(QStringLiteral("PrevPage"));
    m_pNextBtn = new QPushButton(this);
    m_pNextBtn->setObjectName(QStringLiteral("NextPage"));
    m_pLastBtn = new QPushButton(this);
    m_pLastBtn->setObjectName(QStringLiteral("LastPage"));
    m_pPageEdit = new CustomEdit(this);
    m_pPageEdit->setObjectName(QStringLiteral("pageEdit"));
    m_pPageEdit->setMinimumWidth(40);
    m_pPageEdit->setMaximumWidth(60);
    m_pPageEdit->setValidator(new QIntValidator(m_pPageEdit));
    m_pPageEdit->setText(QStringLiteral("1"));
    m_pTotalLabel = new QLabel(QStringLiteral("/"), this);
    m_pTotalLabel->setObjectName(QStringLiteral("totalNumberLable"));
    bottom->addStretch();
    bottom->addWidget(m_pPerPageCombo);
    bottom->addWidget(perPage);
    bottom->addWidget(m_pHomeBtn);
    bottom->addWidget(m_pPrevBtn);
    bottom->addWidget(m_pPageEdit);
    bottom->addWidget(m_pTotalLabel);
    bottom->addWidget(m_pNextBtn);
    bottom->addWidget(m_pLastBtn);
    layout->addLayout(bottom);
}

void AlarmRecordHistory::InitFilters()
{
    m_pStatusCombo->addItem(AlarmVocabulary::GetCheckStatusText(false), 0);
    m_pStatusCombo->addItem(AlarmVocabulary::GetCheckStatusText(true), 1);
    m_nPageCount = 1;
    m_nTotal = 0;
    const QDate today = QDate::currentDate();
    m_pStartEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_pEndEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    m_pPerPageCombo->blockSignals(true);
    m_pPerPageCombo->addItems({ QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50") });
    m_pPerPageCombo->setCurrentIndex(0);
    m_pPerPageCombo->blockSignals(false);
    m_pUserCombo->setCurrentIndex(-1);
}

void AlarmRecordHistory::Reset()
{
    ResetFilters();
    m_records.clear();
    m_pModel->listChecked.clear();
    m_nTotal = 0;
    m_searched = CAlarmQueryCond();
    m_pModel->Refresh();
    m_pConfirmBtn->setEnabled(LoginSession::HasPermission(kAckPermission));
    emit ResetCtrlSignal();
}

void AlarmRecordHistory::ResetFilters()
{
    const std::pair<CustomCheck*, QWidget*> pairs[] = { { m_pSourceCheck, m_pSourceEdit },
        { m_pTypeCheck, m_pTypeCombo }, { m_pStatusCheck, m_pStatusCombo }, { m_pSubTypeCheck, m_pSubTypeBtn },
        { m_pUserCheck, m_pUserCombo } };
    for (const auto& pair : pairs) {
        pair.first->setChecked(false);
        pair.second->setEnabled(false);
    }
    m_pTimeCheck->setChecked(false);
    m_pStartEdit->setEnabled(false);
    m_pEndEdit->setEnabled(false);
    m_pSelectAll->setChecked(true);
    OnSelectLevelAll();
}

void AlarmRecordHistory::subTypeBtn_slot()
{
    AlarmSubType picker;
    picker.SetSelectedSubTypes(m_subTypes);
    if (picker.exec() == QDialog::Accepted)
        picker.GetSelectedSubTypes(m_subTypes);
}

void AlarmRecordHistory::on_btnDivider_clicked()
{
    m_side.Toggle();
}

void AlarmRecordHistory::OnSelectLevelAll()
{
    for (AlarmLevelCheck* check : m_levelChecks)
        check->setChecked(m_pSelectAll->isChecked());
    OnSelectLevel();
}

void AlarmRecordHistory::OnSelectLevel()
{
    bool all = true;
    for (AlarmLevelCheck* check : m_levelChecks)
        all = all && check->isChecked();
    m_pSelectAll->setChecked(all);
}

AlarmFilterValues AlarmRecordHistory::ReadFilters() const
{
    AlarmFilterValues v;
    v.bySource = m_pSourceCheck->isChecked();
    v.source = m_pSourceEdit->text();
    if (m_pTypeCheck->isChecked() && m_pTypeCombo->currentIndex() >= 0) {
        v.byType = true;
        const qint64 id = m_pTypeCombo->currentData(Qt::UserRole).toLongLong();
        if (id >= kGroupThreshold) {
            std::list<long long> types;
            CServiceManager::GetInstance()->GetAlarmType(static_cast<int>(id), types);
            v.types = QList<long long>(types.begin(), types.end());
        } else {
            v.types = { id };
        }
    }
    v.bySubType = m_pSubTypeCheck->isChecked();
    v.subTypes = m_subTypes;
    if (m_pStatusCheck->isChecked() && m_pStatusCombo->currentIndex() >= 0) {
        v.byStatus = true;
        v.status = m_pStatusCombo->currentData().toInt();
    }
    if (!m_pSelectAll->isChecked()) {
        v.byLevel = true;
        for (AlarmLevelCheck* check : m_levelChecks) {
            if (check->isChecked())
                v.levels.append(check->GetLevel());
        }
    }
    if (m_pTimeCheck->isChecked()) {
        v.byTime = true;
        v.from = static_cast<unsigned int>(m_pStartEdit->dateTime().toSecsSinceEpoch());
        v.to = static_cast<unsigned int>(m_pEndEdit->dateTime().toSecsSinceEpoch());
    }
    if (m_pUserCheck->isChecked() && m_pUserCombo->currentIndex() >= 0) {
        v.byUser = true;
        v.user = m_pUserCombo->currentText();
    }
    return v;
}

void AlarmRecordHistory::BuildQueryCond(int count, CAlarmQueryCond& cond) const
{
    BuildAlarmQueryCond(ReadFilters(), count, cond);
}

int AlarmRecordHistory::GetPageSize() const
{
    return qMax(1, m_pPerPageCombo->currentText().toInt());
}

int AlarmRecordHistory::GetCurrentPage() const
{
    return m_pPageEdit->text().toInt();
}

void AlarmRecordHistory::SetPageText(int page)
{
    const QSignalBlocker blocker(m_pPageEdit);
    m_pPageEdit->setText(QString::number(page));
}

void AlarmRecordHistory::Query(bool resetPage)
{
    if (m_pTimeCheck->isChecked() && m_pStartEdit->dateTime() >= m_pEndEdit->dateTime()) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::TYPE_FAILURE, tr("The start time should be earlier than the end time.")));
        return;
    }
    if (resetPage) {
        SetPageText(1);
        emit ResetCtrlSignal();
    }
    m_pModel->listChecked.clear();
    m_records.clear();
    m_pModel->Refresh();
    CAlarmQueryCond cond;
    BuildQueryCond(GetPageSize(), cond);
    int total = 0;
    if (const int rc = CServiceManager::GetInstance()->AlarmQueryElement(cond, total)) {
        m_nTotal = 0;
        m_searched = CAlarmQueryCond();
        ShowFailure(rc);
        return;
    }
    m_nTotal = total;
    m_searched = cond;
    refreshBtnData();
}

void AlarmRecordHistory::refreshBtnData()
{
    const int m = GetPageSize();
    m_nPageCount = qMax(1, m_nTotal / m);
    if (m * m_nPageCount < m_nTotal)
        ++m_nPageCount;
    // A result that shrank (records acknowledged away) keeps no page past its end.
    const int t = qBound(1, GetCurrentPage(), m_nPageCount);
    if (t != GetCurrentPage())
        SetPageText(t);
    m_pHomeBtn->setEnabled(t != 1);
    m_pPrevBtn->setEnabled(t != 1);
    m_pTotalLabel->setText(QStringLiteral("/%1").arg(m_nPageCount));
    const int start = m * (t - 1);
    int number = m;
    const bool last = t == m_nPageCount;
    m_pNextBtn->setEnabled(!last);
    m_pLastBtn->setEnabled(!last);
    if (last)
        number = qMax(0, m_nTotal - start);
    std::list<CAlarmBean> page;
    if (const int rc = CServiceManager::GetInstance()->AlarmGetElement(start, static_cast<unsigned int>(number), page)) {
        ShowFailure(rc);
        return;
    }
    m_records = QList<CAlarmBean>(page.begin(), page.end());
    m_pModel->Refresh();
}

void AlarmRecordHistory::setCurrentPage(const QString& text)
{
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
    Query(true);
}

void AlarmRecordHistory::addDataToHistory_slot()
{
    Query(false);
}

void AlarmRecordHistory::perPageChangedResetBtn_slot(int)
{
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
    if (column == ALarmHistoryModelEx::COL_CHECK)
        m_pModel->CheckAll();
}

void AlarmRecordHistory::mouseEnterHitoryTableView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

void AlarmRecordHistory::ShowDetails(const CAlarmBean& alarm)
{
    ALarmRecordHistoryDetailInfoDlg dlg(alarm, this);
    dlg.exec();
}

void AlarmRecordHistory::historyDetailBtn_slot()
{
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
    if (ids.empty()) {
        ShowInfo(tr("The selected alarm record(s) have been acknowledged."));
        return;
    }
    AlarmRecordConfirmDlg dlg;
    dlg.SetAlarmIds(ids);
    if (dlg.exec() != QDialog::Accepted)
        return;
    Query(false);
    for (int i : acknowledged)
        ShowInfo(tr("Failed to acknowledge alarm (the No. %1 alarm record has been acknowledged).").arg(i));
}

void AlarmRecordHistory::exportFileBtn_slot()
{
    if (m_nTotal == 0 || m_pExportFile)
        return;
    const QString name = QFileDialog::getSaveFileName(
        this, tr("Export Alarm"), QStringLiteral("Alarm File"), QStringLiteral("Alarm(*.csv)"));
    if (name.isEmpty())
        return;
    ExportTo(name);
}

void AlarmRecordHistory::ExportTo(const QString& fileName)
{
    if (m_nTotal == 0 || m_pExportFile)
        return;
    // Written beside the target and put in its place only when complete.
    m_pExportFile = new QSaveFile(fileName);
    m_exportName = fileName;
    if (!m_pExportFile->open(QIODevice::WriteOnly) || !m_pExporter->Start(m_searched, m_nTotal, m_pExportFile)) {
        delete m_pExportFile;
        m_pExportFile = nullptr;
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Failed to open file.")));
        return;
    }
    ProgressBarDialog dialog(this, m_nTotal);
    m_pProgress = &dialog;
    connect(m_pExporter, &RequestExport::update_progress, &dialog, &ProgressBarDialog::OnChangeProgress);
    connect(&dialog, &ProgressBarDialog::close_dialog, this, &AlarmRecordHistory::OnExportStopped);
    m_pExportTimer = new QTimer(this);
    connect(m_pExportTimer, &QTimer::timeout, m_pExporter, &RequestExport::OnRequest);
    m_pExportTimer->start(kExportTickMs);
    dialog.exec();
    disconnect(m_pExporter, &RequestExport::update_progress, &dialog, &ProgressBarDialog::OnChangeProgress);
    m_pProgress = nullptr;
    if (m_pExportFile) // the dialog went without an end (it cannot, but leave nothing half-done)
        OnExportStopped();
}

void AlarmRecordHistory::EndExport()
{
    if (m_pExportTimer) {
        m_pExportTimer->stop();
        m_pExportTimer->deleteLater();
        m_pExportTimer = nullptr;
    }
    delete m_pExportFile;
    m_pExportFile = nullptr;
}

void AlarmRecordHistory::OnExportEnd(bool ok, int code)
{
    if (!m_pExportFile)
        return;
    if (ok && !m_pExportFile->commit()) {
        ok = false;
        code = SVC_ERR_FILE_WRITE;
    }
    EndExport();
    if (m_pProgress)
        m_pProgress->OnProgressEnd();
    if (!ok) {
        ShowFailure(code);
        ShowInfo(tr("Failed to export alarm record(s)."));
        return;
    }
    emit update_progress(100);
    QString shown;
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
