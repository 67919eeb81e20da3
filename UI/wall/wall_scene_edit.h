#pragma once
// "Scene Info": asks for the name of a new scene or the new name of one,
// at most 20 characters; only an empty field is refused.

#include "kit/dialog_ex.h"

class CustomEdit;
namespace Ui {
class WallSceneEdit;
}

class WallSceneEdit : public DialogEx {
    Q_OBJECT

public:
    static constexpr int kMaxNameLength = 20;

    explicit WallSceneEdit(QWidget* parent = nullptr);
    ~WallSceneEdit() override;

    void SetName(const QString& name);
    // As typed, not trimmed.
    QString GetName() const;
    CustomEdit* NameEdit() const;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::WallSceneEdit* ui;
};
