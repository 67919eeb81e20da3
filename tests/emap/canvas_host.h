#pragma once
// A map canvas shown on its own at a known size, with the mouse events the
// items and the view take (moves carry the held buttons).

#include <QApplication>
#include <QGraphicsView>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QtTest>

#include <memory>

#include "emap/map_graphics_item.h"
#include "emap/mapwidget.h"

namespace emaptest {

class CanvasHost {
public:
    explicit CanvasHost(QSize size = QSize(1000, 700))
        : canvas(new MapWidget)
    {
        // Every kind of hot spot shown, as review mode's filters show them.
        canvas->OnFilterMap();
        canvas->resize(size);
        canvas->show();
        exposed = QTest::qWaitForWindowExposed(canvas.get());
    }

    MapWidget* operator->() const { return canvas.get(); }
    MapWidget* get() const { return canvas.get(); }

    MapGraphicsItem* Item(long long id) const { return canvas->ItemOf(id); }
    // The middle of an item's icon in viewport pixels (items keep screen size).
    QPoint At(const MapGraphicsItem* item) const
    {
        return canvas->mapFromScene(item->scenePos()) + item->iconRect.center();
    }
    void Send(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held,
        Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QMouseEvent e(type, pos, canvas->viewport()->mapToGlobal(pos), button, held, mods);
        QApplication::sendEvent(canvas->viewport(), &e);
    }
    // Press on the item, move by `delta` pixels in steps, release.
    void Drag(const MapGraphicsItem* item, QPoint delta)
    {
        const QPoint from = At(item);
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int step = 1; step <= 4; ++step)
            Send(QEvent::MouseMove, from + delta * step / 4, Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, from + delta, Qt::LeftButton, Qt::NoButton);
    }
    // The whole sequence a real double click gives (QTest's leaves the last release out,
    // so the item would keep the mouse).
    void DoubleClick(QPoint at)
    {
        Click(at);
        Send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonPress, at, button, button);
        Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    // A drop of a tree node at a viewport position, as the device trees start it.
    void Drop(int nodeType, long long id, QPoint at)
    {
        QMimeData mime;
        mime.setProperty("lNodeType", nodeType);
        mime.setProperty("id", QVariant::fromValue<qlonglong>(id));
        QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas->viewport(), &enter);
        QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas->viewport(), &drop);
    }
    QPoint ViewOf(QPointF scenePos) const { return canvas->mapFromScene(scenePos); }

    std::unique_ptr<MapWidget> canvas;
    bool exposed = false;
};

} // namespace emaptest
