#pragma once

#include <QWidget>

namespace Ui {
class CustomCheck;
}

// A check box with its label beside it. Repeats the box's signals so forms
// connect to it as to a plain QCheckBox.
class CustomCheck : public QWidget {
    Q_OBJECT
public:
    explicit CustomCheck(QWidget* parent = nullptr);
    ~CustomCheck() override;

    void setChecked(bool checked);
    bool isChecked() const;
    void setText(const QString& text);

signals:
    void clicked();
    void clicked(bool checked);
    void toggled(bool checked);

private:
    Ui::CustomCheck* ui;
};
