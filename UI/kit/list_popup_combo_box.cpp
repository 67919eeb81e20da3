#include "kit/list_popup_combo_box.h"

#include <QAbstractItemDelegate>
#include <QListView>

ListPopupComboBox::ListPopupComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void ListPopupComboBox::UseListPopup(QAbstractItemDelegate* delegate)
{
    m_listWanted = true;
    m_delegate = delegate;
}

void ListPopupComboBox::showPopup()
{
    if (m_listWanted) {
        m_listWanted = false;
        setView(new QListView);
        if (m_delegate)
            setItemDelegate(m_delegate);
        // Styled before the box measures its rows for the popup's height. The
        // popup frame of an editable box was styled before with its old list.
        view()->window()->ensurePolished();
        view()->ensurePolished();
    }
    QComboBox::showPopup();
}

#include "moc_list_popup_combo_box.cpp"
