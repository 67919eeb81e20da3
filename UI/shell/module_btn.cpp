/*
 * Control-panel tiles, one per PAGE_BTN_E. Each tile has a name, a description, an icon style
 * sheet and a rounded background. The colour of that background follows the normal, hover and
 * pressed state. A left-button move past the platform's drag distance emits drag_start, which the
 * tile handles itself by running a blocking QDrag. The drag's data carries the parent's object
 * name and the id. Static lookups map ids to icon URLs and translated names and descriptions, and
 * page ids to titles, with unknown ids logged and given empty strings.
 */
#include "shell/module_btn.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "kit/page_registry.h"
#include "service_manager.h"
#include "ui_module_btn.h"

namespace {

// A percentage radius for Qt::RelativeSize, which Roundness adjusts to the tile's aspect ratio.
const int kTileRoundness = 4;

void LogInvalid(const char* text, int value)
{
    CServiceManager::SysLog(static_cast<unsigned long long>(QCoreApplication::applicationPid()),
        reinterpret_cast<unsigned long long>(QThread::currentThreadId()), 3, "UI/module_btn", __LINE__,
        "%s [%d]", text, value);
}

} // namespace

namespace modulebtn {

bool IsDragMove(QMouseEvent* event, const QPoint& pressPos)
{
    if (!(event->buttons() & Qt::LeftButton))
        return false;
    // QApplication::startDragDistance is the platform threshold, so small jitters during a click
    // do not start a drag.
    return (event->pos() - pressPos).manhattanLength() >= QApplication::startDragDistance();
}

void RunDrag(QPushButton* button, QWidget* icon, PAGE_BTN_E id)
{
    // The parent's object name tells the drop side which area the tile came from.
    const QString area = button->parentWidget() ? button->parentWidget()->objectName() : QString();
    auto* drag = new QDrag(button);
    drag->setMimeData(ModuleBtn::CreateDragData(area, id));
    const QPixmap pic = icon->grab();
    // The drag image is the icon grabbed at half its size.
    drag->setPixmap(
        pic.scaled(pic.width() / 2, pic.height() / 2, Qt::KeepAspectRatio, Qt::FastTransformation));
    // exec blocks until the drop or cancel, so the drag can be deleted right after.
    drag->exec(Qt::MoveAction);
    delete drag;
}

void PaintRounded(QPushButton* button, const QColor& color, int r)
{
    QPainter painter(button);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPair<int, int> round = ModuleBtn::Roundness(button->size(), r);
    QPainterPath path;
    // With RelativeSize, the radii are percentages of half the width and half the height. For
    // 200x100 and r=4, Roundness gives (2, 4), which is 2 px on both axes.
    path.addRoundedRect(
        QRectF(0, 0, button->width(), button->height()), round.first, round.second, Qt::RelativeSize);
    painter.fillPath(path, QBrush(color));
}

} // namespace modulebtn

ModuleBtn::ModuleBtn(PAGE_BTN_E id, QWidget* parent)
    : QPushButton(parent)
    , m_id(id)
    , ui(new Ui::ModuleBtn)
{
    ui->setupUi(this);
    m_strStyle = ButtonStyle(id);
    setStyleSheet(m_strStyle);
    setAttribute(Qt::WA_MouseTracking);
    ui->name->setText(GetBtnName(id));
    ui->desc->setText(GetBtnDesc(id));
    connect(this, &ModuleBtn::drag_start, this, &ModuleBtn::OnDragStart);
    // Indexed by m_nState: 0 normal, 1 hover, 2 pressed. Hover and pressed share one colour.
    m_colors[0] = QColor(0x31, 0x42, 0x5B);
    m_colors[1] = QColor(37, 104, 204, 230);
    m_colors[2] = QColor(37, 104, 204, 230);
}

ModuleBtn::~ModuleBtn()
{
    delete ui;
}

QString ModuleBtn::ButtonStyle(PAGE_BTN_E id)
{
    const QString gap(37, QLatin1Char(' '));
    return QStringLiteral("QLabel#name{font-weight:bold; color: #ffffff;}") + gap
        + QStringLiteral("QLabel#desc{color: #ffffff;}") + gap
        + QStringLiteral("QPushButton #icon{border-image: %1;}").arg(GetIconUrl(id));
}

// The values ride as dynamic properties rather than MIME formats, so a drop handler must read them
// with property().
QMimeData* ModuleBtn::CreateDragData(const QString& areaName, int id)
{
    auto* data = new QMimeData;
    data->setProperty("type", areaName);
    data->setProperty("id", id);
    return data;
}

QPair<int, int> ModuleBtn::Roundness(const QSize& size, int r)
{
    const int w = size.width();
    const int h = size.height();
    // An empty or negative size returns r unchanged and avoids dividing by zero.
    if (w <= 0 || h <= 0)
        return qMakePair(r, r);
    // Integer division truncates, so on a very wide tile the percentage can reach 0; for 300x7 and
    // r=4, 7*4/300 is 0.
    if (w > h)
        return qMakePair(h * r / w, r);
    return qMakePair(r, w * r / h);
}

void ModuleBtn::mousePressEvent(QMouseEvent* event)
{
    // No release handler resets this state, so the pressed colour stays until the next enter or
    // leave.
    m_nState = 2;
    m_pressPos = event->pos();
    update();
    QPushButton::mousePressEvent(event);
}

void ModuleBtn::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    // With the self-connection made in the constructor, drag_start runs the whole blocking drag
    // inside this move event.
    if (modulebtn::IsDragMove(event, m_pressPos))
        emit drag_start(m_id);
}

void ModuleBtn::enterEvent(QEvent* event)
{
    m_nState = 1;
    update();
    QPushButton::enterEvent(event);
}

void ModuleBtn::leaveEvent(QEvent* event)
{
    m_nState = 0;
    update();
    QPushButton::leaveEvent(event);
}

void ModuleBtn::paintEvent(QPaintEvent*)
{
    // Only the rounded background is painted and the base paintEvent is not called; the child
    // labels and icon draw themselves.
    modulebtn::PaintRounded(this, m_colors[m_nState], kTileRoundness);
}

void ModuleBtn::OnDragStart(PAGE_BTN_E enBtnId)
{
    // The button may be released over another area: it is laid out again
    // there, so the press state must not linger.
    setDown(false);
    modulebtn::RunDrag(this, ui->icon, enBtnId);
}

QString ModuleBtn::GetIconUrl(PAGE_BTN_E id)
{
    switch (id) {
    case PAGE_BTN_HOME:
        // The home tile has no icon, so its border-image value is empty.
        return QString();
    case PAGE_BTN_LIVE:
        return QStringLiteral("url(:/pic/control_panel/live.png)");
    case PAGE_BTN_PLAYBACK:
        return QStringLiteral("url(:/pic/control_panel/playback.png)");
    case PAGE_BTN_EMAP:
        return QStringLiteral("url(:/pic/control_panel/map.png)");
    case PAGE_BTN_WALL:
        return QStringLiteral("url(:/pic/control_panel/wall.png)");
    case PAGE_BTN_VIEW:
        return QStringLiteral("url(:/pic/control_panel/view.png)");
    case PAGE_BTN_ALARM_CFG:
        return QStringLiteral("url(:/pic/control_panel/alarmcfg.png)");
    case PAGE_BTN_ALARM_RECORD:
        return QStringLiteral("url(:/pic/control_panel/alarmrcd.png)");
    case PAGE_BTN_SYSCFG:
        return QStringLiteral("url(:/pic/control_panel/syscfg.png)");
    case PAGE_BTN_SEQUENCE:
        return QStringLiteral("url(:/pic/control_panel/patrol.png)");
    case PAGE_BTN_AUDIO:
        return QStringLiteral("url(:/pic/control_panel/intercom.png)");
    case PAGE_BTN_PASSENGER:
        return QStringLiteral("url(:/pic/control_panel/people_counting.png)");
    case PAGE_BTN_DEVICE:
        return QStringLiteral("url(:/pic/control_panel/device.png)");
    case PAGE_BTN_USER:
        return QStringLiteral("url(:/pic/control_panel/user.png)");
    case PAGE_BTN_RECPLAN:
        return QStringLiteral("url(:/pic/control_panel/recplan.png)");
    case PAGE_BTN_LOG:
        return QStringLiteral("url(:/pic/control_panel/log.png)");
    default:
        LogInvalid("Invalid model btn", id);
        return QString();
    }
}

QString ModuleBtn::GetBtnName(PAGE_BTN_E id)
{
    switch (id) {
    case PAGE_BTN_HOME:
        return tr("Control Panel");
    case PAGE_BTN_LIVE:
        return tr("Live View");
    case PAGE_BTN_PLAYBACK:
        return tr("Playback");
    case PAGE_BTN_EMAP:
        return tr("E-map");
    case PAGE_BTN_WALL:
        return tr("QV Video Wall");
    case PAGE_BTN_VIEW:
        return tr("View");
    case PAGE_BTN_ALARM_CFG:
        return tr("Alarm Configuration");
    case PAGE_BTN_ALARM_RECORD:
        return tr("Alarm Records");
    case PAGE_BTN_SYSCFG:
        return tr("Client Configuration");
    case PAGE_BTN_SEQUENCE:
        return tr("Sequence Resource");
    case PAGE_BTN_AUDIO:
        return tr("Audio");
    case PAGE_BTN_PASSENGER:
        return tr("People Counting");
    case PAGE_BTN_DEVICE:
        return tr("Device Management");
    case PAGE_BTN_USER:
        return tr("User Management");
    case PAGE_BTN_RECPLAN:
        return tr("Recording Schedule");
    case PAGE_BTN_LOG:
        return tr("Operation Log");
    default:
        LogInvalid("Invalid model btn", id);
        return QString();
    }
}

QString ModuleBtn::GetBtnDesc(PAGE_BTN_E id)
{
    switch (id) {
    case PAGE_BTN_HOME:
        return QString();
    case PAGE_BTN_LIVE:
        return tr("View live video and manage live view.");
    case PAGE_BTN_PLAYBACK:
        return tr("Search for and play back recordings.");
    case PAGE_BTN_EMAP:
        return tr("Add, edit and delete e-maps.");
    case PAGE_BTN_WALL:
        return tr("Use and configure the video wall.");
    case PAGE_BTN_VIEW:
        return tr("Add, edit and delete views.");
    case PAGE_BTN_ALARM_CFG:
        return tr("Configure arming schedules and actions to trigger.");
    case PAGE_BTN_ALARM_RECORD:
        return tr("View alarms in real time when any exception occurs.");
    case PAGE_BTN_SYSCFG:
        return tr("Configure PC client system parameters.");
    case PAGE_BTN_SEQUENCE:
        return tr("Add, edit and delete sequence resource.");
    case PAGE_BTN_AUDIO:
        return tr("Two-way audio and broadcast.");
    case PAGE_BTN_PASSENGER:
        return tr("Count people that entered/left during a certain period.");
    case PAGE_BTN_DEVICE:
        return tr("Add, edit, delete and configure devices.");
    case PAGE_BTN_USER:
        return tr("Add, edit, delete and configure PC client user rights.");
    case PAGE_BTN_RECPLAN:
        return tr("Configure recording schedules.");
    case PAGE_BTN_LOG:
        return tr("View and export user operation logs.");
    default:
        LogInvalid("Invalid model btn", id);
        return QString();
    }
}

QString ModuleBtn::GetPageTitle(TAB_PAGE_E page)
{
    // The home title comes from this class; every other title comes from the page registry, and an
    // empty one is logged but still returned.
    if (page == TAB_PAGE_HOME)
        return tr("Control Panel");
    // Each folder registers its pages' titles.
    const QString title = pageregistry::Title(page);
    if (title.isEmpty())
        LogInvalid("Invalid page", page);
    return title;
}

#include "moc_module_btn.cpp"
