// Items on the canvas: dragged items stay whole inside the picture and every
// moved item is saved (a refused save puts it back, as does a refused
// colour); menus by kind; live pop-ups up to four; the alarm dot.
#include <algorithm>

#include <QAction>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

#include "canvas_host.h"
#include "common/txt_err_code.h"
#include "emap/emap_defs.h"
#include "emap/map_colors.h"
#include "emap_test_util.h"
#include "popup_log.h"
#include "svc_codes.h"
#include "test_registry.h"
#include "video/video_play.h"
#include "video/video_play_dlg.h"
#include "video/widget_form.h"

using namespace emaptest;

namespace {

CEmapPointBean Stored(long long id)
{
    CEmapPointBean p;
    Svc()->EmapGetElement(id, p);
    return p;
}

// The channel the service plays in a pop-up's pane.
long long PlayedChannel(WidgetForm* popup)
{
    CPlayStatusBean status;
    Svc()->AvPlayGetStatus(popup->GetVideoPlayDlg()->GetVideoPlay()->GetHwnd(), status);
    return status.chnId;
}

// What the viewport was asked to paint.
class ViewportPaints : public QObject {
public:
    explicit ViewportPaints(QWidget* viewport)
    {
        viewport->installEventFilter(this);
        Settle();
    }
    // Every repaint asked for so far is done.
    void Settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
    void Clear()
    {
        Settle();
        m_painted = QRegion();
    }
    bool Touched(const QRect& area) const { return m_painted.intersects(area); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QRegion m_painted;
};

QStringList MenuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    return texts;
}

} // namespace

class TestMapItems : public EmapSuite {
    Q_OBJECT

private slots:
    // Beyond an edge the item stops with its icon inside the picture: flush
    // at the right and bottom, on the edge at the left and top.
    void dragStopsAtTheEdges_data()
    {
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QString>("edge");
        QTest::newRow("left") << QPoint(-900, 0) << "left";
        QTest::newRow("top") << QPoint(0, -700) << "top";
        QTest::newRow("right") << QPoint(1200, 0) << "right";
        QTest::newRow("bottom") << QPoint(0, 900) << "bottom";
    }
    void dragStopsAtTheEdges()
    {
        QFETCH(QPoint, delta);
        QFETCH(QString, edge);
        MapFixture f;
        QVERIFY(f.Ok());
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        MapGraphicsItem* item = host.Item(f.cam1);
        QVERIFY(item);
        const QPointF start = item->pos();
        host.Drag(item, delta);
        const QRectF picture = host->sceneRect();
        const double scale = host->transform().m11();
        const QSizeF extent(item->iconRect.width() / scale, item->iconRect.height() / scale);
        const QPointF at = item->pos();
        if (edge == QLatin1String("left")) {
            QCOMPARE(at.x(), picture.left());
            QCOMPARE(at.y(), start.y());
        } else if (edge == QLatin1String("top")) {
            QCOMPARE(at.y(), picture.top());
        } else if (edge == QLatin1String("right")) {
            QVERIFY(qAbs(at.x() - (picture.right() - extent.width())) < 0.01);
        } else {
            QVERIFY(qAbs(at.y() - (picture.bottom() - extent.height())) < 0.01);
        }
        const CEmapPointBean saved = Stored(f.cam1);
        QCOMPARE(saved.x, static_cast<int>(at.x()));
        QCOMPARE(saved.y, static_cast<int>(at.y()));
    }

    // Every selected item moves with the drag and is saved, not only the one under the cursor.
    void aMultipleDragSavesEachItem()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        MapGraphicsItem* a = host.Item(f.cam1);
        MapGraphicsItem* b = host.Item(f.cam2);
        a->setSelected(true);
        b->setSelected(true);
        const QPointF bStart = b->pos();
        host.Drag(a, QPoint(20, 10));
        QVERIFY(b->isSelected());
        QVERIFY(b->pos() != bStart);
        QCOMPARE(Stored(f.cam2).x, static_cast<int>(b->pos().x()));
        QCOMPARE(Stored(f.cam2).y, static_cast<int>(b->pos().y()));
        QCOMPARE(Stored(f.cam1).x, static_cast<int>(a->pos().x()));
    }

    // A refused save: the message, and the item back where the service has it.
    void aRefusedSavePutsTheItemBack()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        PopupLog popups;
        MapGraphicsItem* item = host.Item(f.cam1);
        const QPointF start = item->pos();
        simctl::FailNext("EmapModifyElement", 1, SVC_ERR_NO_PERMISSION);
        host.Drag(item, QPoint(60, 40));
        QCOMPARE(item->pos(), start);
        QCOMPARE(item->point.x, -300);
        QCOMPARE(Stored(f.cam1).x, -300);
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NO_PERMISSION)));
    }

    void aRefusedColourIsPutBack_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::newRow("saved") << false;
        QTest::newRow("refused") << true;
    }
    void aRefusedColourIsPutBack()
    {
        QFETCH(bool, fail);
        MapFixture f;
        QVERIFY(f.Ok());
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        PopupLog popups;
        MapGraphicsItem* item = host.Item(f.cam1);
        QMenu* colours = item->EditMenu()->actions().first()->menu();
        QCOMPARE(MenuTexts(colours), (QStringList { "Green", "White", "Red", "Yellow", "Blue", "Gray", "Black" }));
        if (fail)
            simctl::FailNext("EmapModifyElement", 1, SVC_ERR_TIMEOUT);
        colours->actions().at(2)->trigger();
        QCOMPARE(item->point.colour, fail ? 0 : 2);
        QCOMPARE(Stored(f.cam1).colour, fail ? 0 : 2);
        QCOMPARE(popups.Count(), fail ? 1 : 0);
    }

    void menusByKind()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        QCOMPARE(MenuTexts(host.Item(f.cam1)->ReviewMenu()),
            (QStringList { "Live View", "Playback", "Show Alarm Info", "Clear Alarm" }));
        QCOMPARE(MenuTexts(host.Item(f.alarmIn)->ReviewMenu()), (QStringList { "Show Alarm Info", "Clear Alarm" }));
        QVERIFY(host.Item(f.zone)->ReviewMenu()->actions().isEmpty());
        QCOMPARE(MenuTexts(host.Item(f.zone)->EditMenu()).size(), 2); // "Color" and "Delete"
    }

    // Four pop-ups per canvas; the fifth is refused; an open one plays again.
    void livePopupsUpToFour()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        for (int n = 3; n <= 5; ++n)
            Add(Element(f.root, EMAP_KIND_POINT, "Lobby Cam " + std::to_string(n), Camera("NVR Lobby", n), n * 40, 0));
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        host->SetReviewMode(true);
        PopupLog popups;
        QList<MapGraphicsItem*> cams;
        for (MapGraphicsItem* item : host->Items()) {
            if (item->chnType == CHANNEL_TYPE_VIDEO)
                cams << item;
        }
        QCOMPARE(cams.size(), 5);
        for (int i = 0; i < 4; ++i)
            cams[i]->preview();
        QCOMPARE(host->CountLiveWdt(), 4);
        QCOMPARE(popups.Count(), 0);
        cams[4]->preview();
        QCOMPARE(host->CountLiveWdt(), 4);
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("Up to 4 channels of live video are allowed.")));
        cams[0]->preview();
        QCOMPARE(popups.Count(), 1);
        // The pane plays the hot spot's whole channel id.
        QTRY_COMPARE(PlayedChannel(cams[1]->liveWdt), cams[1]->point.linkedId);
        // Closing a pop-up frees its place.
        cams[0]->liveWdt->close();
        QCOMPARE(host->CountLiveWdt(), 3);
        cams[4]->preview();
        QCOMPARE(host->CountLiveWdt(), 4);
    }

    void anOfflineChannelClosesItsPopup()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        host->SetReviewMode(true);
        PopupLog popups;
        MapGraphicsItem* cam = host.Item(f.cam1);
        cam->preview();
        QVERIFY(cam->liveWdt);
        QCOMPARE(simctl::SetChannelStatus(Camera("NVR Lobby", 1), SVC_ERR_CHANNEL_OFFLINE), 0);
        cam->preview();
        QVERIFY(!cam->liveWdt);
        QVERIFY(cam->isLiveWdtHidden);
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("Camera offline.")));
    }

    // What an item draws follows its record and its blink: the dot only in
    // its phase, the label with the name as it is now.
    void drawingFollowsTheItem_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("the dot's phase") << "dot";
        QTest::newRow("a new name") << "name";
        QTest::newRow("the label's colour") << "colour";
        QTest::newRow("the label when selected") << "selection";
        QTest::newRow("the channel's state") << "state";
    }
    void drawingFollowsTheItem()
    {
        QFETCH(QString, change);
        MapFixture f;
        QVERIFY(f.Ok());
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        MapGraphicsItem* cam = host.Item(f.cam1);
        QVERIFY(cam);
        const QPoint origin = host->mapFromScene(cam->scenePos());
        const QRect area = change == QLatin1String("dot")
            ? QRect(origin + QPoint(cam->iconRect.width(), -5), cam->alarmDot.size())
            : change == QLatin1String("state") ? cam->iconRect.translated(origin)
                                               : cam->LabelRect().toAlignedRect().translated(origin);
        const auto drawn = [&host, &area] { return host->viewport()->grab(area).toImage(); };
        const QImage before = drawn();
        if (change == QLatin1String("colour") || change == QLatin1String("selection")) {
            // The label takes the outline's colour: a new colour, or the selected one, and back.
            const int colour = cam->point.colour;
            const auto alter = [&](bool on) {
                if (change == QLatin1String("selection"))
                    cam->setSelected(on);
                else
                    cam->point.colour = on ? (colour + 3) % EMAP_COLOUR_COUNT : colour;
                cam->update();
            };
            alter(true);
            QVERIFY(drawn() != before);
            alter(false);
            QCOMPARE(drawn(), before);
        } else if (change == QLatin1String("state")) {
            // The icon follows the channel's state; a refresh that finds it
            // unchanged asks for no repaint of the item.
            ViewportPaints paints(host->viewport());
            const QRect itemArea = cam->boundingRect().toAlignedRect().translated(origin);
            const long long chn = cam->point.linkedId;
            CChannelBean channel;
            QCOMPARE(Svc()->GetChnInfo(chn, channel), 0);
            paints.Clear();
            host->OnRefreshChn();
            paints.Settle();
            QVERIFY(!paints.Touched(itemArea));
            QCOMPARE(simctl::SetChannelStatus(chn, SVC_ERR_CHANNEL_OFFLINE), 0);
            host->OnRefreshChn();
            QTRY_VERIFY(paints.Touched(itemArea));
            QVERIFY(drawn() != before);
            QCOMPARE(simctl::SetChannelStatus(chn, channel.status), 0);
            paints.Clear();
            host->OnRefreshChn();
            QTRY_VERIFY(paints.Touched(itemArea));
            QCOMPARE(drawn(), before);
        } else if (change == QLatin1String("dot")) {
            cam->ShowHideDot();
            QVERIFY(cam->isDotShown);
            QVERIFY(drawn() != before);
            cam->ShowHideDot();
            QVERIFY(!cam->isDotShown);
            QCOMPARE(drawn(), before);
        } else {
            CEmapPointBean renamed = cam->point;
            renamed.name = "Gate";
            cam->SetPoint(renamed);
            QCOMPARE(cam->LabelText(), QStringLiteral("Gate"));
            QVERIFY(drawn() != before);
            // A name longer than the room is cut with an ellipsis.
            renamed.name = std::string(200, 'W');
            cam->SetPoint(renamed);
            QVERIFY(cam->LabelText().endsWith(QChar(0x2026)));
            QVERIFY(QFontMetrics(QApplication::font()).horizontalAdvance(cam->LabelText()) <= cam->LabelRect().width());
            QCOMPARE(cam->toolTip(), QString::fromStdString(renamed.name));
        }
    }

    // The marker is kept as a picture between repaints: it follows a new
    // colour and the selection, and comes back as it was.
    void markerPictureFollowsTheItem_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("change");
        QTest::newRow("hot spot, colour") << "spot" << "colour";
        QTest::newRow("hot spot, selection") << "spot" << "selection";
        QTest::newRow("hot zone, colour") << "zone" << "colour";
        QTest::newRow("hot zone, selection") << "zone" << "selection";
    }
    void markerPictureFollowsTheItem()
    {
        QFETCH(QString, element);
        QFETCH(QString, change);
        MapFixture f;
        QVERIFY(f.Ok());
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        MapGraphicsItem* item = host.Item(element == QLatin1String("zone") ? f.zone : f.cam1);
        QVERIFY(item);
        // Without a label: the marker alone changes.
        CEmapPointBean nameless = item->point;
        nameless.name.clear();
        item->SetPoint(nameless);
        const auto drawn = [item](const QTransform& transform) {
            const QRectF bounds = item->boundingRect();
            QImage image(bounds.size().toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setTransform(transform);
            painter.translate(-bounds.topLeft());
            QStyleOptionGraphicsItem option;
            item->paint(&painter, &option, nullptr);
            return image;
        };
        const QImage before = drawn(QTransform());
        QCOMPARE(drawn(QTransform()), before);
        const auto alter = [&](bool on) {
            if (change == QLatin1String("selection")) {
                item->setSelected(on);
            } else {
                item->point.colour = on ? 3 : nameless.colour;
            }
        };
        alter(true);
        QVERIFY(drawn(QTransform()) != before);
        alter(false);
        QCOMPARE(drawn(QTransform()), before);
    }

    // The dot blinks while alarms are pending in review mode; edit mode hides it.
    void theAlarmDotBlinks()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        simctl::RaiseAlarmOn(Camera("NVR Lobby", 1), ALARM_TYPE_MOTION_START);
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        MapGraphicsItem* cam = host.Item(f.cam1);
        QVERIFY(!cam->isAlarming);
        host->SetReviewMode(true);
        QVERIFY(cam->isAlarming);
        QVERIFY(cam->IsBlinking());
        QVERIFY(!host.Item(f.cam2)->isAlarming);
        cam->ShowHideDot();
        QVERIFY(cam->isDotShown);
        cam->ShowHideDot();
        QVERIFY(!cam->isDotShown);
        cam->ShowHideDot();
        // And by itself: off, then on again.
        QTRY_VERIFY(!cam->isDotShown);
        QTRY_VERIFY(cam->isDotShown);
        host->SetReviewMode(false);
        QVERIFY(!cam->isDotShown);
        QVERIFY(!cam->IsBlinking());
        // The zone holding an alarmed hot spot blinks too.
        Add(Element(f.zone, EMAP_KIND_POINT, "Lobby Cam 7", Camera("NVR Lobby", 7)));
        simctl::RaiseAlarmOn(Camera("NVR Lobby", 7), ALARM_TYPE_MOTION_START);
        host->ReloadMap(f.root, 0);
        host->SetReviewMode(true);
        QVERIFY(host.Item(f.zone)->isAlarming);
        // Items made anew while the ones before them were blinking blink in turn.
        host->ReloadMap(f.root, 0);
        host->SetReviewMode(true);
        cam = host.Item(f.cam1);
        QVERIFY(cam->IsBlinking());
        QTRY_VERIFY(cam->isDotShown);
        QTRY_VERIFY(!cam->isDotShown);
    }

    // A double click on a hot zone opens its map; in review mode a hot spot's opens live video.
    void doubleClicks()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        host->SetReviewMode(true);
        MapGraphicsItem* cam = host.Item(f.cam2);
        host.DoubleClick(host.At(cam));
        QVERIFY(cam->liveWdt);
        host.DoubleClick(host.At(host.Item(f.zone)));
        QTRY_COMPARE(host->CurrentMap().id, f.zone);
    }

    // The name under the icon is cut to the label's width; the tool tip keeps it whole.
    void longNamesAreElided()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        CEmapPointBean cam = Stored(f.cam1);
        cam.name = std::string(60, 'W');
        QCOMPARE(Svc()->EmapModifyElement(cam), 0);
        CanvasHost host;
        QVERIFY(host->LoadRootMap());
        MapGraphicsItem* item = host.Item(f.cam1);
        QCOMPARE(item->toolTip(), QString(60, QLatin1Char('W')));
        // The label takes the room a long name needs, up to its limit, and no more.
        QCOMPARE(item->boundingRect().width(),
            std::max<qreal>(item->iconRect.width() + 40.0, MapGraphicsItem::kLabelMaxWidth));
        // A colour index out of range paints and names as green.
        QColor pen, brush, selPen, selBrush, green;
        GetPointColors(9, pen, brush, selPen, selBrush);
        GetPointColors(0, green, brush, selPen, selBrush);
        QCOMPARE(pen, green);
        QCOMPARE(GetColorName(-1), QStringLiteral("Green"));
    }
};

ORVANE_TEST(TestMapItems);
#include "tst_map_items.moc"
