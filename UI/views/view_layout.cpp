/*
 * Implements the layout strip. The four fixed buttons each emit OnClickLayout with their layout,
 * and the layout button toggles a PlayCtrlLayout popup shown above it.
 */
#include "views/view_layout.h"
#include "ui_view_layout.h"

#include <QPushButton>

#include "video/play_ctrl_layout.h"

ViewLayout::ViewLayout(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ViewLayout)
{
    ui->setupUi(this);
    // The slots are joined by name already; the style sheet draws the layout
    // icons by these names.
    ui->btn1->setObjectName(QStringLiteral("Screen1"));
    ui->btn4->setObjectName(QStringLiteral("Screen4_1"));
    ui->btn9->setObjectName(QStringLiteral("Screen9"));
    ui->btn16->setObjectName(QStringLiteral("Screen16"));
    ui->frame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    m_pBtnLayout = ui->btnLayout;
    // The popup is created hidden and is only shown, hidden and moved by on_btnLayout_clicked.
    m_pPopup = new PlayCtrlLayout(this);
    m_pPopup->hide();
}

ViewLayout::~ViewLayout()
{
    delete m_pPopup;
    delete ui;
}

void ViewLayout::on_btn1_clicked()
{
    emit OnClickLayout(VIDEO_LAYOUT_1);
}

void ViewLayout::on_btn4_clicked()
{
    emit OnClickLayout(VIDEO_LAYOUT_4);
}

void ViewLayout::on_btn9_clicked()
{
    emit OnClickLayout(VIDEO_LAYOUT_9);
}

void ViewLayout::on_btn16_clicked()
{
    emit OnClickLayout(VIDEO_LAYOUT_16);
}

void ViewLayout::on_btnLayout_clicked()
{
    // A second click on the layout button closes an open popup.
    if (m_pPopup->isVisible()) {
        m_pPopup->hide();
        return;
    }
    const QPoint g = m_pBtnLayout->mapTo(this, QPoint(0, 0));
    const QPoint global = mapToGlobal(g);
    // The popup's left edge goes 115 px left of the button, and its bottom edge 5 px above the
    // button's top.
    m_pPopup->move(global.x() - 115, global.y() - m_pPopup->height() - 5);
    m_pPopup->show();
    m_pPopup->raise();
}

#include "moc_view_layout.cpp"
