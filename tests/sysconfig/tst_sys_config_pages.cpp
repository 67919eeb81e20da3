// The page contract of every settings page bound to a record, as one table
// over the ten pages: load, a save without change, a refused save, Default
// (yes, no, failing), a failed read, and stored values the page has no item
// for.
#include <QCheckBox>
#include <QComboBox>
#include <QtTest>

#include <functional>
#include <memory>

#include "kit/custom_check.h"
#include "kit/custom_edit.h"
#include "modal_answerers.h"
#include "sysconfig/sys_config_alarm.h"
#include "sysconfig/sys_config_audio.h"
#include "sysconfig/sys_config_log.h"
#include "sysconfig/sys_config_mail.h"
#include "sysconfig/sys_config_page_util.h"
#include "sysconfig/sys_config_pic.h"
#include "sysconfig/sys_config_rec.h"
#include "sysconfig/sys_config_serial.h"
#include "sysconfig/sys_config_service.h"
#include "sysconfig/sys_config_start.h"
#include "sysconfig/sys_config_video.h"
#include "sysconfig_test_util.h"
#include "test_registry.h"

using namespace sysconfigtest;

namespace {

// Picks the item of the value as the operator would. A failed check here
// stops the test (QTest::currentTestFailed after the change).
void Pick(QWidget* page, const char* name, int value)
{
    auto* box = page->findChild<QComboBox*>(QLatin1String(name));
    QVERIFY2(box, name);
    // findData gives -1 when no item carries the value; QVERIFY2 then returns only from Pick,
    // which is why BuildChanged checks currentTestFailed.
    const int index = box->findData(value);
    QVERIFY2(index >= 0, name);
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends only for user interaction, so it is
    // emitted here to run the page's handler as an operator's choice would.
    emit box->activated(index);
}

// Clicks a plain button with that object name or, failing that, the QCheckBox inside a CustomCheck
// of that name; a missing control fails the test through QVERIFY2.
void Click(QWidget* page, const char* name)
{
    QAbstractButton* button = page->findChild<QAbstractButton*>(QLatin1String(name));
    if (!button) {
        auto* check = page->findChild<CustomCheck*>(QLatin1String(name));
        button = check ? check->findChild<QCheckBox*>() : nullptr;
    }
    QVERIFY2(button, name);
    button->click();
}

// Returns the page's "Default" push button, or null when the page has none.
QPushButton* DefaultButton(QWidget* page)
{
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("Default"))
            return button;
    }
    return nullptr;
}

// Returns 40 'k' characters, used in several withoutItem changes as the stored text of a field.
std::string LongText()
{
    return std::string(40, 'k');
}

// One page of the table: how to build and save it, a record with values of
// its own, what the operator changes, and a stored value it has no item for.
struct PageCase {
    // The record's SysConfigAccess entry id, which is also passed to sysconfigpage::PageTitle for
    // the failed-read notice.
    int id = 0;
    std::function<QWidget*()> make;
    std::function<int(QWidget*)> save;
    std::function<void()> storeOwn; // stores the record with values of its own
    std::function<bool()> holdsOwn; // the stand-in holds it
    std::function<bool()> holdsDefaults;
    std::function<void(QWidget*)> change; // the operator changes one value
    std::function<bool()> holdsChange; // the stand-in holds that change (and the rest of the record)
    std::function<void()> storeWithoutItem;
    // Expected notice after Default succeeds; failed is the prefix of the Default failure notice,
    // and both depend on clientTexts.
    QString saved; // the Default button's success text
    QString failed;
};

// Builds one PageCase from typed callbacks, casting the stored QWidget back to Page; log, time
// sync and mail pass clientTexts false and so expect the "system configurations" texts.
template <typename Page, typename Record>
PageCase Case(Record own, std::function<void(Page*)> change, std::function<bool(const Record&)> changed,
    std::function<void(Record&)> withoutItem, bool clientTexts = true)
{
    PageCase c;
    c.id = SysConfigAccess::Entry<Record>::kId;
    c.make = [] { return new Page; };
    c.save = [](QWidget* page) { return static_cast<Page*>(page)->SaveConfig(); };
    // The shared pointer lets storeOwn record the defaults and lets holdsDefaults read them later,
    // although both lambdas capture by copy.
    const auto defaults = std::make_shared<Record>();
    c.storeOwn = [own, defaults] {
        // Reset runs first, so Stored reads the defaults at this point and the snapshot is taken
        // before the record's own values replace them.
        SysConfigAccess::Reset<Record>();
        *defaults = Stored<Record>();
        simctl::StoreSysConfig(SysConfigAccess::Entry<Record>::kId, &own);
    };
    c.holdsOwn = [own] { return Stored<Record>() == own; };
    c.holdsDefaults = [defaults] { return Stored<Record>() == *defaults; };
    c.change = [change](QWidget* page) { change(static_cast<Page*>(page)); };
    c.holdsChange = [changed] { return changed(Stored<Record>()); };
    // Copies own, applies withoutItem and stores the result over own, so it only makes sense after
    // storeOwn, as the test calls it.
    c.storeWithoutItem = [own, withoutItem] {
        Record odd = own;
        withoutItem(odd);
        simctl::StoreSysConfig(SysConfigAccess::Entry<Record>::kId, &odd);
    };
    c.saved = clientTexts ? QStringLiteral("Client configurations saved successfully.")
                          : QStringLiteral("System configurations saved successfully.");
    c.failed = clientTexts ? QStringLiteral("Failed to save client configurations.")
                           : QStringLiteral("Failed to save system configurations.");
    return c;
}

// Creates the folder under the data path and returns that path, so the folder fields of a record
// name a folder that exists.
std::string Folder(const char* name)
{
    QDir().mkpath(DataPath(QLatin1String(name)));
    return DataPath(QLatin1String(name)).toStdString();
}

// Maps a table row name to its case; any name not matched here, including "audio", gets the audio
// case, so a misspelt row silently tests audio.
PageCase CaseOf(const QString& name)
{
    if (name == "video")
        return Case<SysConfigVideo, CVideoParam>(
            CVideoParam { 1, 1, 0, 0, 0, 1, 1 }, [](SysConfigVideo* p) { Pick(p, "cbxDisplay", 2); },
            [](const CVideoParam& r) { return r.displayMode == 2 && r.processMode == 1 && r.transPolicy == 1; },
            [](CVideoParam& r) { r.processMode = 2; });
    if (name == "snapshot")
        return Case<SysConfigPic, CSnapshotParam>(
            CSnapshotParam { 0, 5, 4, 1, Folder("shots/") }, [](SysConfigPic* p) { Pick(p, "SnapInterval", 7); },
            [](const CSnapshotParam& r) { return r.snapInterval == 7 && r.snapNumber == 5 && r.format == 0; },
            [](CSnapshotParam& r) {
                r.format = 2;
                r.snapNumber = 11;
                r.snapMode = 3;
            });
    if (name == "recording")
        return Case<SysConfigRec, CRecordParam>(
            CRecordParam { 0, 0, 1, 1, 2, Folder("rec/"), Folder("down/") },
            [](SysConfigRec* p) { Pick(p, "oDownFmt", 0); },
            [](const CRecordParam& r) {
                return r.downloadFormat == 0 && r.downloadFormat2 == 0 && r.downloadSpeed == 2 && r.localFormat == 0;
            },
            [](CRecordParam& r) { r.downloadFormat = r.downloadFormat2 = 2; });
    if (name == "startup") {
        // autoLogin starts at 1, so clicking EnableAutoLogin unchecks it and the saved record must
        // have autoLogin 0 with every credential kept.
        CStartupParam own;
        own.autoLogin = 1;
        own.userName = "operator";
        own.password = "Operator#2026";
        own.sysUserName = "winuser";
        own.sysPassword = "winpass";
        return Case<SysConfigStart, CStartupParam>(
            own, [](SysConfigStart* p) { Click(p, "EnableAutoLogin"); },
            [](const CStartupParam& r) {
                return r.autoLogin == 0 && r.userName == "operator" && r.password == "Operator#2026"
                    && r.sysPassword == "winpass";
            },
            [](CStartupParam& r) {
                r.sysUserName = LongText();
                r.sysPassword = LongText();
                r.sysAutoLogin = 1;
            });
    }
    if (name == "serial keyboard")
        return Case<SysConfigSerial, CCommParam>(
            CCommParam { 1, 4800, 7, 1 }, [](SysConfigSerial* p) { Pick(p, "oProtocol", 0); },
            [](const CCommParam& r) { return r.protocol == 0 && r.baudRate == 4800 && r.comNum == 1; },
            [](CCommParam& r) { r.baudRate = 38400; });
    if (name == "alarm") {
        CAlarmParam own;
        own.enableSound = 0;
        // reserved1 and reserved2 are set to 7 and 8 so holdsChange can show that a save keeps
        // fields the page does not edit.
        own.reserved1 = 7;
        own.reserved2 = 8;
        own.playBeforeSec = 30;
        own.playAfterSec = 40;
        own.repeatTimes = 5;
        own.soundType = 1;
        own.motionDetectSound = "/sounds/motion.wav";
        return Case<SysConfigAlarm, CAlarmParam>(
            own, [](SysConfigAlarm* p) { Click(p, "rbtnTimes_10"); },
            [](const CAlarmParam& r) {
                return r.repeatTimes == 10 && r.reserved1 == 7 && r.reserved2 == 8 && r.playBeforeSec == 30
                    && r.motionDetectSound == "/sounds/motion.wav";
            },
            [](CAlarmParam& r) {
                r.repeatTimes = 2;
                r.soundType = 2;
            });
    }
    if (name == "log")
        return Case<SysConfigLog, CLogParam>(
            CLogParam { 2, 3 }, [](SysConfigLog* p) { Pick(p, "oOpLog", 0); },
            [](const CLogParam& r) { return r.operationLogRetention == 0 && r.alarmLogRetention == 3; },
            [](CLogParam& r) { r.alarmLogRetention = 4; }, false);
    if (name == "time sync")
        return Case<SysConfigService, CServiceParam>(
            CServiceParam { 1, 120 }, [](SysConfigService* p) { Pick(p, "oInterval", 720); },
            [](const CServiceParam& r) { return r.autoTimeSync == 1 && r.syncInterval == 720; },
            [](CServiceParam& r) { r.syncInterval = 10; }, false);
    if (name == "mail") {
        CEmailParam own;
        own.smtpServer = "mail.example";
        own.port = 2525;
        own.useAuth = 1;
        own.userName = "vms";
        own.password = "secret";
        own.sender = "vms@site.example";
        own.receiver1 = "a@site.example";
        return Case<SysConfigMail, CEmailParam>(
            own, [](SysConfigMail* p) { p->findChild<CustomEdit*>("Receiver2")->setText("b@site.example"); },
            [](const CEmailParam& r) {
                return r.receiver2 == "b@site.example" && r.password == "secret" && r.port == 2525;
            },
            [](CEmailParam& r) { r.password = LongText(); }, false);
    }
    return Case<SysConfigAudio, CAudioParam>(
        CAudioParam { 1, 0 }, [](SysConfigAudio* p) { Pick(p, "oEncode", 2); },
        [](const CAudioParam& r) { return r.audioCompression == 2 && r.samplingRate == 0; },
        [](CAudioParam& r) {
            r.audioCompression = 6; // offered only to the Chinese installation
            r.samplingRate = 1;
        });
}

} // namespace

class TestSysConfigPages : public QObject {
    Q_OBJECT

private:
    // Every test runs once for each of the ten row names; each name must match a string in CaseOf.
    static void PagesTable()
    {
        QTest::addColumn<QString>("page");
        for (const char* name : { "video", "snapshot", "recording", "startup", "serial keyboard", "alarm", "log",
                 "time sync", "mail", "audio" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // The page built on its own record, values of its own stored.
    std::unique_ptr<QWidget> Build(const PageCase& c)
    {
        // The record is stored before the page is built, so the page loads its own values rather
        // than the defaults.
        c.storeOwn();
        return std::unique_ptr<QWidget>(c.make());
    }

    // The same with the operator's change made; null when the change failed.
    std::unique_ptr<QWidget> BuildChanged(const PageCase& c)
    {
        std::unique_ptr<QWidget> widget = Build(c);
        c.change(widget.get());
        // A failed Pick or Click returns only from the helper, so the failure is detected here and
        // null is returned for the caller's QVERIFY(widget).
        if (QTest::currentTestFailed())
            return nullptr;
        return widget;
    }

    // The change still on the page is what a save now stores.
    static bool SavesTheChange(const PageCase& c, QWidget* widget)
    {
        // Both parts matter: the save must report SVC_OK, and the stored record must hold the
        // change together with the untouched fields.
        return c.save(widget) == SVC_OK && c.holdsChange();
    }

private slots:
    void init() { FreshSite(); }
    void cleanup() { simctl::ClearFaults(); }

    void unchangedPageSavesNothing_data() { PagesTable(); }
    // Loaded and saved without a change: no service call.
    void unchangedPageSavesNothing()
    {
        QFETCH(QString, page);
        const PageCase c = CaseOf(page);
        const auto widget = Build(c);
        // This arms one SetSysConfig failure: if the save called the service it would return
        // SVC_ERR_IO, so SVC_OK proves that it made no call; the later tests use the same pattern.
        simctl::FailNext("SetSysConfig", 1, SVC_ERR_IO);
        QCOMPARE(c.save(widget.get()), SVC_OK);
        QVERIFY(c.holdsOwn());
    }

    void changeIsStoredWithTheRestOfTheRecord_data() { PagesTable(); }
    void changeIsStoredWithTheRestOfTheRecord()
    {
        QFETCH(QString, page);
        const PageCase c = CaseOf(page);
        const auto widget = BuildChanged(c);
        QVERIFY(widget);
        QVERIFY(SavesTheChange(c, widget.get()));
        // Now the stored copy: saving again calls nothing.
        simctl::FailNext("SetSysConfig", 1, SVC_ERR_IO);
        QCOMPARE(c.save(widget.get()), SVC_OK);
    }

    void refusedSaveKeepsStoredCopy_data() { PagesTable(); }
    // A refused save returns the code and changes nothing; the next save tries again.
    void refusedSaveKeepsStoredCopy()
    {
        QFETCH(QString, page);
        const PageCase c = CaseOf(page);
        const auto widget = BuildChanged(c);
        QVERIFY(widget);
        // Only one call fails, so the SavesTheChange below is the retry and must succeed.
        simctl::FailNext("SetSysConfig", 1, SVC_ERR_IO);
        QCOMPARE(c.save(widget.get()), SVC_ERR_IO);
        QVERIFY(c.holdsOwn());
        QVERIFY(SavesTheChange(c, widget.get()));
    }

    void defaultRestoresAndReloads_data() { PagesTable(); }
    void defaultRestoresAndReloads()
    {
        QFETCH(QString, page);
        const PageCase c = CaseOf(page);
        const auto widget = Build(c);
        Notices notices;
        // Answers the confirmation box with yes and records the texts of the boxes shown.
        modaltest::BoxAnswerer yes(true);
        DefaultButton(widget.get())->click();
        QCOMPARE(yes.texts, QStringList { "Restore values to the defaults?" });
        // Compared with the snapshot taken in storeOwn after Reset, not with a value-initialised
        // Record.
        QVERIFY(c.holdsDefaults());
        QTRY_COMPARE(notices.Texts(), QStringList { c.saved });
        QCOMPARE(notices.Types(), QList<int> { PopMsg::TYPE_INFO });
        // The page shows the defaults: nothing to save, no password emptied.
        simctl::FailNext("SetSysConfig", 1, SVC_ERR_IO);
        QCOMPARE(c.save(widget.get()), SVC_OK);
    }

    void defaultAnsweredNoChangesNothing_data() { PagesTable(); }
    void defaultAnsweredNoChangesNothing()
    {
        QFETCH(QString, page);
        const PageCase c = CaseOf(page);
        const auto widget = BuildChanged(c);
        QVERIFY(widget);
        Notices notices;
        {
            // Scoped so the answerer stops answering before the checks that follow.
            modaltest::BoxAnswerer no(false);
            DefaultButton(widget.get())->click();
            QCOMPARE(no.texts.size(), 1);
        }
        QVERIFY(c.holdsOwn());
        // Waits so that a delayed notice would be caught by the empty check below.
        QTest::qWait(20);
        QVERIFY(notices.Texts().isEmpty());
        // The operator's change is still on the page.
        QVERIFY(SavesTheChange(c, widget.get()));
    }

    void failedDefaultSaysWhyAndKeepsThePage_data() { PagesTable(); }
    void failedDefaultSaysWhyAndKeepsThePage()
    {
        QFETCH(QString, page);
        const PageCase c = CaseOf(page);
        const auto widget = BuildChanged(c);
        QVERIFY(widget);
        Notices notices;
        modaltest::BoxAnswerer yes(true);
        // Only the reset fails, so the stored record keeps its own values and the page keeps the
        // operator's change.
        simctl::FailNext("ResetSysConfig", 1, SVC_ERR_IO);
        DefaultButton(widget.get())->click();
        QVERIFY(c.holdsOwn());
        QTRY_COMPARE(notices.Texts(), QStringList { c.failed + "(" + ErrText(SVC_ERR_IO) + ")" });
        QCOMPARE(notices.Types(), QList<int> { PopMsg::TYPE_FAILURE });
        QVERIFY(SavesTheChange(c, widget.get()));
    }

    void failedReadShowsWhyAndSavesNothing_data() { PagesTable(); }
    // Nothing the page shows came from the record: it is read-only and saves
    // nothing, so no default value is written over the stored record.
    void failedReadShowsWhyAndSavesNothing()
    {
        QFETCH(QString, page);
        const PageCase c = CaseOf(page);
        c.storeOwn();
        Notices notices;
        // Every GetSysConfig fails while the page is built, so its first read fails; the faults
        // are cleared right after, so only the construction sees this failure.
        simctl::FailAlways("GetSysConfig", SVC_ERR_NO_MEMORY);
        const std::unique_ptr<QWidget> widget(c.make());
        simctl::ClearFaults();
        QVERIFY(!widget->isEnabled());
        // The notice starts with the page title and always says "client configurations", even on
        // the pages whose Default texts say "system".
        QTRY_COMPARE(notices.Texts(),
            QStringList { QStringLiteral("%1: Failed to read client configurations.(%2)")
                              .arg(sysconfigpage::PageTitle(c.id), ErrText(SVC_ERR_NO_MEMORY)) });
        QCOMPARE(notices.Types(), QList<int> { PopMsg::TYPE_FAILURE });
        simctl::FailNext("SetSysConfig", 1, SVC_ERR_IO);
        QCOMPARE(c.save(widget.get()), SVC_OK);
        QVERIFY(c.holdsOwn());
    }

    void storedValueWithoutItemStays_data() { PagesTable(); }
    // A stored value the page offers no item (or no readable text) for stays
    // stored until the operator picks one: a save without change calls nothing.
    void storedValueWithoutItemStays()
    {
        QFETCH(QString, page);
        const PageCase c = CaseOf(page);
        c.storeOwn();
        // The odd record overwrites the one stored by storeOwn before the page is built, so the
        // page loads a value it cannot show.
        c.storeWithoutItem();
        const std::unique_ptr<QWidget> widget(c.make());
        simctl::FailNext("SetSysConfig", 1, SVC_ERR_IO);
        QCOMPARE(c.save(widget.get()), SVC_OK);
    }
};

ORVANE_TEST(TestSysConfigPages);
#include "tst_sys_config_pages.moc"
