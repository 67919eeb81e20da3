#pragma once

#include <QComboBox>
#include <QPointer>

class QAbstractItemDelegate;

// A combo box whose popup list is a plain QListView, so the style sheet
// reaches its rows. The box builds its default list whenever anything first
// asks for one, and a replacement made at construction costs a second: the
// list (and an item delegate for it) is put in place when the popup first
// opens, however it is opened.
class ListPopupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ListPopupComboBox(QWidget* parent = nullptr);

    // The delegate is not owned; one that is gone by then is left out.
    void UseListPopup(QAbstractItemDelegate* delegate = nullptr);

    void showPopup() override;

private:
    bool m_listWanted = false;
    QPointer<QAbstractItemDelegate> m_delegate;
};
