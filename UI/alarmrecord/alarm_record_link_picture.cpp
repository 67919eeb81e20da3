/*
 * Fetches an alarm's pictures from the service when a key arrives, saves each into this area's
 * temporary folder and spreads them over three cells a page, with page buttons and a count label.
 * openPictureSlot fills the path list and the first page; the page slots then move m_iLastIndex,
 * the index of the last picture on view, and hand every cell the whole list with its own index. A
 * press in a cell selects it, and the frames are redrawn through the cell sheets, which are set
 * only once the area has been polished.
 */
#include "alarmrecord/alarm_record_link_picture.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "alarmrecord/alarm_record_link_picture_panel.h"
#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_alarm_record_link_picture.h"

namespace {

// The plain frame of each cell; the selected cell gets the thicker orange frame below.
const char* const kCellSheet = "#PictureFrame{border:1px solid #666666;}";
const char* const kSelectedSheet = "#PictureFrame{border:2px solid #ff9933;}";

// Setting a sheet styles the cell and all its buttons again, even when it is
// the same sheet: only a change is set.
void SetLinkPictureCellSheet(QWidget* cell, const char* sheet)
{
    const QLatin1String wanted(sheet);
    if (cell->styleSheet() != wanted)
        cell->setStyleSheet(wanted);
}

} // namespace

AlarmRecordLinkPicture::AlarmRecordLinkPicture(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmRecordLinkPicture)
    , m_tempDir(std::make_unique<QTemporaryDir>())
{
    ui->setupUi(this);
    // The style sheet's names.
    ui->frmToolbar->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnPrev->setObjectName(QStringLiteral("PrevPage"));
    ui->btnNext->setObjectName(QStringLiteral("NextPage"));
    // An invalid folder leaves the path empty, and then openPictureSlot stores no picture at all.
    m_strTempDir = m_tempDir->isValid() ? m_tempDir->path() : QString();
    if (m_strTempDir.isEmpty())
        ORVANE_LOG(4, "No temporary folder for alarm pictures: %s", qPrintable(m_tempDir->errorString()));
    for (int i = 0; i < kCells; ++i) {
        // Made in its place: moving a cell into another parent styles it all again.
        m_pPanel[i] = new AlarmRecordLinkPicturePanel(ui->lytPic->parentWidget());
        // The id each cell reports on a mouse press, taken by SetSelWin as the selected cell.
        m_pPanel[i]->SetWinId(i);
        ui->lytPic->addWidget(m_pPanel[i], 1);
        connect(m_pPanel[i], &AlarmRecordLinkPicturePanel::mousePressSignal, this, &AlarmRecordLinkPicture::SetSelWin);
    }
    connect(ui->btnPrev, &QPushButton::clicked, this, &AlarmRecordLinkPicture::PrevPageBtnClickedSlot);
    connect(ui->btnNext, &QPushButton::clicked, this, &AlarmRecordLinkPicture::NextPageBtnClickedSlot);
    // m_bCellsStyled is still false here, so the frames wait for the first polish.
    ResetCtrl();
}

AlarmRecordLinkPicture::~AlarmRecordLinkPicture()
{
    for (AlarmRecordLinkPicturePanel* cell : m_pPanel)
        delete cell;
    delete ui;
}

QString AlarmRecordLinkPicture::GetCountText() const
{
    return ui->lblPic->text();
}

QString AlarmRecordLinkPicture::GetPageText() const
{
    return ui->lblPage->text();
}

void AlarmRecordLinkPicture::ResetCtrl()
{
    ui->lblPic->setText(tr("Total %1 image(s)").arg(0));
    ui->lblPage->setText(tr("Page %1").arg(1));
    m_lstPicPath.clear();
    m_iLastIndex = 0;
    m_iSelectedCell = -1;
    ApplyCellSheets();
    for (AlarmRecordLinkPicturePanel* cell : m_pPanel)
        cell->ClearPicture();
}

bool AlarmRecordLinkPicture::event(QEvent* event)
{
    // The cells' own sheets are set when the area is styled, in its final
    // place: a cell with a sheet is styled again, with all its buttons, each
    // time an ancestor moves to another parent, as the alarm pages' tabs do
    // while they are built.
    if (event->type() == QEvent::Polish && !m_bCellsStyled) {
        m_bCellsStyled = true;
        ApplyCellSheets();
    }
    return QWidget::event(event);
}

void AlarmRecordLinkPicture::ApplyCellSheets()
{
    if (!m_bCellsStyled)
        return;
    for (int i = 0; i < kCells; ++i)
        SetLinkPictureCellSheet(m_pPanel[i], i == m_iSelectedCell ? kSelectedSheet : kCellSheet);
}

void AlarmRecordLinkPicture::openPictureSlot(qint64 source, qint64 time, qint64 type)
{
    // Clearing first means a failed fetch never leaves an earlier alarm's pictures on view.
    ResetCtrl();
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CAlarmSnapshotPic> pictures;
    const int rc = svc->AlarmFindAlarmSnapShotURL(source, time, type, pictures);
    // Having no picture is a normal answer, reported with false; any other error only shows its
    // text, and no result signal is sent.
    if (rc == SVC_ERR_NO_ALARM_PICTURE || rc == SVC_ERR_NO_ALARM_PICTURE_OLD) {
        emit openPictureResultSignal(source, time, type, false);
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("No image.")));
        return;
    }
    if (rc != SVC_OK) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    QStringList stored;
    int position = 0;
    for (const CAlarmSnapshotPic& pic : pictures) {
        // The key in full: 64-bit source and alarm, so two alarms never share a file.
        const QString path = m_strTempDir + QStringLiteral("/%1_%2_%3_%4").arg(source).arg(time).arg(type).arg(position++);
        // A picture whose save fails is skipped, but position still counts it, so the names keep
        // each picture's place in the service's list.
        if (!m_strTempDir.isEmpty() && svc->AlarmSaveSnapshotFile(pic.url, path.toLocal8Bit().toStdString()) == SVC_OK)
            stored << path + QStringLiteral(".jpg");
    }
    if (!stored.isEmpty()) {
        m_lstPicPath = stored;
        // The first page shows up to three: 5 pictures give index 2, 2 pictures give 1, and then
        // only cells 0 and 1 are filled.
        m_iLastIndex = qMin(stored.size(), kCells) - 1;
        ui->lblPic->setText(tr("Total %1 image(s)").arg(stored.size()));
        ui->lblPage->setText(tr("Page %1").arg(1));
        for (int i = 0; i <= m_iLastIndex; ++i)
            m_pPanel[i]->SetPicture(m_lstPicPath, i);
    }
    // Sent with true after any successful query, also when no file could be stored.
    emit openPictureResultSignal(source, time, type, true);
}

void AlarmRecordLinkPicture::ShowPageNumber()
{
    // Rounds up: last index 4 gives (5 + 2) / 3 = 2, so page 2.
    ui->lblPage->setText(tr("Page %1").arg((m_iLastIndex + 1 + kCells - 1) / kCells));
}

void AlarmRecordLinkPicture::PrevPageBtnClickedSlot()
{
    if (m_lstPicPath.isEmpty() || m_iLastIndex < kCells)
        return;
    // Steps back by the count the current page shows: with 5 pictures on page 2 (last index 4), c
    // = 5 % 3 = 2, the last index becomes 2 and the cells show 0, 1 and 2; a full page (c = 0)
    // steps back 3.
    const int c = (m_iLastIndex + 1) % kCells;
    m_iLastIndex -= c == 0 ? kCells : c;
    ShowPageNumber();
    for (int i = 0; i < kCells; ++i)
        m_pPanel[i]->SetPicture(m_lstPicPath, m_iLastIndex - (kCells - 1) + i);
}

void AlarmRecordLinkPicture::NextPageBtnClickedSlot()
{
    const int n = m_lstPicPath.size();
    if (n <= kCells)
        return;
    // The first index of the last page: 5 pictures give 3, 6 give 3, 7 give 6; a last index at or
    // past it means that page is on view.
    const int lastPageFirst = n % kCells == 0 ? n - kCells : n - n % kCells;
    if (m_iLastIndex >= lastPageFirst)
        return;
    // From last index 2 with 5 pictures, k = min(3, 2) = 2: cells 0 and 1 get pictures 3 and 4,
    // cell 2 is cleared, and the last index becomes 4.
    const int k = qMin(kCells, n - m_iLastIndex - 1);
    for (int j = 0; j < kCells; ++j) {
        if (j < k)
            m_pPanel[j]->SetPicture(m_lstPicPath, m_iLastIndex + 1 + j);
        else
            m_pPanel[j]->ClearPicture();
    }
    m_iLastIndex += k;
    ShowPageNumber();
}

void AlarmRecordLinkPicture::SetSelWin(int winId)
{
    // An id outside 0 to 2 is logged and leaves the selection as it was.
    if (winId < 0 || winId >= kCells) {
        ORVANE_LOG(3, "Invalid win [%d]", winId);
        return;
    }
    m_iSelectedCell = winId;
    ApplyCellSheets();
}

#include "moc_alarm_record_link_picture.cpp"
