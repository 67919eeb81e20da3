// The dialogs of device management: adding encoders (one, a range, by DDNS
// domain, into a group), editing them, the decoder dialog, the group choice,
// the discovery range and the network address of a found device.
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>

#include "device/dev_add_encode_info.h"
#include "device/dev_decoder_info.h"
#include "device/dev_encode_info.h"
#include "device/dev_encode_manage_edit_dlg.h"
#include "device/dev_modify_ip_address_dlg.h"
#include "device/dev_search_config.h"
#include "device/dev_select_group_dlg.h"
#include "device/device_user_info.h"
#include "cut_texts.h"
#include "device_fixture.h"
#include "group/group_info.h"
#include "kit/ip_address.h"
#include "kit/treemodel.h"
#include "kit/treeviewex.h"
#include "test_checks.h"
#include "test_registry.h"

using namespace devtest;

namespace {

// The password the tests use for site devices that should accept a login. addsOneDevice also
// checks that this exact text never appears verbatim in the config file.
const char* const kPassword = "Cam#2026!";

// Several buttons may share an object name, so a non-empty text narrows the match. With an empty
// text the first button found by name wins, and nullptr comes back when none matches.
QPushButton* ButtonNamed(QWidget* dialog, const QString& name, const QString& text = QString())
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>(name)) {
        if (text.isEmpty() || b->text() == text)
            return b;
    }
    return nullptr;
}

// QLineEdit::setText keeps at most maxLength characters. A test that needs longer input has to
// raise the field's limit before calling this.
void Type(QWidget* dialog, const char* name, const QString& text)
{
    auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(name));
    QVERIFY2(edit, name);
    edit->setText(text);
}

// IP fields are IpAddress widgets with their own SetText, which fills their separate parts rather
// than a single QLineEdit.
void SetIp(QWidget* dialog, const char* name, const QString& text)
{
    auto* edit = dialog->findChild<IpAddress*>(QLatin1String(name));
    QVERIFY2(edit, name);
    edit->SetText(text);
}

// The click lands 4 pixels from the left, halfway down. A radio button only reacts to presses on
// its indicator or label, and the centre of a wide button can fall outside both.
void Choose(QWidget* dialog, const char* radio)
{
    auto* button = dialog->findChild<QRadioButton*>(QLatin1String(radio));
    QVERIFY2(button, radio);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}

// The one-device form of the add dialog, filled.
void FillOne(DevEncodeInfo& dialog, const QString& name, const QString& address, const QString& password = kPassword)
{
    // The user field is always filled with admin. Tests that need another user type it afterwards,
    // overwriting this value.
    ORVANE_CHECKED(Type(&dialog, "oDevNameEdit", name));
    ORVANE_CHECKED(Type(&dialog, "oDevAddr", address));
    ORVANE_CHECKED(Type(&dialog, "oUserEdit", QStringLiteral("admin")));
    ORVANE_CHECKED(Type(&dialog, "oPasswordEdit", password));
}

void FillRange(DevEncodeInfo& dialog, const QString& start, const QString& end)
{
    // The range mode is chosen first, so the start and end fields that follow are the ones the
    // dialog reads.
    ORVANE_CHECKED(Choose(&dialog, "oMultiple"));
    ORVANE_CHECKED(SetIp(&dialog, "oIpStart", start));
    ORVANE_CHECKED(SetIp(&dialog, "oIpEnd", end));
    ORVANE_CHECKED(Type(&dialog, "oUserEdit", QStringLiteral("admin")));
    ORVANE_CHECKED(Type(&dialog, "oPasswordEdit", kPassword));
}

// btnPublic is the confirm button shared by every dialog in this file, so this helper serves as OK
// for each of them.
void ClickAdd(QWidget* dialog)
{
    QPushButton* add = ButtonNamed(dialog, QStringLiteral("btnPublic"));
    QVERIFY(add);
    QTest::mouseClick(add, Qt::LeftButton);
}

} // namespace

// Each slot resets the site and builds its dialog on the stack, so a dialog left open at the end
// of a slot is destroyed with it.
class TestDevEncodeInfo : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }
    void cleanup() { simctl::ClearFaults(); }

    // The range rows reject a start that is not a host address: a network address ending in .0,
    // loopback, or multicast from 224. They also reject an end that is the .255 broadcast, and a
    // start above the end. The single-device rows cover each empty required field.
    void refusesIncompleteInput_data()
    {
        QTest::addColumn<bool>("range");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << false << "" << "192.168.1.101" << "" << "" << "80" << "admin"
                                 << "The device name cannot be empty.";
        QTest::newRow("no address") << false << "Cam" << "" << "" << "" << "80" << "admin"
                                    << "The IP/domain cannot be empty.";
        QTest::newRow("no user") << false << "Cam" << "192.168.1.101" << "" << "" << "80" << ""
                                 << "Please enter the username.";
        QTest::newRow("no port") << false << "Cam" << "192.168.1.101" << "" << "" << "" << "admin"
                                 << "The port cannot be empty.";
        QTest::newRow("network address") << true << "" << "" << "192.168.1.0" << "192.168.1.5" << "80" << "admin"
                                         << "Start IP is not a valid host address.";
        QTest::newRow("loopback") << true << "" << "" << "127.0.0.1" << "127.0.0.5" << "80" << "admin"
                                  << "Start IP is not a valid host address.";
        QTest::newRow("multicast") << true << "" << "" << "224.0.0.1" << "224.0.0.5" << "80" << "admin"
                                   << "Start IP is not a valid host address.";
        QTest::newRow("broadcast end") << true << "" << "" << "192.168.1.1" << "192.168.1.255" << "80" << "admin"
                                       << "End IP is not a valid host address.";
        QTest::newRow("backwards") << true << "" << "" << "192.168.1.20" << "192.168.1.10" << "80" << "admin"
                                   << "Start IP should be less than end IP.";
    }
    // Port and user are typed after the fill helpers, so they override the admin user set by
    // FillOne or FillRange.
    void refusesIncompleteInput()
    {
        QFETCH(bool, range);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, port);
        QFETCH(QString, user);
        QFETCH(QString, message);
        PopupLog popups;
        DevEncodeInfo dialog;
        dialog.show();
        if (range)
            ORVANE_CHECKED(FillRange(dialog, start, end));
        else
            ORVANE_CHECKED(FillOne(dialog, name, address));
        ORVANE_CHECKED(Type(&dialog, "oPortEdit", port));
        ORVANE_CHECKED(Type(&dialog, "oUserEdit", user));
        // The count taken before the click shows that a refused input added nothing to the
        // encoding list.
        const int before = ListSize(DEVICE_LIST_ENCODING);
        ORVANE_CHECKED(ClickAdd(&dialog));
        QCOMPARE(popups.Last(), message);
        QVERIFY(dialog.isVisible());
        // A result of 0 with the dialog still visible means the dialog was neither accepted nor
        // rejected; it is waiting for corrected input.
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(ListSize(DEVICE_LIST_ENCODING), before);
    }

    // A successful add stores the device with the default port 80 and remembers the encoder
    // credentials. The config file then has keys, but the password does not appear in it verbatim,
    // and no popup is shown.
    void addsOneDevice()
    {
        PopupLog popups;
        DevEncodeInfo dialog;
        dialog.show();
        ORVANE_CHECKED(FillOne(dialog, QStringLiteral("Yard Dome"), QStringLiteral("192.168.1.101")));
        ORVANE_CHECKED(ClickAdd(&dialog));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const qint64 id = DeviceAt("192.168.1.101");
        QVERIFY(id > 0);
        QCOMPARE(Device(id).name, std::string("Yard Dome"));
        QCOMPARE(Device(id).port, 80);
        const DeviceCredentials remembered = DeviceUserInfo::Load(DeviceUserInfo::Encoder);
        QCOMPARE(remembered.user, QStringLiteral("admin"));
        QCOMPARE(remembered.password, QString::fromLatin1(kPassword));
        QVERIFY(!QSettings(DeviceUserInfo::ConfigPath(), QSettings::IniFormat).allKeys().join(' ').isEmpty());
        // This check passes when the file cannot be opened or its bytes lack the literal password.
        QVERIFY(!QFile(DeviceUserInfo::ConfigPath()).open(QIODevice::ReadOnly)
            || !QFile(DeviceUserInfo::ConfigPath()).readAll().contains(kPassword));
        QCOMPARE(popups.Count(), 0);
    }

    // A refused device keeps the dialog open with what was typed.
    void refusalShowsItsText_data()
    {
        // The rows cover three refusals: a login the device rejects, an address with no device
        // behind it, and an address already registered.
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password") << "192.168.1.101" << "guess" << "Incorrect device password.";
        QTest::newRow("nobody there") << "10.7.7.7" << kPassword << "Disconnected.";
        QTest::newRow("already registered") << "192.168.1.10" << kPassword << "The IP address already exists.";
    }
    // The refusal is shown as a failure-type popup, and the dialog keeps the typed address so the
    // user can correct it.
    void refusalShowsItsText()
    {
        QFETCH(QString, address);
        QFETCH(QString, password);
        QFETCH(QString, message);
        PopupLog popups;
        DevEncodeInfo dialog;
        dialog.show();
        ORVANE_CHECKED(FillOne(dialog, QStringLiteral("Cam"), address, password));
        ORVANE_CHECKED(ClickAdd(&dialog));
        QCOMPARE(popups.Last(), message);
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("oDevAddr"))->text(), address);
    }

    // The encoding list allows 64 devices. At 63 the device is added. At 64 the dialog still
    // closes as accepted, but only the limit popup appears and the device is not registered.
    void oneDeviceLimit_data()
    {
        QTest::addColumn<int>("registered");
        QTest::addColumn<bool>("added");
        QTest::newRow("63 registered") << 63 << true;
        QTest::newRow("64 registered") << 64 << false;
    }
    void oneDeviceLimit()
    {
        QFETCH(int, registered);
        QFETCH(bool, added);
        QVERIFY(FillList(DEVICE_LIST_ENCODING, registered));
        PopupLog popups;
        DevEncodeInfo dialog;
        dialog.show();
        ORVANE_CHECKED(FillOne(dialog, QStringLiteral("Cam"), QStringLiteral("192.168.1.102")));
        ORVANE_CHECKED(ClickAdd(&dialog));
        QCOMPARE(DeviceAt("192.168.1.102") > 0, added);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        if (!added)
            QCOMPARE(popups.Last(), QStringLiteral("The number of encoding devices reached the upper limit."));
    }

    // Each range starts at .100. With 60 registered, .100 to .103 adds 4 devices and reaches 64.
    // Ending at .104 asks for 5 where 64-60=4 are left. With 64 registered there is 0 room. With
    // 65, already past the limit through FillList, the plain limit text is shown.
    void rangeLimit_data()
    {
        QTest::addColumn<int>("registered");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("added");
        QTest::newRow("fits") << 60 << "192.168.1.103" << "Operation succeeded." << 4;
        QTest::newRow("one too many")
            << 60 << "192.168.1.104"
            << "Up to 64 devices are allowed and 4 more can be added. Please set the IP segment again." << 0;
        QTest::newRow("full") << 64 << "192.168.1.100"
                              << "Up to 64 devices are allowed and 0 more can be added. Please set the IP segment again."
                              << 0;
        QTest::newRow("over full") << 65 << "192.168.1.100" << "The number of encoding devices reached the upper limit."
                                   << 0;
    }
    void rangeLimit()
    {
        QFETCH(int, registered);
        QFETCH(QString, end);
        QFETCH(QString, message);
        QFETCH(int, added);
        QVERIFY(FillList(DEVICE_LIST_ENCODING, registered));
        PopupLog popups;
        DevEncodeInfo dialog;
        dialog.show();
        ORVANE_CHECKED(FillRange(dialog, QStringLiteral("192.168.1.100"), end));
        ORVANE_CHECKED(ClickAdd(&dialog));
        // The range add finishes asynchronously. The popup and the list size are read only after
        // the dialog leaves its busy state.
        QTRY_VERIFY(!dialog.IsBusy());
        QTRY_COMPARE(popups.Last(), PopupLog::AsShown(message));
        QCOMPARE(ListSize(DEVICE_LIST_ENCODING), registered + added);
        QCOMPARE(dialog.result() == QDialog::Accepted, added > 0);
        // A device added as part of a range is named after its own address.
        if (added > 0)
            QCOMPARE(Device(DeviceAt("192.168.1.101")).name, std::string("192.168.1.101"));
    }

    // Every device of a range leaves its result: the failures are reported.
    void rangeReportsFailures()
    {
        PopupLog popups;
        DevEncodeInfo dialog;
        dialog.show();
        ORVANE_CHECKED(FillRange(dialog, QStringLiteral("192.168.1.98"), QStringLiteral("192.168.1.101")));
        ORVANE_CHECKED(ClickAdd(&dialog));
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(popups.Last(), QStringLiteral("Result: 2 succeeded, 2 failed."));
        QCOMPARE(popups.LastType(), int(PopMsg::TYPE_FAILURE));
    }

    // Without the count the limit cannot be kept: nothing is added.
    void failedCountRefuses()
    {
        // The list count fails before anything is added, so the dialog shows the server text,
        // stays open and registers nothing.
        simctl::FailNext("DevGetDeviceList", 1, SVC_ERR_SERVER_BUSY);
        PopupLog popups;
        DevEncodeInfo dialog;
        dialog.show();
        ORVANE_CHECKED(FillOne(dialog, QStringLiteral("Cam"), QStringLiteral("192.168.1.101")));
        ORVANE_CHECKED(ClickAdd(&dialog));
        QCOMPARE(popups.Last(), QStringLiteral("Server busy."));
        QVERIFY(dialog.isVisible());
        QCOMPARE(DeviceAt("192.168.1.101"), -1LL);
    }

    // In DDNS mode the port field is hidden and the address label reads Domain. An emptied hidden
    // port is not validated. The stored device keeps the DDNS kind and the address its domain
    // resolves to.
    void ddnsDomain()
    {
        DevEncodeInfo dialog;
        dialog.show();
        ORVANE_CHECKED(Choose(&dialog, "oDdns"));
        QVERIFY(!dialog.findChild<QLineEdit*>(QStringLiteral("oPortEdit"))->isVisible());
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblAddr"))->text(), QStringLiteral("Domain"));
        ORVANE_CHECKED(FillOne(dialog, QStringLiteral("Yard"), QStringLiteral("yard-cam.dynova.example")));
        Type(&dialog, "oPortEdit", QString()); // hidden: not asked for
        ORVANE_CHECKED(ClickAdd(&dialog));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const CDeviceBean dev = Device(DeviceAt("yard-cam.dynova.example"));
        QCOMPARE(dev.addressKind, int(ADDRESS_KIND_DDNS));
        QCOMPARE(dev.displayAddress, std::string("192.168.1.100"));
    }

    // Return and Escape both leave the dialog open with nothing added. Only the keypad Enter key
    // triggers the add.
    void keypadEnterAdds()
    {
        DevEncodeInfo dialog;
        dialog.show();
        ORVANE_CHECKED(FillOne(dialog, QStringLiteral("Cam"), QStringLiteral("192.168.1.101")));
        QTest::keyClick(&dialog, Qt::Key_Return);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QCOMPARE(DeviceAt("192.168.1.101"), -1LL);
        QTest::keyClick(&dialog, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(DeviceAt("192.168.1.101") > 0);
    }

    // The "Add to Group..." button adds the device and then opens the group chooser. The script
    // selects group id 2 and confirms. The new device's first channel then belongs to group 2, and
    // Pending 0 shows that the scripted step ran.
    void addToChosenGroup()
    {
        DevEncodeInfo dialog;
        dialog.show();
        ORVANE_CHECKED(FillOne(dialog, QStringLiteral("Cam"), QStringLiteral("192.168.1.104")));
        ModalScript script;
        script.Then([](QWidget* w) {
            auto* groups = qobject_cast<DevSelectGroupDlg*>(w);
            QVERIFY(groups);
            TreeModel* model = groups->GetTreeModel();
            const QModelIndex entrances = model->FindIndexById(2, TREE_NODE_GROUP);
            QVERIFY(entrances.isValid());
            groups->findChild<TreeViewEx*>(QStringLiteral("oGroupTree"))->setCurrentIndex(entrances);
            QTest::mouseClick(ButtonNamed(groups, QStringLiteral("btnPublic")), Qt::LeftButton);
        });
        QTest::mouseClick(ButtonNamed(&dialog, QStringLiteral("btnFour"), QStringLiteral("Add to Group...")),
            Qt::LeftButton);
        QCOMPARE(script.Pending(), 0);
        CChannelBean chn;
        QCOMPARE(Svc()->GetChnInfo(CChannelBean::MakeId(DeviceAt("192.168.1.104"), 1), chn), 0);
        QCOMPARE(chn.logicOrgId, 2LL);
    }
};

// These tests cover the encoder edit dialog, the decoder dialog and the credentials prompt, each
// built directly on the stack after a site reset.
class TestDevEditDialogs : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }

    // For a DDNS device the port field is hidden. Even after it is emptied, GetDeviceInfo keeps
    // the device's own port 8443 instead of reading the blank field.
    void domainDeviceKeepsItsPort()
    {
        CDeviceBean dev;
        dev.name = "Yard";
        dev.ip = "yard-cam.dynova.example";
        dev.port = 8443;
        dev.addressKind = ADDRESS_KIND_DDNS;
        DevEncodeManageEditDlg dialog(dev, nullptr, false);
        dialog.show();
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblAddr"))->text(), QStringLiteral("Domain"));
        QVERIFY(!dialog.findChild<QLineEdit*>(QStringLiteral("portEdit"))->isVisible());
        ORVANE_CHECKED(Type(&dialog, "portEdit", QString()));
        CDeviceBean out = dev;
        dialog.GetDeviceInfo(out);
        QCOMPARE(out.port, 8443);
    }

    // The name length boundary sits at 64: 63 characters are accepted and 64 are refused. The
    // other rows leave one required field empty each.
    void editChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("message");
        const QString n63(63, QLatin1Char('n'));
        const QString n64(64, QLatin1Char('n'));
        QTest::newRow("63 characters") << n63 << "192.168.1.20" << "8000" << "admin" << "";
        QTest::newRow("64 characters") << n64 << "192.168.1.20" << "8000" << "admin" << "The device name too long.";
        QTest::newRow("no name") << "" << "192.168.1.20" << "8000" << "admin" << "The device name cannot be empty.";
        QTest::newRow("no address") << "Dome" << "" << "8000" << "admin" << "The IP/domain cannot be empty.";
        QTest::newRow("no port") << "Dome" << "192.168.1.20" << "" << "admin" << "The port cannot be empty.";
        QTest::newRow("no user") << "Dome" << "192.168.1.20" << "8000" << "" << "Please enter the username.";
    }
    void editChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(QString, user);
        QFETCH(QString, message);
        PopupLog popups;
        DevEncodeManageEditDlg dialog(Device(DeviceAt("192.168.1.20")), nullptr, false);
        dialog.show();
        // Raising the limit to 100 stops setText from truncating the 64-character name, so the
        // dialog's own length check is what gets tested.
        dialog.findChild<QLineEdit*>(QStringLiteral("devNameEdit"))->setMaxLength(100);
        ORVANE_CHECKED(Type(&dialog, "devNameEdit", name));
        ORVANE_CHECKED(Type(&dialog, "ipWidget", address));
        ORVANE_CHECKED(Type(&dialog, "portEdit", port));
        ORVANE_CHECKED(Type(&dialog, "userNameEdit", user));
        ORVANE_CHECKED(ClickAdd(&dialog));
        QCOMPARE(popups.Last(), message);
        QCOMPARE(dialog.result() == QDialog::Accepted, message.isEmpty());
    }

    // With the last constructor argument true, the name and port fields are hidden. The confirmed
    // credentials are stored in the batch slot, leaving the single-device slot as "single".
    // GetDeviceInfo fills only the user data and keeps the caller's name and port.
    void batchRemembersItsOwnCredentials()
    {
        QVERIFY(DeviceUserInfo::Save(DeviceUserInfo::Encoder, { QStringLiteral("single"), QStringLiteral("one") }));
        CDeviceBean shown;
        shown.userName = "batch";
        DevEncodeManageEditDlg dialog(shown, nullptr, true);
        dialog.show();
        QVERIFY(!dialog.findChild<QLineEdit*>(QStringLiteral("devNameEdit"))->isVisible());
        QVERIFY(!dialog.findChild<QLineEdit*>(QStringLiteral("portEdit"))->isVisible());
        ORVANE_CHECKED(Type(&dialog, "passWordEdit", QStringLiteral("secret")));
        ORVANE_CHECKED(ClickAdd(&dialog));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const DeviceCredentials batch = DeviceUserInfo::Load(DeviceUserInfo::Encoder, DeviceUserInfo::Batch);
        QCOMPARE(batch.user, QStringLiteral("batch"));
        QCOMPARE(batch.password, QStringLiteral("secret"));
        QCOMPARE(DeviceUserInfo::Load(DeviceUserInfo::Encoder).user, QStringLiteral("single"));
        CDeviceBean out;
        out.name = "Kept";
        out.port = 554;
        dialog.GetDeviceInfo(out);
        QCOMPARE(out.name, std::string("Kept"));
        QCOMPARE(out.port, 554);
        QCOMPARE(out.userName, std::string("batch"));
    }

    // A new decoder starts with port 82 and the remembered password. A failed login must not
    // overwrite that memory, and an empty port is refused before any login. Only the successful
    // add stores the new password, and it registers a wall-type decoder.
    void decoderAddRemembersOnSuccessOnly()
    {
        QVERIFY(DeviceUserInfo::Save(DeviceUserInfo::Decoder, { QStringLiteral("admin"), QStringLiteral("wrong") }));
        PopupLog popups;
        DevDecoderInfo dialog;
        dialog.SetDevice(nullptr);
        dialog.show();
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("oDcPortEdit"))->text(), QStringLiteral("82"));
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("oDcPasswordEdit"))->text(), QStringLiteral("wrong"));
        ORVANE_CHECKED(Type(&dialog, "oDcNameEdit", QStringLiteral("Wall 2")));
        ORVANE_CHECKED(Type(&dialog, "ipWidget", QStringLiteral("192.168.1.120")));
        ORVANE_CHECKED(ClickAdd(&dialog));
        QCOMPARE(popups.Last(), QStringLiteral("Incorrect device password."));
        QVERIFY(dialog.isVisible());
        QCOMPARE(DeviceUserInfo::Load(DeviceUserInfo::Decoder).password, QStringLiteral("wrong"));
        ORVANE_CHECKED(Type(&dialog, "oDcPasswordEdit", QString::fromLatin1(kPassword)));
        ORVANE_CHECKED(Type(&dialog, "oDcPortEdit", QString()));
        ORVANE_CHECKED(ClickAdd(&dialog));
        QCOMPARE(popups.Last(), QStringLiteral("The port cannot be empty."));
        ORVANE_CHECKED(Type(&dialog, "oDcPortEdit", QStringLiteral("82")));
        ORVANE_CHECKED(ClickAdd(&dialog));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const CDeviceBean added = Device(DeviceAt("192.168.1.120"));
        QCOMPARE(added.category, int(DEVICE_KIND_DECODING));
        QCOMPARE(added.type, int(DEVICE_TYPE_WALL_ADU));
        QCOMPARE(DeviceUserInfo::Load(DeviceUserInfo::Decoder).password, QString::fromLatin1(kPassword));
    }

    // An edit keeps the decoder's own credentials and address kind.
    void decoderEditKeepsItsOwn()
    {
        CDiscoveryBean answer;
        answer.address = "192.168.1.125";
        answer.serial = "ADUDDNS125";
        answer.model = "OWC-0400";
        answer.kind = "ADU";
        QCOMPARE(simctl::AddNetworkDevice(answer, "Wall#1", 4, "wall.dynova.example"), 0);
        CDeviceBean decoder;
        decoder.name = "Far Wall";
        decoder.ip = "wall.dynova.example";
        decoder.port = 82;
        decoder.userName = "admin";
        decoder.password = "Wall#1";
        decoder.category = DEVICE_KIND_DECODING;
        decoder.type = DEVICE_TYPE_NEW_DECODER;
        decoder.addressKind = ADDRESS_KIND_DDNS;
        // decoder.id is read back after this call to fetch the stored device and check it after
        // the edit.
        QCOMPARE(Svc()->DevAddElement(decoder, -1), 0);
        QVERIFY(DeviceUserInfo::Save(DeviceUserInfo::Decoder, { QStringLiteral("other"), QStringLiteral("x") }));

        const CDeviceBean stored = Device(decoder.id);
        DevDecoderInfo dialog;
        dialog.SetDevice(&stored);
        dialog.show();
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("oDcUserNameEdit"))->text(), QStringLiteral("admin"));
        ORVANE_CHECKED(Type(&dialog, "oDcNameEdit", QStringLiteral("Far Wall 2")));
        ORVANE_CHECKED(ClickAdd(&dialog));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const CDeviceBean after = Device(decoder.id);
        QCOMPARE(after.name, std::string("Far Wall 2"));
        QCOMPARE(after.addressKind, int(ADDRESS_KIND_DDNS));
        QCOMPARE(after.status, DEVICE_STATUS_ONLINE);
        QCOMPARE(after.userName, std::string("admin"));
    }

    // Every text of the credentials box shows whole, in both languages.
    void credentialsTextsWhole_data()
    {
        cuttexts::AddLanguageRows();
    }
    // The dialog is shown under each language's look from cuttexts, and Find must report no
    // truncated texts, so the joined list is empty.
    void credentialsTextsWhole()
    {
        QFETCH(QString, language);
        cuttexts::ClientLook look(language);
        Dev_AddEncodeInfo dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(cuttexts::Find(&dialog).join(QLatin1String("; ")), QString());
    }

    // An empty username is refused with the dialog kept open. Once a user is typed, the dialog
    // accepts with an empty password and exposes both values through its members.
    void credentialsPrompt()
    {
        PopupLog popups;
        Dev_AddEncodeInfo dialog;
        dialog.show();
        ORVANE_CHECKED(ClickAdd(&dialog));
        QCOMPARE(popups.Last(), QStringLiteral("The username cannot be empty."));
        QVERIFY(dialog.isVisible());
        ORVANE_CHECKED(Type(&dialog, "oUserEdit", QStringLiteral("admin")));
        ORVANE_CHECKED(ClickAdd(&dialog));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.m_strUserName, QStringLiteral("admin"));
        QCOMPARE(dialog.m_strPassword, QString());
    }
};

// These tests drive the group chooser's tree model directly, together with its confirm and
// add-group buttons.
class TestDevSelectGroupDlg : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }

    // The first top-level row is the default group, and the site has at least five. A
    // case-insensitive filter leaves exactly one visible row, and m_nGroupId reads 1 without any
    // click.
    void listsAndFilters()
    {
        DevSelectGroupDlg dialog;
        TreeModel* model = dialog.GetTreeModel();
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Default Group"));
        QVERIFY(model->rowCount() >= 5);
        model->SetFilter(QStringLiteral("DEFAULT"));
        auto* tree = dialog.findChild<TreeViewEx*>(QStringLiteral("oGroupTree"));
        int shown = 0;
        for (int r = 0; r < model->rowCount(); ++r)
            shown += tree->isRowHidden(r, QModelIndex()) ? 0 : 1;
        QCOMPARE(shown, 1);
        QCOMPARE(dialog.m_nGroupId, 1LL);
    }

    void okNeedsAGroup()
    {
        PopupLog popups;
        DevSelectGroupDlg dialog;
        dialog.show();
        ORVANE_CHECKED(ClickAdd(&dialog));
        QCOMPARE(popups.Last(), QStringLiteral("Please select a group."));
        QVERIFY(dialog.isVisible());
    }

    // A group id beyond 32 bits comes back whole.
    void groupIdKeepsSixtyFourBits()
    {
        DevSelectGroupDlg dialog;
        dialog.show();
        TreeModel* model = dialog.GetTreeModel();
        TreeItem node;
        const qint64 wide = (qint64(1) << 33) + 7;
        node.bean.id = QVariant(wide);
        node.bean.name = QStringLiteral("Wide");
        node.bean.nodeType = TREE_NODE_GROUP;
        model->AddItem(node, nullptr);
        auto* tree = dialog.findChild<TreeViewEx*>(QStringLiteral("oGroupTree"));
        tree->setCurrentIndex(model->FindIndexById(wide, TREE_NODE_GROUP));
        ORVANE_CHECKED(ClickAdd(&dialog));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.m_nGroupId, wide);
    }

    // Group names are compared case-insensitively, so a different spelling of the default group's
    // name is refused just like an existing name.
    void addGroup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("added");
        QTest::newRow("new") << "Loading Bay" << "" << true;
        QTest::newRow("the default group's name") << "default GROUP" << "The name already exists." << false;
        QTest::newRow("taken") << "Spare" << "The name already exists." << false;
    }
    void addGroup()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(bool, added);
        PopupLog popups;
        DevSelectGroupDlg dialog;
        dialog.show();
        const int before = dialog.GetTreeModel()->rowCount();
        ModalScript script;
        script.Then([name](QWidget* w) {
            auto* info = qobject_cast<GroupInfo*>(w);
            QVERIFY(info);
            ORVANE_CHECKED(Type(info, "oGroupInfoAddEdit", name));
            QPushButton* ok = ButtonNamed(info, QStringLiteral("btnOk"));
            QVERIFY(ok);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        // addBtn opens a GroupInfo dialog that the script fills and confirms. A new name adds one
        // top-level row; a refused name adds none and shows the popup.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("addBtn")), Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(script.Pending(), 0);
        QCOMPARE(dialog.GetTreeModel()->rowCount(), before + (added ? 1 : 0));
        if (!message.isEmpty())
            QCOMPARE(popups.Last(), message);
    }
};

// These tests cover the discovery range dialog and the dialog that sets a found device's network
// address.
class TestDiscoveryDialogs : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FreshSite()); }

    // Automatic mode saves without checking the empty range. A one-address range counts as
    // ordered, an empty start is invalid, and a start with first part 239 is accepted.
    void rangeChecks_data()
    {
        QTest::addColumn<bool>("autoSearch");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::newRow("auto saves as it stands") << true << "" << "" << "";
        QTest::newRow("one address") << false << "192.168.1.10" << "192.168.1.10" << "";
        QTest::newRow("start after end") << false << "192.168.1.200" << "192.168.1.100"
                                         << "Start IP should be less than end IP.";
        QTest::newRow("empty first part") << false << "" << "" << "Invalid IP.";
        QTest::newRow("first part 239") << false << "239.1.1.1" << "239.1.1.9" << "";
    }
    void rangeChecks()
    {
        QFETCH(bool, autoSearch);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        PopupLog popups;
        DevSearchConfig dialog;
        // Search type 1 makes the dialog save under the DevDcSearch group. The checks below
        // require that the DevSearch keys stay absent.
        dialog.SetSearchType(1);
        dialog.show();
        ORVANE_CHECKED(Choose(&dialog, autoSearch ? "EnableAuto" : "EnableSection"));
        ORVANE_CHECKED(SetIp(&dialog, "oStartAddress", start));
        ORVANE_CHECKED(SetIp(&dialog, "oEndAddress", end));
        ORVANE_CHECKED(ClickAdd(&dialog));
        QCOMPARE(popups.Last(), message);
        QCOMPARE(dialog.result() == QDialog::Accepted, message.isEmpty());
        QSettings settings(DeviceUserInfo::ConfigPath(), QSettings::IniFormat);
        QCOMPARE(settings.contains(QStringLiteral("DevDcSearch/EnableAuto")), message.isEmpty());
        QVERIFY(!settings.contains(QStringLiteral("DevSearch/EnableAuto")));
        if (message.isEmpty())
            QCOMPARE(settings.value(QStringLiteral("DevDcSearch/EnableSection")).toBool(), !autoSearch);
    }

    // IsValidIp refuses a part written with a leading zero and a first part of 0, but accepts a
    // plain 0 in a later part.
    void leadingZeroIsRefused()
    {
        QVERIFY(!DevSearchConfig::IsValidIp(QStringLiteral("192.168.01.5")));
        QVERIFY(!DevSearchConfig::IsValidIp(QStringLiteral("0.1.1.1")));
        QVERIFY(DevSearchConfig::IsValidIp(QStringLiteral("192.168.0.5")));
    }

    // Setting the start copies its first three parts into the end with a last part of 0. Editing
    // the end's last part does not write back to the start.
    void endFollowsStartsSubnet()
    {
        DevSearchConfig dialog;
        dialog.show();
        ORVANE_CHECKED(Choose(&dialog, "EnableSection"));
        ORVANE_CHECKED(SetIp(&dialog, "oStartAddress", QStringLiteral("10.1.2.3")));
        auto* end = dialog.findChild<IpAddress*>(QStringLiteral("oEndAddress"));
        QCOMPARE(end->GetText(), QStringLiteral("10.1.2.0"));
        end->SetSectionText(QStringLiteral("200"), 3);
        QCOMPARE(dialog.findChild<IpAddress*>(QStringLiteral("oStartAddress"))->GetText(), QStringLiteral("10.1.2.3"));
    }

    // Cancel closes the dialog as rejected, and nothing is written to the config file.
    void cancelLeavesSettings()
    {
        DevSearchConfig dialog;
        dialog.show();
        ORVANE_CHECKED(Choose(&dialog, "EnableSection"));
        QTest::mouseClick(ButtonNamed(&dialog, QStringLiteral("btnCancel")), Qt::LeftButton);
        ORVANE_RETURN_IF_FAILED();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!QSettings(DeviceUserInfo::ConfigPath(), QSettings::IniFormat).contains(QStringLiteral("DevSearch/EnableAuto")));
    }

    void networkAddressChecks_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("message");
        QTest::newRow("good") << "192.168.1.50" << "255.255.255.0" << "192.168.1.1" << "admin" << "";
        QTest::newRow("first part 0") << "0.168.1.50" << "255.255.255.0" << "192.168.1.1" << "admin"
                                      << "Please enter a valid host IP.";
        QTest::newRow("last part 255") << "192.168.1.255" << "255.255.255.0" << "192.168.1.1" << "admin"
                                       << "Please enter a valid host IP.";
        QTest::newRow("empty address") << "" << "255.255.255.0" << "192.168.1.1" << "admin"
                                       << "Please enter a valid host IP.";
        QTest::newRow("holed mask") << "192.168.1.50" << "255.0.255.0" << "192.168.1.1" << "admin"
                                    << "Please enter a valid subnet mask address.";
        QTest::newRow("mask of nothing") << "192.168.1.50" << "0.0.0.0" << "192.168.1.1" << "admin"
                                         << "Please enter a valid subnet mask address.";
        QTest::newRow("mask of one host") << "192.168.1.50" << "255.255.255.255" << "192.168.1.1" << "admin"
                                          << "Please enter a valid subnet mask address.";
        QTest::newRow("no gateway") << "192.168.1.50" << "255.255.255.0" << "0.0.0.0" << "admin"
                                    << "The default gateway should be a valid host IP.";
        QTest::newRow("gateway elsewhere") << "192.168.1.50" << "255.255.255.0" << "10.0.0.1" << "admin"
                                           << "The default gateway should be in the subnet of the IP address.";
        QTest::newRow("no user") << "192.168.1.50" << "255.255.255.0" << "192.168.1.1" << ""
                                 << "The username cannot be empty.";
    }
    void networkAddressChecks()
    {
        QFETCH(QString, ip);
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        QFETCH(QString, user);
        QFETCH(QString, message);
        PopupLog popups;
        DevModifyIpAddressDlg dialog;
        dialog.show();
        // The addresses are set after show, so they replace whatever the dialog filled in when it
        // appeared.
        dialog.SetNetworkAddress(ip, mask, gateway);
        ORVANE_CHECKED(Type(&dialog, "UserNameEdit", user));
        ORVANE_CHECKED(ClickAdd(&dialog));
        QCOMPARE(popups.Last(), message);
        QCOMPARE(dialog.result() == QDialog::Accepted, message.isEmpty());
        if (message.isEmpty())
            QCOMPARE(dialog.GetGateway(), gateway);
    }
};

// Each of the four classes is registered separately, so each runs as its own test object.
ORVANE_TEST(TestDevEncodeInfo);
ORVANE_TEST(TestDevEditDialogs);
ORVANE_TEST(TestDevSelectGroupDlg);
ORVANE_TEST(TestDiscoveryDialogs);
#include "tst_dev_dialogs.moc"
