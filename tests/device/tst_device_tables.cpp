// The registered-device tables: their models (texts, colours, checks, the
// check-all rules) and the view's row buttons.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "common/txt_err_code.h"
#include "device/decode_delegate.h"
#include "device/decode_manager_view_ex.h"
#include "device/decoder_dev_model_ex.h"
#include "device/encode_dev_model_ex.h"
#include "test_registry.h"

namespace {

// Builds a device bean from only the fields given, plus a fixed model string, so every other field
// keeps the bean's default. The defaults matter to the cases below: status 0 is the "online" row
// of encodeStatusTexts, and category 0 is the "not a decoder" row of decoderTypes.
CDeviceBean Dev(qint64 id, const char* name, const char* ip, int status = 0, int category = 0, int type = 2)
{
    CDeviceBean dev;
    dev.id = id;
    dev.name = name;
    dev.ip = ip;
    dev.status = status;
    dev.category = category;
    dev.type = type;
    dev.model = "OIP";
    return dev;
}

QList<CDeviceBean> FiveDevices()
{
    return { Dev(11, "Gate", "192.168.1.20"), Dev(12, "Lobby", "192.168.1.3"), Dev(13, "Yard", "192.168.1.100"),
        Dev(14, "Roof", "192.168.1.21", SVC_ERR_DEVICE_OFFLINE), Dev(15, "Dock", "10.0.0.9") };
}

} // namespace

// Drives the encoder and decoder table models directly over a list the test owns. The models keep
// a pointer to that list, so sorting reorders the caller's list and later edits to it show without
// a reset.
class TestDeviceTables : public QObject {
    Q_OBJECT

private slots:
    void encodeStatusTexts_data()
    {
        // Each row gives a status code, the text the encoder Status column must show, and whether
        // the row counts as online, which decides the name colour.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("white");
        QTest::newRow("online") << 0 << "Online" << true;
        QTest::newRow("server mode") << 2014 << "Online(server mode)" << true;
        QTest::newRow("alarm binding failed") << 5095 << "Online(bind alarm fail)" << true;
        // This text is built from the error-text lookup for code 1, so the case follows whatever
        // reason that table holds rather than a fixed string.
        QTest::newRow("failed")
            << 1 << QStringLiteral("Offline(%1)").arg(TxtErrCode::GetInstance()->GetErrReason(1)) << false;
        QTest::newRow("disconnected") << 2005 << "Offline(disconnected)" << false;
    }
    // One status is checked against both models. The decoder model shows a plain "Online" for
    // every online variant (server mode, alarm binding failed), but the same offline text as the
    // encoder model.
    void encodeStatusTexts()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(bool, white);
        QList<CDeviceBean> list { Dev(1, "Cam", "192.168.1.5", status) };
        // No view is given, so only the model's data() is exercised.
        EncodeDevModelEx model(nullptr, &list);
        QCOMPARE(model.index(0, EncodeDevModelEx::ColStatus).data().toString(), text);
        // Online rows paint the name white; every offline status uses the one other colour.
        QCOMPARE(model.index(0, EncodeDevModelEx::ColName).data(Qt::ForegroundRole).value<QColor>(),
            white ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x93, 0x9F, 0xB1));
        DecoderDevModelEx decoders(nullptr, &list);
        QCOMPARE(decoders.index(0, DecoderDevModelEx::ColStatus).data().toString(),
            white ? QStringLiteral("Online") : text);
    }

    // The Address column shows ip until displayAddress is set, and then displayAddress instead.
    // The model reads the list on each call, which is why editing list[0] afterwards changes the
    // result with no notification.
    void addressShowsWhereTheDeviceAnswers()
    {
        QList<CDeviceBean> list { Dev(1, "Yard", "yard-cam.dynova.example") };
        EncodeDevModelEx model(nullptr, &list);
        QCOMPARE(model.index(0, EncodeDevModelEx::ColAddress).data().toString(), QStringLiteral("yard-cam.dynova.example"));
        list[0].displayAddress = "192.168.1.100";
        QCOMPARE(model.index(0, EncodeDevModelEx::ColAddress).data().toString(), QStringLiteral("192.168.1.100"));
    }

    void decoderTypes_data()
    {
        // Type text depends on category and type together. With category 1, 128 gives ADU, 129
        // gives CDU, 4 and 8 give Decoder, and 512 gives Decoding Card. An unlisted type such as
        // 130 gives an empty text, and category 0 gives an empty text even with type 128.
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("ADU") << 1 << 128 << "ADU";
        QTest::newRow("CDU") << 1 << 129 << "CDU";
        QTest::newRow("new decoder") << 1 << 130 << "";
        QTest::newRow("decoder") << 1 << 4 << "Decoder";
        QTest::newRow("second decoder family") << 1 << 8 << "Decoder";
        QTest::newRow("decoding card") << 1 << 512 << "Decoding Card";
        QTest::newRow("not a decoder") << 0 << 128 << "";
    }
    void decoderTypes()
    {
        QFETCH(int, category);
        QFETCH(int, type);
        QFETCH(QString, text);
        QList<CDeviceBean> list { Dev(1, "Wall", "192.168.1.42", 0, category, type) };
        DecoderDevModelEx model(nullptr, &list);
        QCOMPARE(model.index(0, DecoderDevModelEx::ColType).data().toString(), text);
    }

    // The item-model tester is attached before the sort, check, filter and refresh calls, so it
    // checks the signals and structure each call produces and reports breaches as QtTest failures.
    void modelsPassTheTester()
    {
        QList<CDeviceBean> list = FiveDevices();
        TableViewEx view;
        EncodeDevModelEx model(&view, &list);
        view.setModel(&model);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.sort(EncodeDevModelEx::ColAddress, Qt::AscendingOrder);
        // Addresses sort as numbers, and the host list follows.
        QCOMPARE(QString::fromStdString(list.first().ip), QStringLiteral("10.0.0.9"));
        QCOMPARE(QString::fromStdString(list.at(1).ip), QStringLiteral("192.168.1.3"));
        QCOMPARE(QString::fromStdString(list.last().ip), QStringLiteral("192.168.1.100"));
        // These three calls are here for the tester to watch; their results are not compared.
        model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole);
        model.FilterRows(QStringLiteral("192.168"));
        model.Refresh();

        TableViewEx decoderView;
        // The decoder model shares the list just reordered by address, so its sort starts from
        // that order.
        DecoderDevModelEx decoders(&decoderView, &list);
        decoderView.setModel(&decoders);
        QAbstractItemModelTester decoderTester(&decoders, QAbstractItemModelTester::FailureReportingMode::QtTest);
        decoders.sort(DecoderDevModelEx::ColName, Qt::DescendingOrder);
        // Names in descending order are Yard, Roof, Lobby, Gate, Dock.
        QCOMPARE(QString::fromStdString(list.first().name), QStringLiteral("Yard"));
        decoders.ToggleCheckAll();
    }

    void checksKeepTheirOrder()
    {
        QList<CDeviceBean> list = FiveDevices();
        EncodeDevModelEx model(nullptr, &list);
        // Row 2 is id 13 and row 0 is id 11, so CheckedIds reports checks in the order they were
        // made.
        model.setData(model.index(2, 0), Qt::Checked, Qt::CheckStateRole);
        model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole);
        model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole); // no duplicate
        QCOMPARE(model.CheckedIds(), QList<qint64>({ 13, 11 }));
        QCOMPARE(model.FirstChecked()->id, 11LL); // row order, not check order
        // Unchecking id 13 removes only that id, and row 0 still reads as checked through the
        // check-state role.
        model.setData(model.index(2, 0), Qt::Unchecked, Qt::CheckStateRole);
        QCOMPARE(model.CheckedIds(), QList<qint64>({ 11 }));
        QCOMPARE(model.index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // An invalid index is refused with false instead of being ignored silently.
        QVERIFY(!model.setData(QModelIndex(), Qt::Checked, Qt::CheckStateRole));
    }

    // Encoders: some visible row unchecked checks exactly the visible rows.
    void encodeCheckAll()
    {
        QList<CDeviceBean> list = FiveDevices();
        TableViewEx view;
        EncodeDevModelEx model(&view, &list);
        view.setModel(&model);
        // With no filter, all five rows are visible and none is checked. The first toggle
        // therefore checks all five, and the second toggle finds every visible row checked and
        // clears them.
        model.ToggleCheckAll();
        QCOMPARE(model.CheckedIds().size(), 5);
        model.ToggleCheckAll();
        QVERIFY(model.CheckedIds().isEmpty());
        model.SetCheckedIds({ 14 }); // a row the filter will hide
        model.FilterRows(QStringLiteral("192.168.1.1"));
        QVERIFY(view.isRowHidden(3));
        model.ToggleCheckAll();
        // The hidden id 14 loses its check, and only the visible row is left checked.
        QCOMPARE(model.CheckedIds(), QList<qint64>({ 13 }));
        // Every visible row is now checked, so this toggle clears all checks.
        model.ToggleCheckAll();
        QVERIFY(model.CheckedIds().isEmpty());
    }

    // Decoders: fewer checks than rows checks the visible rows. A check of a
    // device that left the list no longer counts: the click still checks.
    void decoderCheckAll_data()
    {
        QTest::addColumn<QList<qint64>>("checked");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<qint64>>("after");
        // Two checks against five rows: the toggle checks the rest, and CheckedIds comes back in
        // row order 11 to 15 rather than check order.
        QTest::newRow("two of five") << QList<qint64> { 11, 12 } << "" << QList<qint64> { 11, 12, 13, 14, 15 };
        // Five checks for five rows: the toggle clears them all.
        QTest::newRow("all") << QList<qint64> { 11, 12, 13, 14, 15 } << "" << QList<qint64> {};
        // The filter hides Dock (id 15) and leaves 11 to 14 visible. Three checks, fewer than the
        // rows, so all four visible rows end checked, and the hidden row is not added.
        QTest::newRow("filtered, visible all checked")
            << QList<qint64> { 12, 13, 14 } << "192.168.1" << QList<qint64> { 11, 12, 13, 14 };
        // Id 99 matches no device, so only four of the five checks count. The toggle checks all
        // five devices, and 99 does not survive it.
        QTest::newRow("stale checks")
            << QList<qint64> { 11, 12, 13, 14, 99 } << "" << QList<qint64> { 11, 12, 13, 14, 15 };
    }
    void decoderCheckAll()
    {
        QFETCH(QList<qint64>, checked);
        QFETCH(QString, filter);
        QFETCH(QList<qint64>, after);
        QList<CDeviceBean> list = FiveDevices();
        TableViewEx view;
        DecoderDevModelEx model(&view, &list);
        view.setModel(&model);
        // Checks are set before the filter, and the toggle comes last, so the toggle sees checks
        // that may belong to hidden or missing rows.
        model.SetCheckedIds(checked);
        model.FilterRows(filter);
        model.ToggleCheckAll();
        QCOMPARE(model.CheckedIds(), after);
    }

    void pruneDropsDevicesThatLeft()
    {
        QList<CDeviceBean> list = FiveDevices();
        EncodeDevModelEx model(nullptr, &list);
        // Id 99 matches no device in the list. PruneChecks drops it and keeps 15 and 11 in the
        // order they were checked.
        model.SetCheckedIds({ 15, 99, 11 });
        model.PruneChecks();
        QCOMPARE(model.CheckedIds(), QList<qint64>({ 15, 11 }));
    }
};

// The row buttons of the device table.
class TestDeviceView : public QObject {
    Q_OBJECT

private:
    // A shown device table with the real delegate. list is declared before view, so it is
    // destroyed after the view that reads it through the model.
    struct Table {
        QList<CDeviceBean> list;
        DecodeManagerViewEx view;
        EncodeDevModelEx* model = nullptr;
        // Row r gets id r + 1, which is why a click on row 1 checks id 2 and a click on row 68
        // checks id 69.
        explicit Table(int rows)
        {
            for (int i = 0; i < rows; ++i)
                list.append(Dev(i + 1, "Cam", "192.168.1.5"));
            model = new EncodeDevModelEx(&view, &list, &view);
            view.setModel(model);
            view.setItemDelegate(new DecodeDelegate(&view, &view));
            // Column 0 is 25 px wide and columns 1 to 7 are 150 px each, 1075 px in all inside a
            // 1300 px view. The button offsets below are measured within the 150 px operate cell.
            view.resize(1300, 500);
            for (int c = 0; c < 8; ++c)
                view.setColumnWidth(c, c == 0 ? 25 : 150);
            view.show();
        }
        // Clicks are placed at offsets from this rectangle's left edge, at its vertical centre, in
        // viewport coordinates.
        QRect Cell(int row) const { return view.visualRect(model->index(row, EncodeDevModelEx::ColOperate)); }
        // Scrolls the row's column 7 into view and repaints at once. A valid operate rect
        // afterwards is what the tests require before they click or hover.
        bool Painted(int row)
        {
            view.scrollTo(model->index(row, 7));
            view.viewport()->repaint();
            return view.GetOperateRect(row).isValid();
        }
    };

private slots:
    void clicksByPosition_data()
    {
        // dx is the offset from the operate cell's left edge. signal names the one expected
        // signal, or is empty when none is expected.
        QTest::addColumn<int>("dx");
        QTest::addColumn<QString>("signal");
        QTest::newRow("edit") << 10 << "sigDevEdit";
        QTest::newRow("gap after edit") << 28 << "";
        // Offsets 24 and 28 both emit nothing while 10 emits edit, so the edit area ends before x
        // 24.
        QTest::newRow("edge of edit") << 24 << "";
        QTest::newRow("configuration") << 40 << "sigOpenCfgDlg";
        QTest::newRow("remote") << 70 << "sigRemote";
        QTest::newRow("restart") << 110 << "sigRestart";
        QTest::newRow("past the buttons") << 125 << "";
    }
    // Each offset clicks row 1 (id 2) of a three-row table. The four spies each expect a count of
    // 1 only for the named signal.
    void clicksByPosition()
    {
        QFETCH(int, dx);
        QFETCH(QString, signal);
        Table t(3);
        QVERIFY(QTest::qWaitForWindowExposed(&t.view));
        QVERIFY(t.Painted(1));
        QSignalSpy edit(&t.view, &DecodeManagerViewEx::sigDevEdit);
        QSignalSpy cfg(&t.view, &DecodeManagerViewEx::sigOpenCfgDlg);
        QSignalSpy remote(&t.view, &DecodeManagerViewEx::sigRemote);
        QSignalSpy restart(&t.view, &DecodeManagerViewEx::sigRestart);
        const QRect cell = t.Cell(1);
        QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {}, QPoint(cell.left() + dx, cell.center().y()));
        QCOMPARE(edit.count(), signal == "sigDevEdit" ? 1 : 0);
        QCOMPARE(cfg.count(), signal == "sigOpenCfgDlg" ? 1 : 0);
        QCOMPARE(remote.count(), signal == "sigRemote" ? 1 : 0);
        QCOMPARE(restart.count(), signal == "sigRestart" ? 1 : 0);
        // The press made the clicked row the checked one before the signal went.
        QCOMPARE(t.model->CheckedIds(), QList<qint64>({ 2 }));
    }

    void rightPressEmitsNothing()
    {
        Table t(2);
        QVERIFY(QTest::qWaitForWindowExposed(&t.view));
        QVERIFY(t.Painted(0));
        QSignalSpy edit(&t.view, &DecodeManagerViewEx::sigDevEdit);
        const QRect cell = t.Cell(0);
        // The same offset that emits edit on a left click emits nothing with the right button.
        QTest::mouseClick(t.view.viewport(), Qt::RightButton, {}, QPoint(cell.left() + 10, cell.center().y()));
        QCOMPARE(edit.count(), 0);
    }

    void hoverLightsOneButton()
    {
        Table t(2);
        QVERIFY(QTest::qWaitForWindowExposed(&t.view));
        QVERIFY(t.Painted(0));
        const QRect cell = t.Cell(0);
        // The current index is moved to column 1 before hovering, so the hover result does not
        // come from the operate cell being current.
        t.view.setCurrentIndex(t.model->index(0, 1));
        QTest::mouseMove(t.view.viewport(), QPoint(cell.left() + 40, cell.center().y()));
        // QTRY_COMPARE polls because the hover reaches the view through mouse-move handling. At dx
        // 40, over the config button, row 0's button state reads 2.
        QTRY_COMPARE(t.view.GetButtonState(0), 2);
        QCOMPARE(t.view.GetButtonIcon(0, DecodeManagerViewEx::ButtonConfig),
            QStringLiteral(":/pic/button/dev_cfg_active.png"));
        QCOMPARE(t.view.viewport()->cursor().shape(), Qt::PointingHandCursor);
        // At dx 60 the state returns to 0, and the config icon switches back to its normal image.
        QTest::mouseMove(t.view.viewport(), QPoint(cell.left() + 60, cell.center().y()));
        QTRY_COMPARE(t.view.GetButtonState(0), 0);
        QCOMPARE(t.view.GetButtonIcon(0, DecodeManagerViewEx::ButtonConfig),
            QStringLiteral(":/pic/button/dev_cfg_normal.png"));
        // Button index 7 has no icon and gives an empty string.
        QCOMPARE(t.view.GetButtonIcon(0, 7), QString());
    }

    // Every row has buttons, however long the table.
    void rowsBeyondSixtyFourReact()
    {
        // Seventy rows, with row 68 (id 69) clicked at dx 100, which is expected to hit restart. A
        // left click there also checks that row alone.
        Table t(70);
        QVERIFY(QTest::qWaitForWindowExposed(&t.view));
        QVERIFY(t.Painted(68));
        QSignalSpy restart(&t.view, &DecodeManagerViewEx::sigRestart);
        const QRect cell = t.Cell(68);
        QTest::mouseClick(t.view.viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 100, cell.center().y()));
        QCOMPARE(restart.count(), 1);
        QCOMPARE(t.model->CheckedIds(), QList<qint64>({ 69 }));
    }

    void selectedRowsAllChecked()
    {
        Table t(4);
        QVERIFY(QTest::qWaitForWindowExposed(&t.view));
        QVERIFY(t.Painted(2));
        // Rows 0 and 1 are selected before the Control-click on row 2's edit area.
        t.view.selectRow(0);
        t.view.selectionModel()->select(t.model->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QSignalSpy edit(&t.view, &DecodeManagerViewEx::sigDevEdit);
        const QRect cell = t.Cell(2);
        QTest::mouseClick(t.view.viewport(), Qt::LeftButton, Qt::ControlModifier, QPoint(cell.left() + 10, cell.center().y()));
        QCOMPARE(edit.count(), 1);
        // Three of the table's four rows end checked after the one edit signal.
        QCOMPARE(t.model->CheckedIds().size(), 3);
    }
};

// Both Q_OBJECT classes are declared in this .cpp, so the moc output is included at the end to
// compile their meta-objects.
ORVANE_TEST(TestDeviceTables);
ORVANE_TEST(TestDeviceView);
#include "tst_device_tables.moc"
