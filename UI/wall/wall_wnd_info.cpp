/*
 * Shows how a decoder handles one sub-window of a wall window. The constructor finds the enclosing
 * WallScreen by walking up from the pane, fills the sub-window combo, and shows the decode data it
 * was given. Refresh and combo changes go through Query: it reads fresh data from the service,
 * clears every value label, then shows the new data. m_pScreen is a guarded pointer, and every
 * method that uses it returns early once it is null.
 */
#include "wall/wall_wnd_info.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_wall_wnd_info.h"
#include "wall/wall_pane.h"
#include "wall/wall_screen.h"

namespace {

QString Number(int value)
{
    // -1 marks a value the device did not report; it is shown as an empty label.
    return value == -1 ? QString() : QString::number(value);
}

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

WallWndInfo::WallWndInfo(const CVideoWallSceneSubWndInfo& subWnd, const CVideoWallWndDeCodeInfo& info, QWidget* pane)
    : DialogEx(pane)
    , ui(new Ui::WallWndInfo)
    , m_subWnd(subWnd)
    , m_info(info)
{
    ui->setupUi(this);
    SetMaxEnabled(false);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The nearest WallScreen ancestor of the pane supplies the wall id, window id and sibling
    // panes. If there is none, ids, sub-window choice and queries are all skipped.
    for (QWidget* w = pane; w; w = w->parentWidget()) {
        if (auto* screen = qobject_cast<WallScreen*>(w)) {
            m_pScreen = screen;
            break;
        }
    }
    InitStyle();
    InitSubWndCombo();
    ShowDecodeInfo(m_info, m_subWnd.index);
    connect(ui->btnRefresh, &QPushButton::clicked, this, &WallWndInfo::OnRefresh);
    connect(ui->cbxSubWnd, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &WallWndInfo::OnCurIndexChanged);
}

WallWndInfo::~WallWndInfo()
{
    delete ui;
}

QComboBox* WallWndInfo::GetSubWndCombo() const
{
    return ui->cbxSubWnd;
}

QPushButton* WallWndInfo::GetRefreshButton() const
{
    return ui->btnRefresh;
}

void WallWndInfo::InitStyle()
{
    const QList<QLabel*> values { ui->labWndId, ui->labSplitId, ui->labTaskId, ui->labStatus, ui->labSrc, ui->labPort,
        ui->labEncDev, ui->labEncChn, ui->labDecDev, ui->labAudio, ui->labRes, ui->labVideo, ui->labFps, ui->labStream,
        ui->labLoss };
    // Each value label is filed under its form name before it is renamed to the shared style name.
    // After the rename, m_values is the only way to find it.
    for (QLabel* label : values) {
        m_values.insert(label->objectName(), label);
        label->setObjectName(QStringLiteral("LabWndInfo"));
    }
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->objectName().startsWith(QLatin1String("labTitle")))
            label->setObjectName(QStringLiteral("LabWndInfoTitle"));
    }
    ui->line1->setObjectName(QStringLiteral("lineWndInfoframe"));
    ui->line2->setObjectName(QStringLiteral("lineWndInfoframe"));
    ui->frameBottom->setObjectName(QStringLiteral("WdnInfoframe"));
    ui->cbxSubWnd->setObjectName(QStringLiteral("combPublic"));
    ui->btnRefresh->setObjectName(QStringLiteral("RefreshInfo"));
}

void WallWndInfo::InitSubWndCombo()
{
    if (!m_pScreen)
        return;
    // As many sub-windows as the window shows panes.
    const int count = m_pScreen->GetPanes().size();
    // Items read 1 to count, but a combo index is used directly as the 0-based sub-window index.
    for (int i = 1; i <= count; ++i)
        ui->cbxSubWnd->addItem(QString::number(i));
    // While a tour runs, the combo chooses the sub-window and the split id label is hidden.
    // Otherwise the combo is hidden and only the dialog's own sub-window is shown.
    if (m_pScreen->IsSequenceRunning()) {
        ui->cbxSubWnd->setCurrentIndex(0);
        ui->labSplitId->hide();
    } else {
        ui->cbxSubWnd->hide();
    }
}

QString WallWndInfo::StreamStatusText(int code)
{
    switch (code) {
    case 0:
        return tr("No Stream");
    case 1:
        return tr("Established");
    case 2:
        return tr("Establishing");
    case 3:
        return tr("ReEstablishing");
    case 4:
        return tr("Failed");
    case 5:
        return tr("Insufficient decoding capacity");
    default:
        return QString();
    }
}

int WallWndInfo::PlayStatusOf(int subWndIndex) const
{
    // The dialog's own sub-window uses the status it was opened with. Without a screen, any other
    // index counts as idle.
    if (subWndIndex == m_subWnd.index || !m_pScreen)
        return subWndIndex == m_subWnd.index ? m_subWnd.playStatus : WALL_PLAY_IDLE;
    const QList<WallPane*>& panes = m_pScreen->GetPanes();
    for (WallPane* pane : panes) {
        if (pane->GetSubWndIndex() == subWndIndex)
            return pane->GetSubWndInfo().playStatus;
    }
    return WALL_PLAY_IDLE;
}

void WallWndInfo::ShowWndIds(const CVideoWallWndDeCodeInfo& info, int subWndIndex)
{
    if (!m_pScreen)
        return;
    // A -1 id falls back to what the screen knows: its window id, and the 1-based split from the
    // 0-based index (index 0 shows "1").
    ui->labWndId->setText(QString::number(info.nWndId != -1 ? info.nWndId : m_pScreen->GetWndId()));
    ui->labSplitId->setText(QString::number(info.nSplitId != -1 ? info.nSplitId : subWndIndex + 1));
}

void WallWndInfo::ShowDecodeInfo(const CVideoWallWndDeCodeInfo& info, int subWndIndex)
{
    ShowWndIds(info, subWndIndex);
    // The chosen sub-window is judged, not the pane the dialog came from; a
    // tour plays on the device, so its sub-windows are judged by the answer.
    const bool tour = m_pScreen && m_pScreen->IsSequenceRunning();
    // When idle, only the ids and the "No Stream" status are written; Query has already cleared
    // the other labels.
    if (!tour && PlayStatusOf(subWndIndex) == WALL_PLAY_IDLE) {
        ui->labStatus->setText(StreamStatusText(0));
        return;
    }
    ui->labSrc->setText(Text(info.strStreamSrc));
    ui->labEncDev->setText(Text(info.strEncDev));
    ui->labEncChn->setText(Text(info.strEncChn));
    ui->labDecDev->setText(Text(info.strDecDev));
    ui->labAudio->setText(Text(info.strAudio));
    ui->labVideo->setText(Text(info.strVideo));
    ui->labStream->setText(Text(info.strStream));
    ui->labTaskId->setText(info.nTaskId == -1
            ? QString()
            : QStringLiteral("0x") + QStringLiteral("%1").arg(static_cast<quint32>(info.nTaskId), 8, 16, QLatin1Char('0')).toUpper());
    ui->labFps->setText(Number(info.nFrameRate));
    // Truncation maps any rate from -1.99 to -1 onto -1, which shows empty; 2.5 shows as "2.50%".
    ui->labLoss->setText(static_cast<int>(std::trunc(info.fPacketLossRate)) == -1
            ? QString()
            : QStringLiteral("%1%").arg(static_cast<double>(info.fPacketLossRate), 0, 'f', 2));
    ui->labPort->setText(Number(info.nSrcPort));
    ui->labRes->setText(info.nWidth == -1 || info.nHeight == -1
            ? QString()
            : QStringLiteral("%1X%2").arg(info.nWidth).arg(info.nHeight));
    ui->labStatus->setText(StreamStatusText(info.nStreamStatus));
}

void WallWndInfo::ClearInfo()
{
    for (QLabel* label : m_values)
        label->clear();
}

void WallWndInfo::Query(int subWndIndex)
{
    if (!m_pScreen)
        return;
    CVideoWallWndDeCodeInfo info;
    if (const int rc = CServiceManager::GetInstance()->VideoWallGetWndDeCodeInfo(
            m_pScreen->GetWallId(), static_cast<int>(m_pScreen->GetWndId()), subWndIndex, info)) {
        // On failure an error text is shown, and the labels keep what they showed before.
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    ClearInfo();
    ShowDecodeInfo(info, subWndIndex);
}

void WallWndInfo::OnRefresh()
{
    // With the combo hidden, refresh re-queries the dialog's own sub-window; otherwise it queries
    // the one chosen in the combo.
    Query(ui->cbxSubWnd->isHidden() ? m_subWnd.index : ui->cbxSubWnd->currentIndex());
}

void WallWndInfo::OnCurIndexChanged(int index)
{
    Query(index);
}

#include "moc_wall_wnd_info.cpp"
