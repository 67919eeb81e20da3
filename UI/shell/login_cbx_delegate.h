#pragma once

#include <QStyledItemDelegate>

// Rows of the login dialog's server list: a delete mark on the row under the
// mouse; pressing the mark asks for the row's removal.
class LoginCbxDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit LoginCbxDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

    // The 13 x 13 delete mark of a row.
    static QRect IconRect(const QRect& row);

signals:
    void deleteItem(const QModelIndex& index);
};
