/*
 * A frameless tool dialog that shows the loading picture and bypasses the window manager; it holds
 * only its generated form.
 */
#include "shell/splash_screen.h"

#include "ui_splash_screen.h"

SplashScreen::SplashScreen(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::SplashScreen)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("LoadingPic"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::Tool | Qt::SubWindow);
}

SplashScreen::~SplashScreen()
{
    delete ui;
}

#include "moc_splash_screen.cpp"
