/*
 * Builds the pop-up window around one VideoPlayDlg that fills the space under the title bar, and
 * turns the title bar's maximise and close signals into window actions. Closing emits
 * wdtClosedSelf with the window itself, and the dialog's closePlayView is re-emitted unchanged.
 */
#include "video/widget_form.h"

#include <QCloseEvent>
#include <QPushButton>

#include "kit/widget_title.h"
#include "ui_widget_form.h"
#include "video/video_play_dlg.h"

WidgetForm::WidgetForm(bool isLive, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WidgetForm)
    , m_pDlg(nullptr)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("WidgetBK"));
    m_pDlg = new VideoPlayDlg(isLive, this);
    // Stretch 1 gives the dialog all the space the title bar leaves.
    ui->verticalLayout->addWidget(m_pDlg, 1);
    setWindowFlags(Qt::FramelessWindowHint);
    connect(ui->widgetTitle, &WidgetTitle::maxWdtSig, this, &WidgetForm::maxWdtSlot);
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, &WidgetForm::closeWdtSlot);
    connect(m_pDlg, &VideoPlayDlg::closePlayView, this, &WidgetForm::closePlayView);
}

WidgetForm::~WidgetForm()
{
    delete ui;
}

void WidgetForm::SetTitle(const QString& title)
{
    ui->widgetTitle->SetTitle(title);
}

QString WidgetForm::GetTitle() const
{
    return ui->widgetTitle->GetTitle();
}

void WidgetForm::maxWdtSlot()
{
    // The state comes from m_bMax as set by this slot, not from the window, and the title button's
    // check follows it.
    if (m_bMax) {
        showNormal();
        m_bMax = false;
        ui->widgetTitle->GetMaxButton()->setChecked(false);
    } else {
        showMaximized();
        m_bMax = true;
        ui->widgetTitle->GetMaxButton()->setChecked(true);
    }
}

void WidgetForm::closeWdtSlot()
{
    close();
}

void WidgetForm::closeEvent(QCloseEvent* event)
{
    // Emitted before the base class handles the event.
    emit wdtClosedSelf(this);
    QWidget::closeEvent(event);
}

#include "moc_widget_form.cpp"
