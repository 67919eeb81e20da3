#pragma once
// The operation cell of a task table's row (edit, delete, and enable or
// disable by the task's state) and the table's check column, as the face and
// vehicle task tabs show them. Tool tips come from the caller, translated in
// its own context.

#include <QString>

#include <functional>
#include <list>

#include "records_device.h"

class QPushButton;
class QTableWidget;

namespace taskcell {

struct Buttons {
    QPushButton* edit = nullptr;
    QPushButton* del = nullptr;
    QPushButton* state = nullptr; // "btnTaskState"
};

struct Tips {
    QString edit;
    QString del;
    QString enable;
    QString disable;
};

// Puts the three buttons into the row's cell of `column`; the state button
// offers Disable for an enabled task, Enable otherwise.
Buttons AddOperationCell(QTableWidget* table, int row, int column, bool enabled, const Tips& tips);

// Whether every row's check box in `column` is checked (false for a row without one).
bool AllChecked(const QTableWidget* table, int column);
// Checks every row's box, or clears them all when all were checked.
void ToggleAll(QTableWidget* table, int column);

struct DeleteTexts {
    QString selectFirst; // nothing checked
    QString confirm; // the question before deleting
};

// Deletes the tasks of the checked rows that hold a task (a name in
// `nameColumn`) through `remove`, after asking; tells the service's failure
// or each task's result.
void DeleteChecked(const QTableWidget* table, int checkColumn, int nameColumn,
    const std::function<long long(int row)>& idOf, const std::function<int(std::list<CBatchTaskResult>&)>& remove,
    const DeleteTexts& texts);

} // namespace taskcell
