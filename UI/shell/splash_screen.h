#pragma once
// The loading window shown while the service starts and the operator logs in.

#include <QDialog>

namespace Ui {
class SplashScreen;
}

class SplashScreen : public QDialog {
    Q_OBJECT

public:
    explicit SplashScreen(QWidget* parent = nullptr);
    ~SplashScreen() override;

private:
    Ui::SplashScreen* ui;
};
