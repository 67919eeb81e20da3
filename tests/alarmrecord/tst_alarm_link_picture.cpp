// The linked-picture area: fetching an alarm's pictures into a temporary
// folder of the area's own, the cells' zoom and full-screen browsing, saving
// into the snapshot folder, and the service's answers without pictures.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "alarm_test_util.h"
#include "alarmrecord/alarm_record_link_action.h"
#include "alarmrecord/alarm_record_link_picture.h"
#include "alarmrecord/alarm_record_link_picture_ctrl.h"
#include "alarmrecord/alarm_record_link_picture_panel.h"
#include "common/sys_config_access.h"
#include "common/txt_err_code.h"
#include "popup_log.h"
#include "test_registry.h"

using namespace alarmtest;

// Test cases for the linked-picture tab and its area; every case must first get true from
// FreshSite() in init, and EndCase() runs after each one, so no case relies on what an earlier
// case left behind.
class TstAlarmLinkPicture : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { EndCase(); }

    void picturesOfAVideoAlarm()
    {
        // latestArea lives on the stack for the whole case, while area is made with new so it can
        // be deleted partway through and its folder checked afterwards.
        AlarmRecordLinkAction latestArea;
        auto* area = new AlarmRecordLinkAction;
        AlarmRecordLinkPicture* tab = area->GetPictureTab();
        // In the result signal, argument 0 is the source id and argument 3 says whether pictures
        // were found; the later checks read only those two.
        QSignalSpy result(area, &AlarmRecordLinkAction::openPictureResultSignal);
        const qint64 source = FirstChannel();
        // The signal is emitted on the area, but the pictures are read back from its picture tab,
        // so the area has to pass the request on to that tab.
        emit area->openPictureSignal(source, 1000, ALARM_TYPE_MOTION_START);
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.first().at(0).toLongLong(), source);
        QCOMPARE(result.first().at(3).toBool(), true);
        QVERIFY(tab->GetPictures().size() >= 2);
        // The count text is built from the number of pictures held, e.g. three pictures give
        // "Total 3 image(s)".
        QCOMPARE(tab->GetCountText(), QStringLiteral("Total %1 image(s)").arg(tab->GetPictures().size()));
        for (const QString& path : tab->GetPictures()) {
            QVERIFY(QFile::exists(path));
            // Each stored file name must begin with the source id and an underscore, e.g. a
            // channel 12 gives names starting "12_".
            QVERIFY(QFileInfo(path).fileName().startsWith(QString::number(source) + QLatin1Char('_')));
        }
        QVERIFY(tab->GetCell(0)->HasPicture());
        // Each area has its own folder in the temporary location; one going
        // leaves the other's pictures alone.
        const QString folder = tab->GetTempDir();
        QVERIFY(folder.startsWith(QDir::tempPath()));
        QVERIFY(folder != latestArea.GetPictureTab()->GetTempDir());
        // The second area fetches the same alarm, so both folders hold files at the moment the
        // first area is deleted.
        emit latestArea.openPictureSignal(source, 1000, ALARM_TYPE_MOTION_START);
        const QStringList kept = latestArea.GetPictureTab()->GetPictures();
        // Deleting the heap area must remove its own folder while every file listed by latestArea
        // still exists.
        delete area;
        QVERIFY(!QDir(folder).exists());
        for (const QString& path : kept)
            QVERIFY(QFile::exists(path));
        // A reset empties the tab.
        emit latestArea.ResetCtrlSignal();
        QVERIFY(latestArea.GetPictureTab()->GetPictures().isEmpty());
        QVERIFY(!latestArea.GetPictureTab()->GetCell(0)->HasPicture());
    }

    // A zero failure means no fault is injected, so the simulated service answers normally with no
    // pictures for a device alarm; the older no-picture code behaves the same way, while a busy
    // service sends no result and shows a failure pop-up.
    void answersWithoutPictures_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<bool>("resultSent");
        QTest::newRow("a device alarm has none") << 0 << true;
        QTest::newRow("none, in the older answer") << int(SVC_ERR_NO_ALARM_PICTURE_OLD) << true;
        QTest::newRow("the service fails") << int(SVC_ERR_SERVER_BUSY) << false;
    }
    void answersWithoutPictures()
    {
        QFETCH(int, failure);
        QFETCH(bool, resultSent);
        PopupLog popups;
        AlarmRecordLinkPicture tab;
        QSignalSpy result(&tab, &AlarmRecordLinkPicture::openPictureResultSignal);
        if (failure)
            simctl::FailNext("AlarmFindAlarmSnapShotURL", 1, failure);
        tab.openPictureSlot(simctl::DeviceIdByName("NVR Lobby"), 1000, ALARM_TYPE_DEVICE_OFFLINE);
        QCOMPARE(result.size(), resultSent ? 1 : 0);
        if (resultSent)
            QCOMPARE(result.first().at(3).toBool(), false);
        // With no result, the pop-up must show the error code's text in the form PopupLog records
        // it; otherwise it shows the fixed "No image." info text.
        QCOMPARE(popups.Last(), resultSent ? QStringLiteral("No image.")
                                           : PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(failure)));
        QCOMPARE(popups.LastType(), resultSent ? int(PopMsg::TYPE_INFO) : int(PopMsg::TYPE_FAILURE));
        // No row, whether it succeeds or fails, leaves pictures in the tab.
        QVERIFY(tab.GetPictures().isEmpty());
    }

    // The clicked cell is framed in orange, the others plainly; a reset frames
    // none. The cells show with the tab, stacked in its picture column.
    void clickedCellIsFramed_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<bool>("reset");
        // The "the same twice" row checks that a second click on the framed cell leaves the frame
        // in place instead of toggling it off.
        QTest::addColumn<int>("framed"); // -1: none
        QTest::newRow("none clicked") << QList<int> {} << false << -1;
        QTest::newRow("first") << QList<int> { 0 } << false << 0;
        QTest::newRow("last, then the first again") << QList<int> { 2, 0 } << false << 0;
        QTest::newRow("the same twice") << QList<int> { 1, 1 } << false << 1;
        QTest::newRow("clicked, then reset") << QList<int> { 2 } << true << -1;
    }
    void clickedCellIsFramed()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(bool, reset);
        QFETCH(int, framed);
        AlarmRecordLinkPicture tab;
        // The tab is sized, shown and exposed before clicking, so the cells have real positions
        // and visibility to check.
        tab.resize(300, 600);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        for (const int cell : clicks)
            QTest::mouseClick(tab.GetCell(cell), Qt::LeftButton);
        if (reset)
            tab.ResetCtrl();
        // Starting at -1 lets a first cell at y 0 pass; each later cell must then sit strictly
        // lower, which proves the cells are stacked in one column.
        int lastTop = -1;
        for (int i = 0; i < AlarmRecordLinkPicture::kCells; ++i) {
            AlarmRecordLinkPicturePanel* cell = tab.GetCell(i);
            QVERIFY(cell->isVisible());
            QVERIFY(cell->y() > lastTop);
            lastTop = cell->y();
            // With framed at -1 no index matches, so every cell must carry only the grey 1px
            // border and none the orange 2px one.
            const bool orange = cell->styleSheet().contains(QStringLiteral("2px solid #ff9933"));
            QCOMPARE(orange, i == framed);
            QCOMPARE(cell->styleSheet().contains(QStringLiteral("1px solid #666666")), i != framed);
        }
    }

    // A picture the service cannot store is left out; the fetch still counts.
    void pictureThatCannotBeStored()
    {
        AlarmRecordLinkPicture tab;
        QSignalSpy result(&tab, &AlarmRecordLinkPicture::openPictureResultSignal);
        // The next snapshot save fails once with a write error, so one picture from the service's
        // list is never stored.
        simctl::FailNext("AlarmSaveSnapshotFile", 1, SVC_ERR_FILE_WRITE);
        tab.openPictureSlot(FirstChannel(), 1000, ALARM_TYPE_MOTION_START);
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.first().at(3).toBool(), true);
        QCOMPARE(tab.GetPictures().size(), 2);
        QCOMPARE(tab.GetCountText(), QStringLiteral("Total 2 image(s)"));
        // Names keep the position in the service's list.
        QVERIFY(tab.GetPictures().first().endsWith(QStringLiteral("_1.jpg")));
        // Only two pictures are stored, so cells 0 and 1 are filled and cell 2 stays empty.
        QVERIFY(tab.GetCell(1)->HasPicture());
        QVERIFY(!tab.GetCell(2)->HasPicture());
    }

    // Three pictures a page; the cells show the pictures of the page.
    void paging_data()
    {
        // With three pictures to a page, 7 pictures trace as page 1 = 0–2, Next gives 3–5, Next
        // gives 6, and Prev returns to 3–5. With 4 pictures, a second Next stays on the last page
        // and shows 3 again. With 2, Next changes nothing.
        QTest::addColumn<int>("pictures");
        QTest::addColumn<QList<int>>("afterNext");
        QTest::addColumn<QString>("pageAfterNext");
        QTest::addColumn<QList<int>>("afterNextNext");
        QTest::addColumn<QList<int>>("afterPrev");
        // -1: an empty cell.
        QTest::newRow("2: one page") << 2 << QList<int> { 0, 1, -1 } << "Page 1" << QList<int> { 0, 1, -1 }
                                     << QList<int> { 0, 1, -1 };
        QTest::newRow("4: two pages") << 4 << QList<int> { 3, -1, -1 } << "Page 2" << QList<int> { 3, -1, -1 }
                                      << QList<int> { 0, 1, 2 };
        QTest::newRow("7: three pages") << 7 << QList<int> { 3, 4, 5 } << "Page 2" << QList<int> { 6, -1, -1 }
                                        << QList<int> { 3, 4, 5 };
    }
    void paging()
    {
        QFETCH(int, pictures);
        QFETCH(QList<int>, afterNext);
        QFETCH(QString, pageAfterNext);
        QFETCH(QList<int>, afterNextNext);
        QFETCH(QList<int>, afterPrev);
        // Sets how many pictures the simulated service returns for each alarm in this row.
        simctl::SetPicturesPerAlarm(pictures);
        AlarmRecordLinkPicture tab;
        tab.openPictureSlot(FirstChannel(), 1000, ALARM_TYPE_MOTION_START);
        QCOMPARE(tab.GetCountText(), QStringLiteral("Total %1 image(s)").arg(pictures));
        QCOMPARE(tab.GetPageText(), QStringLiteral("Page 1"));
        // Lists each cell's picture index, or -1 for an empty cell, so a whole page can be
        // compared with one QCOMPARE.
        auto cells = [&tab] {
            QList<int> shown;
            for (int i = 0; i < AlarmRecordLinkPicture::kCells; ++i)
                shown << (tab.GetCell(i)->HasPicture() ? tab.GetCell(i)->GetIndex() : -1);
            return shown;
        };
        // The page buttons are found by object name, so renaming them would leave these pointers
        // null.
        auto* next = tab.findChild<QPushButton*>(QStringLiteral("NextPage"));
        auto* prev = tab.findChild<QPushButton*>(QStringLiteral("PrevPage"));
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(cells(), afterNext);
        QCOMPARE(tab.GetPageText(), pageAfterNext);
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(cells(), afterNextNext);
        QTest::mouseClick(prev, Qt::LeftButton);
        QCOMPARE(cells(), afterPrev);
    }

    // With the client's style sheet a cell's picture shows: what lies over the
    // painted picture inside the cell lets it through.
    void picturesShowWithTheShippedLook()
    {
        // The style sheet is read from res beside the test executable; if it cannot be opened, the
        // case fails.
        QFile qss(QCoreApplication::applicationDirPath() + QStringLiteral("/res/style_orvane.qss"));
        QVERIFY(qss.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(qss.readAll()));
        AlarmRecordLinkPicture tab;
        tab.resize(350, 540);
        tab.show();
        tab.openPictureSlot(FirstChannel(), 1000, ALARM_TYPE_MOTION_START);
        const QImage shown = tab.GetCell(0)->grab().toImage();
        // The style sheet is applied to the whole application, so it is cleared as soon as the
        // image has been grabbed.
        qApp->setStyleSheet(QString());
        // The picture is a gradient under text; a covered cell is one flat colour.
        QSet<QRgb> colours;
        // Every fourth pixel is sampled, leaving out a 10 px border and the bottom 30 px; a
        // visible gradient gives far more than 20 distinct colours.
        for (int y = 10; y < shown.height() - 30; y += 4) {
            for (int x = 10; x < shown.width() - 10; x += 4)
                colours.insert(shown.pixel(x, y));
        }
        QVERIFY2(colours.size() > 20, qPrintable(QStringLiteral("%1 colours").arg(colours.size())));
    }

    // The bar's buttons are 24 px in a cell and 40 px full screen, also in an
    // area built before a tab widget took it in, as the alarm pages build it.
    void barButtonsFollowTheCell()
    {
        // addTab reparents the tab to the QTabWidget, which deletes it, so the tab made with new
        // needs no delete of its own.
        QTabWidget tabs;
        auto* tab = new AlarmRecordLinkPicture;
        tabs.addTab(tab, QStringLiteral("Picture"));
        tabs.resize(350, 560);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        tab->openPictureSlot(FirstChannel(), 1000, ALARM_TYPE_MOTION_START);
        AlarmRecordLinkPicturePanel* cell = tab->GetCell(0);
        AlarmRecordLinkPictureCtrl* bar = cell->GetCtrl();
        // All four bar buttons are checked together, so any one left at the wrong size fails the
        // case.
        const QList<QPushButton*> buttons { bar->ZoomIn(), bar->ZoomOut(), bar->Save(), bar->FullScreen() };
        for (QPushButton* button : buttons)
            QCOMPARE(button->maximumSize(), QSize(24, 24));
        // OnFullScreen toggles the state: the first call enters full screen and the call at the
        // end of the block leaves it.
        cell->OnFullScreen();
        QVERIFY(cell->IsFullScreen());
        for (QPushButton* button : buttons)
            QCOMPARE(button->maximumSize(), QSize(40, 40));
        cell->OnFullScreen();
        for (QPushButton* button : buttons)
            QCOMPARE(button->maximumSize(), QSize(24, 24));
    }

    void zoomAndBrowse()
    {
        AlarmRecordLinkPicture tab;
        tab.openPictureSlot(FirstChannel(), 1000, ALARM_TYPE_MOTION_START);
        AlarmRecordLinkPicturePanel* cell = tab.GetCell(1);
        // Nine steps in each direction are enough to reach both limits: zoom stops at 5.0 going in
        // and at 1.0 going out.
        for (int i = 0; i < 9; ++i)
            cell->OnZoomInPicture();
        QCOMPARE(cell->GetZoom(), 5.0);
        for (int i = 0; i < 9; ++i)
            cell->OnZoomOutPicture();
        QCOMPARE(cell->GetZoom(), 1.0);
        cell->OnFullScreen();
        QVERIFY(cell->IsFullScreen());
        // Two steps from cell 1's picture must end on the last picture, so browsing stops there
        // and never runs past it.
        cell->OnNext();
        cell->OnNext();
        QCOMPARE(cell->GetCurIndex(), tab.GetPictures().size() - 1);
        cell->OnFullScreen();
        // Leaving full screen brings the cell back to its own picture at index 1, whatever was
        // browsed meanwhile.
        QCOMPARE(cell->GetCurIndex(), 1);
        // An empty cell neither zooms nor goes full screen.
        tab.ResetCtrl();
        cell->OnZoomInPicture();
        cell->OnFullScreen();
        QCOMPARE(cell->GetZoom(), 1.0);
        QVERIFY(!cell->IsFullScreen());
    }

    void savingIntoTheSnapshotFolder()
    {
        PopupLog popups;
        QTemporaryDir snapshots;
        // Both Get and Set return 0 on success; the path gets a trailing slash so saved files go
        // inside the temporary folder.
        CSnapshotParam param;
        QCOMPARE(SysConfigAccess::Get(param), 0);
        param.imgPath = snapshots.path().toStdString() + "/";
        QCOMPARE(SysConfigAccess::Set(param), 0);
        AlarmRecordLinkPicture tab;
        tab.openPictureSlot(FirstChannel(), 1000, ALARM_TYPE_MOTION_START);
        tab.GetCell(0)->OnSavePicture();
        // A successful save is reported with a file-type pop-up, and exactly one file appears.
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FILE));
        QCOMPARE(QDir(snapshots.path()).entryList(QDir::Files).size(), 1);
        // The same picture again: the copy is refused, and said so.
        tab.GetCell(0)->OnSavePicture();
        QCOMPARE(popups.Last(), QStringLiteral("Failed to save the image."));
        QCOMPARE(QDir(snapshots.path()).entryList(QDir::Files).size(), 1);
    }
};

ORVANE_TEST(TstAlarmLinkPicture);
#include "tst_alarm_link_picture.moc"
