/*
 * Keeps the mount and display-mode buttons of the fisheye window in step with the pane it serves.
 * The grid calls SetPane and SetFisheyeMode to load a pane's state without any signal; a click
 * goes through ChooseMount or ChooseMode, which restyle the buttons and emit fisheye_fixptzmode
 * for the grid to forward. ShowModeSet shows only the modes of the current mount, and StyleModes
 * moves the lit look from one mode button to another, tracked by m_nHighlighted. The frameless
 * window is dragged by its title bar through the mouse handlers.
 */
#include "video/fisheye_ex.h"

#include <QMouseEvent>

#include "ui_fisheye_ex.h"

namespace {

// Picture base names under ":/pic/fish_eye/".
const char* MountPicture(int mount)
{
    switch (mount) {
    case FISHEYE_FIX_CEILING:
        return "ceil";
    case FISHEYE_FIX_DESKTOP:
        return "table";
    case FISHEYE_FIX_WALL:
        return "wall";
    default:
        return nullptr;
    }
}

// Null for mode values that have no picture, which SetLook then ignores.
const char* ModePicture(int mode)
{
    switch (mode) {
    case FISHEYE_PTZ_ORIGINAL:
        return "original";
    case FISHEYE_PTZ_180:
        return "2-180";
    case FISHEYE_PTZ_360_1PTZ:
        return "360+1PTZ";
    case FISHEYE_PTZ_360_6PTZ:
        return "360+6PTZ";
    case FISHEYE_PTZ_FISH_3PTZ:
        return "fish+3PTZ";
    case FISHEYE_PTZ_FISH_4PTZ:
        return "fishleft+4PTZ";
    case FISHEYE_PTZ_FISH_8PTZ:
        return "fish+8PTZ";
    case FISHEYE_PTZ_PANORAMA:
        return "full_fisheye";
    case FISHEYE_PTZ_PANORAMA_3PTZ:
        return "full+3PTZ";
    case FISHEYE_PTZ_PANORAMA_4PTZ:
        return "full+4PTZ";
    case FISHEYE_PTZ_PANORAMA_8PTZ:
        return "full+8PTZ";
    default:
        return nullptr;
    }
}

// Active: the lit picture alone; normal: its own picture, lit under the pointer.
void SetLook(QPushButton* button, const char* picture, bool active)
{
    if (!button || !picture)
        return;
    const QString base = QStringLiteral(":/pic/fish_eye/") + QLatin1String(picture);
    // An active button gets no hover rule, so it looks the same under the pointer.
    if (active) {
        button->setStyleSheet(
            QStringLiteral("QPushButton{background-image: url(%1_active.png);border:0px;}").arg(base));
    } else {
        button->setStyleSheet(QStringLiteral("QPushButton{background-image: url(%1_normal.png);border:0px;}"
                                             "QPushButton:hover{background-image: url(%1_active.png);border:0px;}")
                                  .arg(base));
    }
}

} // namespace

CFisheyeEx::CFisheyeEx(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CFisheyeEx)
{
    ui->setupUi(this);
    // A frameless tool window kept above others, so it needs its own title-bar dragging below.
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Object names select the style sheet rules for the window, its head, the close button and the
    // divider.
    setObjectName(QStringLiteral("PopWindBackgroud"));
    ui->widgetHead->setObjectName(QStringLiteral("PopWindTitle"));
    ui->btnClose->setObjectName(QStringLiteral("CloseBtn4"));
    ui->lab_line1->setObjectName(QStringLiteral("SpilitLabel"));
    ui->labName->setText(QString());
    StyleMounts();
    // Walks every mode value; those without a button get a null from ModeButton and are skipped by
    // SetLook, so only Original starts lit.
    for (int mode = FISHEYE_PTZ_ORIGINAL; mode <= FISHEYE_PTZ_PANORAMA_8PTZ; ++mode)
        SetLook(ModeButton(mode), ModePicture(mode), mode == FISHEYE_PTZ_ORIGINAL);
    ShowModeSet();
}

CFisheyeEx::~CFisheyeEx()
{
    delete ui;
}

QPushButton* CFisheyeEx::MountButton(int mount) const
{
    switch (mount) {
    case FISHEYE_FIX_CEILING:
        return ui->btnCeil;
    case FISHEYE_FIX_DESKTOP:
        return ui->btnTable;
    case FISHEYE_FIX_WALL:
        return ui->btnWall;
    default:
        return nullptr;
    }
}

QPushButton* CFisheyeEx::ModeButton(int mode) const
{
    switch (mode) {
    case FISHEYE_PTZ_ORIGINAL:
        return ui->btnOriginal;
    case FISHEYE_PTZ_180:
        return ui->btn180;
    case FISHEYE_PTZ_360_1PTZ:
        return ui->btn360_1PTZ;
    case FISHEYE_PTZ_360_6PTZ:
        return ui->btn360_6PTZ;
    case FISHEYE_PTZ_FISH_3PTZ:
        return ui->btnFish_3PTZ;
    case FISHEYE_PTZ_FISH_4PTZ:
        return ui->btnFish_LEFT_4PTZ;
    case FISHEYE_PTZ_FISH_8PTZ:
        return ui->btnFish_8PTZ;
    case FISHEYE_PTZ_PANORAMA:
        return ui->btnPanorama;
    case FISHEYE_PTZ_PANORAMA_3PTZ:
        return ui->btnPr_3PTZ;
    case FISHEYE_PTZ_PANORAMA_4PTZ:
        return ui->btnPr_4PTZ;
    case FISHEYE_PTZ_PANORAMA_8PTZ:
        return ui->btnPr_8PTZ;
    default:
        return nullptr;
    }
}

void CFisheyeEx::SetFisheyeMode(int mount, int mode)
{
    // Stored as given even when the mode has no button; the highlight then stays on the previous
    // one.
    m_nMount = mount;
    m_nMode = mode;
    StyleMounts();
    StyleModes(mode);
    ShowModeSet();
}

void CFisheyeEx::SetPane(int paneIndex, const QString& title)
{
    m_nPaneIndex = paneIndex;
    m_strTitle = title;
    ui->labName->setText(title);
}

void CFisheyeEx::ChooseMount(int mount)
{
    // Choosing the current mount again does nothing; a new mount resets the mode to Original, the
    // one button every mount shows, and reports that with the flag off.
    if (m_nMount == mount)
        return;
    m_nMount = mount;
    m_nMode = FISHEYE_PTZ_ORIGINAL;
    StyleMounts();
    StyleModes(m_nMode);
    ShowModeSet();
    emit fisheye_fixptzmode(m_nPaneIndex, FISHEYE_FIX_MODE_E(mount), FISHEYE_PTZ_ORIGINAL, false);
}

void CFisheyeEx::ChooseMode(int mode)
{
    if (m_nMode == mode)
        return;
    m_nMode = mode;
    StyleModes(mode);
    // The flag is on for every mode but Original.
    emit fisheye_fixptzmode(
        m_nPaneIndex, FISHEYE_FIX_MODE_E(m_nMount), FISHEYE_PTZ_MODE_E(mode), mode != FISHEYE_PTZ_ORIGINAL);
}

void CFisheyeEx::StyleMounts()
{
    for (int mount : { FISHEYE_FIX_CEILING, FISHEYE_FIX_DESKTOP, FISHEYE_FIX_WALL })
        SetLook(MountButton(mount), MountPicture(mount), mount == m_nMount);
}

void CFisheyeEx::StyleModes(int mode)
{
    // Values without a button leave every button as it was.
    if (!ModeButton(mode))
        return;
    // Unlights the button lit before, tracked apart from m_nMode because SetFisheyeMode can store
    // a mode with no button.
    SetLook(ModeButton(m_nHighlighted), ModePicture(m_nHighlighted), false);
    SetLook(ModeButton(mode), ModePicture(mode), true);
    m_nHighlighted = mode;
}

void CFisheyeEx::ShowModeSet()
{
    // Hides every mode button but Original, then shows the set of the current mount: six for
    // ceiling or desktop, four for wall, none for any other value.
    for (int mode = FISHEYE_PTZ_180; mode <= FISHEYE_PTZ_PANORAMA_8PTZ; ++mode) {
        if (QPushButton* button = ModeButton(mode))
            button->hide();
    }
    ui->btnOriginal->show();
    QList<QPushButton*> shown;
    if (m_nMount == FISHEYE_FIX_CEILING || m_nMount == FISHEYE_FIX_DESKTOP)
        shown = { ui->btn360_1PTZ, ui->btn180, ui->btnFish_3PTZ, ui->btnFish_LEFT_4PTZ, ui->btn360_6PTZ,
            ui->btnFish_8PTZ };
    else if (m_nMount == FISHEYE_FIX_WALL)
        shown = { ui->btnPanorama, ui->btnPr_3PTZ, ui->btnPr_4PTZ, ui->btnPr_8PTZ };
    for (QPushButton* button : shown)
        button->show();
    // Resizes the window to fit the buttons left visible.
    adjustSize();
}

void CFisheyeEx::on_btnCeil_clicked()
{
    ChooseMount(FISHEYE_FIX_CEILING);
}

void CFisheyeEx::on_btnWall_clicked()
{
    ChooseMount(FISHEYE_FIX_WALL);
}

void CFisheyeEx::on_btnTable_clicked()
{
    ChooseMount(FISHEYE_FIX_DESKTOP);
}

void CFisheyeEx::on_btnOriginal_clicked()
{
    ChooseMode(FISHEYE_PTZ_ORIGINAL);
}

void CFisheyeEx::on_btn180_clicked()
{
    ChooseMode(FISHEYE_PTZ_180);
}

void CFisheyeEx::on_btn360_1PTZ_clicked()
{
    ChooseMode(FISHEYE_PTZ_360_1PTZ);
}

void CFisheyeEx::on_btn360_6PTZ_clicked()
{
    ChooseMode(FISHEYE_PTZ_360_6PTZ);
}

void CFisheyeEx::on_btnFish_3PTZ_clicked()
{
    ChooseMode(FISHEYE_PTZ_FISH_3PTZ);
}

void CFisheyeEx::on_btnFish_LEFT_4PTZ_clicked()
{
    ChooseMode(FISHEYE_PTZ_FISH_4PTZ);
}

void CFisheyeEx::on_btnFish_8PTZ_clicked()
{
    ChooseMode(FISHEYE_PTZ_FISH_8PTZ);
}

void CFisheyeEx::on_btnPanorama_clicked()
{
    ChooseMode(FISHEYE_PTZ_PANORAMA);
}

void CFisheyeEx::on_btnPr_3PTZ_clicked()
{
    ChooseMode(FISHEYE_PTZ_PANORAMA_3PTZ);
}

void CFisheyeEx::on_btnPr_4PTZ_clicked()
{
    ChooseMode(FISHEYE_PTZ_PANORAMA_4PTZ);
}

void CFisheyeEx::on_btnPr_8PTZ_clicked()
{
    ChooseMode(FISHEYE_PTZ_PANORAMA_8PTZ);
}

void CFisheyeEx::on_btnClose_clicked()
{
    // Cleared so the grid sees the window as closed; hiding keeps the window for later use.
    m_bOpen = false;
    hide();
}

bool CFisheyeEx::InTitleBar(const QPoint& pos) const
{
    const QWidget* head = ui->widgetHead;
    // Strict bounds leave out the head's edges and the close button's width at the right, so a
    // press on the close button starts no drag.
    return pos.x() > 0 && pos.x() < head->width() - ui->btnClose->width() && pos.y() > 0 && pos.y() < head->height();
}

void CFisheyeEx::mousePressEvent(QMouseEvent* event)
{
    // The press point, in window coordinates, is held for the whole drag.
    m_dragPoint = event->localPos().toPoint();
    QDialog::mousePressEvent(event);
}

void CFisheyeEx::mouseMoveEvent(QMouseEvent* event)
{
    // Only a left-button drag that began in the title bar moves the window, keeping the press
    // point under the pointer: pressed at (40, 10) with the pointer at (500, 300), the window goes
    // to (460, 290).
    if ((event->buttons() & Qt::LeftButton) && InTitleBar(m_dragPoint))
        move(event->globalPos() - m_dragPoint);
    QDialog::mouseMoveEvent(event);
}

void CFisheyeEx::mouseReleaseEvent(QMouseEvent* event)
{
    // Reset to (0, 0), which InTitleBar rejects, so moves after a release do nothing.
    m_dragPoint = QPoint();
    QDialog::mouseReleaseEvent(event);
}

#include "moc_fisheye_ex.cpp"
