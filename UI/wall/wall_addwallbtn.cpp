/*
 * Shows one wall as a name button and, when the wall is editable, a drop-down button with Edit and
 * Delete. Clicking the name emits the stored wall. The actions emit the wall's id, and Delete does
 * so only after the user confirms. OnEditWallInfo replaces the stored wall and elides the caption
 * again, and SetSelected swaps between the two style sheets.
 */
#include "wall/wall_addwallbtn.h"

#include <QAction>
#include <QFont>
#include <QFontMetrics>
#include <QMenu>

#include "kit/my_messag_box.h"
#include "ui_wall_addwallbtn.h"

WallAddWallBtn::WallAddWallBtn(const CVideoWallInfo& wall, bool editable, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallAddWallBtn)
    , m_wall(wall)
{
    ui->setupUi(this);
    // These types are registered so that they can travel through queued signal connections.
    qRegisterMetaType<CVideoWallInfo>("CVideoWallInfo");
    qRegisterMetaType<WALL_ID>("WALL_ID");
    UpdateText();
    ui->frame->setObjectName(QStringLiteral("FrameWallAddWallBtn"));
    ui->btnText->setObjectName(QStringLiteral("btnWallOperategrond2"));
    ui->btnWall->setObjectName(QStringLiteral("btnWallOperategrond1"));
    setStyleSheet(NormalLook());
    // Both actions exist even when the wall is not editable, but the user can reach them only
    // through the menu. Without the menu, Menu() returns null and the drop-down button is hidden.
    m_pEdit = new QAction(tr("Edit"), this);
    m_pDelete = new QAction(tr("Delete"), this);
    connect(m_pEdit, &QAction::triggered, this, &WallAddWallBtn::onEditWall);
    connect(m_pDelete, &QAction::triggered, this, &WallAddWallBtn::onDelWall);
    if (editable) {
        m_pMenu = new QMenu(this);
        m_pMenu->setObjectName(QStringLiteral("WallChangeMenu"));
        m_pMenu->addAction(m_pEdit);
        m_pMenu->addAction(m_pDelete);
        ui->btnWall->setMenu(m_pMenu);
    } else {
        ui->btnWall->hide();
    }
}

WallAddWallBtn::~WallAddWallBtn()
{
    delete ui;
}

QString WallAddWallBtn::NormalLook()
{
    return QStringLiteral("QPushButton{background-color: #263040; color:#93a0b1;}"
                          "                                      QFrame{background-color: #263040;}");
}

QString WallAddWallBtn::SelectedLook()
{
    return QStringLiteral("QPushButton{background-color: #0089fa; color:#ffffff;}"
                          "                                      QFrame{background-color: #0089fa;}");
}

void WallAddWallBtn::SetSelected(bool selected)
{
    setStyleSheet(selected ? SelectedLook() : NormalLook());
}

void WallAddWallBtn::UpdateText()
{
    const QString name = QString::fromUtf8(m_wall.name.c_str());
    // Before the strip lays it out the button has Qt's default width, far below a wall name's.
    constexpr int kNameWidth = 160;
    // The text is measured with a default QFont, not the button's own font. A button 100 pixels
    // wide still elides at 160, while one 300 pixels wide elides at 300.
    const QFontMetrics metrics { QFont() };
    ui->btnText->setText(metrics.elidedText(name, Qt::ElideRight, qMax(ui->btnText->width(), kNameWidth)));
    // The tooltip keeps the full name even when the caption is cut.
    ui->btnText->setToolTip(name);
}

void WallAddWallBtn::OnEditWallInfo(CVideoWallInfo wall)
{
    m_wall = wall;
    UpdateText();
}

void WallAddWallBtn::SetEditVisible(bool visible)
{
    m_pEdit->setVisible(visible);
}

void WallAddWallBtn::on_btnText_clicked()
{
    emit sig_SelWall(m_wall);
}

void WallAddWallBtn::onEditWall()
{
    emit sig_EditWall(m_wall.id);
}

void WallAddWallBtn::onDelWall()
{
    // Only a dialog result of 1 emits the delete; any other answer leaves the wall in place.
    if (MyMessagBox::ShowMsg(1, tr("Deleting the video wall may affect existing services. Continue?")) == 1)
        emit sig_DelWall(m_wall.id);
}

#include "moc_wall_addwallbtn.cpp"
