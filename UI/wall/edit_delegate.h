/*
 * Declares the item delegate that a view installs to edit its cells; the four overrides create the
 * editor, fill it, commit its text and place it.
 */
#pragma once
// A one-line text editor for a table cell: at most 32 characters.

#include <QItemDelegate>

class EditDelegate : public QItemDelegate {
    Q_OBJECT

public:
    explicit EditDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
