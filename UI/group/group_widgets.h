#pragma once
// Small pieces the group, keyboard and cloud pages share: tool bar buttons,
// notifications and the checked-row rules of their tables.

#include <QList>
#include <QString>

class CustomIconBtn;
class QHBoxLayout;
class QPushButton;
class QTableView;
class QWidget;

namespace GroupWidgets {

// A tool bar button 30 pixels high with 24 x 24 icons (empty paths: no such look).
CustomIconBtn* IconButton(QWidget* parent, const char* objectName, const QString& text, const QString& normal,
    const QString& hover = QString());

// The OK / Cancel row at the bottom of a dialog ("btnOK", "btnCancel").
QHBoxLayout* OkCancelRow(QWidget* dialog, QPushButton** ok, QPushButton** cancel);

// The given column widths, each widened where its header text needs more
// (the last column stretches).
void SetColumnWidths(QTableView* view, const QList<int>& widths);

// Notifications: type 0 failure, 1 information.
void Fail(const QString& text);
void Inform(const QString& text);
// A service code as a failure notification.
void FailCode(int code);

// CheckAll of the tables: unless every row was checked, the ids of the rows
// the view shows, in row order; else none.
template <typename Id, typename IdOfRow, typename Hidden>
QList<Id> CheckAllIds(const QList<Id>& checked, int rows, IdOfRow idOfRow, Hidden hidden)
{
    QList<Id> next;
    if (checked.size() == rows)
        return next;
    for (int r = 0; r < rows; ++r) {
        if (!hidden(r))
            next.append(idOfRow(r));
    }
    return next;
}

} // namespace GroupWidgets
