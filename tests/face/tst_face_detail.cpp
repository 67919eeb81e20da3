// The detail dialogs of the realtime page: the alarm detail with its pictures,
// personal data and attributes, the snapshot detail with its scaled pictures,
// the whole-picture viewer, and the card and snapshot list opening and
// stepping them.
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "face/face_live_form.h"
#include "face/face_live_snap_detail.h"
#include "face/face_pic_full_screen.h"
#include "face/face_pic_show.h"
#include "face/face_pic_view.h"
#include "face/facelive_recorddetail.h"
#include "face_test_util.h"
#include "kit/custom_list_widget_item.h"
#include "modal_script.h"
#include "test_registry.h"

namespace {

// kScene is the fill of every scene picture and kRed is the colour the checks expect on the face
// box's edges. Both must differ from the green face and yellow photo fixtures so that a single
// pixel shows which source a side was drawn from.
const QColor kScene(90, 140, 200);
const QColor kRed(255, 0, 0);

// Encodes a PNG scene of the given size in kScene, so its corners and the area outside the face
// oval read back as kScene.
QByteArray Picture(int width, int height)
{
    return facepics::Encoded(width, height, "PNG", kScene);
}

// The face box in the middle half of the scene.
template <class Record> void MiddleBox(Record& r)
{
    // The box edges are in ten-thousandths of the picture. On a 400 x 200 scene, 2500 and 7500
    // give (100,50)-(300,150), which recordPictures checks pixel by pixel.
    r.faceLeft = 2500;
    r.faceTop = 2500;
    r.faceRight = 7500;
    r.faceBottom = 7500;
}

// Fixed id, blacklist type, time, camera "Gate" and 87% similarity. Each flag adds one encoded
// picture (30x40 face, 400x200 scene, 50x60 photo), and a false flag leaves that byte field empty
// so the dialog meets data it cannot decode.
CFaceAlarmLogInfo Alarm(bool face, bool scene, bool photo)
{
    CFaceAlarmLogInfo a;
    a.id = 7;
    a.libType = FACE_LIB_BLACK;
    a.time = 1700000000;
    a.cameraName = "Gate";
    a.similarity = 87;
    if (face)
        a.facePicture = facepics::Encoded(30, 40, "PNG", Qt::green);
    if (scene)
        a.snapPicture = Picture(400, 200);
    if (photo)
        a.member.photoData = facepics::Encoded(50, 60, "PNG", Qt::yellow);
    MiddleBox(a);
    return a;
}

// Scans every pixel and stops at the first exact match, so a blended shade near the colour does
// not count. A null image has zero height and returns false.
bool HasColour(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// The dialog must hold a QLabel with this object name, because the findChild result is used
// directly. The label's current pixmap is copied into a QImage.
QImage Shown(QWidget* dialog, const char* label)
{
    return dialog->findChild<QLabel*>(QLatin1String(label))->pixmap(Qt::ReturnByValue).toImage();
}

// Returns null when no QPushButton has that object name.
QPushButton* Button(QWidget* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QLatin1String(name));
}

// Registers the whole set through InitCustomProperty, then writes each attribute again through
// FaceEditProperty so that its enabled flag and name are the ones the dialog reads.
void SetProperties(const std::vector<CCustomProperty>& properties)
{
    // The service takes a std::list, so the vector is copied into one.
    std::list<CCustomProperty> init(properties.begin(), properties.end());
    QCOMPARE(facetest::Svc()->InitCustomProperty(init), 0);
    for (const CCustomProperty& p : properties)
        QCOMPARE(facetest::Svc()->FaceEditProperty(p), 0);
}

// The enabled flag is stored as 1 or 0.
CCustomProperty Property(long long id, bool enabled, const char* name)
{
    CCustomProperty p;
    p.id = id;
    p.enabled = enabled ? 1 : 0;
    p.name = name;
    return p;
}

} // namespace

// Through AdminSuite, each case starts on a fresh site with the administrator logged in, which the
// attribute calls in SetProperties need.
class TstFaceDetail : public facetest::AdminSuite {
    Q_OBJECT

private slots:

    // Which pictures decode decides the face side, the photo side and the
    // whole-snapshot button; a cut-out face never carries the red frame.
    void recordPictures_data()
    {
        QTest::addColumn<bool>("face");
        QTest::addColumn<bool>("scene");
        QTest::addColumn<bool>("photo");
        // An invalid QColor in faceColour or photoColour means that side must show the
        // load-failure picture instead.
        QTest::addColumn<QColor>("faceColour");
        QTest::addColumn<QColor>("photoColour");
        QTest::addColumn<bool>("wholeOffered");
        QTest::newRow("all three") << true << true << true << QColor(Qt::green) << QColor(Qt::yellow) << true;
        // With no face bytes, the face side is cut from the scene inside the box, so its corner
        // shows kScene and not green.
        QTest::newRow("face cut from the scene") << false << true << true << kScene << QColor(Qt::yellow) << true;
        QTest::newRow("nothing decodes") << false << false << false << QColor() << QColor() << false;
        // A face alone still shows, but without a scene there is nothing to frame, so no whole
        // snapshot is offered.
        QTest::newRow("face without scene") << true << false << false << QColor(Qt::green) << QColor() << false;
    }
    void recordPictures()
    {
        QFETCH(bool, face);
        QFETCH(bool, scene);
        QFETCH(bool, photo);
        QFETCH(QColor, faceColour);
        QFETCH(QColor, photoColour);
        QFETCH(bool, wholeOffered);
        FaceLiveRecordDetail dialog;
        dialog.SetAlarmInfo(Alarm(face, scene, photo));
        const QImage shownFace = Shown(&dialog, "snapLabel");
        const QImage shownPhoto = Shown(&dialog, "libLabel");
        // Both sides are scaled to 240 x 280 whatever the source size, e.g. 30x40 for the face and
        // 50x60 for the photo.
        QCOMPARE(shownFace.size(), QSize(240, 280));
        QCOMPARE(shownPhoto.size(), QSize(240, 280));
        // Built the same way the dialog is expected to show it: the resource stretched to 240 x
        // 280 with fast transformation, then converted to ARGB32 so the whole-image comparison
        // does not fail on pixel format alone.
        const QImage failure = QPixmap(QStringLiteral(":/pic/status/load_pic_fail_2.png"))
                                   .scaled(240, 280, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32);
        // Corners: the fixture pictures hold a face-coloured oval in the middle.
        if (faceColour.isValid())
            QCOMPARE(shownFace.pixelColor(2, 2), faceColour);
        else
            QCOMPARE(shownFace.convertToFormat(QImage::Format_ARGB32), failure);
        // Holds even when the face is cut from a scene whose frame is red.
        QVERIFY(!HasColour(shownFace, kRed));
        if (photoColour.isValid())
            QCOMPARE(shownPhoto.pixelColor(2, 2), photoColour);
        else
            QCOMPARE(shownPhoto.convertToFormat(QImage::Format_ARGB32), failure);
        // The whole-snapshot button is visible exactly when FramedSnapshot holds a picture.
        QCOMPARE(!Button(&dialog, "btnOk")->isHidden(), wholeOffered);
        QCOMPARE(!dialog.FramedSnapshot().isNull(), wholeOffered);
        if (wholeOffered) {
            // Full size, the box's edges red: (100,50)-(300,150) in a 400 x 200 scene.
            const QImage whole = dialog.FramedSnapshot().toImage();
            QCOMPARE(whole.size(), QSize(400, 200));
            // (100,100) lies on the left edge x=100 and (200,150) on the bottom edge y=150.
            // (110,60) is inside the box and (20,20) is outside it, and both must stay scene
            // colour.
            QCOMPARE(whole.pixelColor(100, 100), kRed);
            QCOMPARE(whole.pixelColor(200, 150), kRed);
            QCOMPARE(whole.pixelColor(110, 60), kScene);
            QCOMPARE(whole.pixelColor(20, 20), kScene);
        }
    }

    // A fill replaces what the last fill offered.
    void refillHidesTheWholeSnapshot()
    {
        // The first fill offers the whole snapshot; the second has no scene, so it must withdraw
        // both the button and the framed picture.
        FaceLiveRecordDetail dialog;
        dialog.SetAlarmInfo(Alarm(true, true, true));
        QVERIFY(!Button(&dialog, "btnOk")->isHidden());
        dialog.SetAlarmInfo(Alarm(true, false, true));
        QVERIFY(Button(&dialog, "btnOk")->isHidden());
        QVERIFY(dialog.FramedSnapshot().isNull());
    }

    // The place text is country, space, province, space, city, with empty parts kept. No province
    // gives two blanks, and all empty gives two spaces.
    void recordTexts_data()
    {
        QTest::addColumn<unsigned>("similarity");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("similar");
        QTest::addColumn<QString>("place");
        QTest::newRow("all parts") << 87u << "China" << "Zhejiang" << "Hangzhou" << "87%" << "China Zhejiang Hangzhou";
        QTest::newRow("no province keeps both blanks") << 0u << "China" << "" << "Hangzhou" << "0%" << "China  Hangzhou";
        // "%2" must appear literally, so the parts are not fed through placeholder substitution
        // that would replace it.
        QTest::newRow("placeholder in a value stays") << 100u << "%2" << "P" << "C" << "100%" << "%2 P C";
        QTest::newRow("nothing") << 5u << "" << "" << "" << "5%" << "  ";
    }
    void recordTexts()
    {
        QFETCH(unsigned, similarity);
        QFETCH(QString, country);
        QFETCH(QString, province);
        QFETCH(QString, city);
        QFETCH(QString, similar);
        QFETCH(QString, place);
        CFaceAlarmLogInfo a = Alarm(true, true, true);
        // Shown as the number followed by a percent sign, from 0 up to 100.
        a.similarity = similarity;
        a.member.name = "Li Lei";
        // Gender 0 is expected to read "Female".
        a.member.gender = 0;
        a.member.birthDate = "1990/2/3";
        a.member.idNumber = "X123";
        a.member.country = country.toStdString();
        a.member.province = province.toStdString();
        a.member.city = city.toStdString();
        FaceLiveRecordDetail dialog;
        dialog.SetAlarmInfo(a);
        const auto text = [&](const char* name) { return dialog.findChild<QLabel*>(QLatin1String(name))->text(); };
        QCOMPARE(dialog.SimilarLabel()->text(), similar);
        QCOMPARE(text("oRegion"), place);
        QCOMPARE(text("oName"), QStringLiteral("Li Lei"));
        QCOMPARE(text("oGender"), QStringLiteral("Female"));
        QCOMPARE(text("oBirth"), QStringLiteral("1990/2/3"));
        QCOMPARE(text("oIdNo"), QStringLiteral("X123"));
        QCOMPARE(text("cameraName"), QStringLiteral("Gate"));
        // The expected text comes from the same GetLocalTimeString call, so the check does not
        // depend on the machine's time zone.
        QCOMPARE(text("snapTime"), QString::fromStdString(CCommonUtil::GetLocalTimeString(1700000000)));
    }

    // The strip over the bottom of the picture frame, at every fill and show.
    void similarityStrip()
    {
        FaceLiveRecordDetail dialog;
        // A fixed, exposed size makes the frame's geometry settled before the strip is measured.
        dialog.resize(943, 525);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget* frame = dialog.SimilarLabel()->parentWidget();
        QCOMPARE(frame->objectName(), QStringLiteral("frame"));
        // The strip is inset 11 px at each side, 20 px high and 1 px above the frame's bottom. A
        // 300 x 200 frame would give (11,179) with size 278 x 20.
        QCOMPARE(dialog.SimilarLabel()->geometry(), QRect(11, frame->height() - 21, frame->width() - 22, 20));
    }

    // Row N belongs to attribute N: shown with its name and value only when
    // the attribute is enabled and the member has a value, even an empty one.
    void attributeRows_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<bool>("shown");
        QTest::newRow("enabled with value") << true << true << true;
        QTest::newRow("enabled, empty value") << true << false << true;
        QTest::newRow("disabled with value") << false << true << false;
    }
    void attributeRows()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, hasValue);
        QFETCH(bool, shown);
        // Attribute id 3 maps to the labels labelProperty3 and oProperty3.
        SetProperties({ Property(3, enabled, "Company") });
        CFaceAlarmLogInfo a = Alarm(true, true, true);
        // Writing the key even with an empty string gives the member a value, so an enabled
        // attribute still shows an empty row.
        a.member.customValues[3] = hasValue ? "Orvane" : "";
        FaceLiveRecordDetail dialog;
        dialog.SetAlarmInfo(a);
        auto* name = dialog.findChild<QLabel*>(QStringLiteral("labelProperty3"));
        auto* value = dialog.findChild<QLabel*>(QStringLiteral("oProperty3"));
        QCOMPARE(!name->isHidden(), shown);
        QCOMPARE(!value->isHidden(), shown);
        if (shown) {
            QCOMPARE(name->text(), QStringLiteral("Company"));
            QCOMPARE(value->text(), hasValue ? QStringLiteral("Orvane") : QString());
        }
        // An enabled attribute the member has no value for hides its row.
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("labelProperty1"))->isHidden());
        // Attribute 1 exists on the site but the member has no entry for it.
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("oProperty1"))->isHidden());
    }

    // A member without a value for an enabled attribute hides its row; a
    // failed attribute read leaves the rows as the last fill left them.
    void attributesMissingOrUnread()
    {
        SetProperties({ Property(2, true, "Dept") });
        CFaceAlarmLogInfo a = Alarm(true, true, true);
        a.member.customValues[2] = "Sales";
        FaceLiveRecordDetail dialog;
        dialog.SetAlarmInfo(a);
        auto* value = dialog.findChild<QLabel*>(QStringLiteral("oProperty2"));
        QVERIFY(!value->isHidden());
        // Makes the next GetAllCustomProperty call fail with a timeout, so the next fill cannot
        // read the attributes.
        simctl::FailNext("GetAllCustomProperty", 1, SVC_ERR_TIMEOUT);
        CFaceAlarmLogInfo other = Alarm(true, true, true);
        // other has no value for attribute 2, yet the row keeps "Sales" because the failed read
        // leaves the rows untouched.
        dialog.SetAlarmInfo(other);
        QVERIFY(!value->isHidden());
        QCOMPARE(value->text(), QStringLiteral("Sales"));
        // The read succeeds this time and the member lacks attribute 2, so its row hides.
        dialog.SetAlarmInfo(other);
        QVERIFY(value->isHidden());
    }

    // Previous and Next only ask; the whole snapshot goes to the viewer 1:1.
    void recordButtons()
    {
        FaceLiveRecordDetail dialog;
        dialog.SetAlarmInfo(Alarm(true, true, true));
        dialog.show();
        QSignalSpy pre(&dialog, &FaceLiveRecordDetail::show_pre);
        QSignalSpy next(&dialog, &FaceLiveRecordDetail::show_next);
        const QString before = dialog.SimilarLabel()->text();
        // The first btnStep child is Previous and the second is Next. Each click only emits a
        // signal; the shown record stays the same.
        QTest::mouseClick(dialog.findChildren<QPushButton*>(QStringLiteral("btnStep")).at(0), Qt::LeftButton);
        QTest::mouseClick(dialog.findChildren<QPushButton*>(QStringLiteral("btnStep")).at(1), Qt::LeftButton);
        QCOMPARE(pre.count(), 1);
        QCOMPARE(next.count(), 1);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.SimilarLabel()->text(), before);
        QTest::mouseClick(Button(&dialog, "btnOk"), Qt::LeftButton);
        // The viewer opens as its own window-modal window rather than inside the dialog.
        QVERIFY(dialog.Viewer()->isVisible());
        QVERIFY(dialog.Viewer()->isWindow());
        QCOMPARE(dialog.Viewer()->windowModality(), Qt::WindowModal);
        const QList<QGraphicsItem*> items = dialog.Viewer()->findChild<FacePicView*>()->scene()->items();
        QCOMPARE(items.size(), 1);
        // A single pixmap item at the scene's full 400 x 200 size shows that the framed snapshot
        // is not scaled for the viewer.
        QCOMPARE(static_cast<QGraphicsPixmapItem*>(items.at(0))->pixmap().size(), QSize(400, 200));
        dialog.Viewer()->hide();
        // Cancel closes the dialog with a Rejected result.
        QTest::mouseClick(Button(&dialog, "btnCancel"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void viewerKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("hidden");
        // Only Escape hides the viewer on key release; Return and Space leave it open.
        QTest::newRow("escape") << int(Qt::Key_Escape) << true;
        QTest::newRow("return") << int(Qt::Key_Return) << false;
        QTest::newRow("space") << int(Qt::Key_Space) << false;
    }
    void viewerKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, hidden);
        QWidget owner;
        FacePicFullScreen viewer(&owner);
        viewer.show();
        QTest::keyRelease(&viewer, Qt::Key(key));
        QCOMPARE(viewer.isHidden(), hidden);
    }

    // One picture at a time; the scene only grows.
    void viewerPictures()
    {
        QWidget owner;
        FacePicFullScreen viewer(&owner);
        QGraphicsScene* scene = viewer.findChild<FacePicView*>()->scene();
        // Even a null pixmap leaves exactly one item in the scene.
        viewer.SetPixmap(QPixmap());
        QCOMPARE(scene->items().size(), 1);
        QVERIFY(static_cast<QGraphicsPixmapItem*>(scene->items().at(0))->pixmap().isNull());
        viewer.SetPixmap(QPixmap(800, 600));
        // The scene rect grows to the 800 x 600 picture.
        QCOMPARE(scene->sceneRect(), QRectF(0, 0, 800, 600));
        // A smaller picture replaces the single item at the origin, but the scene rect stays 800 x
        // 600 rather than shrinking.
        viewer.SetPixmap(QPixmap(100, 50));
        QCOMPARE(scene->items().size(), 1);
        QCOMPARE(scene->items().at(0)->pos(), QPointF(0, 0));
        QCOMPARE(scene->sceneRect(), QRectF(0, 0, 800, 600));
    }

    // The scene 618 wide in its own proportions with the box scaled alike,
    // the face 154 wide, both with a grey border.
    void snapPictures_data()
    {
        QTest::addColumn<QSize>("scene");
        QTest::addColumn<bool>("face");
        QTest::addColumn<QSize>("shownScene");
        QTest::addColumn<QSize>("shownFace");
        QTest::addColumn<bool>("boxed");
        // Width fixed at 618 with height scaled: 1080 x 618 / 1920 is about 347.6, shown as 347.
        // The 30x40 face at 154 wide gives 40 x 154 / 30, about 205.3, shown as 205.
        QTest::newRow("wide scene") << QSize(1920, 1080) << true << QSize(618, 347) << QSize(154, 205) << true;
        // 1500 x 618 / 1000 is exactly 927, so a tall scene is not clipped to the label.
        QTest::newRow("tall scene") << QSize(1000, 1500) << true << QSize(618, 927) << QSize(154, 205) << true;
        // The cut-out face is the 200 x 100 box region, so at 154 wide it is 77 high. The 400 x
        // 200 scene gives 618 x 309.
        QTest::newRow("face cut from the scene") << QSize(400, 200) << false << QSize(618, 309) << QSize(154, 77)
                                                 << true;
        // With nothing decoded, both sides still come back bordered at these sizes, and no box is
        // drawn.
        QTest::newRow("nothing decodes") << QSize() << false << QSize(618, 426) << QSize(154, 106) << false;
    }
    void snapPictures()
    {
        QFETCH(QSize, scene);
        QFETCH(bool, face);
        QFETCH(QSize, shownScene);
        QFETCH(QSize, shownFace);
        QFETCH(bool, boxed);
        CFaceSnapLogInfo s;
        if (scene.isValid())
            s.snapPicture = Picture(scene.width(), scene.height());
        if (face)
            s.facePicture = facepics::Encoded(30, 40, "PNG", Qt::green);
        MiddleBox(s);
        const QImage big = FaceLiveSnapDetail::SceneImage(s);
        const QImage small = FaceLiveSnapDetail::FaceImage(s);
        QCOMPARE(big.size(), shownScene);
        QCOMPARE(small.size(), shownFace);
        const QColor grey(210, 210, 210);
        // Opposite corners of each image carry the grey border.
        QCOMPARE(big.pixelColor(0, 0), grey);
        QCOMPARE(big.pixelColor(617, shownScene.height() - 1), grey);
        QCOMPARE(small.pixelColor(0, 0), grey);
        QCOMPARE(small.pixelColor(153, shownFace.height() - 1), grey);
        QVERIFY(!HasColour(small, kRed));
        QCOMPARE(HasColour(big, kRed), boxed);
        if (boxed) {
            // The box's left edge sits at 618 / 4 = 154 (2500 ten-thousandths of the width),
            // checked at mid-height. Four pixels inside the top-left corner is scene colour.
            QCOMPARE(big.pixelColor(618 / 4, shownScene.height() / 2), kRed);
            QCOMPARE(big.pixelColor(618 / 4 + 4, shownScene.height() / 4 + 4), kScene);
        }
        // A face cut from the scene shows scene colour near its corner.
        if (!face && boxed)
            QCOMPARE(small.pixelColor(5, 5), kScene);

        FaceLiveSnapDetail dialog;
        s.cameraName = "Lobby";
        s.time = 1700000000;
        dialog.SetSnapInfo(s);
        // The pixmap keeps its scaled size, e.g. 618 x 347, while the label itself stays 618 x
        // 418.
        QCOMPARE(Shown(&dialog, "label_largePic").size(), shownScene);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_largePic"))->size(), QSize(618, 418));
        auto* camera = dialog.findChild<QLineEdit*>(QStringLiteral("label_SnapCameraData"));
        auto* time = dialog.findChild<QLineEdit*>(QStringLiteral("label_SnapTimeData"));
        QCOMPARE(camera->text(), QStringLiteral("Lobby"));
        QCOMPARE(time->text(), QString::fromStdString(CCommonUtil::GetLocalTimeString(1700000000)));
        // Camera and time are shown in disabled line edits, so they cannot be edited.
        QVERIFY(!camera->isEnabled());
        QVERIFY(!time->isEnabled());
    }

    void snapButtons()
    {
        CFaceSnapLogInfo s;
        s.snapPicture = Picture(400, 200);
        s.cameraName = "Lobby";
        FaceLiveSnapDetail dialog;
        dialog.SetSnapInfo(s);
        dialog.show();
        QSignalSpy pre(&dialog, &FaceLiveSnapDetail::show_pre);
        QSignalSpy next(&dialog, &FaceLiveSnapDetail::show_next);
        const auto steps = dialog.findChildren<QPushButton*>(QStringLiteral("btnStep"));
        QTest::mouseClick(steps.at(0), Qt::LeftButton);
        QTest::mouseClick(steps.at(1), Qt::LeftButton);
        QCOMPARE(pre.count(), 1);
        QCOMPARE(next.count(), 1);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("label_SnapCameraData"))->text(), QStringLiteral("Lobby"));
        QTest::mouseClick(Button(&dialog, "btnCancel"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // "Show Details" opens the dialog of the alarm's library kind; a new
    // alarm on the card refills it while it runs, and only then.
    void cardOpensDetail_data()
    {
        // A blacklist alarm opens the record detail and a whitelist alarm opens the snapshot
        // detail, as the lambda at 528 reads.
        QTest::addColumn<int>("libType");
        QTest::newRow("blacklist") << int(FACE_LIB_BLACK);
        QTest::newRow("whitelist") << int(FACE_LIB_WHITE);
    }
    void cardOpensDetail()
    {
        QFETCH(int, libType);
        FacePicShow card;
        card.show();
        CFaceAlarmLogInfo first = Alarm(true, true, true);
        first.libType = libType;
        first.cameraName = "First";
        CFaceAlarmLogInfo second = first;
        second.cameraName = "Second";
        card.SetAlarmInfo(first);
        const auto camera = [&] {
            return libType == FACE_LIB_BLACK
                ? card.RecordDetail()->findChild<QLabel*>(QStringLiteral("cameraName"))->text()
                : card.SnapDetail()->findChild<QLineEdit*>(QStringLiteral("label_SnapCameraData"))->text();
        };
        QSignalSpy next(&card, &FacePicShow::show_next);
        QString seen;
        QString refilled;
        {
            // The lambda acts on the dialog that goes modal when ShowDetail is clicked; Handled()
            // counting 1 shows it ran exactly once.
            ModalScript script;
            script.Then([&](QWidget* w) {
                QCOMPARE(w, libType == FACE_LIB_BLACK ? static_cast<QWidget*>(card.RecordDetail())
                                                      : static_cast<QWidget*>(card.SnapDetail()));
                seen = camera();
                // Next on the dialog is passed on as the card's show_next, counted at 551.
                w->findChildren<QPushButton*>(QStringLiteral("btnStep")).at(1)->click();
                // A new alarm arrives while the dialog runs and must refill it at once.
                card.SetAlarmInfo(second);
                refilled = camera();
                Button(w, "btnCancel")->click();
            });
            QTest::mouseClick(card.findChild<QPushButton*>(QStringLiteral("ShowDetail")), Qt::LeftButton);
            QCOMPARE(script.Handled(), 1);
        }
        QCOMPARE(seen, QStringLiteral("First"));
        QCOMPARE(refilled, QStringLiteral("Second"));
        QCOMPARE(next.count(), 1);
        // With the dialog closed, a new alarm no longer reaches it, so it still shows "Second".
        card.SetAlarmInfo(first);
        QCOMPARE(camera(), QStringLiteral("Second"));
    }

    // A snapshot click opens its detail; Previous goes to the older one and
    // Next to the newer, wrapping at both ends.
    void snapshotListSteps()
    {
        FaceLiveForm page;
        // Times ascend with t, so Cam3 is the newest snapshot; row 0 is the one that opens with
        // Cam3.
        for (int t : { 1, 2, 3 }) {
            CFaceSnapLogInfo s;
            s.id = t;
            s.time = 1700000000 + t;
            s.cameraName = "Cam" + std::to_string(t);
            s.facePicture = facepics::Jpeg(20, 20);
            page.AddSnapshot(s);
        }
        page.show();
        auto* list = page.findChild<QListWidget*>(QStringLiteral("ListWidget"));
        auto* camera = page.SnapDetail()->findChild<QLineEdit*>(QStringLiteral("label_SnapCameraData"));
        QStringList seen;
        {
            ModalScript script;
            script.Then([&](QWidget* w) {
                QCOMPARE(w, static_cast<QWidget*>(page.SnapDetail()));
                const auto steps = w->findChildren<QPushButton*>(QStringLiteral("btnStep"));
                seen << camera->text();
                steps.at(0)->click();
                seen << camera->text();
                steps.at(0)->click();
                seen << camera->text();
                steps.at(0)->click();
                seen << camera->text();
                steps.at(1)->click();
                seen << camera->text();
                Button(w, "btnCancel")->click();
            });
            // The click signal is emitted directly so the list's own slot opens the detail, with
            // row 0 made current first.
            list->setCurrentRow(0);
            emit list->itemClicked(list->item(0));
            QCOMPARE(script.Handled(), 1);
        }
        // Previous goes Cam3, Cam2, Cam1, then wraps to Cam3. Next from Cam3 wraps the other way
        // to Cam1.
        QCOMPARE(seen, (QStringList { "Cam3", "Cam2", "Cam1", "Cam3", "Cam1" }));
    }
};

ORVANE_TEST(TstFaceDetail);
#include "tst_face_detail.moc"
