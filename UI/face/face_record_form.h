#pragma once
// Blacklist and whitelist alarm records of the face module, one tab each.
// The module page owns it and never offers it as a tab.

#include <QWidget>

class FaceRecordBlack;
class FaceRecordWhite;

namespace Ui {
class FaceRecordForm;
}

class FaceRecordForm : public QWidget {
    Q_OBJECT

public:
    explicit FaceRecordForm(QWidget* parent = nullptr);
    ~FaceRecordForm() override;

    void ResetQuery();
    FaceRecordBlack* BlackPage() const;
    FaceRecordWhite* WhitePage() const;

private:
    Ui::FaceRecordForm* ui;
};
