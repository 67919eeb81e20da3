// The manual snapshot preview: tiles in rows of three, selection, the format
// choice and the remarks that go with JPEG, saving (and telling how many
// saves failed), the JPEG copies beside the pictures, and the clean-up when it
// closes.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "kit/mulit_line_edit.h"
#include "modal_answerers.h"
#include "pane_fixture.h"
#include "test_registry.h"
#include "video/manual_snap.h"
#include "video/manual_snapitem.h"

using namespace panetest;

namespace {

// A BMP picture of the size in the folder; its path.
QString Picture(const QString& folder, const QString& name, QColor colour = Qt::darkCyan)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = folder + QLatin1Char('/') + name;
    return image.save(path, "BMP") ? path : QString();
}

// Pictures named <prefix>0.bmp, <prefix>1.bmp ... added to the preview.
void AddPictures(ManualSnap& dlg, const QString& folder, const QString& prefix, int count)
{
    for (int i = 0; i < count; ++i) {
        QString path = Picture(folder, prefix + QString::number(i) + QStringLiteral(".bmp"));
        dlg.OnGetSnapItem(path);
    }
}

} // namespace

class TestManualSnap : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartSite()); }
    void init() { simctl::ClearFaults(); }

    void tilesInRowsOfThree()
    {
        QTemporaryDir dir;
        ManualSnap dlg(0);
        AddPictures(dlg, dir.path(), QStringLiteral("pic"), 7);
        auto* table = dlg.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->cellWidget(0, 2), dlg.GetItems().at(2));
        QCOMPARE(table->cellWidget(1, 0), dlg.GetItems().at(3));
        QCOMPARE(table->cellWidget(2, 0), dlg.GetItems().at(6));
        QVERIFY(!table->cellWidget(2, 1));
        QCOMPARE(dlg.GetPictureFolder(), QDir::toNativeSeparators(dir.path()));
        // A tile: its name less the suffix, the folder two levels up.
        auto* item = dlg.GetItems().first();
        QCOMPARE(item->findChild<QLabel*>(QStringLiteral("labelpicname"))->text(), QStringLiteral("pic0"));
        QCOMPARE(item->findChild<QPushButton*>(QStringLiteral("SnapSave"))->toolTip(), QStringLiteral("Save"));
        QVERIFY(!item->findChild<QLabel*>(QStringLiteral("labelpic"))->pixmap(Qt::ReturnByValue).isNull());
    }

    void selectAll()
    {
        QTemporaryDir dir;
        ManualSnap dlg(1);
        AddPictures(dlg, dir.path(), QStringLiteral("p"), 3);
        auto* all = dlg.findChild<QCheckBox*>(QStringLiteral("SelectAllcheckBox"));
        all->setChecked(true);
        for (ManualSnapItem* item : dlg.GetItems())
            QVERIFY(item->IsChecked());
        dlg.GetItems().at(1)->CheckBox()->setChecked(false);
        QVERIFY(!all->isChecked());
        QVERIFY(dlg.GetItems().at(0)->IsChecked());
        QVERIFY(dlg.GetItems().at(2)->IsChecked());
        // Ticking every tile by hand leaves "Select All" as it is.
        dlg.GetItems().at(1)->CheckBox()->setChecked(true);
        QVERIFY(!all->isChecked());
    }

    void formatAndRemarks_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("jpeg");
        QTest::addColumn<bool>("bmp");
        QTest::addColumn<int>("tileFormat");
        QTest::newRow("JPEG: remarks shown") << 1 << true << false << 1;
        QTest::newRow("BMP: remarks hidden") << 0 << false << true << 0;
        QTest::newRow("unknown: neither, tiles JPEG") << 7 << false << false << 1;
    }
    void formatAndRemarks()
    {
        QFETCH(int, format);
        QFETCH(bool, jpeg);
        QFETCH(bool, bmp);
        QFETCH(int, tileFormat);
        QTemporaryDir dir;
        ManualSnap dlg(format);
        auto* jpegButton = dlg.findChild<QRadioButton*>(QStringLiteral("JPEGbutton"));
        auto* bmpButton = dlg.findChild<QRadioButton*>(QStringLiteral("BMPbutton"));
        auto* remarks = dlg.findChild<QFrame*>(QStringLiteral("framedown"));
        QCOMPARE(jpegButton->isChecked(), jpeg);
        QCOMPARE(bmpButton->isChecked(), bmp);
        QCOMPARE(!remarks->isHidden(), jpeg);
        QString path = Picture(dir.path(), QStringLiteral("a.bmp"));
        dlg.OnGetSnapItem(path);
        ManualSnapItem* item = dlg.GetItems().first();
        QCOMPARE(item->GetFormat(), tileFormat);
        // Choosing JPEG later brings the remarks, so they can be written.
        jpegButton->setChecked(true);
        QVERIFY(!remarks->isHidden());
        QCOMPARE(item->GetFormat(), 1);
        QCOMPARE(item->GetCurrentPath(), QDir::toNativeSeparators(dir.path() + QStringLiteral("/a.jpg")));
        bmpButton->setChecked(true);
        QVERIFY(remarks->isHidden());
        QCOMPARE(item->GetCurrentPath(), QDir::toNativeSeparators(path));
    }

    // The remark goes into the saved JPEG as its comment.
    void remarkInJpeg()
    {
        QTemporaryDir dir;
        QTemporaryDir target;
        ManualSnap dlg(1);
        QString path = Picture(dir.path(), QStringLiteral("shot.bmp"));
        dlg.OnGetSnapItem(path);
        dlg.findChild<MulitLineEdit*>(QStringLiteral("remaksTextEdit"))->setPlainText(QStringLiteral("gate 3"));
        ManualSnapItem* item = dlg.GetItems().first();
        QCOMPARE(item->GetRemark(), QStringLiteral("gate 3"));
        QVERIFY(item->SavePic(target.path()));
        QImageReader saved(target.path() + QStringLiteral("/shot.jpg"));
        QVERIFY(saved.canRead());
        QVERIFY(saved.textKeys().join(QLatin1Char(' ')).size() > 0);
        QVERIFY(saved.read().width() == 64);
        bool found = false;
        for (const QString& key : saved.textKeys())
            found = found || saved.text(key).contains(QStringLiteral("gate 3"));
        QVERIFY(found);
    }

    // The remark cannot be written: the picture is saved all the same, the failure logged.
    void remarkNotWritten()
    {
        QTemporaryDir dir;
        QTemporaryDir target;
        ManualSnapItem item(Picture(dir.path(), QStringLiteral("r.bmp")));
        item.SetPicFormat(1);
        item.SetPicMarks(QStringLiteral("gate 4"));
        simctl::FailNext("SetImageMarks", 1, SVC_ERR_IO);
        QVERIFY(item.SavePic(target.path()));
        QVERIFY(TodaysLog().contains("SetImageMarks ["));
        QVERIFY(simctl::JpegComment((target.path() + QStringLiteral("/r.jpg")).toStdString()).empty());
    }

    // Saving the same tiles twice into one folder: the second time every copy
    // fails, and the operator is told how many.
    void saveSelectedTwice()
    {
        PopupLog popups;
        QTemporaryDir dir;
        QTemporaryDir target;
        ManualSnap dlg(0);
        AddPictures(dlg, dir.path(), QStringLiteral("s"), 2);
        dlg.findChild<QCheckBox*>(QStringLiteral("SelectAllcheckBox"))->setChecked(true);
        auto* save = dlg.findChild<QPushButton*>(QStringLiteral("btnFirst"));
        {
            modaltest::FileDialogAnswerer answer(target.path());
            QTest::mouseClick(save, Qt::LeftButton);
            QCOMPARE(answer.answered, 1);
        }
        QVERIFY(QFile::exists(target.path() + QStringLiteral("/s0.bmp")));
        QVERIFY(QFile::exists(target.path() + QStringLiteral("/s1.bmp")));
        QCOMPARE(popups.Count(), 0);
        {
            modaltest::FileDialogAnswerer answer(target.path());
            QTest::mouseClick(save, Qt::LeftButton);
        }
        QCOMPARE(popups.Count(), 1);
        QCOMPARE(popups.First()->nType, int(PopMsg::TYPE_FAILURE));
        QCOMPARE(popups.First()->strMsg, QStringLiteral("Failed to save 2 of 2 pictures."));
    }

    void saveIntoMissingFolder()
    {
        QTemporaryDir dir;
        ManualSnapItem item(Picture(dir.path(), QStringLiteral("m.bmp")));
        QVERIFY(!item.SavePic(dir.path() + QStringLiteral("/missing")));
        QVERIFY(TodaysLog().contains("not exist"));
    }

    // A picture named without a dot: the copy lies beside it, not in the working folder.
    void copyOfNameWithoutDot()
    {
        QTemporaryDir dir;
        const QString path = Picture(dir.path(), QStringLiteral("nodot"));
        QVERIFY(!path.isEmpty());
        {
            ManualSnapItem item(path);
            QCOMPARE(item.GetJpegPath(), QDir::toNativeSeparators(dir.path() + QStringLiteral("/nodot.jpg")));
            QVERIFY(QFile::exists(item.GetJpegPath()));
            QVERIFY(!QFile::exists(QDir::currentPath() + QStringLiteral("/jpg")));
            item.DeleteOriginalImage();
            QVERIFY(!QFile::exists(path));
            QVERIFY(!QFile::exists(item.GetJpegPath()));
        }
    }

    // An unreadable picture: no copy, nothing to save as JPEG.
    void unreadablePicture()
    {
        QTemporaryDir dir;
        QTemporaryDir target;
        const QString path = dir.path() + QStringLiteral("/broken.bmp");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        ManualSnapItem item(path);
        QVERIFY(item.GetJpegPath().isEmpty());
        item.SetPicFormat(1);
        QVERIFY(!item.SavePic(target.path()));
        item.SetPicFormat(0);
        QVERIFY(item.SavePic(target.path()));
    }

    // Closing deletes the pictures and their copies, and the first picture's
    // folder when that is left empty; other folders stay.
    void closingDeletes()
    {
        QTemporaryDir dir;
        const QString first = dir.path() + QStringLiteral("/first");
        const QString second = dir.path() + QStringLiteral("/second");
        QVERIFY(QDir().mkpath(first));
        QVERIFY(QDir().mkpath(second));
        ManualSnap dlg(1);
        QString a = Picture(first, QStringLiteral("a.bmp"));
        QString b = Picture(second, QStringLiteral("b.bmp"));
        dlg.OnGetSnapItem(a);
        dlg.OnGetSnapItem(b);
        QVERIFY(QFile::exists(first + QStringLiteral("/a.jpg")));
        dlg.reject();
        QVERIFY(!QFile::exists(a));
        QVERIFY(!QFile::exists(b));
        QVERIFY(!QFile::exists(second + QStringLiteral("/b.jpg")));
        QVERIFY(!QDir(first).exists());
        QVERIFY(QDir(second).exists());
    }
};

ORVANE_TEST(TestManualSnap);
#include "tst_manual_snap.moc"
