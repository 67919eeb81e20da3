// The alarm page's sounds: where a chosen WAV file is kept, the file chooser
// of each kind's row, the sound tests, and the playback seconds.
#include <QGridLayout>
#include <QLayoutItem>
#include <QtTest>

#include "fake_sound_output.h"
#include "kit/custom_edit.h"
#include "modal_answerers.h"
#include "sysconfig/sound_file_place.h"
#include "sysconfig/sys_config_alarm.h"
#include "sysconfig_test_util.h"
#include "test_registry.h"

using namespace sysconfigtest;

namespace {

// Creates the parent folders first, because init removes the kinds and elsewhere folders before
// each case; the result is true only when the file opened and every byte was written.
bool Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing or unreadable file reads as an empty array, so a comparison against expected contents
// fails instead of stopping the case.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A kind's row as the operator sees it: the path edit, "Browse..." and the
// test button beside the row's label.
struct SoundRow {
    QLineEdit* path = nullptr;
    QPushButton* browse = nullptr;
    QPushButton* test = nullptr;
};

// Finds the layout named "gridLayout", then the row whose column-0 label text equals label
// exactly, and scans the nested layout in column 1. The line edit becomes path, a button with
// empty text becomes test, and any other button becomes browse. Fields stay null when the grid,
// the label or the nested layout is missing, which is why callers QVERIFY them. A later matching
// row overwrites an earlier one.
SoundRow RowOf(QWidget* page, const QString& label)
{
    SoundRow row;
    auto* grid = page->findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    for (int r = 0; grid && r < grid->rowCount(); ++r) {
        // An empty cell gives a null item, so the item is checked before widget() is read.
        auto* name = grid->itemAtPosition(r, 0) ? qobject_cast<QLabel*>(grid->itemAtPosition(r, 0)->widget()) : nullptr;
        QLayoutItem* fields = grid->itemAtPosition(r, 1);
        if (!name || name->text() != label || !fields || !fields->layout())
            continue;
        for (int i = 0; i < fields->layout()->count(); ++i) {
            QWidget* w = fields->layout()->itemAt(i)->widget();
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                row.path = edit;
            else if (auto* button = qobject_cast<QPushButton*>(w))
                (button->text().isEmpty() ? row.test : row.browse) = button;
        }
    }
    return row;
}

} // namespace

// Every case starts on a fresh demo site with the administrator logged in, and with kinds and
// elsewhere removed, so files left by earlier rows cannot change which name PlaceInFolder picks.
class TestSysConfigAlarm : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        FreshSite();
        QDir(DataPath("kinds")).removeRecursively();
        QDir(DataPath("elsewhere")).removeRecursively();
    }
    // Clears the simulator faults so a later case never starts with faults left over from this
    // one.
    void cleanup() { simctl::ClearFaults(); }

    // The rows trace the naming rule. If kinds/siren.wav holds "A", a chosen siren.wav holding "A"
    // gives back that existing file, while one holding "B" gives kinds/siren(1).wav. "@missing" is
    // a marker, not a file name: the case swaps the target for kinds/none, which is never created.
    void placeInFolder_data()
    {
        QTest::addColumn<QString>("chosen"); // relative to the data folder
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("inFolder"); // a file already in kinds/, "" for none
        QTest::addColumn<QByteArray>("inFolderContents");
        QTest::addColumn<QString>("result"); // relative to the data folder, "" for a failure
        QTest::newRow("new name: copied") << "elsewhere/siren.wav" << QByteArray("A") << "" << QByteArray()
                                          << "kinds/siren.wav";
        QTest::newRow("chosen in the folder: used in place")
            << "kinds/siren.wav" << QByteArray("A") << "kinds/siren.wav" << QByteArray("A") << "kinds/siren.wav";
        QTest::newRow("same name, same sound: the one there")
            << "elsewhere/siren.wav" << QByteArray("A") << "kinds/siren.wav" << QByteArray("A") << "kinds/siren.wav";
        QTest::newRow("same name, another sound: a free name")
            << "elsewhere/siren.wav" << QByteArray("B") << "kinds/siren.wav" << QByteArray("A")
            << "kinds/siren(1).wav";
        QTest::newRow("no such folder: failed") << "elsewhere/siren.wav" << QByteArray("A") << "@missing"
                                                << QByteArray() << "";
    }
    void placeInFolder()
    {
        QFETCH(QString, chosen);
        QFETCH(QByteArray, contents);
        QFETCH(QString, inFolder);
        QFETCH(QByteArray, inFolderContents);
        QFETCH(QString, result);
        // kinds is created even for the "@missing" row, so only the subfolder is absent when
        // placement fails.
        QString folder = DataPath("kinds");
        QDir().mkpath(folder);
        if (inFolder == "@missing")
            folder = DataPath("kinds/none");
        else if (!inFolder.isEmpty())
            QVERIFY(Write(DataPath(inFolder), inFolderContents));
        QVERIFY(Write(DataPath(chosen), contents));
        const QString placed = soundfile::PlaceInFolder(DataPath(chosen), folder);
        // An empty result column means PlaceInFolder must return a null QString, not a path.
        QCOMPARE(placed, result.isEmpty() ? QString() : DataPath(result));
        if (!result.isEmpty())
            QCOMPARE(Read(placed), contents);
        if (!inFolder.isEmpty() && inFolder != "@missing")
            QCOMPARE(Read(DataPath(inFolder)), inFolderContents); // never written over
    }

    // The sound folder is removed first, so isDir proves that FolderFor creates it for an empty
    // path. A full path maps to its directory, for example "/a/b/c.wav" gives "/a/b".
    void folderFor()
    {
        QDir(DataPath("sound")).removeRecursively();
        QCOMPARE(QDir(soundfile::FolderFor(QString())).absolutePath(), QDir(DataPath("sound")).absolutePath());
        QVERIFY(QFileInfo(DataPath("sound")).isDir());
        QCOMPARE(soundfile::FolderFor("/a/b/c.wav"), QStringLiteral("/a/b"));
    }

    void browseKeepsSoundInKindsFolder_data()
    {
        QTest::addColumn<QString>("row");
        QTest::newRow("motion") << "Motion Detection";
        QTest::newRow("tampering") << "Tampering Alarm";
        QTest::newRow("alarm input") << "Alarm Input";
        QTest::newRow("device offline") << "Device Offline";
        QTest::newRow("other") << "Other Alarm";
    }
    // Chosen from elsewhere, copied into the folder of the kind's sound;
    // stored by the save, in the kind's own field.
    void browseKeepsSoundInKindsFolder()
    {
        QFETCH(QString, row);
        const QString chosen = DataPath("elsewhere/bell.wav");
        QVERIFY(Write(chosen, "bell"));
        SysConfigAlarm page;
        const SoundRow r = RowOf(&page, row);
        QVERIFY(r.path && r.browse && r.test);
        // The folder comes from the path the row already shows, so the expectations follow
        // whatever sound the demo site stores for that kind.
        const QString folder = QFileInfo(r.path->text()).absolutePath();
        const CAlarmParam before = Stored<CAlarmParam>();
        modaltest::FileDialogAnswerer answer(chosen);
        r.browse->click();
        QCOMPARE(answer.answered, 1);
        QCOMPARE(answer.caption, QStringLiteral("Select Audio File"));
        // The file dialog must open in the folder of the kind's current sound.
        QCOMPARE(answer.directory, folder);
        QCOMPARE(r.path->text(), folder + "/bell.wav");
        QCOMPARE(Read(folder + "/bell.wav"), QByteArray("bell"));
        // Browsing changes only the edit. Nothing reaches the stored record until SaveConfig.
        QVERIFY(Stored<CAlarmParam>() == before);
        QCOMPARE(page.SaveConfig(), SVC_OK);
        const CAlarmParam after = Stored<CAlarmParam>();
        const QStringList paths { QString::fromStdString(after.motionDetectSound),
            QString::fromStdString(after.tamperingSound), QString::fromStdString(after.alarmInputSound),
            QString::fromStdString(after.deviceOfflineSound), QString::fromStdString(after.otherAlarmSound) };
        // kind indexes paths, so this label list must keep the same order as the fields above. The
        // count check then makes sure that only that kind's field received the new path.
        const int kind = QStringList { "Motion Detection", "Tampering Alarm", "Alarm Input", "Device Offline",
            "Other Alarm" }.indexOf(row);
        QCOMPARE(paths.at(kind), folder + "/bell.wav");
        QCOMPARE(paths.count(folder + "/bell.wav"), 1);
    }

    // The tampering sound is stored in a folder the copy cannot write to. A cancelled dialog
    // (empty answer) must leave the edit unchanged and show nothing. A real choice must fail the
    // copy, keep the old path, and show exactly one failure notice that names the folder.
    void cancelledOrFailedChoiceChangesNothing()
    {
        CAlarmParam param = Stored<CAlarmParam>();
        param.tamperingSound = "/proc/tamper.wav"; // a folder nobody can write to
        QCOMPARE(simctl::StoreSysConfig(SYSCONFIG_ALARM, &param), 0);
        const QString chosen = DataPath("elsewhere/bell.wav");
        QVERIFY(Write(chosen, "bell"));
        SysConfigAlarm page;
        const SoundRow tamper = RowOf(&page, "Tampering Alarm");
        QVERIFY(tamper.path && tamper.browse);
        QCOMPARE(tamper.path->text(), QStringLiteral("/proc/tamper.wav"));
        Notices notices;
        {
            modaltest::FileDialogAnswerer cancel((QString()));
            tamper.browse->click();
            QCOMPARE(cancel.answered, 1);
        }
        QCOMPARE(tamper.path->text(), QStringLiteral("/proc/tamper.wav"));
        QVERIFY(notices.Texts().isEmpty());
        {
            modaltest::FileDialogAnswerer answer(chosen);
            tamper.browse->click();
        }
        QCOMPARE(tamper.path->text(), QStringLiteral("/proc/tamper.wav"));
        // QTRY_ waits because the failure notice can still be queued when the click returns.
        QTRY_COMPARE(notices.Texts(), QStringList { "Failed to copy the audio file to /proc." });
        QCOMPARE(notices.Types(), QList<int> { PopMsg::TYPE_FAILURE });
    }

    // A kind without a sound gets one in the data folder's sound folder, never at the root.
    void emptyPathUsesTheSoundFolder()
    {
        CAlarmParam param = Stored<CAlarmParam>();
        param.otherAlarmSound.clear();
        QCOMPARE(simctl::StoreSysConfig(SYSCONFIG_ALARM, &param), 0);
        const QString chosen = DataPath("elsewhere/other.wav");
        QVERIFY(Write(chosen, "other"));
        SysConfigAlarm page;
        const SoundRow other = RowOf(&page, "Other Alarm");
        QVERIFY(other.path && other.browse);
        QVERIFY(other.path->text().isEmpty());
        modaltest::FileDialogAnswerer answer(chosen);
        other.browse->click();
        // With an empty path, both the dialog's folder and the placed file go under
        // DataPath("sound") instead of the data folder itself.
        QCOMPARE(QDir(answer.directory).absolutePath(), QDir(DataPath("sound")).absolutePath());
        QCOMPARE(QDir::cleanPath(other.path->text()), QDir::cleanPath(DataPath("sound/other.wav")));
    }

    // Each test plays what its row shows, saved or not, over a sound still
    // playing; each output is freed once its sound has ended.
    void testButtonsPlayTheirRow()
    {
        // The fake outputs record each started path and count the outputs created and still alive,
        // so the case needs no real sound device.
        soundtest::FakeOutputs outputs(1000);
        SysConfigAlarm page;
        const CAlarmParam stored = Stored<CAlarmParam>();
        const SoundRow offline = RowOf(&page, "Device Offline");
        const SoundRow motion = RowOf(&page, "Motion Detection");
        QVERIFY(offline.test && motion.test);
        offline.test->click();
        // Device Offline was not edited, so its test must play the stored path.
        QCOMPARE(outputs.Started(), QStringList { QString::fromStdString(stored.deviceOfflineSound) });
        // The motion path is edited but never saved, and both clicks must play the edited text.
        motion.path->setText(DataPath("unsaved.wav"));
        motion.test->click();
        motion.test->click();
        QCOMPARE(outputs.Started().mid(1), (QStringList { DataPath("unsaved.wav"), DataPath("unsaved.wav") }));
        QCOMPARE(outputs.Created(), 3); // one output each: they play over each other
        QCOMPARE(outputs.Alive(), 3);
        // QTRY_ waits until each sound has ended and its output has been freed.
        QTRY_COMPARE(outputs.Alive(), 0);
    }

    // A file the output cannot play is silent: the output logs why.
    void unplayableTestIsSilent()
    {
        SysConfigAlarm page;
        Notices notices;
        const SoundRow other = RowOf(&page, "Other Alarm");
        other.path->setText(DataPath("missing.wav"));
        // PlayOnce returning false confirms the file really cannot be played before the button is
        // tried.
        QVERIFY(!alarmsound::PlayOnce(other.path->text()));
        other.test->click();
        // The short wait gives any queued notice time to appear before the check that none was
        // shown.
        QTest::qWait(20);
        QVERIFY(notices.Texts().isEmpty());
    }

    // The rows show that "99999" is clamped to 86400 in both the edit and the stored record, and
    // that an empty edit stays empty and saves as 0.
    void playbackSeconds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::newRow("in range") << "120" << "120" << 120;
        QTest::newRow("clamped") << "99999" << "86400" << 86400;
        QTest::newRow("empty") << "" << "" << 0;
    }
    void playbackSeconds()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        SysConfigAlarm page;
        // The edit is found by object name, so this name must match the page's form.
        auto* after = page.findChild<CustomEdit*>("oAlarmDnT");
        after->clear();
        QTest::keyClicks(after, typed);
        // keyClicks alone does not end editing, so editingFinished is emitted by hand to run the
        // page's check of the typed value before the text is compared.
        emit after->editingFinished();
        QCOMPARE(after->text(), shown);
        QCOMPARE(page.SaveConfig(), SVC_OK);
        QCOMPARE(Stored<CAlarmParam>().playAfterSec, stored);
    }
};

ORVANE_TEST(TestSysConfigAlarm);
#include "tst_sys_config_alarm.moc"
