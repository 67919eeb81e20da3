#pragma once
// Base of the tree delegates: the two settings a TreeModel hands to its delegate.

#include <QColor>
#include <QPixmap>
#include <QStyledItemDelegate>

class ParentDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit ParentDelegate(QObject* parent = nullptr)
        : QStyledItemDelegate(parent)
    {
    }

    virtual void SetCheckable(bool checkable) = 0;
    virtual void SetHorizontalScroll(bool horizontalScroll) = 0;

    // Pictures are painted on every row; load each file once.
    static QPixmap CachedPixmap(const QString& path);
    // A colour of the theme table by its number (1 to 109).
    static QColor ThemeColor(int number);
    // Logs a row that has no tree node behind it, under the caller's source tag.
    static void LogNoItem(const char* source, int line);
};
