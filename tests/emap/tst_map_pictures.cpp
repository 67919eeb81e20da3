// The picture library: files chosen through the add tile are checked (size,
// then dimensions before decoding) and added one by one, a file that cannot
// be opened is reported, thumbnails live under a safe joined name, pictures
// are deleted with a question and only those the service removed go.
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

#include "common/txt_err_code.h"
#include "emap/map_pic_add.h"
#include "emap/map_pic_dlg.h"
#include "emap/map_picmanage.h"
#include "emap/pic_list_item.h"
#include "emap_test_util.h"
#include "kit/custom_icon_btn.h"
#include "modal_steps.h"
#include "popup_log.h"
#include "test_checks.h"
#include "test_registry.h"

using namespace emaptest;

namespace {

// Answers the next file dialog with the files (names in one folder), or cancels it.
// With `vanish` the files are gone once the dialog has taken them.
ModalSteps::Step ChooseFiles(const QString& folder, const QStringList& names, bool vanish = false)
{
    // The step runs later, when the file dialog opens, so the lambda copies the folder, names and
    // flag instead of holding references to them. An empty name list rejects the dialog, and the
    // cancel check relies on this.
    return [folder, names, vanish](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        // QVERIFY2 returns only from this lambda. On failure it reports the class of the widget
        // that actually opened.
        QVERIFY2(dialog, w->metaObject()->className());
        if (names.isEmpty()) {
            dialog->reject();
            return;
        }
        // The folder is set first so that the bare names typed below resolve against it.
        dialog->setDirectory(folder);
        QStringList quoted;
        // Each name is quoted and the quoted names are joined with spaces, which is how a
        // QFileDialog line edit takes several files at once. For example, a.png and b.png become
        // "a.png" "b.png".
        for (const QString& n : names)
            quoted << QLatin1Char('"') + n + QLatin1Char('"');
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(quoted.join(QLatin1Char(' ')));
        // The dialog is accepted only after the line edit holds the names, so the typed names
        // become the selection that is handed back.
        static_cast<QDialog*>(dialog)->accept();
        // Removal happens after acceptance. The code under test therefore gets a name whose file
        // no longer exists, which is how the cannot-be-opened row arises.
        for (const QString& n : names) {
            if (vanish)
                QFile::remove(QDir(folder).filePath(n));
        }
    };
}

// Builds the row texts in view order. The add tile is recognised as a PicListItem with picId -1
// and is written as "+", so pictures a and b give {"a", "b", "+"}.
QStringList RowNames(MapPicManage* list)
{
    QStringList names;
    for (int row = 0; row < list->List()->count(); ++row) {
        auto* item = dynamic_cast<PicListItem*>(list->List()->item(row));
        names << (item && item->picId == -1 ? QStringLiteral("+") : list->List()->item(row)->text());
    }
    return names;
}

// The library shown with nothing chosen, only the add tile after the pictures.
void ShowEmpty(MapPicManage& list)
{
    // Showing the widget at a real size gives the rows geometry, which ClickAddTile needs to find
    // a point to click.
    list.resize(800, 400);
    list.show();
    list.LoadPicList(-1);
}

// A click on the add tile, as the operator gives it.
void ClickAddTile(MapPicManage* list)
{
    // The add tile is taken to be the last row, matching the trailing "+" that RowNames reports.
    QListWidget* view = list->List();
    const QRect tile = view->visualItemRect(view->item(view->count() - 1));
    // The click goes to the viewport at the tile's centre, because item views receive mouse events
    // on their viewport.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, tile.center());
}

} // namespace

class TestMapPictures : public EmapSuite {
    Q_OBJECT

private slots:
    void addingChecksEachFile_data()
    {
        // An empty message means the row expects no popup. The added column gives the number of
        // pictures the service should then hold, 1 or 0.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("added");
        QTest::newRow("a PNG") << "plan.png" << QString() << true;
        QTest::newRow("a JPEG of exactly 20,971,520 bytes") << "limit.jpg" << QString() << true;
        QTest::newRow("one byte more") << "over.jpg" << "Oversize file. Please use image under 20 M." << false;
        QTest::newRow("an empty .jpg") << "empty.jpg" << "Failed to load the image (insufficient memory)." << false;
        QTest::newRow("a text file named .png") << "text.png" << "Failed to load the image (insufficient memory)." << false;
        QTest::newRow("60000 x 60000 declared") << "huge.png" << "Failed to load the image (insufficient memory)." << false;
        QTest::newRow("a file that cannot be opened") << "vanished.png"
                                                      << TxtErrCode::GetInstance()->GetErrText(SVC_ERR_IMAGE_UNREADABLE)
                                                      << false;
    }
    void addingChecksEachFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFETCH(bool, added);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        // The vanished row gets a real PNG as well; its file disappears only when the dialog step
        // removes it.
        if (file == QLatin1String("plan.png") || file == QLatin1String("vanished.png")) {
            QVERIFY(!WriteImage(path, 320, 200, "PNG").isEmpty());
        } else if (file.startsWith(QLatin1String("limit")) || file.startsWith(QLatin1String("over"))) {
            QVERIFY(!WriteImage(path, 320, 200, "JPEG").isEmpty());
            // Padding brings the JPEG to exactly EMAP_MAX_PICTURE_BYTES, or one byte over it for
            // the over row, so the two rows sit on either side of the size limit.
            QVERIFY(PadTo(path, EMAP_MAX_PICTURE_BYTES + (file.startsWith(QLatin1String("over")) ? 1 : 0)));
        } else if (file == QLatin1String("empty.jpg")) {
            // If padding to zero fails, opening the file for writing still leaves it present and
            // empty.
            QVERIFY(PadTo(path, 0) || QFile(path).open(QIODevice::WriteOnly));
        } else if (file == QLatin1String("text.png")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("hello\n");
        } else {
            // Only huge.png reaches this branch. It declares dimensions far larger than its
            // content, so only a dimension check made before decoding refuses it.
            QVERIFY(!WriteHugePng(path, 60000, 60000).isEmpty());
        }
        PopupLog popups;
        MapPicManage list;
        ShowEmpty(list);
        ModalSteps modals;
        // Only the vanished row asks the step to delete its file after the dialog takes it.
        modals.Then(ChooseFiles(dir.path(), { file }, file == QLatin1String("vanished.png")));
        ClickAddTile(&list);
        // This waits until every queued modal step has run.
        QTRY_VERIFY(modals.Done());
        ORVANE_RETURN_IF_FAILED();
        std::list<CEmapPic> pics;
        // The service's own list decides whether the picture was stored, independently of what the
        // widget shows.
        Svc()->PicQueryElement(pics);
        QCOMPARE(pics.size(), size_t(added ? 1 : 0));
        // Rows with no message compare against a null string.
        QCOMPARE(popups.Last(), message.isEmpty() ? QString() : PopupLog::AsShown(message));
        if (!added)
            return;
        // The new row sits before the add tile and is current; its thumbnail is cached.
        QCOMPARE(list.List()->count(), 2);
        // The new picture becomes current, and the comparison uses the id the service assigned.
        QCOMPARE(list.GetCurrentPicId(), pics.front().id);
        // The cached thumbnail has the same 174 by 120 size that the list's icons are drawn at
        // below.
        QCOMPARE(QImage(MapPicManage::ThumbnailPath(pics.front().fileName)).size(), QSize(174, 120));
        // Deleting the chosen file changes nothing.
        QVERIFY(QFile::remove(path));
        MapPicManage again;
        // A fresh library loading by the new id still finds and selects the picture after the
        // source file is gone.
        again.LoadPicList(pics.front().id);
        QCOMPARE(again.GetCurrentPicId(), pics.front().id);
    }

    // Three files of which the second fails: the first is added, the third never looked at.
    void theAddingStopsAtTheFirstFailure()
    {
        QTemporaryDir dir;
        WriteImage(dir.filePath(QStringLiteral("a.png")), 100, 80, "PNG");
        QFile bad(dir.filePath(QStringLiteral("b.png")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // b.png holds text rather than an image, and it sits between two valid PNGs.
        bad.write("nope");
        bad.close();
        WriteImage(dir.filePath(QStringLiteral("c.png")), 100, 80, "PNG");
        PopupLog popups;
        MapPicManage list;
        ShowEmpty(list);
        ModalSteps modals;
        modals.Then(ChooseFiles(dir.path(), { QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png") }));
        ClickAddTile(&list);
        QTRY_VERIFY(modals.Done());
        ORVANE_RETURN_IF_FAILED();
        // Only a was added, followed by the tile. Because c does not appear, the adding ended at
        // b.
        QCOMPARE(RowNames(&list), (QStringList { QStringLiteral("a"), QStringLiteral("+") }));
        // The single popup is the one for b; c produced none.
        QCOMPARE(popups.Count(), 1);
        // Cancelling the file dialog changes nothing.
        modals.Then(ChooseFiles(dir.path(), {}));
        ClickAddTile(&list);
        QTRY_VERIFY(modals.Done());
        // After the cancel the list still holds only a and the tile.
        QCOMPARE(list.List()->count(), 2);
    }

    void theServiceRefusing()
    {
        QTemporaryDir dir;
        WriteImage(dir.filePath(QStringLiteral("a.png")), 100, 80, "PNG");
        PopupLog popups;
        MapPicManage list;
        ShowEmpty(list);
        // Arranges for the service's PicAddElement call to fail with SVC_ERR_FILE_WRITE.
        simctl::FailNext("PicAddElement", 1, SVC_ERR_FILE_WRITE);
        ModalSteps modals;
        modals.Then(ChooseFiles(dir.path(), { QStringLiteral("a.png") }));
        ClickAddTile(&list);
        QTRY_VERIFY(modals.Done());
        // The popup shows the service's error code turned into its text by TxtErrCode.
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_FILE_WRITE)));
        // Only the add tile remains, so no row was added for the refused picture.
        QCOMPARE(list.List()->count(), 1);
    }

    // The list shows the cached thumbnail, else the picture, else the failure icon;
    // the thumbnail's path is joined and made safe.
    void loadingAndThumbnails()
    {
        // The thumbnail path is the picture's file name joined onto the thumbnail temp folder.
        QCOMPARE(MapPicManage::ThumbnailPath(QStringLiteral("map_7.png")),
            QDir(CCommonUtil::GetLitPicTempDir()).filePath(QStringLiteral("map_7.png")));
        const QString unsafe = MapPicManage::ThumbnailPath(QStringLiteral("../../etc/x.png"));
        // A name containing directory parts still lands directly inside the temp folder: no slash
        // remains after the folder prefix.
        QVERIFY(unsafe.startsWith(CCommonUtil::GetLitPicTempDir()));
        QVERIFY(!unsafe.mid(CCommonUtil::GetLitPicTempDir().size()).contains(QLatin1Char('/')));
        // A name of ".." alone becomes "_".
        QCOMPARE(QFileInfo(MapPicManage::ThumbnailPath(QStringLiteral(".."))).fileName(), QStringLiteral("_"));

        QTemporaryDir dir;
        const long long a = AddPicture(dir, QStringLiteral("a"));
        const long long b = AddPicture(dir, QStringLiteral("b"));
        CEmapPic pb;
        QCOMPARE(Svc()->PicGetElement(b, pb), 0);
        // Deleting b's local file leaves the list with no picture to draw for b.
        QVERIFY(QFile::remove(pb.LocalFileName));
        MapPicManage list;
        // The requested id matches neither picture, so no row becomes current, as the -1 below
        // confirms.
        list.LoadPicList(0x5151515151LL);
        QCOMPARE(RowNames(&list), (QStringList { "a", "b", "+" }));
        QCOMPARE(list.GetCurrentPicId(), -1LL);
        // b has neither a thumbnail nor its file: the failure picture.
        const QImage failure = QIcon(QStringLiteral(":/pic/status/load_pic_fail_2.png")).pixmap(174, 120).toImage();
        // Row 1 is b, following the name order checked just above.
        QCOMPARE(list.List()->item(1)->icon().pixmap(174, 120).toImage(), failure);
        QVERIFY(list.List()->item(0)->icon().pixmap(174, 120).toImage() != failure);
        // The row with a's id is removed, leaving b and the tile.
        list.RemovePicItem(a);
        QCOMPARE(RowNames(&list), (QStringList { "b", "+" }));
    }

    void theAddTile()
    {
        MapPicAdd tile;
        QSignalSpy pressed(&tile, &MapPicAdd::pressAddPic);
        // The tile starts with its default caption and its resting caption colour.
        QCOMPARE(tile.Text(), QStringLiteral("Add Picture"));
        QCOMPARE(tile.CaptionStyle(), QStringLiteral("color: #93a0b1;"));
        QEvent enter(QEvent::Enter);
        // Entering recolours the caption and leaving restores it, so hover is tracked through the
        // Enter and Leave events.
        QApplication::sendEvent(&tile, &enter);
        QCOMPARE(tile.CaptionStyle(), QStringLiteral("color:#62a8f6;"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&tile, &leave);
        QCOMPARE(tile.CaptionStyle(), QStringLiteral("color: #93a0b1;"));
        // A press alone emits pressAddPic, without waiting for a release.
        QTest::mousePress(&tile, Qt::LeftButton);
        QCOMPARE(pressed.count(), 1);
        // SetText replaces the caption that Text returns.
        tile.SetText(QStringLiteral("Image size up to 2M."));
        QCOMPARE(tile.Text(), QStringLiteral("Image size up to 2M."));
    }

    void deletingPictures_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("nothing selected") << "none";
        QTest::newRow("answered No") << "no";
        QTest::newRow("two of three deleted") << "partly";
        QTest::newRow("the call refused") << "refused";
    }
    void deletingPictures()
    {
        QFETCH(QString, how);
        MapFixture f;
        // The fixture's pictures together with third make three. With the add tile the view shows
        // four rows.
        QVERIFY(f.Ok());
        QTemporaryDir dir;
        const long long third = AddPicture(dir, QStringLiteral("third"));
        PopupLog popups;
        MapPicDlg dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Picture Management"));
        QListWidget* view = dialog.PicList()->List();
        QCOMPARE(view->count(), 4);
        QVERIFY(view->selectedItems().isEmpty());
        if (how != QLatin1String("none")) {
            // Rows 0 to 2 are the three pictures; row 3, the add tile, stays unselected.
            for (int row = 0; row < 3; ++row)
                view->item(row)->setSelected(true);
        }
        ModalSteps modals;
        // Only the rows that reach the question queue an answer: No for the "no" row and Yes
        // otherwise. Nothing is queued for "none".
        if (how != QLatin1String("none"))
            modals.Answer(how != QLatin1String("no"));
        // Another client deletes the third picture meanwhile.
        if (how == QLatin1String("partly")) {
            // third is deleted straight through the service before the click, so the dialog still
            // lists it and the later delete of it fails.
            std::list<CBatchTaskResult> early { CBatchTaskResult(third, 0) };
            QCOMPARE(Svc()->PicDelElements(early), 0);
        }
        if (how == QLatin1String("refused"))
            simctl::FailNext("PicDelElements", 1, SVC_ERR_TIMEOUT);
        // The click goes to the dialog's Delete button, found by its object name.
        QTest::mouseClick(dialog.findChild<CustomIconBtn*>(QStringLiteral("btnDel")), Qt::LeftButton);
        QTRY_VERIFY(modals.Done());
        std::list<CEmapPic> left;
        Svc()->PicQueryElement(left);
        if (how == QLatin1String("none")) {
            QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("Please select at least one picture.")));
            QCOMPARE(left.size(), size_t(3));
        } else if (how == QLatin1String("no")) {
            QCOMPARE(modals.messages.value(0), QStringLiteral("Deleting the picture will remove all related maps. Continue?"));
            QCOMPARE(left.size(), size_t(3));
        } else if (how == QLatin1String("partly")) {
            // The service ends up with no pictures, since the first two were deleted now and third
            // earlier.
            QVERIFY(left.empty());
            QCOMPARE(view->count(), 2); // the row the service did not delete stays
            QCOMPARE(popups.Count(), 1); // the summary of one failure
            CEmapPointBean root;
            // The fixture's root map was linked to one of the deleted pictures, so the service no
            // longer finds it.
            QCOMPARE(Svc()->EmapGetElement(f.root, root), SVC_ERR_NOT_FOUND); // its maps went with it
        } else {
            QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
            // All four rows stay, because the refused call removed nothing.
            QCOMPARE(view->count(), 4);
            QCOMPARE(left.size(), size_t(3));
        }
    }
};

ORVANE_TEST(TestMapPictures);
#include "tst_map_pictures.moc"
