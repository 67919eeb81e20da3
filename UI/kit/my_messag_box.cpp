#include "kit/my_messag_box.h"

#include <QCursor>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>

#include "service_manager.h"
#include "ui_my_messag_box.h"

MyMessagBox* MyMessagBox::s_pInstance = nullptr;

MyMessagBox::MyMessagBox(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::MyMessagBox)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Renamed after setupUi connected the slots by their form names.
    ui->icon->setObjectName(QStringLiteral("PopIcon"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->label->setObjectName(QStringLiteral("Poplabel"));
}

MyMessagBox::~MyMessagBox()
{
    delete ui;
}

MyMessagBox* MyMessagBox::GetInstance()
{
    if (!s_pInstance)
        s_pInstance = new MyMessagBox();
    return s_pInstance;
}

void MyMessagBox::DelInstance()
{
    MyMessagBox* box = s_pInstance;
    s_pInstance = nullptr;
    if (!box)
        return;
    if (box->isVisible()) {
        // Its exec() is still on the stack: end it and let the loop unwind first.
        box->reject();
        box->deleteLater();
    } else {
        delete box;
    }
}

void MyMessagBox::PrepareMsg(int type, const QString& text)
{
    ui->label->setText(text);
    switch (type) {
    case MSG_YES_NO:
        ui->btnOK->setText(tr("Yes"));
        ui->btnCancel->setText(tr("No"));
        break;
    case MSG_OK:
        ui->btnOK->setText(tr("OK"));
        break;
    default:
        ui->btnOK->setText(tr("OK"));
        ui->btnCancel->setText(tr("Cancel"));
        break;
    }
    ui->btnCancel->setVisible(type != MSG_OK);
    // A yes/no question gets its own picture from the style sheet.
    const bool question = type == MSG_YES_NO;
    if (ui->icon->property("question").toBool() != question) {
        ui->icon->setProperty("question", question);
        ui->icon->style()->unpolish(ui->icon);
        ui->icon->style()->polish(ui->icon);
    }
}

void MyMessagBox::PlaceOnMainScreen()
{
    if (!pRefWidget)
        return;
    QScreen* screen = pRefWidget->screen();
    if (!screen)
        return;
    const QRect avail = screen->availableGeometry();
    const int y = avail.y() + (avail.height() - height()) / 2;
    int x = avail.x() + (avail.width() - width()) / 2;
    // The pointer on the screen right of the main window's: show it there.
    if (QCursor::pos().x() > iRefWidth && avail.x() == 0)
        x = iRefWidth + (avail.width() - width()) / 2;
    move(x, y);
}

int MyMessagBox::ShowMsg(int type, const QString& text)
{
    MyMessagBox* box = GetInstance();
    if (box->isVisible()) {
        // A nested exec() of the open box is impossible, and rewriting it
        // would hand its caller the answer to another question.
        ORVANE_LOG(3, "message box busy, not shown: %s", qUtf8Printable(text));
        return Busy;
    }
    box->PrepareMsg(type, text);
    // Centre with the size the new text needs, not the previous message's.
    if (box->layout())
        box->layout()->activate();
    box->PlaceOnMainScreen();
    return box->exec();
}

void MyMessagBox::mousePressEvent(QMouseEvent* event)
{
    m_pressPoint = event->pos();
    QWidget::mousePressEvent(event);
}

void MyMessagBox::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        move(pos() + event->pos() - m_pressPoint);
    QWidget::mouseMoveEvent(event);
}

void MyMessagBox::on_btnOK_clicked()
{
    accept();
}

void MyMessagBox::on_btnCancel_clicked()
{
    reject();
}

#include "moc_my_messag_box.cpp"
