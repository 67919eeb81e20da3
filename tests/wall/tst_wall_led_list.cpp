// The Virtual LED list: its rows, what its buttons ask for, and the list
// wired to a wall's canvas as the wall toolbar wires it (add, edit, enable,
// disable, delete reaching the stand-in, the list following the LED events).
// Also the row delegate and the one-line edit delegate.
#include <QtTest>

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>

#include "common/txt_err_code.h"
#include "kit/custom_edit.h"
#include "kit/mulit_line_edit.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_registry.h"
#include "wall/edit_delegate.h"
#include "wall/wall_ctrl_led.h"
#include "wall/wall_led_delegate.h"
#include "wall_test_util.h"

using namespace walltest;

namespace {

CVideoWallLEDBean Record(COMMON_ID id, int enabled, const char* text)
{
    CVideoWallLEDBean led;
    led.ledId = id;
    led.enabled = enabled;
    led.content = text;
    return led;
}

using LedList = std::list<CVideoWallLEDBean>;

// The row's buttons: Edit, Delete and the switch (Disable or Enable).
struct RowButtons {
    QPushButton* edit = nullptr;
    QPushButton* del = nullptr;
    QPushButton* onOff = nullptr;
};

RowButtons Buttons(WallCtrlLed* panel, int row)
{
    RowButtons out;
    QWidget* cell = panel->Table()->cellWidget(row, 1);
    if (!cell)
        return out;
    for (QPushButton* b : cell->findChildren<QPushButton*>()) {
        if (b->objectName() == QLatin1String("ScenebtnEdit"))
            out.edit = b;
        else if (b->objectName() == QLatin1String("ScenebtnDel"))
            out.del = b;
        else
            out.onOff = b;
    }
    return out;
}

// A panel shown and laid out, so that its cell widgets sit on their rows.
struct ShownPanel {
    explicit ShownPanel(const LedList& leds)
    {
        panel.resize(600, 400);
        panel.SetLedList(leds);
        panel.show();
        if (!QTest::qWaitForWindowExposed(&panel))
            qWarning("panel not exposed");
        QApplication::processEvents();
    }
    WallCtrlLed panel;
};

// The wall toolbar's share: the list's requests go to the canvas, and the
// canvas's LEDs come back to the list after each LED event.
void WireAsToolbar(WallCtrlLed* panel, WallScene* scene)
{
    QObject::connect(panel, &WallCtrlLed::sig_AddLed, scene, [scene] {
        QRect none;
        scene->OnAddLed(none);
    });
    QObject::connect(panel, &WallCtrlLed::sig_EditLed, scene, &WallScene::OnEditlLed);
    QObject::connect(panel, &WallCtrlLed::sig_DelLed, scene, &WallScene::OnDellLed);
    QObject::connect(panel, &WallCtrlLed::sig_EnableLed, scene, &WallScene::OnEnablelLed);
    panel->SetLedList(scene->GetSceneInfo()->leds);
}

QStringList RowTexts(WallCtrlLed* panel)
{
    QStringList out;
    for (int r = 0; r < panel->Table()->rowCount(); ++r)
        out << (panel->Table()->item(r, 0) ? panel->Table()->item(r, 0)->text() : QString());
    return out;
}

template <typename T> T* Field(QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QLatin1String(name));
}

} // namespace

class TestWallLedList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<COMMON_ID>("COMMON_ID"); }
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    // One row per record in list order: the text with its lines, the id behind
    // it, and Disable only for an LED whose enabled field is exactly 1.
    void rows_data()
    {
        QTest::addColumn<int>("enabled");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("switchTip");
        QTest::addColumn<QString>("switchPicture");
        QTest::newRow("enabled") << 1 << "Exit" << "Exit" << "Disable" << "disable_normal.png";
        QTest::newRow("disabled") << 0 << "Exit" << "Exit" << "Enable" << "enable_normal.png";
        QTest::newRow("another value") << 2 << "Exit" << "Exit" << "Enable" << "enable_normal.png";
        QTest::newRow("two lines") << 1 << "Gate\rExit" << "Gate\nExit" << "Disable" << "disable_normal.png";
        QTest::newRow("not Latin") << 1 << "出口" << "出口" << "Disable" << "disable_normal.png";
    }
    void rows()
    {
        QFETCH(int, enabled);
        QFETCH(QString, content);
        QFETCH(QString, shown);
        QFETCH(QString, switchTip);
        QFETCH(QString, switchPicture);
        const COMMON_ID bigId = (COMMON_ID(1) << 40) + 7;
        ShownPanel shownPanel({ Record(5, 1, "First"), Record(bigId, enabled, content.toUtf8().constData()) });
        WallCtrlLed* panel = &shownPanel.panel;
        QCOMPARE(panel->Table()->rowCount(), 2);
        QTableWidgetItem* item = panel->Table()->item(1, 0);
        QVERIFY(item);
        QCOMPARE(item->text(), shown);
        QCOMPARE(item->toolTip(), shown);
        QCOMPARE(item->data(Qt::UserRole).toLongLong(), bigId);
        const RowButtons buttons = Buttons(panel, 1);
        QVERIFY(buttons.edit && buttons.del && buttons.onOff);
        QCOMPARE(buttons.edit->toolTip(), QStringLiteral("Edit"));
        QCOMPARE(buttons.del->toolTip(), QStringLiteral("Delete"));
        QCOMPARE(buttons.onOff->toolTip(), switchTip);
        QVERIFY(buttons.onOff->styleSheet().contains(switchPicture));
        QCOMPARE(panel->Table()->item(0, 0)->text(), QStringLiteral("First"));
        // Every line has room.
        QCOMPARE(panel->Table()->rowHeight(1) > panel->Table()->rowHeight(0), shown.contains(QLatin1Char('\n')));
    }

    // Each button asks for its own row's LED; the switch asks for the
    // opposite of the kept record's state.
    void clicks_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("enable");
        QTest::newRow("edit the second") << 1 << "edit" << "edit" << qint64(20) << false;
        QTest::newRow("delete the first") << 0 << "del" << "del" << qint64(10) << false;
        QTest::newRow("disable an enabled one") << 0 << "onOff" << "enable" << qint64(10) << false;
        QTest::newRow("enable a disabled one") << 1 << "onOff" << "enable" << qint64(20) << true;
        QTest::newRow("enable one of state 2") << 2 << "onOff" << "enable" << qint64(30) << true;
    }
    void clicks()
    {
        QFETCH(int, row);
        QFETCH(QString, button);
        QFETCH(QString, signal);
        QFETCH(qint64, id);
        QFETCH(bool, enable);
        ShownPanel shown({ Record(10, 1, "A"), Record(20, 0, "B"), Record(30, 2, "C") });
        WallCtrlLed* panel = &shown.panel;
        QSignalSpy edits(panel, &WallCtrlLed::sig_EditLed);
        QSignalSpy dels(panel, &WallCtrlLed::sig_DelLed);
        QSignalSpy enables(panel, &WallCtrlLed::sig_EnableLed);
        const RowButtons b = Buttons(panel, row);
        QPushButton* pressed = button == QLatin1String("edit") ? b.edit : button == QLatin1String("del") ? b.del : b.onOff;
        QVERIFY(pressed);
        pressed->click();
        QCOMPARE(edits.size(), signal == QLatin1String("edit") ? 1 : 0);
        QCOMPARE(dels.size(), signal == QLatin1String("del") ? 1 : 0);
        QCOMPARE(enables.size(), signal == QLatin1String("enable") ? 1 : 0);
        const QList<QVariant> args = (signal == QLatin1String("edit") ? edits : signal == QLatin1String("del") ? dels : enables).first();
        QCOMPARE(args.at(0).toLongLong(), id);
        if (signal == QLatin1String("enable"))
            QCOMPARE(args.at(1).toBool(), enable);
    }

    // A row the kept list does not hold: edit and delete still ask by the
    // row's id, the switch has no state to turn and asks nothing. A row
    // carrying -1 asks nothing at all. Calls from no button ask nothing.
    void rowsWithoutRecords()
    {
        ShownPanel shown({ Record(10, 1, "A") });
        WallCtrlLed* panel = &shown.panel;
        panel->Table()->setRowCount(3);
        panel->FillRow(1, Record(99, 1, "Stray"));
        panel->FillRow(2, Record(-1, 1, "Unsaved"));
        QApplication::processEvents();
        QSignalSpy edits(panel, &WallCtrlLed::sig_EditLed);
        QSignalSpy dels(panel, &WallCtrlLed::sig_DelLed);
        QSignalSpy enables(panel, &WallCtrlLed::sig_EnableLed);
        Buttons(panel, 1).onOff->click();
        QCOMPARE(enables.size(), 0);
        Buttons(panel, 1).edit->click();
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits.first().at(0).toLongLong(), 99LL);
        for (QPushButton* b : { Buttons(panel, 2).edit, Buttons(panel, 2).del, Buttons(panel, 2).onOff })
            b->click();
        panel->OnClickEdit();
        panel->OnClickDelete();
        panel->OnClickEnable();
        QCOMPARE(edits.size(), 1);
        QCOMPARE(dels.size(), 0);
        QCOMPARE(enables.size(), 0);
    }

    // Each list replaces the rows and the kept records as a whole; the kept
    // list handed back to itself keeps them; an empty one leaves no rows.
    void replacingTheList()
    {
        ShownPanel shown({ Record(10, 1, "A"), Record(20, 1, "B"), Record(30, 1, "C") });
        WallCtrlLed* panel = &shown.panel;
        panel->SetLedList({ Record(20, 0, "B off") });
        QApplication::processEvents();
        QCOMPARE(RowTexts(panel), QStringList { "B off" });
        QSignalSpy enables(panel, &WallCtrlLed::sig_EnableLed);
        Buttons(panel, 0).onOff->click();
        QCOMPARE(enables.size(), 1);
        QCOMPARE(enables.first().at(1).toBool(), true);
        panel->SetLedList(panel->LedList());
        QCOMPARE(RowTexts(panel), QStringList { "B off" });
        QCOMPARE(static_cast<int>(panel->LedList().size()), 1);
        panel->SetLedList({});
        QCOMPARE(panel->Table()->rowCount(), 0);
        QVERIFY(panel->LedList().empty());
    }

    // However narrow the toolbar, the text gives way and the buttons stay in sight.
    void buttonsStayInSight_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("textWidth");
        QTest::newRow("wide") << 900 << 400;
        QTest::newRow("the form's own width") << 491 << -1;
        QTest::newRow("narrow") << 260 << -1;
    }
    void buttonsStayInSight()
    {
        QFETCH(int, width);
        QFETCH(int, textWidth);
        ShownPanel shown({ Record(10, 1, "A") });
        shown.panel.resize(width, 233);
        QApplication::processEvents();
        QTableWidget* table = shown.panel.Table();
        if (textWidth > 0)
            QCOMPARE(table->columnWidth(0), textWidth);
        QWidget* onOff = Buttons(&shown.panel, 0).onOff;
        const QRect inViewport(onOff->mapTo(table->viewport(), QPoint(0, 0)), onOff->size());
        QVERIFY2(table->viewport()->rect().contains(inViewport),
            qPrintable(QStringLiteral("%1 in %2").arg(inViewport.right()).arg(table->viewport()->width())));
    }

    void addButton()
    {
        WallCtrlLed panel;
        QSignalSpy adds(&panel, &WallCtrlLed::sig_AddLed);
        auto* add = panel.findChild<QPushButton*>(QStringLiteral("LEDadd"));
        QVERIFY(add);
        add->click();
        QCOMPARE(adds.size(), 1);
    }

    // Through the wall page: the list's add opens the dialog over the wall's
    // top half and the new LED reaches the list; disable, enable, edit and
    // delete from the list reach the stand-in and come back with its events.
    void listDrivesTheWall()
    {
        CADUCapability cap = Cap(QvWall());
        cap.ledLimit = 4;
        // Every screen bound, so the wall's top half takes an LED.
        const WALL_ID wall = simctl::AddWallWithDecoder("Led Source", VIDEO_WALL_TYPE_QV, 2, 1, cap);
        auto page = MakePage();
        WallScene* scene = CanvasOf(page.get(), wall);
        QVERIFY(scene);
        WallCtrlLed panel;
        WireAsToolbar(&panel, scene);
        auto follow = [&] { panel.SetLedList(scene->GetSceneInfo()->leds); };
        panel.resize(600, 300);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        QStringList topHalf;
        PopupLog popups;
        ModalScript script;
        script.Then([&](QWidget* w) {
            for (const char* name : { "leLeft", "leTop", "leWidth", "leHeight" })
                topHalf << Field<CustomEdit>(w, name)->text();
            Field<MulitLineEdit>(w, "ledTxt")->setPlainText(QStringLiteral("Gate\nExit"));
            Field<QPushButton>(w, "btnOk")->click();
            if (w->isVisible()) {
                static_cast<QDialog*>(w)->reject();
                QFAIL(qPrintable(popups.Last()));
            }
        });
        Field<QPushButton>(&panel, "LEDadd")->click();
        QCOMPARE(script.Handled(), 1);
        QRect expected;
        scene->OnPos2Pixel(PosRect(0, 0, scene->Coords().MaxX(), scene->Coords().MaxY() / 2), expected);
        QCOMPARE(topHalf,
            (QStringList { QString::number(expected.left()), QString::number(expected.top()),
                QString::number(expected.width() - 1), QString::number(expected.height() - 1) }));
        QTRY_COMPARE(static_cast<int>(scene->GetSceneInfo()->leds.size()), 1);
        follow();
        QApplication::processEvents();
        QCOMPARE(RowTexts(&panel), QStringList { "Gate\nExit" });
        const COMMON_ID id = scene->GetSceneInfo()->leds.front().ledId;

        auto held = [&] {
            std::list<CVideoWallLEDBean> leds;
            Svc()->VideoWallGetLEDList(wall, leds);
            return leds.empty() ? CVideoWallLEDBean() : leds.front();
        };
        Buttons(&panel, 0).onOff->click();
        QCOMPARE(held().enabled, 0);
        QTRY_COMPARE(scene->GetSceneInfo()->leds.front().enabled, 0);
        follow();
        QApplication::processEvents();
        QCOMPARE(Buttons(&panel, 0).onOff->toolTip(), QStringLiteral("Enable"));
        Buttons(&panel, 0).onOff->click();
        QCOMPARE(held().enabled, 1);
        QTRY_COMPARE(scene->GetSceneInfo()->leds.front().enabled, 1);
        follow();
        QApplication::processEvents();

        script.Then([&](QWidget* w) {
            // Another client's change refreshes the list while the dialog
            // opened from one of its rows is still running.
            follow();
            QApplication::processEvents();
            QCOMPARE(Field<MulitLineEdit>(w, "ledTxt")->toPlainText(), QStringLiteral("Gate\nExit"));
            Field<MulitLineEdit>(w, "ledTxt")->setPlainText(QStringLiteral("Stairs"));
            Field<QPushButton>(w, "btnOk")->click();
            if (w->isVisible()) {
                static_cast<QDialog*>(w)->reject();
                QFAIL(qPrintable(popups.Last()));
            }
        });
        Buttons(&panel, 0).edit->click();
        QCOMPARE(script.Handled(), 2);
        QCOMPARE(QString::fromStdString(held().content), QStringLiteral("Stairs"));
        QTRY_COMPARE(QString::fromStdString(scene->GetSceneInfo()->leds.front().content), QStringLiteral("Stairs"));
        follow();
        QApplication::processEvents();
        QCOMPARE(RowTexts(&panel), QStringList { "Stairs" });

        Buttons(&panel, 0).del->click();
        QCOMPARE(held().ledId, -1LL);
        QTRY_VERIFY(!scene->FindLedPane(id));
        follow();
        QCOMPARE(panel.Table()->rowCount(), 0);
    }

    // Each refusal of the stand-in the list's requests meet: its text shown,
    // the LED as it was, the list's row unchanged.
    void refusals_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("button");
        QTest::newRow("disable") << "VideoWallLEDSetEnable" << "onOff";
        QTest::newRow("delete") << "VideoWallDelLED" << "del";
    }
    void refusals()
    {
        QFETCH(QString, op);
        QFETCH(QString, button);
        const WALL_ID wall = QvWall();
        auto scene = MakeCanvas(wall);
        CVideoWallLEDBean led = Record(-1, 1, "Exit");
        led.right = U;
        led.bottom = U / 2;
        QCOMPARE(Svc()->VideoWallAddLED(wall, led), 0);
        scene->RefreshCurScene();
        ShownPanel shown(scene->GetSceneInfo()->leds);
        WireAsToolbar(&shown.panel, scene.get());
        QApplication::processEvents();
        PopupLog popups;
        simctl::FailNext(op.toStdString(), 1, SVC_ERR_TIMEOUT);
        const RowButtons b = Buttons(&shown.panel, 0);
        (button == QLatin1String("del") ? b.del : b.onOff)->click();
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
        std::list<CVideoWallLEDBean> leds;
        QCOMPARE(Svc()->VideoWallGetLEDList(wall, leds), 0);
        QCOMPARE(static_cast<int>(leds.size()), 1);
        QCOMPARE(leds.front().enabled, 1);
        QVERIFY(scene->FindLedPane(led.ledId));
        QCOMPARE(RowTexts(&shown.panel), QStringList { "Exit" });
        QCOMPARE(Buttons(&shown.panel, 0).onOff->toolTip(), QStringLiteral("Disable"));
    }

    // The rule under a row is drawn first: it shows under a plain item, an
    // item with its own background paints over it.
    void rowRule_data()
    {
        QTest::addColumn<bool>("background");
        QTest::newRow("plain item") << false;
        QTest::newRow("item with a background") << true;
    }
    void rowRule()
    {
        QFETCH(bool, background);
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), QStringLiteral("x"));
        if (background)
            model.setData(model.index(0, 0), QBrush(QColor(0, 200, 0)), Qt::BackgroundRole);
        WallLedDelegate delegate;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 80, 20);
        option.state = QStyle::State_Enabled | QStyle::State_HasFocus;
        option.palette.setColor(QPalette::Text, Qt::white);
        option.font = QApplication::font();
        QImage image(80, 20, QImage::Format_ARGB32);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            painter.setPen(QColor(1, 2, 3));
            delegate.paint(&painter, option, model.index(0, 0));
            QCOMPARE(painter.pen().color(), QColor(1, 2, 3));
        }
        const QColor under = image.pixelColor(60, 19);
        QCOMPARE(under, background ? QColor(0, 200, 0) : QColor(0x3e, 0x3e, 0x3e));
        QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), QSize(80, 100));
    }

    // A selected row keeps the colour of its text; one without a colour keeps the style's.
    void selectedRowKeepsItsTextColour()
    {
        QStandardItemModel model(2, 1);
        model.setData(model.index(0, 0), QStringLiteral("WWWW"));
        model.setData(model.index(0, 0), QBrush(QColor(255, 0, 0)), Qt::ForegroundRole);
        model.setData(model.index(1, 0), QStringLiteral("WWWW"));
        WallLedDelegate delegate;
        auto paintRow = [&](int row) {
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, 80, 20);
            option.state = QStyle::State_Enabled | QStyle::State_Selected;
            option.palette.setColor(QPalette::Highlight, Qt::black);
            option.palette.setColor(QPalette::HighlightedText, Qt::blue);
            option.font = QApplication::font();
            QImage image(80, 20, QImage::Format_ARGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            delegate.paint(&painter, option, model.index(row, 0));
            painter.end();
            QSet<QRgb> colours;
            for (int y = 0; y < 19; ++y)
                for (int x = 0; x < 80; ++x)
                    colours.insert(image.pixel(x, y));
            return colours;
        };
        const QSet<QRgb> red = paintRow(0);
        QVERIFY(red.contains(qRgb(255, 0, 0)));
        QVERIFY(!red.contains(qRgb(0, 0, 255)));
        QVERIFY(paintRow(1).contains(qRgb(0, 0, 255)));
    }

    // The one-line editor: 32 characters at most, 30 pixels high, the cell's
    // text in and out, the cell's rectangle; nothing for an invalid index.
    void editDelegate()
    {
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), QStringLiteral("Lobby"));
        EditDelegate delegate;
        QWidget host;
        QStyleOptionViewItem option;
        option.rect = QRect(3, 4, 120, 30);
        QVERIFY(!delegate.createEditor(&host, option, QModelIndex()));
        QWidget* editor = delegate.createEditor(&host, option, model.index(0, 0));
        auto* line = qobject_cast<QLineEdit*>(editor);
        QVERIFY(line);
        QCOMPARE(line->parentWidget(), &host);
        QCOMPARE(line->maxLength(), 32);
        QCOMPARE(line->minimumHeight(), 30);
        QCOMPARE(line->maximumHeight(), 30);
        delegate.setEditorData(line, model.index(0, 0));
        QCOMPARE(line->text(), QStringLiteral("Lobby"));
        line->setText(QString(40, QLatin1Char('x')));
        delegate.setModelData(line, &model, model.index(0, 0));
        QCOMPARE(model.data(model.index(0, 0)).toString(), QString(32, QLatin1Char('x')));
        delegate.updateEditorGeometry(line, option, model.index(0, 0));
        QCOMPARE(line->geometry(), QRect(3, 4, 120, 30));
    }
};

ORVANE_TEST(TestWallLedList);
#include "tst_wall_led_list.moc"
