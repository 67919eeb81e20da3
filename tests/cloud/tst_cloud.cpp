// The cloud tables' models and the dialogs: texts, checks and filters; add
// and rename, sharing and its records, the login and its remembered account.
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTableWidget>
#include <QtTest>

#include "cloud/cloud_login_config.h"
#include "cloud/cloud_models.h"
#include "cloud/dev_cloud_info.h"
#include "cloud/dev_cloud_login.h"
#include "cloud/dev_cloud_share_info.h"
#include "cloud/dev_cloud_share_list.h"
#include "cloud_test_util.h"
#include "cut_texts.h"
#include "common/txt_err_code.h"
#include "kit/custom_check.h"
#include "kit/custom_date_time_edit.h"
#include "kit/table_view_ex.h"
#include "modal_script.h"
#include "popup_log.h"
#include "test_checks.h"
#include "test_registry.h"

using namespace cloudtest;

namespace {

// Expected error messages are read from the TxtErrCode singleton rather than written out.
QString ErrText(int code)
{
    return TxtErrCode::GetInstance()->GetErrText(code);
}

// A device row whose name and IP end in its id, e.g. id 3 gives "Cam 3".
CDeviceBean Row(qint64 id, int status, int online = 1)
{
    CDeviceBean d;
    d.id = id;
    d.name = "Cam " + std::to_string(id);
    d.status = status;
    d.online = online;
    d.ip = "10.0.0." + std::to_string(id);
    d.owner = "owner@orvane.example";
    d.validUntil = 2000000000;
    return d;
}

} // namespace

class TestCloud : public QObject {
    Q_OBJECT

private slots:
    // Every test starts logged in to the cloud; cleanup logs out and deletes the saved login file
    // so a remembered account cannot carry over.
    void init() { StartDemo(true); }
    void cleanup()
    {
        Svc()->MyCloudLogout();
        QFile::remove(CloudLoginConfig::FilePath());
    }

    void statusTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("shared");
        // own is the status text in the own-device table and shared the text in the shared table;
        // for SVC_ERR_NOT_SUPPORTED the own table expects the reason of SVC_ERR_REQUEST_TIMEOUT
        // while the shared table gives the code's own reason.
        QTest::newRow("online") << 0 << "Online" << "Online";
        QTest::newRow("server mode") << 2014 << "Online(server mode)" << "Online(server mode)";
        QTest::newRow("alarm binding") << 5095 << "Online(bind alarm fail)" << "Online(bind alarm fail)";
        QTest::newRow("not supported") << int(SVC_ERR_NOT_SUPPORTED)
                                       << "Offline(" + TxtErrCode::GetInstance()->GetErrReason(SVC_ERR_REQUEST_TIMEOUT) + ")"
                                       << "Offline(" + TxtErrCode::GetInstance()->GetErrReason(SVC_ERR_NOT_SUPPORTED) + ")";
    }
    void statusTexts()
    {
        QFETCH(int, status);
        QFETCH(QString, own);
        QFETCH(QString, shared);
        TableViewEx view;
        QList<CloudRow> rows = CloudRows({ Row(1, status) }, true);
        CloudDevModelEx mine(&view, &rows);
        CloudShareDevModelEx theirs(nullptr, &rows);
        // Status is column 6 in the own table; in the shared table it is column 5, with the owner
        // in column 6.
        QCOMPARE(mine.index(0, 6).data().toString(), own);
        QCOMPARE(theirs.index(0, 5).data().toString(), shared);
        QCOMPARE(theirs.index(0, 6).data().toString(), QStringLiteral("owner@orvane.example"));
        // Column 1 is drawn in one colour for an online status and another otherwise, as
        // IsOnlineStatus decides.
        const QColor colour = mine.index(0, 1).data(Qt::ForegroundRole).value<QColor>();
        QCOMPARE(colour, IsOnlineStatus(status) ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x93, 0x9F, 0xB1));
    }

    void managementFilterAndChecks()
    {
        TableViewEx view;
        // The rows with ids 2 and 4, at indexes 1 and 3, are offline by their online flag.
        QList<CloudRow> rows = CloudRows({ Row(1, 0, 1), Row(2, 2005, 0), Row(3, 0, 1), Row(4, 0, 0), Row(5, 0, 1) }, false);
        CloudDevManageModelEx model(&view, &rows);
        // The tester checks the model's consistency throughout and reports any break as a test
        // failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        view.setModel(&model);
        QCOMPARE(model.index(3, 6).data().toString(), QStringLiteral("Offline")); // by the online flag
        model.FilterRows(QStringLiteral("Online"));
        QCOMPARE(view.isRowHidden(1), true);
        QCOMPARE(view.isRowHidden(3), true);
        // CheckAllRows checks the visible rows unless every row is already checked, in which case
        // it unchecks all: three checked of five rows means the next call checks again, while five
        // of five clears them.
        model.CheckAllRows();
        QCOMPARE(model.CheckedIds(), (QList<qint64> { 1, 3, 5 }));
        model.CheckAllRows(); // three checked never equal five rows
        QCOMPARE(model.CheckedIds().size(), 3);
        model.Refresh(); // the filter stays
        QCOMPARE(view.isRowHidden(1), true);
        model.FilterRows(QString());
        model.CheckAllRows();
        QCOMPARE(model.CheckedIds().size(), 5);
        model.CheckAllRows();
        QVERIFY(model.CheckedIds().isEmpty());
    }

    void addByRegisterCode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        // An empty message means the device must be added and the dialog accepted.
        QTest::newRow("added") << "Patio" << "ORVR-2026-0001" << "";
        QTest::newRow("empty name") << "" << "ORVR-2026-0001" << "The device name cannot be empty.";
        QTest::newRow("64 characters") << QString(64, QLatin1Char('n')) << "ORVR-2026-0001" << "The device name too long.";
        QTest::newRow("no code") << "Patio" << "" << "Please enter the register code.";
        QTest::newRow("unknown code") << "Patio" << "NOPE" << ErrText(SVC_ERR_REGISTER_CODE_UNKNOWN);
        QTest::newRow("taken code") << "Patio" << "ORVC00000001" << ErrText(SVC_ERR_DEVICE_REGISTERED);
    }
    void addByRegisterCode()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(QString, message);
        PopupLog popups;
        DevCloudInfo dialog;
        // A null device opens the dialog for adding, where the sync check is hidden.
        dialog.SetDevice(nullptr);
        dialog.show();
        QVERIFY(!dialog.findChild<CustomCheck*>(QStringLiteral("syncCloud"))->isVisible());
        Type(&dialog, "oNameEdit", name);
        Type(&dialog, "oRegNumEdit", code);
        ORVANE_CHECKED(Click(&dialog, "btnPublic"));
        QCOMPARE(popups.Last(), message);
        QCOMPARE(dialog.result() == QDialog::Accepted, message.isEmpty());
        // The device appears in the own cloud list only when adding succeeds.
        QCOMPARE(Named(DEV_CLOUD_OWN, "Patio").id != 0, message.isEmpty());
    }

    // The device box's texts show whole in both languages, adding and editing.
    void deviceBoxTextsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("adding");
        QTest::newRow("English, adding") << "Eng" << true;
        QTest::newRow("English, editing") << "Eng" << false;
        QTest::newRow("Chinese, adding") << "Chs" << true;
        QTest::newRow("Chinese, editing") << "Chs" << false;
    }
    void deviceBoxTextsWhole()
    {
        QFETCH(QString, language);
        QFETCH(bool, adding);
        // The dialog is built under the given language, and cuttexts::Find must report no text on
        // it.
        cuttexts::ClientLook look(language);
        const CDeviceBean home = Named(DEV_CLOUD_OWN, "Cloud NVR Home");
        DevCloudInfo dialog;
        dialog.SetDevice(adding ? nullptr : &home);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(cuttexts::Find(&dialog).join(QLatin1String("; ")), QString());
    }

    void renameWithAndWithoutSync_data()
    {
        QTest::addColumn<bool>("sync");
        QTest::newRow("local only") << false;
        QTest::newRow("also in the cloud") << true;
    }
    void renameWithAndWithoutSync()
    {
        QFETCH(bool, sync);
        CDeviceBean home = Named(DEV_CLOUD_OWN, "Cloud NVR Home");
        // The alias is set first without a cloud rename, so the name field must show it rather
        // than the name held in home.
        QCOMPARE(Svc()->MyCloudRenameDevice(home.id, "Den", 0), 0);
        // A record without a register code is still renamed.
        home.serial.clear();
        DevCloudInfo dialog;
        dialog.SetDevice(&home);
        dialog.show();
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->text(), QStringLiteral("Den"));
        // Editing hides the register code field.
        QVERIFY(!dialog.findChild<QLineEdit*>(QStringLiteral("oRegNumEdit"))->isVisible());
        dialog.findChild<CustomCheck*>(QStringLiteral("syncCloud"))->setChecked(sync);
        Type(&dialog, "oNameEdit", QStringLiteral("Living Room"));
        ORVANE_CHECKED(Click(&dialog, "btnPublic"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The alias takes the new name either way; the cloud name changes only when the sync check
        // is set.
        QCOMPARE(Svc()->MyCloudGetAlias(home.id), std::string("Living Room"));
        QCOMPARE(Named(DEV_CLOUD_OWN, "Living Room").id != 0, sync);
    }

    void shareDialog_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("message");
        QTest::newRow("shared") << kChina << 30 << "";
        QTest::newRow("nobody") << "" << 30 << "Please enter the username to share with.";
        // A negative day count puts the expiry in the past.
        QTest::newRow("ended") << kChina << -1 << "The time when the sharing expires cannot be earlier than the current time.";
        QTest::newRow("itself") << kDemo << 30 << ErrText(SVC_ERR_SHARE_WITH_SELF);
    }
    void shareDialog()
    {
        QFETCH(QString, to);
        QFETCH(int, days);
        QFETCH(QString, message);
        PopupLog popups;
        // A name longer than the field shows travels whole.
        CDeviceBean porch = Named(DEV_CLOUD_OWN, "Cloud Cam Porch");
        // Renamed in the cloud to a name longer than 32 characters; the field shows 32, but the
        // share record must carry the whole name.
        QCOMPARE(Svc()->MyCloudRenameDevice(porch.id, "Cloud Cam Porch by the garden gate, south", 1), 0);
        porch = Named(DEV_CLOUD_OWN, "Cloud Cam Porch by the garden gate, south");
        DevCloudShareInfo dialog;
        dialog.SetDeviceInfo(&porch);
        dialog.show();
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->text().size(), 32);
        QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("cbxUsers"))->count(), 3);
        Type(&dialog, "oSharedToEdit", to);
        dialog.findChild<CustomDateTimeEdit*>(QStringLiteral("PopupDateTimeEdit"))
            ->setDateTime(QDateTime::currentDateTime().addDays(days));
        ORVANE_CHECKED(Click(&dialog, "btnPublic"));
        QCOMPARE(popups.Last(), message);
        std::list<CShareDevInfo> records;
        QCOMPARE(Svc()->MyCloudGetShareList(records), 0);
        // One sharing record is expected on success and none after a rejection.
        QCOMPARE(records.size(), size_t(message.isEmpty() ? 1 : 0));
        if (message.isEmpty())
            QCOMPARE(records.front().devName, porch.name);
    }

    void sharingRecordsCancel()
    {
        PopupLog popups;
        const CDeviceBean porch = Named(DEV_CLOUD_OWN, "Cloud Cam Porch");
        CShareDevInfo info;
        info.user = kChina;
        info.permission = "Playback";
        // The share expires an hour from now, so it is still listed.
        info.validUntil = static_cast<int>(QDateTime::currentSecsSinceEpoch() + 3600);
        QCOMPARE(Svc()->MyCloudShareDevice(porch.id, info), 0);
        DevCloudShareList dialog;
        QTableWidget* table = dialog.GetTable();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("Playback"));
        QCOMPARE(table->item(0, 5)->text(), QStringLiteral("Cancel Sharing"));
        // A click outside the cancel column, column 5, leaves the row.
        emit table->cellClicked(0, 1); // not the cancel cell
        QCOMPARE(table->rowCount(), 1);
        // The first cancel fails with SVC_ERR_SERVER_BUSY: its message is shown and the row stays;
        // the next click removes it.
        simctl::FailNext("MyCloudUnShareDevice", 1, SVC_ERR_SERVER_BUSY);
        emit table->cellClicked(0, 5);
        QCOMPARE(popups.Last(), ErrText(SVC_ERR_SERVER_BUSY));
        QCOMPARE(table->rowCount(), 1);
        emit table->cellClicked(0, 5);
        QCOMPARE(table->rowCount(), 0);
    }

    void loginDialog_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("remember");
        QTest::addColumn<QString>("message");
        QTest::newRow("remembered") << kDemo << kPassword << true << "";
        QTest::newRow("not remembered") << kDemo << kPassword << false << "";
        QTest::newRow("wrong password") << kDemo << "nope" << true << ErrText(SVC_ERR_WRONG_CREDENTIALS);
        QTest::newRow("no user") << "" << kPassword << true << "Please enter the username.";
        QTest::newRow("no password") << kDemo << "" << true << "Please enter the password.";
    }
    void loginDialog()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, remember);
        QFETCH(QString, message);
        // init logged in, so the dialog starts from a logged-out state.
        Svc()->MyCloudLogout();
        PopupLog popups;
        DevCloudLogin dialog;
        // sig_Finish is expected only when a login was attempted and failed; empty fields are
        // refused before any attempt.
        QSignalSpy failed(&dialog, &DevCloudLogin::sig_Finish);
        dialog.show();
        Type(&dialog, "oNameEdit", user);
        Type(&dialog, "oPasswordEdit", password);
        dialog.findChild<CustomCheck*>(QStringLiteral("cbRemember"))->setChecked(remember);
        ORVANE_CHECKED(Click(&dialog, "btnPublic"));
        // Login finishes later, so the test waits until the dialog is no longer busy.
        QTRY_VERIFY(!dialog.IsBusy());
        QCOMPARE(popups.Last(), message);
        QCOMPARE(dialog.result() == QDialog::Accepted, message.isEmpty());
        const bool attempted = !user.isEmpty() && !password.isEmpty();
        QCOMPARE(failed.count(), attempted && !message.isEmpty() ? 1 : 0);
        // On success the user and remember flag are saved, and the password only when remembered;
        // on failure nothing is saved, and cleanup deletes the file after each test.
        const CloudLoginConfig stored = CloudLoginConfig::Load();
        if (message.isEmpty()) {
            QCOMPARE(stored.user, user);
            QCOMPARE(stored.remember, remember);
            QCOMPARE(stored.password, remember ? password : QString());
            // Never kept in clear.
            QSettings raw(CloudLoginConfig::FilePath(), QSettings::IniFormat);
            // The raw file value is read without CloudLoginConfig, so a password stored in clear
            // would be seen.
            QVERIFY(!raw.value(QStringLiteral("DevCloudUser/Password")).toString().contains(password));
        } else {
            QVERIFY(stored.user.isEmpty());
        }
    }
};

ORVANE_TEST(TestCloud);
#include "tst_cloud.moc"
