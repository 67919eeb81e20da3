// The OSD page of the camera configuration dialog, put back into its tabs as
// the test host does, over the stand-in: rows from the camera's contents,
// selecting areas, moving them by the edits and in the preview, contents and
// style written at once, the fixed areas of recorder channels, and what each
// failure shows, a refused write with its reason.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableWidget>

#include "camcfg/custom_combo_box.h"
#include "camcfg/custom_line_edit.h"
#include "camcfg/dev_encode_cfg.h"
#include "camcfg/dev_encode_cfg_form.h"
#include "camcfg/table_row_data_osd.h"
#include "camcfg/video_widget.h"
#include "camcfg_reads.h"
#include "popup_log.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"
#include "test_registry.h"
#include "ui_dev_encode_cfg.h" // made for this target from the dialog's form

namespace {

// Index the OSD page gets when the constructor appends it after the form's two tabs (image at 0
// and encoding at 1, as refusedWritesSayWhy switches to them). Making this index current is what
// brings the page to the front.
constexpr int kOsdTab = 2;

// Builds the channel id from a device's id and a channel number, counted from 1. The same id keys
// injected faults, call counts and the camcfgtest reads of what the camera holds.
long long Camera(const char* device, int number = 1)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

using camcfgtest::Same;

// The slot's text is a fixed char array that a full text may leave without a terminating zero.
// strnlen caps the length at the array size, so a full slot is read without running past it. The
// bytes are then decoded as UTF-8.
QString SlotText(const tagOsdSlot& slot)
{
    return QString::fromUtf8(slot.text, static_cast<int>(strnlen(slot.text, sizeof(slot.text))));
}

// The dialog on a device with the OSD page put back and shown.
class OsdDialog {
public:
    // Takes the device from the service and gives it to the dialog. It picks a channel-list entry
    // before the page exists, so the page loads for that channel. Only entries above 0 are picked;
    // entry 0 keeps the list's own choice. The OSD page is added only after that, and made current
    // after show().
    explicit OsdDialog(const char* device, int channelEntry = 0)
    {
        CDeviceBean dev;
        Svc()->DevGetElement(simctl::DeviceIdByName(device), dev);
        dialog.SetDevice(dev);
        f = dialog.Form();
        if (channelEntry > 0)
            f->oNvrChanlistcombo->setCurrentIndex(channelEntry);
        f->tabWidget->addTab(f->oOsdTab, QStringLiteral("OSD"));
        dialog.show();
        f->tabWidget->setCurrentIndex(kOsdTab);
    }

    // Returns null when the page failed to load (readFailures checks this). The helpers below
    // dereference it without a check, so they need a loaded page.
    TableRowDataOsd* Row(int r) const { return dialog.OsdRow(r); }
    QString AreaOf(int r) const { return Row(r)->m_pAreaCombo->currentText(); }
    QString ContentOf(int r) const { return Row(r)->m_pContentCombo->currentText(); }
    // setText alone does not raise editingFinished, which Qt emits only on Return or loss of
    // focus. The signal is emitted by hand so the row reacts as it would to a finished edit.
    void Type(int r, const QString& text)
    {
        Row(r)->m_pContentEdit->setText(text);
        emit Row(r)->m_pContentEdit->editingFinished();
    }
    // Finds the item by its data: a uint area index counted from 0 (1 gives "Area2"), or -1 for no
    // area. If nothing matches, findData gives -1 and the combo is left without a current item.
    void SetArea(int r, int area) // -1 for none
    {
        Row(r)->m_pAreaCombo->setCurrentIndex(Row(r)->m_pAreaCombo->findData(area < 0 ? QVariant(-1) : QVariant(uint(area))));
    }
    // Picks the content item whose data is the given content type, such as OSD_CONTENT_ZOOM.
    void ChooseContent(int r, int type)
    {
        Row(r)->m_pContentCombo->setCurrentIndex(Row(r)->m_pContentCombo->findData(type));
    }
    // Selects a row as a press on its position combo does.
    void Select(int r) { emit Row(r)->m_pAreaCombo->pressed(); }
    // Same pattern as Type, for any line edit: the text is set, then the finished signal is raised
    // by hand.
    void Edit(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        emit edit->editingFinished();
    }
    CVideoWidget* Preview() const { return f->oLivePlayWidget; }

    // The dialog is declared before f, so it exists when the constructor reads its form into f.
    CDevEncodeCfg dialog;
    CDevEncodeCfgForm* f = nullptr;
};

// Sends the press, one move with the left button held, and the release synchronously with
// sendEvent. The widget has handled the whole drag before this returns. Positions are given both
// in widget coordinates and mapped to global ones.
void Drag(QWidget* w, QPoint from, QPoint to)
{
    QMouseEvent press(QEvent::MouseButtonPress, from, w->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, w->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

} // namespace

class TestDevEncodeCfgOsd : public QObject {
    Q_OBJECT
private slots:
    // Each test starts on a freshly reset site, logged in as the administrator. The popup log is
    // made anew per test, so its texts hold only what that test raised.
    void init()
    {
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(simctl::ResetSite(), 0);
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        m_popups.reset(new PopupLog);
    }
    // Faults injected with FailForChannel are cleared here, so they cannot reach the next test.
    void cleanup()
    {
        simctl::ClearFaults();
        m_popups.reset();
    }

    // On a dome camera the page shows eight rows plus the style group. The recorder group is
    // hidden, and the area group stays hidden until a row is selected. Rows 0 and 1 both name
    // Area1: one area holds two contents.
    void cameraRowsFromTheContents()
    {
        OsdDialog d("PTZ Dome Entrance");
        QVERIFY(!d.f->tableWidget->isHidden());
        QVERIFY(!d.f->styleGroup->isHidden());
        QVERIFY(d.f->oNvrChanelgroup->isHidden());
        QVERIFY(d.f->areaGroup->isHidden());
        QCOMPARE(d.f->tableWidget->rowCount(), 8);
        QCOMPARE(d.f->tableWidget->horizontalHeaderItem(2)->text(), QStringLiteral("Overlay OSD Content"));
        const QStringList areas { "Area1", "Area1", "Area2", "", "", "", "", "" };
        const QStringList contents { "<Date & Time>", "Main gate", "<Name>", "", "", "", "", "" };
        for (int r = 0; r < 8; ++r) {
            QCOMPARE(d.AreaOf(r), areas[r]);
            QCOMPARE(d.ContentOf(r), contents[r]);
            QCOMPARE(d.f->tableWidget->item(r, 0)->text(), QString::number(r + 1));
            QVERIFY(d.Row(r)->m_pContentCombo->isEnabled());
        }
        QCOMPARE(d.Row(1)->m_pContentCombo->currentIndex(), -1); // a free text
        QCOMPARE(d.f->oFontSizecombo->currentText(), QStringLiteral("Medium"));
        QCOMPARE(d.f->oDateFmtCombo->currentText(), QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(d.f->oTimeFmtCombo->currentText(), QStringLiteral("HH:mm:ss"));
        // The date-format combo offers eleven formats on this camera.
        QCOMPARE(d.f->oDateFmtCombo->count(), 11);
        // The preview shows the camera's areas.
        QCOMPARE(d.Preview()->Area(0).text, QStringLiteral("Area1"));
        // Area index 1 is shown because row 2 uses Area2. Area index 2 is hidden because no row
        // names Area3.
        QCOMPARE(d.Preview()->Area(1).show, 1);
        QCOMPARE(d.Preview()->Area(2).show, 0);
        // The preview reports positions in the camera's units, the same numbers the X and Y edits
        // show.
        QCOMPARE(d.Preview()->AreaPos(1), QPoint(6500, 8000));
        QVERIFY(m_popups->Texts().isEmpty());
    }

    void aRowSelectsItsArea()
    {
        // A style write is made to fail on purpose. Any write caused by selecting would then raise
        // a notification, so an empty popup log proves nothing was written.
        OsdDialog d("PTZ Dome Entrance");
        const tagOsdContentStyle before = camcfgtest::OsdStyle(Camera("PTZ Dome Entrance"));
        simctl::FailForChannel("DevSetOsdContentStyleInfo", Camera("PTZ Dome Entrance"), SVC_ERR_FAILED);
        d.Select(2);
        QCOMPARE(d.f->tableWidget->currentRow(), 2);
        QVERIFY(!d.f->areaGroup->isHidden());
        QCOMPARE(d.f->areaGroup->title(), QStringLiteral("Overlay Area2"));
        QCOMPARE(d.f->XAxisEdit->text(), QStringLiteral("6500"));
        QCOMPARE(d.f->YAxisEdit->text(), QStringLiteral("8000"));
        QCOMPARE(d.f->oAlignCombo->currentText(), QStringLiteral("Right"));
        d.Select(0);
        QCOMPARE(d.f->oAlignCombo->currentText(), QStringLiteral("Left"));
        // SelectedOsdArea is the area index counted from 0; it is -1 when the selected row has no
        // area.
        QCOMPARE(d.dialog.SelectedOsdArea(), 0LL);
        d.Select(5); // a row without an area
        QVERIFY(d.f->areaGroup->isHidden());
        QCOMPARE(d.dialog.SelectedOsdArea(), -1LL);
        // Selecting wrote nothing.
        QVERIFY(m_popups->Texts().isEmpty());
        QVERIFY(Same(before, d.dialog.OsdStyle()));
    }

    void aRowWritesTheContents()
    {
        // Row 3 gets area index 1 and the Zoom content. It becomes that area's second slot, after
        // row 2's Name, and the whole contents are written at once.
        const long long dome = Camera("PTZ Dome Entrance");
        OsdDialog d("PTZ Dome Entrance");
        d.SetArea(3, 1);
        d.ChooseContent(3, OSD_CONTENT_ZOOM);
        const tagOsdContent held = camcfgtest::Osd(dome);
        QCOMPARE(held.areaCount, 8u);
        QCOMPARE(held.areas[0].shown, 1);
        QCOMPARE(held.areas[0].contents[0].type, int(OSD_CONTENT_DATE_TIME));
        QCOMPARE(held.areas[0].contents[1].type, int(OSD_CONTENT_CUSTOM));
        QCOMPARE(SlotText(held.areas[0].contents[1]), QStringLiteral("Main gate"));
        QCOMPARE(held.areas[1].contents[0].type, int(OSD_CONTENT_NAME));
        QCOMPARE(held.areas[1].contents[1].type, int(OSD_CONTENT_ZOOM));
        // Areas 2 to 7 hold no row, so they are written as not shown.
        for (int i = 2; i < 8; ++i)
            QCOMPARE(held.areas[i].shown, 0);
        // The dialog's own copy matches what the camera now holds.
        QVERIFY(Same(held, d.dialog.OsdContent()));
        QVERIFY(m_popups->Texts().isEmpty());
    }

    // Typed rows go through Type, that is through editingFinished. An offered label such as
    // "<Zoom>" is written as its type with an empty slot text. "<Custom>" as a bare edit text,
    // with no item chosen, is written as a custom text holding those very characters.
    void contentTypesWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("slotText");
        QTest::newRow("a free text") << "Gate 5" << true << int(OSD_CONTENT_CUSTOM) << "Gate 5";
        QTest::newRow("an offered label") << "<Zoom>" << true << int(OSD_CONTENT_ZOOM) << "";
        QTest::newRow("the <Custom> label itself") << "<Custom>" << false << int(OSD_CONTENT_CUSTOM) << "<Custom>";
        // 30 characters of three bytes: 22 whole ones fit in 67 bytes.
        QTest::newRow("a long Chinese text, cut between characters") << QString(30, QChar(0x95E8)) << true
                                                                      << int(OSD_CONTENT_CUSTOM) << QString(22, QChar(0x95E8));
    }
    // Row 3 gets area index 2, which no other row uses, so the written content is that area's
    // first slot. The untyped case raises the row's own change signal directly to drive the write.
    void contentTypesWritten()
    {
        QFETCH(QString, text);
        QFETCH(bool, typed);
        QFETCH(int, type);
        QFETCH(QString, slotText);
        const long long dome = Camera("PTZ Dome Entrance");
        OsdDialog d("PTZ Dome Entrance");
        d.SetArea(3, 2);
        if (typed) {
            d.Type(3, text);
        } else {
            // A text the field holds without an item chosen.
            d.Row(3)->m_pContentCombo->setCurrentIndex(-1);
            d.Row(3)->m_pContentCombo->setEditText(text);
            emit d.Row(3)->signalContentChanged();
        }
        const tagOsdContent held = camcfgtest::Osd(dome);
        QCOMPARE(held.areas[2].shown, 1);
        QCOMPARE(held.areas[2].contents[0].type, type);
        QCOMPARE(SlotText(held.areas[2].contents[0]), slotText);
        QVERIFY(m_popups->Texts().isEmpty());
    }

    // Area index 0 is selected and its X edit set to 5000. Y keeps the camera's 2400.
    void editsMoveTheSelectedArea()
    {
        const long long dome = Camera("PTZ Dome Entrance");
        OsdDialog d("PTZ Dome Entrance");
        d.Select(0);
        d.Edit(d.f->XAxisEdit, QStringLiteral("5000"));
        QCOMPARE(camcfgtest::Osd(dome).areas[0].x, 5000);
        QCOMPARE(d.Preview()->AreaPos(0), QPoint(5000, 2400));
        // 5000 units land at pixel 183, half the preview's width.
        QCOMPARE(d.Preview()->Area(0).rect.left(), 183); // half the picture
        // The same value again writes nothing.
        simctl::FailForChannel("DevSetOsdContentInfo", dome, SVC_ERR_FAILED);
        d.Edit(d.f->XAxisEdit, QStringLiteral("5000"));
        QVERIFY(m_popups->Texts().isEmpty());
        int pos = 0;
        QString tooFar = QStringLiteral("10000");
        // The X edit's validator does not accept 10000, so coordinates stay below it.
        QVERIFY(d.f->XAxisEdit->validator()->validate(tooFar, pos) != QValidator::Acceptable);
    }

    void previewDragWritesTheContents()
    {
        const long long dome = Camera("PTZ Dome Entrance");
        OsdDialog d("PTZ Dome Entrance");
        // The preview lays out its area rectangles only once the window is shown. The test waits
        // for both to be non-empty before reading positions.
        QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
        QTRY_VERIFY(!d.Preview()->Area(0).rect.isEmpty() && !d.Preview()->Area(1).rect.isEmpty());
        d.Select(0);
        // Area 2 is not the selected one: the edits stay, the contents follow.
        const QPoint a2 = d.Preview()->Area(1).rect.topLeft();
        // The drag vector is (100, 50) minus the area's top-left, so the area ends with its
        // top-left at (100, 50). The numbers fit a scale of 10000 units over 366 by 206 pixels:
        // 100 px gives 2732 and 50 px gives 2427.
        Drag(d.Preview(), a2 + QPoint(2, 2), a2 + QPoint(2, 2) - QPoint(a2.x() - 100, a2.y() - 50));
        QCOMPARE(d.Preview()->Area(1).rect.topLeft(), QPoint(100, 50));
        QCOMPARE(camcfgtest::Osd(dome).areas[1].x, 2732);
        QCOMPARE(camcfgtest::Osd(dome).areas[1].y, 2427);
        // The edits still show area index 0 (X 300), because the dragged area is not the selected
        // one.
        QCOMPARE(d.f->XAxisEdit->text(), QStringLiteral("300"));
        // The selected area's edits follow its drag.
        const QPoint a1 = d.Preview()->Area(0).rect.topLeft();
        // The top-left is moved to (183, 103), which the same scale turns into 5000 on both axes.
        Drag(d.Preview(), a1 + QPoint(2, 2), a1 + QPoint(2 + 183 - a1.x(), 2 + 103 - a1.y()));
        QCOMPARE(d.f->XAxisEdit->text(), QStringLiteral("5000"));
        QCOMPARE(d.f->YAxisEdit->text(), QStringLiteral("5000"));
        QCOMPARE(camcfgtest::Osd(dome).areas[0].x, 5000);
        QVERIFY(m_popups->Texts().isEmpty());
    }

    // With area index 0 selected, the alignment item with data 1 is written to align[0]. Area
    // index 1 already showed "Right", and align[1] equal to 1 shows the other area's entry kept
    // when the whole style is written.
    void alignmentWritesTheStyle()
    {
        const long long dome = Camera("PTZ Dome Entrance");
        OsdDialog d("PTZ Dome Entrance");
        d.Select(0);
        d.f->oAlignCombo->setCurrentIndex(d.f->oAlignCombo->findData(1));
        QCOMPARE(camcfgtest::OsdStyle(dome).align[0], 1);
        QCOMPARE(camcfgtest::OsdStyle(dome).align[1], 1);
        QVERIFY(Same(d.dialog.OsdStyle(), camcfgtest::OsdStyle(dome)));
    }

    // Each row names a combo by object name and the item data to choose in it.
    void formatsWriteTheStyle_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("id");
        QTest::newRow("date") << "oDateFmtCombo" << 100;
        QTest::newRow("time") << "oTimeFmtCombo" << 6;
        QTest::newRow("font size") << "oFontSizecombo" << 1;
    }
    // The combo is found by its object name, and the matching style field is read back and
    // compared with the chosen data.
    void formatsWriteTheStyle()
    {
        QFETCH(QString, combo);
        QFETCH(int, id);
        const long long dome = Camera("PTZ Dome Entrance");
        OsdDialog d("PTZ Dome Entrance");
        auto* box = d.dialog.findChild<QComboBox*>(combo);
        box->setCurrentIndex(box->findData(id));
        const tagOsdContentStyle held = camcfgtest::OsdStyle(dome);
        const int written = combo == QLatin1String("oDateFmtCombo") ? held.dateFormat
            : combo == QLatin1String("oTimeFmtCombo")               ? held.timeFormat
                                                                    : held.fontSize;
        QCOMPARE(written, id);
        QVERIFY(m_popups->Texts().isEmpty());
    }

    // The face camera's combos show no current item because its held values are not listed.
    // Changing the time format still writes the date format it holds, 106, unchanged.
    void unofferedStyleValuesAreWrittenBack()
    {
        // The face camera holds date format 106 and time format 4, which it does not list.
        const long long face = Camera("Face Gate");
        OsdDialog d("Face Gate");
        QCOMPARE(d.f->oDateFmtCombo->currentIndex(), -1);
        QCOMPARE(d.f->oTimeFmtCombo->currentIndex(), -1);
        QVERIFY(d.f->oFontSizecombo->isHidden());
        d.f->oTimeFmtCombo->setCurrentIndex(d.f->oTimeFmtCombo->findData(2));
        QCOMPARE(camcfgtest::OsdStyle(face).timeFormat, 2);
        QCOMPARE(camcfgtest::OsdStyle(face).dateFormat, 106);
        QVERIFY(m_popups->Texts().isEmpty());
    }

    // On a recorder channel, rows 0 to 2 are tied to Name, Date & Time and People Counting in
    // areas 1 to 3 and are disabled; only row 3 is open. The check boxes mirror whether each fixed
    // area is shown.
    void recorderFixedAreas()
    {
        const long long chn = Camera("NVR Lobby", 1);
        OsdDialog d("NVR Lobby");
        QVERIFY(!d.f->oNvrChanelgroup->isHidden());
        QVERIFY(!d.f->oPeocountCbx->isHidden());
        const QStringList areas { "Area1", "Area2", "Area3", "" };
        const QStringList contents { "<Name>", "<Date & Time>", "<People Counting>", "" };
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(d.AreaOf(r), areas[r]);
            QCOMPARE(d.ContentOf(r), contents[r]);
            QCOMPARE(d.Row(r)->m_pAreaCombo->isEnabled(), r >= 3);
            QCOMPARE(d.Row(r)->m_pContentCombo->isEnabled(), r >= 3);
        }
        QVERIFY(d.f->oShowNameCbx->isChecked());
        QVERIFY(d.f->oTimeCbx->isChecked());
        QVERIFY(!d.f->oPeocountCbx->isChecked());
        CChannelBean bean;
        Svc()->GetChnInfo(chn, bean);
        // The name edit starts with the channel's name as the service reports it.
        QCOMPARE(d.f->oNvrCamnameEdit->text(), QString::fromStdString(bean.name));

        // Unticking "Show Name" hides area 1.
        d.f->oShowNameCbx->click();
        QCOMPARE(camcfgtest::Osd(chn).areas[0].shown, 0);
        QCOMPARE(camcfgtest::Osd(chn).areas[1].shown, 1);
        // A new name waits while the name is not shown, and goes with the tick.
        d.Edit(d.f->oNvrCamnameEdit, QStringLiteral("Lobby door"));
        QCOMPARE(SlotText(camcfgtest::Osd(chn).areas[0].contents[0]), QString::fromStdString(bean.name));
        d.f->oShowNameCbx->click();
        QCOMPARE(camcfgtest::Osd(chn).areas[0].shown, 1);
        QCOMPARE(SlotText(camcfgtest::Osd(chn).areas[0].contents[0]), QStringLiteral("Lobby door"));
        // Ticking people counting shows area index 2.
        d.f->oPeocountCbx->click();
        QCOMPARE(camcfgtest::Osd(chn).areas[2].shown, 1);
        // A free area's first slot in use takes the row's content.
        d.Select(3);
        // Row 3 moves to area index 4 with Zoom. It lands in the area it names, and area index 3
        // stays unshown.
        d.SetArea(3, 4);
        d.ChooseContent(3, OSD_CONTENT_ZOOM);
        QCOMPARE(camcfgtest::Osd(chn).areas[4].shown, 1);
        QCOMPARE(camcfgtest::Osd(chn).areas[4].contents[0].type, int(OSD_CONTENT_ZOOM));
        QCOMPARE(camcfgtest::Osd(chn).areas[3].shown, 0);
        QVERIFY(m_popups->Texts().isEmpty());
    }

    void firstItemIsWrittenAsItsType()
    {
        // A recorder channel lists "<Name>" first: choosing it writes the name, not the text "<Name>".
        const long long chn = Camera("NVR Lobby", 1);
        OsdDialog d("NVR Lobby");
        // Item 0 carries OSD_CONTENT_NAME, so the choice below is the first item, which is the
        // case under test.
        QCOMPARE(d.Row(3)->m_pContentCombo->itemData(0).toInt(), int(OSD_CONTENT_NAME));
        d.Select(3);
        d.SetArea(3, 3);
        d.ChooseContent(3, OSD_CONTENT_NAME);
        const tagOsdContent held = camcfgtest::Osd(chn);
        QCOMPARE(held.areas[3].shown, 1);
        QCOMPARE(held.areas[3].contents[0].type, int(OSD_CONTENT_NAME));
    }

    void aStalePageWritesNothing()
    {
        // After a channel change the page keeps the old channel's rows until it is shown again:
        // nothing of them may reach the new channel.
        OsdDialog d("NVR Lobby");
        // The preview must be laid out before the channel changes, so the signal below has an area
        // to act on.
        QTRY_VERIFY(!d.Preview()->Area(0).rect.isEmpty());
        d.f->oNvrChanlistcombo->setCurrentIndex(1);
        // WorkingChannel is the newly chosen channel. Call counts for it must stay at zero after
        // both a preview move and a tick.
        const long long now = d.dialog.WorkingChannel();
        emit d.Preview()->sigAreaPosChanged(0, QPoint(4000, 4000));
        d.f->oTimeCbx->click();
        QCOMPARE(simctl::CamCfgCalls("DevSetOsdContentInfo", now), 0);
        QCOMPARE(simctl::CamCfgCalls("DevSetOsdContentStyleInfo", now), 0);
    }

    // Entry 0 of the channel list is channel 1, and entry 8 is channel 9.
    void countPeopleOnlyAmongTheFirstEight_data()
    {
        QTest::addColumn<int>("entry"); // of the channel list
        QTest::addColumn<bool>("people");
        QTest::newRow("channel 1 lists it third") << 0 << true;
        QTest::newRow("channel 9 lists it ninth") << 8 << false;
    }
    // The people-counting box shows only for the first eight channels. For channel 9, row 2 is
    // opened as a free row.
    void countPeopleOnlyAmongTheFirstEight()
    {
        QFETCH(int, entry);
        QFETCH(bool, people);
        OsdDialog d("NVR Lobby", entry);
        QCOMPARE(!d.f->oPeocountCbx->isHidden(), people);
        // Without the count, area 3 is a free area: its row is open.
        QCOMPARE(d.Row(2)->m_pAreaCombo->isEnabled(), !people);
    }

    // A camera without OSD hides the table, the style and the recorder group, and raises no
    // notification: this is not a failure.
    void cameraWithoutOsd()
    {
        OsdDialog d("Encoder Analog");
        QVERIFY(d.f->tableWidget->isHidden());
        QVERIFY(d.f->styleGroup->isHidden());
        QVERIFY(d.f->oNvrChanelgroup->isHidden());
        QVERIFY(m_popups->Texts().isEmpty());
    }

    void styleOnlyCameraWritesNothing()
    {
        // The plate camera offers no contents: no rows, and the style stays unconnected.
        const long long plate = Camera("Plate Gate");
        OsdDialog d("Plate Gate");
        QCOMPARE(d.f->tableWidget->rowCount(), 0);
        // The style combos are filled, but changing one must leave the camera's style untouched.
        QVERIFY(d.f->oDateFmtCombo->count() > 1);
        const tagOsdContentStyle before = camcfgtest::OsdStyle(plate);
        d.f->oDateFmtCombo->setCurrentIndex(1);
        QVERIFY(Same(before, camcfgtest::OsdStyle(plate)));
        QVERIFY(m_popups->Texts().isEmpty());
    }

    // Changing the channel sends the tab widget back to index 0, and returning to the OSD page
    // loads it again. Each failing change after that must raise exactly one notification; handlers
    // connected twice would raise two.
    void oneConnectionPerLoad()
    {
        // Every write fails, so each write shows one notification.
        OsdDialog d("NVR Lobby");
        d.f->oNvrChanlistcombo->setCurrentIndex(1);
        QCOMPARE(d.f->tabWidget->currentIndex(), 0);
        d.f->tabWidget->setCurrentIndex(kOsdTab);
        const long long chn = d.dialog.WorkingChannel();
        simctl::FailForChannel("DevSetOsdContentStyleInfo", chn, SVC_ERR_FAILED);
        simctl::FailForChannel("DevSetOsdContentInfo", chn, SVC_ERR_FAILED);
        d.f->oDateFmtCombo->setCurrentIndex(1);
        // A failed write shows "Configuration Failed." followed by the service's reason in
        // parentheses.
        QCOMPARE(m_popups->Texts(), QStringList { "Configuration Failed.(Failed.)" });
        d.f->oTimeCbx->click();
        QCOMPARE(m_popups->Texts().size(), 2);
        d.Select(3);
        d.SetArea(3, 3);
        QCOMPARE(m_popups->Texts().size(), 2); // the selected row has no content yet
        d.ChooseContent(3, OSD_CONTENT_ZOOM);
        QCOMPARE(m_popups->Texts().size(), 3);
    }

    void readFailures_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("capability") << "DecGetOsdCapability";
        QTest::newRow("contents") << "DevGetOsdContentInfo";
        QTest::newRow("style") << "DevGetOsdContentStyleInfo";
    }
    // Any one of the three reads failing before the dialog opens gives the same single
    // notification, and the page shows no table, no style and no rows.
    void readFailures()
    {
        QFETCH(QString, op);
        const long long dome = Camera("PTZ Dome Entrance");
        simctl::FailForChannel(op.toStdString(), dome, SVC_ERR_SERVER_BUSY);
        OsdDialog d("PTZ Dome Entrance");
        QCOMPARE(m_popups->Texts(), QStringList { "Failed to obtain configurations." });
        QVERIFY(d.f->tableWidget->isHidden());
        QVERIFY(d.f->styleGroup->isHidden());
        QVERIFY(!d.dialog.OsdRow(0));
        // Tried again the next time the page comes to the front.
        simctl::ClearFaults();
        d.f->tabWidget->setCurrentIndex(1);
        // Moving to another tab and back loads the page again, now without the fault.
        d.f->tabWidget->setCurrentIndex(kOsdTab);
        QVERIFY(!d.f->tableWidget->isHidden());
        QCOMPARE(d.ContentOf(0), QStringLiteral("<Date & Time>"));
    }

    void writeFailures_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("contents") << "DevSetOsdContentInfo";
        QTest::newRow("style") << "DevSetOsdContentStyleInfo";
    }
    // The fault is injected after the dialog opens, so loading succeeds and only the write fails.
    // The camera must keep both its contents and its style.
    void writeFailures()
    {
        QFETCH(QString, op);
        const long long dome = Camera("PTZ Dome Entrance");
        const tagOsdContent contentBefore = camcfgtest::Osd(dome);
        const tagOsdContentStyle styleBefore = camcfgtest::OsdStyle(dome);
        OsdDialog d("PTZ Dome Entrance");
        simctl::FailForChannel(op.toStdString(), dome, SVC_ERR_SERVER_BUSY);
        if (op == QLatin1String("DevSetOsdContentInfo")) {
            d.Select(3);
            d.SetArea(3, 2);
            d.Type(3, QStringLiteral("Side door"));
            // The dialog keeps what it sent; the camera kept its own.
            QCOMPARE(d.dialog.OsdContent().areas[2].shown, 1);
            QCOMPARE(SlotText(d.dialog.OsdContent().areas[2].contents[0]), QStringLiteral("Side door"));
            QCOMPARE(d.ContentOf(3), QStringLiteral("Side door"));
        } else {
            d.f->oDateFmtCombo->setCurrentIndex(d.f->oDateFmtCombo->findData(101));
            QCOMPARE(d.dialog.OsdStyle().dateFormat, 101);
            // Both the dialog's style and the combo keep the value that failed to be written.
            QCOMPARE(d.f->oDateFmtCombo->currentData().toInt(), 101);
        }
        QCOMPARE(m_popups->Texts(), QStringList { "Configuration Failed.(Server busy.)" });
        QCOMPARE(m_popups->LastType(), int(PopMsg::TYPE_FAILURE));
        QVERIFY(Same(contentBefore, camcfgtest::Osd(dome)));
        QVERIFY(Same(styleBefore, camcfgtest::OsdStyle(dome)));
    }

    // The demo operator watches every camera but may not configure one: the
    // service refuses each write and the dialog says why.
    void refusedWritesSayWhy_data()
    {
        QTest::addColumn<QString>("write");
        QTest::newRow("image") << "image";
        QTest::newRow("encoding") << "encoding";
        QTest::newRow("OSD contents") << "contents";
        QTest::newRow("OSD style") << "style";
    }
    // The baseline is read while still logged in as the administrator, from init. The operator is
    // logged in before the dialog opens. Opening raises nothing, so reading is allowed.
    void refusedWritesSayWhy()
    {
        QFETCH(QString, write);
        const long long dome = Camera("PTZ Dome Entrance");
        const CImageBean imageBefore = camcfgtest::Image(dome);
        const unsigned int bitRateBefore = camcfgtest::MainBitRate(dome);
        const tagOsdContent contentBefore = camcfgtest::Osd(dome);
        const tagOsdContentStyle styleBefore = camcfgtest::OsdStyle(dome);
        QCOMPARE(Svc()->SessionLogin("operator", "Operator#2026", 0), 0);
        OsdDialog d("PTZ Dome Entrance");
        // On failure the message lists the unexpected notifications joined by '|'.
        QVERIFY2(m_popups->Texts().isEmpty(), qPrintable(m_popups->Texts().join('|')));
        if (write == QLatin1String("image")) {
            d.f->tabWidget->setCurrentIndex(0);
            // One page step on the first image slider is enough to make the image write.
            d.f->sliders[0]->triggerAction(QAbstractSlider::SliderPageStepAdd);
        } else if (write == QLatin1String("encoding")) {
            d.f->tabWidget->setCurrentIndex(1);
            d.f->streams[0].bitRate->setText(QStringLiteral("1024"));
            // The encoding write happens only when the button is clicked, after the bit rate is
            // entered.
            d.f->oEncodeCfgBtn->click();
        } else if (write == QLatin1String("contents")) {
            d.Select(3);
            d.SetArea(3, 2);
            d.Type(3, QStringLiteral("Side door"));
        } else {
            d.f->oDateFmtCombo->setCurrentIndex(d.f->oDateFmtCombo->findData(101));
        }
        // Each of the four writes gives exactly one notification, with the permission reason, and
        // leaves all four kinds of camera values unchanged.
        QCOMPARE(m_popups->Texts(),
            QStringList { "Configuration Failed.(You do not have device or operate permission.)" });
        QCOMPARE(m_popups->LastType(), int(PopMsg::TYPE_FAILURE));
        QVERIFY(camcfgtest::Image(dome) == imageBefore);
        QCOMPARE(camcfgtest::MainBitRate(dome), bitRateBefore);
        QVERIFY(Same(contentBefore, camcfgtest::Osd(dome)));
        QVERIFY(Same(styleBefore, camcfgtest::OsdStyle(dome)));
    }

private:
    // Made in init and dropped in cleanup.
    std::unique_ptr<PopupLog> m_popups;
};

// Registers the class through test_registry.h.
ORVANE_TEST(TestDevEncodeCfgOsd);
#include "tst_dev_encode_cfg_osd.moc"
