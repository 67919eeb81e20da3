/*
 * Builds a detached window's title strip and moves the window by hand. A press records the global
 * cursor position, each left-button move shifts the window by the distance since the last event,
 * and a release ends the drag. m_bMax, set by the owner through SetMaximized, blocks dragging
 * while the window is maximised and decides which state a double click asks for.
 */
#include "shell/auxiliary_title_form.h"

#include <QMouseEvent>

#include "shell/custom_tab_widget.h"
#include "ui_auxiliary_title_form.h"

AuxiliaryTitleForm::AuxiliaryTitleForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AuxiliaryTitleForm)
    , m_pTabWidget(new CCustomTabWidget)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("MainFrameTitle"));
    ui->maxBtn->setObjectName(QStringLiteral("FrameMaxRestore"));
    ui->maxBtn->setCheckable(true);
    ui->closeBtn->setObjectName(QStringLiteral("FrameClose"));

    m_pTabWidget->setObjectName(QStringLiteral("MainCustomTab"));
    // The tab widget is created without a parent and is reparented into the front of the strip
    // here.
    ui->horizontalLayout->insertWidget(0, m_pTabWidget);

    connect(ui->closeBtn, &QPushButton::clicked, this, &AuxiliaryTitleForm::closeWnd);
    connect(ui->maxBtn, &QPushButton::clicked, this, &AuxiliaryTitleForm::showMax);
}

AuxiliaryTitleForm::~AuxiliaryTitleForm()
{
    delete m_pTabWidget;
    delete ui;
}

QPushButton* AuxiliaryTitleForm::GetMaxButton() const
{
    return ui->maxBtn;
}

void AuxiliaryTitleForm::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->globalPos();
    m_bPressed = true;
}

void AuxiliaryTitleForm::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    m_bPressed = false;
}

void AuxiliaryTitleForm::mouseDoubleClickEvent(QMouseEvent* /*event*/)
{
    emit showMax(!m_bMax);
}

void AuxiliaryTitleForm::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_bPressed || m_bMax)
        return;
    QWidget* win = window();
    win->move(win->pos() + event->globalPos() - m_pressPos);
    // The position is updated after each move so every step is relative; for example, a cursor
    // going from x 100 to x 105 moves the window 5 px.
    m_pressPos = event->globalPos();
}

#include "moc_auxiliary_title_form.cpp"
