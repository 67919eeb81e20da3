/*
 * Edits a cell's display text in a line edit, writes it back in the edit role, and places the
 * editor over the cell's rectangle.
 */
#include "wall/edit_delegate.h"

#include <QAbstractItemModel>
#include <QLineEdit>

EditDelegate::EditDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

QWidget* EditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // An invalid index, or one with no model, gets no editor.
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return nullptr;
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(32);
    // Fixed at 30 pixels high.
    edit->setFixedHeight(30);
    return edit;
}

void EditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(index.data(Qt::DisplayRole).toString());
}

void EditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    // Nothing is written when the editor is not a line edit or there is no model.
    if (edit && model)
        model->setData(index, edit->text(), Qt::EditRole);
}

void EditDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

#include "moc_edit_delegate.cpp"
