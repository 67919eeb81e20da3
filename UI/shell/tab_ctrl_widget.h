#pragma once
// The strip of a module tab bar: holds the shown tabs and takes module tabs
// dropped on it.

#include <QLabel>
#include <QMimeData>

#include "kit/page_form.h"

class TabCtrlWidget : public QLabel {
    Q_OBJECT

public:
    explicit TabCtrlWidget(QWidget* parent = nullptr);

    // Drag data of a module tab: "type" the integer 1003, "id" the page.
    static const int kTabDragType = 1003;
    static bool IsTabDrag(const QMimeData* data);

signals:
    void drop_enter(TAB_PAGE_E nTabId);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
