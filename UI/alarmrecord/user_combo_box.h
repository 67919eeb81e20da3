#pragma once
// The user names the logged-in user may see: itself and the users of a lower
// rank, read anew each time the pop-up opens.

#include <QComboBox>

class UserComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit UserComboBox(QWidget* parent = nullptr);

    // Refills the list; false (the failure shown, the list left empty) when
    // the users or the logged-in user cannot be read.
    bool Reload();
    void showPopup() override;
};
