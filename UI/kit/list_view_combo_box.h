#pragma once

#include <QComboBox>

// A combo box whose list is a plain QListView, so the style sheet's item
// rules apply to it. The view is made when the list first opens: a combo
// box on a window that must come up quickly costs no view until then.
class ListViewComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ListViewComboBox(QWidget* parent = nullptr);

    void showPopup() override;

private:
    bool m_viewMade = false;
};
