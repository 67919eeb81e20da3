/*
 * Builds the operation cell of a task table row and works the table's check column.
 * AddOperationCell puts three buttons into a container widget that becomes the cell widget, with
 * the state button's pictures and tool tip chosen by the task's state. AllChecked and ToggleAll
 * read and set the QCheckBox cell widgets of one column. DeleteChecked collects the ids of checked
 * rows, asks for confirmation, passes them to the caller's remove function and reports what came
 * back.
 */
#include "kit/task_operation_cell.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>

#include "common/txt_err_code.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"

namespace taskcell {

namespace {

// Style for the fixed 24 x 24 state button: %1 is the picture shown normally and %2 the one shown
// under the pointer, both centred and not repeated.
QString StateButtonStyle(const char* normal, const char* hover)
{
    return QStringLiteral(
        "QPushButton{min-width:24px;max-width:24px;min-height:24px;max-height:24px;border:none;"
        "background-image:url(%1);background-position:center;background-repeat:no-repeat;}"
        "QPushButton:hover{background-color:#5498e6;background-image:url(%2);}"
        "QPushButton:pressed{background-color:#3c7dc7;}")
        .arg(QLatin1String(normal), QLatin1String(hover));
}

} // namespace

Buttons AddOperationCell(QTableWidget* table, int row, int column, bool enabled, const Tips& tips)
{
    // The container is parented to the table and replaces whatever widget the cell held; the
    // returned pointers let the caller connect the buttons.
    auto* cell = new QWidget(table);
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    Buttons b;
    b.edit = new QPushButton(cell);
    b.edit->setObjectName(QStringLiteral("ScenebtnEdit"));
    b.edit->setToolTip(tips.edit);
    b.del = new QPushButton(cell);
    b.del->setObjectName(QStringLiteral("ScenebtnDel"));
    b.del->setToolTip(tips.del);
    b.state = new QPushButton(cell);
    b.state->setObjectName(QStringLiteral("btnTaskState"));
    // The state button shows the action it offers: the disable pictures for an enabled task, the
    // enable pictures otherwise.
    if (enabled) {
        b.state->setStyleSheet(
            StateButtonStyle(":/pic/button/disable_normal.png", ":/pic/button/disable_active.png"));
        b.state->setToolTip(tips.disable);
    } else {
        b.state->setStyleSheet(
            StateButtonStyle(":/pic/button/enable_normal.png", ":/pic/button/enable_active.png"));
        b.state->setToolTip(tips.enable);
    }
    layout->addWidget(b.edit);
    layout->addWidget(b.del);
    layout->addWidget(b.state);
    table->setCellWidget(row, column, cell);
    return b;
}

bool AllChecked(const QTableWidget* table, int column)
{
    // An empty table counts as all checked.
    for (int row = 0; row < table->rowCount(); ++row) {
        auto* box = qobject_cast<QCheckBox*>(table->cellWidget(row, column));
        if (!box || !box->isChecked())
            return false;
    }
    return true;
}

void ToggleAll(QTableWidget* table, int column)
{
    // Clears everything only when every row was checked; one unchecked or box-less row makes this
    // check them all. Rows without a box are skipped.
    const bool check = !AllChecked(table, column);
    for (int row = 0; row < table->rowCount(); ++row) {
        if (auto* box = qobject_cast<QCheckBox*>(table->cellWidget(row, column)))
            box->setChecked(check);
    }
}

void DeleteChecked(const QTableWidget* table, int checkColumn, int nameColumn,
    const std::function<long long(int row)>& idOf, const std::function<int(std::list<CBatchTaskResult>&)>& remove,
    const DeleteTexts& texts)
{
    if (table->rowCount() == 0)
        return;
    std::list<CBatchTaskResult> results;
    for (int row = 0; row < table->rowCount(); ++row) {
        auto* box = qobject_cast<QCheckBox*>(table->cellWidget(row, checkColumn));
        // A checked row without an item in the name column is left out.
        if (box && box->isChecked() && table->item(row, nameColumn))
            results.emplace_back(idOf(row), 0);
    }
    if (results.empty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, texts.selectFirst));
        return;
    }
    // Any answer but 1 from the dialog ends without deleting.
    if (MyMessagBox::ShowMsg(1, texts.confirm) != 1)
        return;
    // remove gets the list by non-const reference. A non-zero return is shown as the error text of
    // that code; otherwise the list, as remove left it, is shown as a batch result.
    if (const int rc = remove(results)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    PopInfo::GetInstance()->ShowBatchResult(results, false);
}

} // namespace taskcell
