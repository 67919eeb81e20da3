#pragma once
// Rows of the client configuration's page tree: a full-width background by
// state, the fold marker of a group left of its text, 24 pixels high.

#include <QStyledItemDelegate>

class SysConfigTreeDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit SysConfigTreeDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
