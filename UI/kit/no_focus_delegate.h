#pragma once
// Item delegate of the kit's tables: no focus frame, the model's text colour
// kept on selected rows, and a separator line under every cell.

#include <QStyledItemDelegate>

class NoFocusDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit NoFocusDelegate(QObject* parent = nullptr);

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    int m_rowHeight = 100;
};
