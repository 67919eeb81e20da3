/*
 * A label that accepts drops only of module-tab drags. The drag data's "type" property must be the
 * integer kTabDragType, and its "id" must be an integer page from 0 up to but not including
 * TAB_PAGE_COUNT. dropEvent checks this again and emits drop_enter with that page.
 */
#include "shell/tab_ctrl_widget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

TabCtrlWidget::TabCtrlWidget(QWidget* parent)
    : QLabel(parent)
{
    setAcceptDrops(true);
}

bool TabCtrlWidget::IsTabDrag(const QMimeData* data)
{
    if (!data)
        return false;
    // QVariant would compare the text "1003" equal to 1003; only an integer counts.
    const QVariant type = data->property("type");
    if (type.userType() != QMetaType::Int || type.toInt() != kTabDragType)
        return false;
    const QVariant id = data->property("id");
    return id.userType() == QMetaType::Int && id.toInt() >= 0 && id.toInt() < TAB_PAGE_COUNT;
}

void TabCtrlWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (IsTabDrag(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TabCtrlWidget::dropEvent(QDropEvent* event)
{
    if (!IsTabDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // IsTabDrag has just checked the id, so the cast gives a page within range.
    emit drop_enter(static_cast<TAB_PAGE_E>(event->mimeData()->property("id").toInt()));
}

#include "moc_tab_ctrl_widget.cpp"
