#include "kit/pop_info.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontMetrics>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QUrl>

#include "common/txt_err_code.h"
#include "service_manager.h"
#include "ui_pop_info.h"

namespace {
// Long enough for the longest fixed text of the client: the pop-up grows to
// show all of it (FitToText); only a runaway text is cut.
const int kMaxTextWidth = 1440;
const int kPopWidth = 324;
const int kPopMinHeight = 171;
const int kStepMs = 3000;
const char* const kAlarmIconStyle = "QPushButton{background-image: url(:/pic/status/msg_alarm.png);border: 0px;}";
const char* const kInfoIconStyle = "QPushButton{background-image: url(:/pic/status/msg_info.png);border: 0px;}";

void OpenInFileBrowser(const QString& file)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
}

PopInfo::FileOpener& Opener()
{
    static PopInfo::FileOpener opener = OpenInFileBrowser;
    return opener;
}
} // namespace

PopMsg::PopMsg(int type, const QString& text, const std::string& folder, int taskType, const std::string& file)
    : nType(type)
    , strMsg(QFontMetrics(QApplication::font()).elidedText(text, Qt::ElideRight, kMaxTextWidth))
    , strTime(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")))
    , strFolder(folder)
    , lTaskType(taskType)
    , strFile(file)
{
}

PopInfo* PopInfo::s_pInstance = nullptr;

PopInfo* PopInfo::GetInstance()
{
    if (!s_pInstance)
        s_pInstance = new PopInfo();
    return s_pInstance;
}

void PopInfo::DelInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

void PopInfo::SetFileOpener(FileOpener opener)
{
    Opener() = opener ? std::move(opener) : FileOpener(OpenInFileBrowser);
}

PopInfo::PopInfo()
    : QDialog(nullptr)
    , ui(new Ui::PopInfo)
{
    setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint
        | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // A notification must not take the keyboard from the operator.
    setAttribute(Qt::WA_ShowWithoutActivating);
    ui->setupUi(this);
    // Renamed after setupUi connected the slots by their form names.
    ui->btnClose->setObjectName(QStringLiteral("PopFrameClosed"));
    ui->btnOpen->setObjectName(QStringLiteral("CommandLinkBtn"));
    ui->time->setObjectName(QStringLiteral("Infolabel"));
    ui->btnNext->setObjectName(QStringLiteral("btnStep"));
    ui->btnHistory->setObjectName(QStringLiteral("btnOk"));
    ui->btnOpen->hide();

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(kStepMs);
    connect(m_pTimer, &QTimer::timeout, this, &PopInfo::OnTimeout);
}

PopInfo::~PopInfo()
{
    delete ui;
}

void PopInfo::SetMainFrame(QWidget* frame, int screenWidth)
{
    m_pMainFrame = frame;
    m_nScreenWidth = screenWidth;
}

void PopInfo::SetStepInterval(int ms)
{
    m_pTimer->setInterval(ms);
}

int PopInfo::GetStepInterval() const
{
    return m_pTimer->interval();
}

void PopInfo::PlaceAtCorner()
{
    QScreen* screen = m_pMainFrame->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect avail = screen->availableGeometry();
    const int y = avail.top() + avail.height() - height();
    int x = avail.left() + avail.width() - width();
    // The pointer on the screen right of the main window's: open there.
    if (QCursor::pos().x() > m_nScreenWidth && avail.left() == 0)
        x += m_nScreenWidth;
    move(x, y);
}

void PopInfo::ShowMsg(const PopMsg& msg)
{
    if (!m_pMainFrame) {
        ORVANE_LOG(4, "pMainFrame is null");
        return;
    }
    m_listMsg.append(msg);
    if (!isHidden()) {
        ui->btnNext->setEnabled(!m_listMsg.isEmpty());
        return;
    }
    PlaceAtCorner();
    // Shown, not opened: a notification must not block the window it reports on.
    show();
    m_pTimer->start();
    OnTimeout();
    repaint();
}

void PopInfo::ShowBatchResult(const std::list<CBatchTaskResult>& results, bool showSuccess)
{
    const QString text = TxtErrCode::GetInstance()->GetBatchResultText(results);
    if (!text.isEmpty())
        ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text, std::string(), -1, std::string()));
    else if (showSuccess)
        ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("Operation succeeded."), std::string(), -1, std::string()));
}

void PopInfo::OnTimeout()
{
    if (m_listMsg.isEmpty()) {
        hide();
        m_pTimer->stop();
        return;
    }
    PopMsg msg = m_listMsg.takeFirst();
    ui->Infolabel->setText(msg.strMsg);
    ui->time->setText(msg.strTime);
    ui->btnNext->setEnabled(!m_listMsg.isEmpty());
    ui->icon->setStyleSheet(QString::fromLatin1(msg.nType == PopMsg::TYPE_FAILURE ? kAlarmIconStyle : kInfoIconStyle));
    if (msg.nType == PopMsg::TYPE_FILE || msg.nType == PopMsg::TYPE_TASK) {
        ui->btnOpen->setText(msg.nType == PopMsg::TYPE_FILE ? tr("Open Folder") : tr("View Task"));
        ui->btnOpen->show();
        m_strFolder = QString::fromStdString(msg.strFolder);
        m_strFile = msg.strFile;
        m_lTaskType = msg.lTaskType;
    } else {
        ui->btnOpen->hide();
    }
    // Every line of the text shows: the pop-up is as tall as the wrapped text
    // needs, never less than its usual height, and stays in its corner.
    // The label's own minimum is its wrapped height at the width the layout
    // gives it, so that the layout cannot squeeze it to one line.
    ui->InfoBody->setMinimumHeight(kPopMinHeight);
    ui->InfoBody->setMaximumHeight(QWIDGETSIZE_MAX);
    ui->Infolabel->setMinimumHeight(0);
    layout()->activate();
    ui->Infolabel->setMinimumHeight(qMax(0, ui->Infolabel->heightForWidth(ui->Infolabel->width())));
    ui->InfoBody->layout()->activate(); // the nested layouts' sizes read again
    const int fitted = qMax(kPopMinHeight, ui->InfoBody->layout()->totalMinimumSize().height());
    ui->InfoBody->setFixedHeight(fitted);
    if (fitted != height()) {
        setFixedSize(kPopWidth, fitted);
        if (isVisible())
            PlaceAtCorner();
    }
    layout()->activate();
    emit already_show_msg(msg);
}

void PopInfo::on_btnNext_clicked()
{
    m_pTimer->start();
    OnTimeout();
}

void PopInfo::on_btnClose_clicked()
{
    m_pTimer->stop();
    hide();
    // Messages that never got their turn still reach the history, in order.
    const QList<PopMsg> waiting = m_listMsg;
    m_listMsg.clear();
    for (PopMsg msg : waiting)
        emit already_show_msg(msg);
}

void PopInfo::on_btnHistory_clicked()
{
    emit show_history();
}

void PopInfo::on_btnOpen_clicked()
{
    if (m_strFolder.isEmpty())
        emit show_task(m_lTaskType);
    else
        Opener()(QString::fromStdString(m_strFile));
}

#include "moc_pop_info.cpp"
