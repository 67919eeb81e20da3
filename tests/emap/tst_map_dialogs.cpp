// The canvas's dialogs and the two editors: alarm texts, the choice of
// elements (ids kept whole), the hot spot editor and the map editor, the
// playback dialog.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "alarmrecord/alarm_record_form.h"
#include "common/txt_err_code.h"
#include "emap/map_alarm_dlg.h"
#include "emap/map_picmanage.h"
#include "emap/map_playback_dlg.h"
#include "emap/map_point_edit.h"
#include "emap/map_sellist.h"
#include "emap/map_zone_edit.h"
#include "emap/pic_list_item.h"
#include "emap_test_util.h"
#include "kit/custom_edit.h"
#include "playback/play_back_form.h"
#include "popup_log.h"
#include "test_registry.h"

using namespace emaptest;

namespace {

QPushButton* Button(QWidget* w, const char* name)
{
    return w->findChild<QPushButton*>(QLatin1String(name));
}

// Makes the row of the picture current and chosen in an editor's list.
bool ChoosePicture(MapPicManage* list, long long picId)
{
    for (int row = 0; row < list->List()->count(); ++row) {
        auto* item = dynamic_cast<PicListItem*>(list->List()->item(row));
        if (item && item->picId == picId) {
            list->List()->setCurrentRow(row);
            return true;
        }
    }
    return false;
}

} // namespace

class TestMapDialogs : public EmapSuite {
    Q_OBJECT

private slots:
    // Each row gives how many motion alarms are raised on the first camera before the dialog
    // opens; the dialog always shows ten lines.
    void alarmTexts_data()
    {
        QTest::addColumn<int>("alarms");
        QTest::newRow("none: ten empty lines") << 0;
        QTest::newRow("twelve: the first ten") << 12;
    }
    void alarmTexts()
    {
        QFETCH(int, alarms);
        MapFixture f;
        QVERIFY(f.Ok());
        QList<long long> ids;
        // Prepending keeps the ids newest first, so ids[i] is checked against line i; with twelve
        // alarms the two oldest are never compared.
        for (int i = 0; i < alarms; ++i)
            ids.prepend(simctl::RaiseAlarmOn(Camera("NVR Lobby", 1), ALARM_TYPE_MOTION_START));
        MapAlarmDlg dialog;
        dialog.setItemId(f.cam1);
        // Setting the item starts the refresh at once, but the text stays empty until the first
        // tick.
        QVERIFY(dialog.IsRefreshing());
        QVERIFY(dialog.Text().isEmpty());
        // The first tick fills the ten lines.
        QTRY_COMPARE(dialog.Text().split(QLatin1Char('\n')).size(), 10);
        const QStringList lines = dialog.Text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 10);
        for (int i = 0; i < 10; ++i) {
            // Lines past the alarm count must be empty, so with zero alarms all ten are.
            if (i >= alarms) {
                QVERIFY(lines[i].isEmpty());
                continue;
            }
            CAlarmBean alarm;
            QCOMPARE(Svc()->AlarmGetElement(ids[i], alarm), 0);
            // Each filled line is the alarm's time, two spaces, then the type name that the alarm
            // record form gives for its type and subtype.
            QCOMPARE(lines[i], QString::fromStdString(alarm.alarmTime) + QStringLiteral("  ")
                    + AlarmRecordForm::GetAlarmTypeName(0, alarm.alarmType, alarm.subType));
        }
        // Closing stops the refresh; resuming restarts only a stopped one.
        dialog.show();
        // Closing a shown dialog stops its timer; resumeTimer then restarts it.
        dialog.close();
        QVERIFY(!dialog.IsRefreshing());
        dialog.resumeTimer();
        QVERIFY(dialog.IsRefreshing());
    }

    // Rows start checked; the buttons keep the checked ones and say which action.
    // Two elements whose ids share their low 32 bits stay apart.
    void choiceOfElements()
    {
        QList<CEmapPointBean> points;
        // The first two ids differ only above bit 31, so both have 9 in their low 32 bits; if an
        // id were cut to 32 bits they would collide. The third has 0xA there.
        for (long long id : { 0x100000009LL, 0x200000009LL, 0x30000000ALL }) {
            CEmapPointBean p = Element(1, EMAP_KIND_POINT, "P" + std::to_string(id), Camera("NVR Lobby", 1));
            p.id = id;
            points << p;
        }
        // The third element becomes a map, so the icon checks below cover both a point and a map
        // row.
        points[2].kind = EMAP_KIND_MAP;
        MapSelList list(points);
        // Before any button is pressed playType is 2; the rejected dialog below keeps that value.
        QCOMPARE(list.playType, 2);
        QCOMPARE(list.List()->count(), 3);
        QVERIFY(!list.List()->item(0)->icon().isNull());
        QVERIFY(!list.List()->item(2)->icon().isNull());
        // Unchecking the middle row leaves the first and third, so selIds must hold both of them
        // as full 64-bit ids.
        list.List()->item(1)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(Button(&list, "btnStep"), Qt::LeftButton);
        QCOMPARE(list.playType, 1);
        QCOMPARE(list.selIds, (QList<qint64> { 0x100000009LL, 0x30000000ALL }));

        MapSelList rejected(points);
        rejected.reject();
        QCOMPARE(rejected.playType, 2);
    }

    void hotSpotEditor()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        CEmapPointBean cam;
        QCOMPARE(Svc()->EmapGetElement(f.cam1, cam), 0);
        // Colour 3 is stored before the editor opens, so the combo must start on its fourth entry,
        // "Yellow".
        cam.colour = 3;
        QCOMPARE(Svc()->EmapModifyElement(cam), 0);
        PopupLog popups;
        MapPointEdit editor(cam);
        auto* name = editor.findChild<CustomEdit*>(QStringLiteral("oNameEdit"));
        auto* colour = editor.findChild<QComboBox*>(QStringLiteral("cbxColor"));
        QCOMPARE(editor.findChild<QLineEdit*>(QStringLiteral("oChnEdit"))->text(), QStringLiteral("Lobby Cam 01"));
        QCOMPARE(colour->count(), 7);
        QCOMPARE(colour->currentText(), QStringLiteral("Yellow"));
        QCOMPARE(name->maxLength(), 64);
        // An empty name is refused with a prompt. The blank "  " set below passes that check and
        // is stored as typed.
        name->clear();
        QTest::mouseClick(Button(&editor, "btnOk"), Qt::LeftButton);
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("Please enter the hot spot name.")));
        // A refused save keeps the dialog and its input.
        name->setText(QStringLiteral("  "));
        colour->setCurrentIndex(4);
        // Only the next call fails, so the first click below is refused and leaves result 0 with
        // the dialog open, and the second click saves.
        simctl::FailNext("EmapModifyElement", 1, SVC_ERR_TIMEOUT);
        QTest::mouseClick(Button(&editor, "btnOk"), Qt::LeftButton);
        QCOMPARE(editor.result(), 0);
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)));
        QTest::mouseClick(Button(&editor, "btnOk"), Qt::LeftButton);
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        CEmapPointBean saved;
        QCOMPARE(Svc()->EmapGetElement(f.cam1, saved), 0);
        QCOMPARE(saved.name, std::string("  "));
        QCOMPARE(saved.colour, 4);
        // The editor writes name and colour but keeps the stored position.
        QCOMPARE(saved.x, cam.x); // never moved
    }

    void mapEditorModes_data()
    {
        // Each row names a record setup, the OK button's expected text, and whether the colour
        // combo is enabled and filled.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("colours");
        QTest::newRow("a new root map") << "root" << "Add" << false;
        QTest::newRow("a new hot zone") << "zone" << "Add" << true;
        QTest::newRow("an existing root map") << "edit-root" << "OK" << false;
        QTest::newRow("an existing hot zone") << "edit-zone" << "OK" << true;
    }
    void mapEditorModes()
    {
        QFETCH(QString, mode);
        QFETCH(QString, button);
        QFETCH(bool, colours);
        MapFixture f;
        QVERIFY(f.Ok());
        CEmapPointBean record;
        record.kind = EMAP_KIND_MAP;
        // "root" keeps the default record with only the kind set; the edit modes load a stored map
        // and ignore the return code.
        if (mode == QLatin1String("zone"))
            record.parentId = f.root;
        else if (mode == QLatin1String("edit-root"))
            Svc()->EmapGetElement(f.root, record);
        else if (mode == QLatin1String("edit-zone"))
            Svc()->EmapGetElement(f.zone, record);
        MapZoneEdit editor(record);
        // The title reads "Add Map" in all four modes, even when an existing map is edited.
        QCOMPARE(editor.windowTitle(), QStringLiteral("Add Map"));
        QCOMPARE(Button(&editor, "btnOk")->text(), button);
        auto* colour = editor.findChild<QComboBox*>(QStringLiteral("cbxColor"));
        QCOMPARE(colour->isEnabled(), colours);
        // Only hot zones get the seven colours; for a root map the combo stays empty and disabled.
        QCOMPARE(colour->count(), colours ? 7 : 0);
        // An existing map opens on its picture; a new one on none.
        QCOMPARE(editor.PicList()->GetCurrentPicId(), mode.startsWith(QLatin1String("edit")) ? record.linkedId : -1LL);
    }

    // OK asks for a name and a picture, proves the picture decodes and
    // stays open (with the input) on any failure.
    void mapEditorChecks()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        CEmapPointBean record;
        record.kind = EMAP_KIND_MAP;
        record.parentId = f.root;
        PopupLog popups;
        MapZoneEdit editor(record);
        auto* name = editor.findChild<CustomEdit*>(QStringLiteral("mapNameEdit"));
        // The checks run in order: name, then picture, then whether the picture decodes, then the
        // service call. Each failure must leave the dialog open.
        QTest::mouseClick(Button(&editor, "btnOk"), Qt::LeftButton);
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("Please enter the map name.")));
        name->setText(QStringLiteral("Annex"));
        QTest::mouseClick(Button(&editor, "btnOk"), Qt::LeftButton);
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("Please select a picture.")));
        QVERIFY(ChoosePicture(editor.PicList(), f.zonePic));
        // The picture's file is gone: refused although memory is not the cause.
        CEmapPic pic;
        QCOMPARE(Svc()->PicGetElement(f.zonePic, pic), 0);
        // The file's bytes are kept so the picture can be put back after the failed decode,
        // letting the later saves load it.
        const QByteArray kept = [&pic] {
            QFile file(pic.LocalFileName);
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        QVERIFY(QFile::remove(pic.LocalFileName));
        QTest::mouseClick(Button(&editor, "btnOk"), Qt::LeftButton);
        // The message blames memory even though the real cause is the deleted file.
        QCOMPARE(popups.Last(), PopupLog::AsShown(QStringLiteral("Failed to load the image (insufficient memory).")));
        QFile restore(pic.LocalFileName);
        QVERIFY(restore.open(QIODevice::WriteOnly));
        restore.write(kept);
        restore.close();
        // The next add is refused as a duplicate name; the typed name must survive the refusal.
        simctl::FailNext("EmapAddElement", 1, SVC_ERR_EMAP_NAME_EXISTS);
        QTest::mouseClick(Button(&editor, "btnOk"), Qt::LeftButton);
        QCOMPARE(popups.Last(), PopupLog::AsShown(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_EMAP_NAME_EXISTS)));
        QCOMPARE(name->text(), QStringLiteral("Annex"));
        // With the failure used up, the add succeeds, and the new zone must appear among the
        // root's hot zones.
        QTest::mouseClick(Button(&editor, "btnOk"), Qt::LeftButton);
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        std::list<CEmapPointBean> on;
        Svc()->EmapGetHotZone(f.root, on);
        QVERIFY(std::any_of(on.begin(), on.end(), [](const CEmapPointBean& p) { return p.name == "Annex"; }));
    }

    // The title bar's close stops the playback first; full screen hides the dialog.
    void playbackDialog()
    {
        MapPlaybackDlg dialog;
        QList<CHN_ID> chns { Camera("NVR Lobby", 1) };
        dialog.SetSelectChns(chns);
        dialog.show();
        QVERIFY(dialog.Page()->GetSelIdList().contains(Camera("NVR Lobby", 1)));
        // Entering full screen hides the dialog, and leaving it shows the dialog again.
        emit dialog.Page()->sig_full_screen(TAB_PAGE_COUNT, true);
        QVERIFY(!dialog.isVisible());
        emit dialog.Page()->sig_full_screen(TAB_PAGE_COUNT, false);
        QVERIFY(dialog.isVisible());
        // Closing through the title bar hides the dialog and empties the page's list of chosen
        // channels.
        dialog.OnCloseWindow();
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.Page()->GetSelIdList().isEmpty());
    }
};

ORVANE_TEST(TestMapDialogs);
#include "tst_map_dialogs.moc"
