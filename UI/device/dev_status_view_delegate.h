#pragma once
// Paints the status window's cells: background, expander, state icons and texts.

#include <QStyledItemDelegate>

class DevStatusViewDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit DevStatusViewDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The text and icon a recording or disk cell shows for the model's value.
    static QString StateText(const QString& value, QString* icon);
};
