/*
 * Swaps in a plain QListView only when the popup first opens.
 */
#include "kit/list_view_combo_box.h"

#include <QListView>

ListViewComboBox::ListViewComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void ListViewComboBox::showPopup()
{
    if (!m_viewMade) {
        m_viewMade = true;
        setView(new QListView);
    }
    QComboBox::showPopup();
}

#include "moc_list_view_combo_box.cpp"
