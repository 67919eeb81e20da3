// Defining walls: the format texts and the channel resolution dialog, the
// size and LED dialog, the decoder tree, and the wall definition dialog
// adding, editing and refusing walls of the three kinds.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "common/txt_err_code.h"
#include "kit/custom_check.h"
#include "kit/custom_edit.h"
#include "kit/treemodel.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_registry.h"
#include "ui_decoder_chnconfig.h"
#include "ui_wall_configdlg.h"
#include "ui_wall_layout.h"
#include "wall/decoder_chnconfig.h"
#include "wall/decoder_panel.h"
#include "wall/wall_configdlg.h"
#include "wall/wall_info.h"
#include "wall/wall_layout.h"
#include "wall_def_fixture.h"

using namespace walldeftest;

namespace {

// Wraps text the way PopupLog records a shown popup, so it can be compared with what log.Last()
// returns.
QString Shown(const QString& text)
{
    return PopupLog::AsShown(text);
}

QStringList ComboTexts(const QComboBox* box)
{
    // Collects every item text in index order, so a test can compare a combo's whole offer at
    // once; an empty box gives an empty list.
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// The names of the tree's nodes, depth first.
QStringList TreeNames(TreeModel* model, const QModelIndex& parent = QModelIndex())
{
    QStringList names;
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex index = model->index(r, 0, parent);
        names << index.data().toString();
        // Each node's children follow it straight away, so the list is pre-order; an empty model
        // gives an empty list.
        names << TreeNames(model, index);
    }
    return names;
}

void ClickOk(QWidget* dlg)
{
    // Assumes the dialog has a child button with the object name btnOk; clicking it runs the
    // dialog's own accept path.
    dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
}

} // namespace

// Every slot runs on a fresh site: init verifies FreshSite and cleanup calls EndSite, so walls
// added in one test do not carry into the next.
class TestWallDefine : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndSite(); }

    void formatNames_data()
    {
        // Formats 27 and -1 both expect an empty string, marking them as outside the named range.
        QTest::addColumn<int>("fmt");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "720*486/30Hz";
        QTest::newRow("13") << 13 << "1920*1080/24Hz(1080P)";
        QTest::newRow("23 before 24") << 23 << "2560*1600/60Hz";
        QTest::newRow("26") << 26 << "3840*2160/60Hz";
        QTest::newRow("none") << 27 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void formatNames()
    {
        QFETCH(int, fmt);
        QFETCH(QString, text);
        QCOMPARE(*GetVideoFmtName(fmt), text);
        // One string, overwritten by the next call.
        QString* first = GetVideoFmtName(fmt);
        GetVideoFmtName(7);
        // After the call with 7, the earlier pointer reads format 7's name, whatever fmt was,
        // which shows that each call reuses the same storage.
        QCOMPARE(*first, QStringLiteral("1280*720/60Hz"));
    }

    // Sorted by value; a current format the channel lacks leaves none current.
    void channelResolutionDialog()
    {
        const CHN_ID out = Chn("Decoder Mini", 1);
        DecoderChnConfig dlg;
        // Format 13 is offered and sorts first of the channel's two formats, so it lands at index
        // 0 and is current.
        dlg.SetChannel(out, 13);
        auto* ui = dlg.findChild<QComboBox*>(QStringLiteral("cbxReso"));
        QCOMPARE(ComboTexts(ui), (QStringList { "1920*1080/24Hz(1080P)", "1920*1080/60Hz(1080P)" }));
        QCOMPARE(ui->currentIndex(), 0);
        QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("decoder"))->text(), QStringLiteral("Decoder Mini"));
        // Format 7 (1280*720/60Hz) is not among this channel's formats, so the combo is left with
        // no current item.
        dlg.SetChannel(out, 7);
        QCOMPARE(ui->currentIndex(), -1);
        ClickOk(&dlg);
        // With nothing current, OK leaves the resolution at 0.
        QCOMPARE(dlg.GetResolution(), 0);
        DecoderChnConfig failed;
        // The next GetChnInfo fails, so SetChannel cannot read the channel: the resolution stays
        // 27 (the unnamed value), not the 20 passed, and the channel field stays empty.
        simctl::FailNext("GetChnInfo", 1, SVC_ERR_NOT_FOUND);
        failed.SetChannel(out, 20);
        QCOMPARE(failed.GetResolution(), 27);
        QVERIFY(failed.findChild<QLineEdit*>(QStringLiteral("channel"))->text().isEmpty());
    }

    void sizeDialog_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("ledSupport");
        QTest::addColumn<bool>("ledOffered");
        // Only a QV wall whose capability supports LED gets the LED box enabled; DC and card walls
        // have it disabled even with ledSupport set.
        QTest::newRow("QV with LED") << int(VIDEO_WALL_TYPE_QV) << 1 << true;
        QTest::newRow("QV without") << int(VIDEO_WALL_TYPE_QV) << 0 << false;
        QTest::newRow("DC") << int(VIDEO_WALL_TYPE_DC) << 1 << false;
        QTest::newRow("card") << int(VIDEO_WALL_TYPE_CARD) << 1 << false;
    }
    void sizeDialog()
    {
        QFETCH(int, type);
        QFETCH(int, ledSupport);
        QFETCH(bool, ledOffered);
        PopupLog log;
        CVideoWallInfo wall;
        wall.wallType = type;
        wall.rows = 1;
        wall.columns = 3;
        wall.screenFormat = 20; // 1920 x 1080
        CADUCapability cap;
        // These limits bound the size fields, and the row edit below is clamped to maxRows.
        cap.maxRows = 4;
        cap.maxColumns = 6;
        cap.ledSupport = ledSupport;
        WallInfo dlg(&wall, &cap);
        auto* row = dlg.findChild<CustomEdit*>(QStringLiteral("oRow"));
        auto* led = dlg.findChild<CustomCheck*>(QStringLiteral("cbLed"));
        auto* ledWidth = dlg.findChild<CustomEdit*>(QStringLiteral("oLedWidth"));
        auto* ledHeight = dlg.findChild<CustomEdit*>(QStringLiteral("oLedHeight"));
        auto* specWidth = dlg.findChild<CustomEdit*>(QStringLiteral("oSpecWidth"));
        auto* specHeight = dlg.findChild<CustomEdit*>(QStringLiteral("oSpecHeight"));
        QCOMPARE(led->isEnabled(), ledOffered);
        QVERIFY(!ledWidth->isEnabled());
        row->setText(QStringLiteral("9"));
        emit row->editingFinished();
        // 9 rows exceed maxRows 4, so editingFinished clamps the text to 4.
        QCOMPARE(row->text(), QStringLiteral("4"));
        row->setText(QStringLiteral("1"));
        emit row->editingFinished();
        if (!ledOffered) {
            // Without LED the dialog accepts the plain size: customSize 0 and the one row entered.
            ClickOk(&dlg);
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            CVideoWallInfo out;
            dlg.GetWallInfo(&out);
            QCOMPARE(out.customSize, 0);
            QCOMPARE(out.rows, 1);
            return;
        }
        // A height typed before LED is switched on survives the switch, while the width spec is
        // refilled from the format.
        specHeight->setText(QStringLiteral("300"));
        led->setChecked(true);
        // Checking LED fills both LED fields and the width spec from format 20's 1920 x 1080, and
        // leaves only the width spec editable.
        QCOMPARE(ledWidth->text(), QStringLiteral("1920"));
        QCOMPARE(ledHeight->text(), QStringLiteral("1080"));
        QCOMPARE(specWidth->text(), QStringLiteral("1920"));
        QVERIFY(specWidth->isEnabled());
        QVERIFY(!specHeight->isEnabled());
        QCOMPARE(specHeight->text(), QStringLiteral("300"));
        ledWidth->setText(QStringLiteral("100"));
        emit ledWidth->editingFinished();
        // An LED width of 100 is raised to 352 when editing finishes, so 352 is the lower bound
        // applied.
        QCOMPARE(ledWidth->text(), QStringLiteral("352"));
        // No editingFinished is sent here, so only the OK check sees 1001; being odd, it triggers
        // the even-number popup and the dialog stays open.
        ledWidth->setText(QStringLiteral("1001"));
        ClickOk(&dlg);
        QCOMPARE(log.Last(), Shown(tr("Please enter an even number.")));
        QCOMPARE(dlg.result(), 0);
        ledWidth->setText(QStringLiteral("1000"));
        // Empty spec fields do not block acceptance; the result takes its last column width from
        // the LED width 1000 and its last row height from the LED height 1080.
        specWidth->clear();
        specHeight->clear();
        ClickOk(&dlg);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        CVideoWallInfo out;
        dlg.GetWallInfo(&out);
        QCOMPARE(out.customSize, 1);
        QCOMPARE(out.lastColumnWidth, 1000);
        QCOMPARE(out.lastRowHeight, 1080);
    }

    // DC walls list decoders (not the card carrying a card wall) with their
    // channels of the resolution; QV walls one chosen controller.
    void decoderTree()
    {
        // A card wall must exist for the DC tree to leave Decoding Card out.
        QVERIFY(CardWall() > 0);
        DecoderPanel dc;
        dc.InitPanel(VIDEO_WALL_TYPE_DC, true);
        QStringList names = TreeNames(dc.Model());
        QVERIFY(names.contains(QStringLiteral("Decoder Wall")));
        QVERIFY(names.contains(QStringLiteral("Decoder Mini")));
        QVERIFY(!names.contains(QStringLiteral("Decoding Card")));
        QVERIFY(!names.contains(QStringLiteral("Wall Controller")));
        QVERIFY(names.contains(QStringLiteral("Mini Output 01")));
        // Format 18 keeps only channels supporting it: Decoder Wall's outputs appear and the mini
        // decoder's drop out.
        dc.SetResolution(18);
        names = TreeNames(dc.Model());
        QVERIFY(names.contains(QStringLiteral("Wall Output 01")));
        QVERIFY(!names.contains(QStringLiteral("Mini Output 01")));
        dc.on_Filter(QStringLiteral("Output 02"));
        std::list<qlonglong> ids;
        // After filtering by text, only channel 2 of Decoder Wall is left in the list that
        // GetChannelList returns.
        dc.GetChannelList(ids);
        QCOMPARE(ids, (std::list<qlonglong> { Chn("Decoder Wall", 2) }));

        // The card carries a card wall: a card wall's tree lists it only when it carries no DC wall.
        DecoderPanel card;
        card.InitPanel(VIDEO_WALL_TYPE_CARD, true);
        QVERIFY(TreeNames(card.Model()).contains(QStringLiteral("Decoding Card")));

        DecoderPanel qv;
        // The spy is attached before InitPanel, so the announcement made during set-up is counted.
        QSignalSpy changed(&qv, &DecoderPanel::adu_changed);
        qv.InitPanel(VIDEO_WALL_TYPE_QV, true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toLongLong(), Controller());
        qv.GetChannelList(ids);
        // All 16 of the controller's outputs are listed.
        QCOMPARE(ids.size(), size_t(16));
        // A device event rebuilds without announcing the same controller again.
        CEventBean event;
        event.type = EVENT_DECODER_LIST_CHANGED;
        simctl::InjectEvent(EVENT_GROUP_DECODER, event);
        QVERIFY(simctl::WaitEventsDelivered());
        // WaitEventsDelivered followed by processEvents lets the queued rebuild run before the
        // count is checked.
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(qv.CurrentAdu(), Controller());
    }

    // Add a QV wall: first free name, size from the controller's channels,
    // free channels bound in order, one window per bound screen written.
    void addQvWall()
    {
        PopupLog log;
        // Wall id -1 opens the dialog for a new wall.
        WallConfigDlg dlg(VIDEO_WALL_TYPE_QV, nullptr, -1);
        Ui::WallConfigDlg* ui = dlg.Form();
        QCOMPARE(ui->oNameEdit->text(), QStringLiteral("Video Wall 1"));
        QCOMPARE(ui->labelRow->text(), QStringLiteral("4"));
        QCOMPARE(ui->labelColumn->text(), QStringLiteral("4"));
        QCOMPARE(ui->cbxResolution->currentText(), QStringLiteral("1920*1080/60Hz(1080P)"));
        WallWnd* grid = ui->oWallWnd;
        std::map<long long, long long> bindings;
        grid->GetBindInfo(bindings);
        QCOMPARE(bindings.size(), size_t(12)); // outputs 1 to 4 are the demo wall's
        // Grid cell 1 takes output 5 and cell 12 takes output 16: free outputs are bound in order
        // after the four the demo wall holds.
        QCOMPARE(bindings.at(1), Chn("Wall Controller", 5));
        QCOMPARE(bindings.at(12), Chn("Wall Controller", 16));
        // For a QV wall the splice button is hidden and bind-all is offered.
        QVERIFY(ui->oConfigCtrl->ui->btnSplice->isHidden());
        QVERIFY(!ui->oConfigCtrl->ui->btnBindAll->isHidden());
        ClickOk(&dlg);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(log.Count(), 0);
        const CVideoWallInfo& made = dlg.GetWallInfo();
        QVERIFY(made.id > 0);
        // The saved wall carries exactly the grid's bindings, and one window per bound cell is
        // written, each using the controller as its resource.
        QCOMPARE(Wall(made.id).bindings, bindings);
        QCOMPARE(Scene(made.id).windows.size(), size_t(12));
        QCOMPARE(Scene(made.id).windows.front().resId, Controller());
    }

    // Edit the DC wall: a new size rebinds; nothing is deleted beforehand.
    void editDcWall()
    {
        PopupLog log;
        const WALL_ID wall = DcWall();
        // A window spanning two screens is placed first; after the save, the scene has one window
        // per new binding instead.
        PutWindow(wall, PosRect(0, 0, 2, 1));
        WallConfigDlg dlg(VIDEO_WALL_TYPE_DC, nullptr, wall);
        Ui::WallConfigDlg* ui = dlg.Form();
        QVERIFY(!ui->btnEdit->isHidden());
        QCOMPARE(ui->cbxResolution->currentData().toInt(), 18);
        // The step queued with Then receives the modal size dialog opened by btnEdit; Pending 0
        // afterwards shows that the step ran.
        ModalScript script;
        script.Then([](QWidget* w) {
            auto* cols = w->findChild<CustomEdit*>(QStringLiteral("oCol"));
            QVERIFY(cols);
            cols->setText(QStringLiteral("1"));
            ClickOk(w);
        });
        ui->btnEdit->click();
        QCOMPARE(script.Pending(), 0);
        QCOMPARE(ui->labelColumn->text(), QStringLiteral("1"));
        std::map<long long, long long> bindings;
        ui->oWallWnd->GetBindInfo(bindings);
        // One column leaves a grid of two cells, so only two bindings remain.
        QCOMPARE(bindings.size(), size_t(2));
        ClickOk(&dlg);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(Wall(wall).columns, 1);
        QCOMPARE(Wall(wall).bindings, bindings);
        QCOMPARE(Scene(wall).windows.size(), size_t(2));
    }

    // Editing a QV wall: its size is fixed; a refused edit keeps its windows
    // and LED areas, and only a taken edit rewrites them.
    void editQvWallRefused()
    {
        PopupLog log;
        const WALL_ID wall = QvWall();
        PutWindow(wall, PosRect(0, 0, 2, 2));
        CVideoWallLEDBean led;
        led.right = U;
        led.bottom = U;
        // Adds one LED area so the refused save can be shown to keep it.
        QCOMPARE(Svc()->VideoWallAddLED(wall, led), 0);
        WallConfigDlg dlg(VIDEO_WALL_TYPE_QV, nullptr, wall);
        Ui::WallConfigDlg* ui = dlg.Form();
        // A QV wall's size cannot be edited, so the edit button is hidden.
        QVERIFY(ui->btnEdit->isHidden());
        QCOMPARE(ui->oNameEdit->text(), QStringLiteral("Control Room Wall"));
        // Only the next edit call fails; the dialog shows the timeout text, stays open, and the
        // scene keeps its window and LED area.
        simctl::FailNext("VideoWallEditWall", 1, SVC_ERR_TIMEOUT);
        ClickOk(&dlg);
        QCOMPARE(dlg.result(), 0);
        QCOMPARE(log.Last(), Shown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
        QCOMPARE(Scene(wall).windows.size(), size_t(1));
        QCOMPARE(Scene(wall).leds.size(), size_t(1));
        // The second OK succeeds: the LED area is removed and windows are rewritten, four for this
        // wall's bound screens.
        ClickOk(&dlg);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(Scene(wall).leds.empty());
        QCOMPARE(Scene(wall).windows.size(), size_t(4)); // one per bound screen
    }

    // A wall that could not be read is not saved; a gone wall stops the save.
    void editUnreadOrGone()
    {
        PopupLog log;
        // Reading the wall fails once while the dialog is being built, and the popup is raised at
        // that point.
        simctl::FailNext("VideoWallGetWall", 1, SVC_ERR_TIMEOUT);
        WallConfigDlg unread(VIDEO_WALL_TYPE_DC, nullptr, DcWall());
        QCOMPARE(log.Last(), Shown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
        // Every edit call fails until ClearFaults, so any save attempt would also be refused; the
        // dialog must stay open.
        simctl::FailAlways("VideoWallEditWall", SVC_ERR_FAILED);
        ClickOk(&unread);
        QCOMPARE(unread.result(), 0);
        simctl::ClearFaults();

        WallConfigDlg gone(VIDEO_WALL_TYPE_DC, nullptr, DcWall());
        std::list<CBatchTaskResult> doomed { CBatchTaskResult(DcWall(), 0) };
        // The wall is deleted after the dialog has opened, so the save finds it gone and shows the
        // not-found error text.
        QCOMPARE(Svc()->VideoWallDelWall(doomed), 0);
        ClickOk(&gone);
        QCOMPARE(gone.result(), 0);
        QCOMPARE(log.Last(), Shown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NOT_FOUND)));
    }

    // Kinds 0 and 2 through the dialog: a resolution change on a DC wall
    // unbinds and binds again only what supports it; a card wall on a card.
    void addDcAndCardWalls()
    {
        PopupLog log;
        QVERIFY(CardWall() > 0);
        WallConfigDlg dc(VIDEO_WALL_TYPE_DC, nullptr, -1);
        Ui::WallConfigDlg* ui = dc.Form();
        QCOMPARE(ComboTexts(ui->cbxResolution),
            (QStringList { "1920*1080/24Hz(1080P)", "1920*1080/25Hz(1080P)", "1920*1080/50Hz(1080P)",
                "1920*1080/60Hz(1080P)" }));
        // The DC dialog offers four 1080p formats and selects none, so OK first asks for a
        // resolution.
        QCOMPARE(ui->cbxResolution->currentIndex(), -1);
        ClickOk(&dc);
        QCOMPARE(log.Last(), Shown(tr("Please select resolution.")));
        ui->cbxResolution->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, so the signal is sent by hand to run the
        // rebinding.
        emit ui->cbxResolution->activated(0); // 1080p24: only the mini decoder's outputs
        std::map<long long, long long> bindings;
        ui->oWallWnd->GetBindInfo(bindings);
        // Only the mini decoder's two outputs support 1080p24, so only cells 1 and 2 are bound.
        QCOMPARE(bindings, (std::map<long long, long long> { { 1, Chn("Decoder Mini", 1) }, { 2, Chn("Decoder Mini", 2) } }));
        ClickOk(&dc);
        QCOMPARE(dc.result(), int(QDialog::Accepted));
        QCOMPARE(Wall(dc.GetWallInfo().id).wallType, int(VIDEO_WALL_TYPE_DC));

        WallConfigDlg card(VIDEO_WALL_TYPE_CARD, nullptr, -1);
        QVERIFY(!card.Form()->btnEdit->isHidden());
        // With the DC wall saved as Video Wall 1, the next free name is Video Wall 2.
        QCOMPARE(card.Form()->oNameEdit->text(), QStringLiteral("Video Wall 2"));
    }

    // A controller going offline with the dialog open: tree and captions
    // follow, bindings stay.
    void decoderOfflineWithDialogOpen()
    {
        WallConfigDlg dlg(VIDEO_WALL_TYPE_QV, nullptr, QvWall());
        dlg.show();
        WallWnd* grid = dlg.Form()->oWallWnd;
        std::map<long long, long long> before;
        grid->GetBindInfo(before);
        // The controller goes offline, and its event reaches the open dialog once delivery is
        // awaited.
        QCOMPARE(simctl::SetDecoderOnline(Controller(), false), 0);
        QVERIFY(simctl::WaitEventsDelivered());
        // QTRY polls, because the caption changes only after the event is handled.
        QTRY_COMPARE(grid->Cell(0, 0)->m_strCaption, QStringLiteral("Channel Offline"));
        std::map<long long, long long> after;
        grid->GetBindInfo(after);
        // Going offline relabels cells but leaves every binding as it was.
        QCOMPARE(after, before);
        // The offline controller's outputs disappear from the decoder tree.
        QTRY_VERIFY(!TreeNames(dlg.Form()->oDecodePanel->Model()).contains(QStringLiteral("Controller Output 01")));
    }
};

// Q_OBJECT in a .cpp file needs the generated moc file included below.
ORVANE_TEST(TestWallDefine);
#include "tst_wall_define.moc"
