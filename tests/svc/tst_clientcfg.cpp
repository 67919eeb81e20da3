// The settings dialog's records in the stand-in: whole-record checks, the
// library's defaults and their files, rights, retention, GPU mode, and the
// configuration archive.
#include <QtTest>

#include <zip.h>

#include "sim_cfg_archive.h"
#include "sim_clientcfg.h"
#include "sim_persist.h"
#include "sim_site.h"
#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

namespace {

// Appends the name to svctest::DataDir() with no separator added, so callers pass names like
// "shots/" or "sound/alarm.wav" and get paths inside the test data folder.
QString DataPath(const QString& name)
{
    return svctest::DataDir() + name;
}

std::string Folder(const QString& path)
{
    // mkpath also creates any missing parents, and its result is ignored. The path comes back as
    // std::string because the record fields that hold folders take std::string.
    QDir().mkpath(path);
    return path.toStdString();
}

// The configuration as site.json holds it now.
QByteArray StoredConfig()
{
    // Reparses site.json, takes only the sysConfig object and serialises it again. Comparing two
    // results therefore ignores changes elsewhere in the file. QJsonObject keeps its keys sorted,
    // so equal contents give equal bytes. A missing sysConfig key serialises as an empty object.
    return QJsonDocument(QJsonDocument::fromJson(svctest::ReadFile(svctest::SitePath()))
                             .object()
                             .value(QStringLiteral("sysConfig"))
                             .toObject())
        .toJson();
}

template <typename Record>
Record Read(int id)
{
    // Default-constructed first: GetSysConfig's return code is ignored, so a failed read yields
    // this default record rather than stale data.
    Record r;
    Svc()->GetSysConfig(id, &r);
    return r;
}

// A zip of the given entries, written with libzip.
QByteArray Zip(const QList<QPair<QByteArray, QByteArray>>& entries)
{
    zip_error_t error;
    // The error struct is shared by every libzip call below and is released once, at the end.
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close releases the source it was opened from. The extra reference kept here keeps the
    // in-memory buffer alive afterwards so the finished archive can be read back out of it.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto& entry : entries) {
        // The entry bytes are not copied and must stay valid until zip_close. They do, because the
        // caller's list outlives this function.
        zip_source_t* s = zip_source_buffer(archive, entry.second.constData(), entry.second.size(), 0);
        // ZIP_FL_OVERWRITE makes a repeated entry name replace the earlier one rather than fail.
        zip_file_add(archive, entry.first.constData(), s, ZIP_FL_OVERWRITE);
    }
    // Only here is the archive actually written into the buffer source; before this the buffer is
    // still empty.
    zip_close(archive);
    // The size comes from seeking to the end and asking the position. The source is then rewound
    // and read in one go into a byte array of that size.
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    QByteArray bytes(static_cast<int>(zip_source_tell(buffer)), '\0');
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    // Drops the reference taken by zip_source_keep, which frees the buffer.
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

// The manifest entry of a genuine archive of `site`.
QByteArray ManifestOf(const QByteArray& site)
{
    QByteArray parsed;
    // Builds a genuine archive, so the manifest read back is exactly what the library itself would
    // write for these site bytes. Tests then pair it with other entries.
    const QByteArray archive = sim::BuildConfigArchive(site);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* s = zip_source_buffer_create(archive.constData(), archive.size(), 0, &error);
    // Opened read-only from memory. The source created above belongs to the archive once it opens.
    zip_t* z = zip_open_from_source(s, ZIP_RDONLY, &error);
    zip_stat_t st;
    // zip_stat supplies the uncompressed size, which sizes the read buffer before the entry is
    // opened by the same name.
    zip_stat(z, sim::kArchiveManifestEntry, 0, &st);
    QByteArray manifest(static_cast<int>(st.size), '\0');
    zip_file_t* f = zip_fopen(z, sim::kArchiveManifestEntry, 0);
    zip_fread(f, manifest.data(), st.size);
    zip_fclose(f);
    // zip_discard closes the archive without writing anything back.
    zip_discard(z);
    zip_error_fini(&error);
    return manifest;
}

bool LogIn(const char* user, const char* password)
{
    // True only when SessionLogin answers SVC_OK; any other code, including a refused password, is
    // false.
    return Svc()->SessionLogin(user, password, 0) == SVC_OK;
}

} // namespace

// QtTest runs each private slot as a test, calling init before and cleanup after each one. A
// slot's "_data" partner supplies the rows that the slot's QFETCH calls read.
class TestClientCfg : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recordsWriteReadReset_data();
    void recordsWriteReadReset();
    void refusedRecordChangesNothing_data();
    void refusedRecordChangesNothing();
    void foldersAreChecked_data();
    void foldersAreChecked();
    void failedSaveIsUndone();
    void defaultsPointIntoTheDataFolder();
    void defaultSoundsArePlayableTones();
    void storedRecordsSurviveARestart();
    void oldSiteWithoutRecordsLoadsDefaults();
    void storedValueOutsideTheSettingsIsReplaced();
    void operatorChangesOnlyOpenFields_data();
    void operatorChangesOnlyOpenFields();
    void operatorCannotResetExportOrImport();
    void retentionTrimsAlarmHistory();
    void gpuModeReportsAbility();
    void convertFolderPath_data();
    void convertFolderPath();
    void exportThenImportGivesTheSameConfiguration();
    void importTakesEffectAtTheNextLogin();
    void exportIsCompleteOrAbsent();
    void badArchivesStageNothing_data();
    void badArchivesStageNothing();
    void failuresOnDemand_data();
    void failuresOnDemand();
};

void TestClientCfg::init()
{
    // Each test starts from the demo site. Any file at the site path plus ".import" is also
    // removed, so nothing an earlier test left there can carry into this one.
    svctest::FreshDemoSite();
    QFile::remove(sim::SimSite::FilePath() + QStringLiteral(".import"));
}

void TestClientCfg::cleanup()
{
    // Ends whatever session the test opened and clears injected failures, so a FailNext armed in
    // failuresOnDemand cannot fire in a later test.
    Svc()->SessionLogout();
    simctl::ClearFaults();
}

void TestClientCfg::recordsWriteReadReset_data()
{
    // Each row only picks the record type; the changed values and defaults for that type are
    // chosen in the switch of the test body.
    QTest::addColumn<int>("id");
    QTest::newRow("video") << int(SYSCONFIG_VIDEO);
    QTest::newRow("audio") << int(SYSCONFIG_AUDIO);
    QTest::newRow("snapshot") << int(SYSCONFIG_SNAPSHOT);
    QTest::newRow("recording") << int(SYSCONFIG_RECORD);
    QTest::newRow("serial keyboard") << int(SYSCONFIG_COMM);
    QTest::newRow("log") << int(SYSCONFIG_LOG);
    QTest::newRow("time sync") << int(SYSCONFIG_SERVICE);
}

// Every field the settings offer is kept; reset gives the library's defaults.
void TestClientCfg::recordsWriteReadReset()
{
    QFETCH(int, id);
    // An existing folder different from the defaults, for the snapshot and recording path fields.
    // foldersAreChecked shows these fields are refused unless the folder exists and takes a file.
    const std::string other = Folder(DataPath("elsewhere/"));
    // Generic lambda: decltype(changed) names the record type for Read. A failing QCOMPARE or
    // QVERIFY returns from the lambda only, so its remaining checks are skipped but the test is
    // still marked failed.
    auto roundTrip = [id](auto changed, auto defaults) {
        QCOMPARE(Svc()->SetSysConfig(id, &changed), 0);
        QVERIFY(Read<decltype(changed)>(id) == changed);
        QCOMPARE(Svc()->ResetSysConfig(id), 0);
        QVERIFY(Read<decltype(changed)>(id) == defaults);
    };
    // The default branch serves SYSCONFIG_SERVICE, the only row without its own case.
    switch (id) {
    case SYSCONFIG_VIDEO:
        roundTrip(CVideoParam { 3, 2, 0, 1, 1, 1, 1 }, sim::DefaultVideoParam());
        break;
    case SYSCONFIG_AUDIO:
        roundTrip(CAudioParam { 6, 1 }, sim::DefaultAudioParam());
        break;
    case SYSCONFIG_SNAPSHOT:
        roundTrip(CSnapshotParam { 0, 10, 10, 1, other }, sim::DefaultSnapshotParam());
        break;
    case SYSCONFIG_RECORD:
        roundTrip(CRecordParam { 0, 0, 0, 0, 2, other, other }, sim::DefaultRecordParam());
        break;
    case SYSCONFIG_COMM:
        roundTrip(CCommParam { 2, 19200, 5, 1 }, sim::DefaultCommParam());
        break;
    case SYSCONFIG_LOG:
        roundTrip(CLogParam { 0, 3 }, sim::DefaultLogParam());
        break;
    default:
        roundTrip(CServiceParam { 1, 1440 }, sim::DefaultServiceParam());
        break;
    }
}

void TestClientCfg::refusedRecordChangesNothing_data()
{
    // Rows give the record, which member to change (by name) and a value the library refuses for
    // it.
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::newRow("video process mode 2") << int(SYSCONFIG_VIDEO) << "processMode" << 2;
    QTest::newRow("video display mode 3") << int(SYSCONFIG_VIDEO) << "displayMode" << 3;
    QTest::newRow("video VCA flag 2") << int(SYSCONFIG_VIDEO) << "showVcaRule" << 2;
    QTest::newRow("audio compression 3") << int(SYSCONFIG_AUDIO) << "audioCompression" << 3;
    QTest::newRow("audio G.711 at 16 kHz") << int(SYSCONFIG_AUDIO) << "samplingRate" << 1;
    QTest::newRow("snapshot 1 picture") << int(SYSCONFIG_SNAPSHOT) << "snapNumber" << 1;
    QTest::newRow("snapshot 11 s apart") << int(SYSCONFIG_SNAPSHOT) << "snapInterval" << 11;
    QTest::newRow("snapshot format 2") << int(SYSCONFIG_SNAPSHOT) << "format" << 2;
    QTest::newRow("recording format 2") << int(SYSCONFIG_RECORD) << "downloadFormat" << 2;
    QTest::newRow("recording speed 3") << int(SYSCONFIG_RECORD) << "downloadSpeed" << 3;
    QTest::newRow("serial port COM4") << int(SYSCONFIG_COMM) << "comNum" << 3;
    QTest::newRow("serial 38400 baud") << int(SYSCONFIG_COMM) << "baudRate" << 38400;
    QTest::newRow("log class 4") << int(SYSCONFIG_LOG) << "alarmLogRetention" << 4;
    QTest::newRow("sync every 10 minutes") << int(SYSCONFIG_SERVICE) << "syncInterval" << 10;
    QTest::newRow("start-up port 0") << int(SYSCONFIG_STARTUP) << "port" << 0;
    QTest::newRow("start-up auto login 2") << int(SYSCONFIG_STARTUP) << "autoLogin" << 2;
    QTest::newRow("alarm repeats 2") << int(SYSCONFIG_ALARM) << "repeatTimes" << 2;
    QTest::newRow("alarm sound type 2") << int(SYSCONFIG_ALARM) << "soundType" << 2;
    QTest::newRow("mail port 0") << int(SYSCONFIG_MAIL) << "port" << 0;
    QTest::newRow("mail port 65536") << int(SYSCONFIG_MAIL) << "port" << 65536;
    QTest::newRow("mail TLS 2") << int(SYSCONFIG_MAIL) << "enableSsl" << 2;
}

// A record with one value the settings do not offer is refused whole: the
// other changed fields stay as they were, in memory and in site.json.
void TestClientCfg::refusedRecordChangesNothing()
{
    QFETCH(int, id);
    QFETCH(QString, field);
    QFETCH(int, value);
    const QByteArray fileBefore = StoredConfig();
    // The record is copied before the edit so the read-back can be compared with the state before
    // the refused call. Each set lambda also changes one other field, to a value the test does not
    // expect to be refused on its own.
    auto refuse = [&](auto record, auto set) {
        const auto before = record;
        set(record);
        QCOMPARE(Svc()->SetSysConfig(id, &record), SVC_ERR_INVALID_ARG);
        QVERIFY(Read<decltype(record)>(id) == before);
    };
    switch (id) {
    case SYSCONFIG_VIDEO:
        // The record passed in is the one currently stored, so only the set lambda's edits differ
        // from what the library already holds.
        refuse(Read<CVideoParam>(id), [&](CVideoParam& r) {
            // The nested ternary yields a reference to the member named by the row. Any name not
            // matched falls through to the last member, so a misspelt row name silently tests that
            // member instead.
            r.transPolicy = 1;
            (field == "processMode" ? r.processMode : field == "displayMode" ? r.displayMode : r.showVcaRule)
                = value;
        });
        break;
    case SYSCONFIG_AUDIO:
        refuse(Read<CAudioParam>(id), [&](CAudioParam& r) {
            (field == "samplingRate" ? r.samplingRate : r.audioCompression) = value;
        });
        break;
    case SYSCONFIG_SNAPSHOT:
        refuse(Read<CSnapshotParam>(id), [&](CSnapshotParam& r) {
            r.snapMode = 1;
            (field == "snapNumber" ? r.snapNumber : field == "snapInterval" ? r.snapInterval : r.format) = value;
        });
        break;
    case SYSCONFIG_RECORD:
        refuse(Read<CRecordParam>(id), [&](CRecordParam& r) {
            r.localFormat = 0;
            (field == "downloadFormat" ? r.downloadFormat : r.downloadSpeed) = value;
        });
        break;
    case SYSCONFIG_COMM:
        refuse(Read<CCommParam>(id), [&](CCommParam& r) {
            r.protocol = 1;
            (field == "comNum" ? r.comNum : r.baudRate) = value;
        });
        break;
    case SYSCONFIG_LOG:
        refuse(Read<CLogParam>(id), [&](CLogParam& r) {
            r.operationLogRetention = 3;
            r.alarmLogRetention = value;
        });
        break;
    case SYSCONFIG_SERVICE:
        refuse(Read<CServiceParam>(id), [&](CServiceParam& r) {
            r.autoTimeSync = 1;
            r.syncInterval = value;
        });
        break;
    case SYSCONFIG_STARTUP:
        refuse(Read<CStartupParam>(id), [&](CStartupParam& r) {
            r.userName = "someone";
            (field == "port" ? r.port : r.autoLogin) = value;
        });
        break;
    case SYSCONFIG_ALARM:
        refuse(Read<CAlarmParam>(id), [&](CAlarmParam& r) {
            r.playAfterSec = 99;
            (field == "repeatTimes" ? r.repeatTimes : r.soundType) = value;
        });
        break;
    default:
        refuse(Read<CEmailParam>(id), [&](CEmailParam& r) {
            r.smtpServer = "other.example";
            (field == "port" ? r.port : r.enableSsl) = value;
        });
        break;
    }
    // Besides the in-memory read-backs, site.json's sysConfig must be byte-for-byte what it was
    // before the refused call.
    QCOMPARE(StoredConfig(), fileBefore);
}

void TestClientCfg::foldersAreChecked_data()
{
    // "@site" and "@data" are placeholders, swapped in the test body for the site file path and a
    // writable folder under the data folder.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty") << "" << SVC_ERR_INVALID_ARG;
    QTest::newRow("relative") << "snaps/" << SVC_ERR_INVALID_ARG;
    QTest::newRow("missing") << "/nonexistent-orvane/snaps/" << SVC_ERR_FILE_STATUS;
    QTest::newRow("a file") << "@site" << SVC_ERR_FILE_STATUS;
    // /proc/ exists as a folder but is expected to refuse new files, giving the write-probe
    // failure code rather than the status one.
    QTest::newRow("not writable") << "/proc/" << SVC_ERR_FILE_WRITE;
    QTest::newRow("writable") << "@data" << SVC_OK;
}

// Snapshot and recording folders must exist and take a file; the probe file
// leaves nothing behind.
void TestClientCfg::foldersAreChecked()
{
    QFETCH(QString, folder);
    QFETCH(int, expected);
    // Placeholders are resolved here so the rows stay independent of where the test data lives.
    if (folder == "@site")
        folder = svctest::SitePath();
    else if (folder == "@data")
        folder = DataPath("shots/");
    // Created for every row: it is the "@data" folder, and it is also the folder checked at the
    // end for leftover probe files.
    QDir().mkpath(DataPath("shots/"));
    const CSnapshotParam snapBefore = Read<CSnapshotParam>(SYSCONFIG_SNAPSHOT);
    CSnapshotParam snap = snapBefore;
    snap.imgPath = folder.toStdString();
    // The same folder goes into the snapshot record's image path and the recording record's
    // download path, and both must answer the same code.
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_SNAPSHOT, &snap), expected);
    CRecordParam rec = Read<CRecordParam>(SYSCONFIG_RECORD);
    rec.downloadPath = folder.toStdString();
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_RECORD, &rec), expected);
    // A refused folder must leave the stored snapshot record untouched; an accepted one must be
    // stored as sent.
    QVERIFY(Read<CSnapshotParam>(SYSCONFIG_SNAPSHOT) == (expected == SVC_OK ? snap : snapBefore));
    // Hidden files are listed too, so a dot-named probe file left behind would also fail the
    // check.
    QVERIFY(QDir(DataPath("shots/")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// When site.json cannot be written the change is not kept in memory either.
void TestClientCfg::failedSaveIsUndone()
{
    const CLogParam before = Read<CLogParam>(SYSCONFIG_LOG);
    QVERIFY(QFile::remove(svctest::SitePath()));
    // With a folder where site.json was, the save cannot replace the file and SetSysConfig must
    // report SVC_ERR_IO.
    QVERIFY(QDir().mkdir(svctest::SitePath())); // a folder where the file was: no rename onto it
    CLogParam changed { 3, 3 };
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_LOG, &changed), SVC_ERR_IO);
    // The in-memory record must still match the file's last good state.
    QVERIFY(Read<CLogParam>(SYSCONFIG_LOG) == before);
    QVERIFY(QDir().rmdir(svctest::SitePath()));
    // After the folder is removed the very same record is accepted, showing the earlier refusal
    // came from the failed save and not from the values.
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_LOG, &changed), 0);
    QVERIFY(Read<CLogParam>(SYSCONFIG_LOG) == changed);
}

void TestClientCfg::defaultsPointIntoTheDataFolder()
{
    // Removing the snapshot and download folders first means the isDir checks below show that
    // reset creates them. The record folder is not removed beforehand.
    QDir(DataPath("snapshot")).removeRecursively();
    QDir(DataPath("download")).removeRecursively();
    QCOMPARE(Svc()->ResetSysConfig(SYSCONFIG_SNAPSHOT), 0);
    QCOMPARE(Svc()->ResetSysConfig(SYSCONFIG_RECORD), 0);
    const CSnapshotParam snap = Read<CSnapshotParam>(SYSCONFIG_SNAPSHOT);
    const CRecordParam rec = Read<CRecordParam>(SYSCONFIG_RECORD);
    QCOMPARE(QString::fromStdString(snap.imgPath), DataPath("snapshot/"));
    QCOMPARE(QString::fromStdString(rec.localPath), DataPath("record/"));
    QCOMPARE(QString::fromStdString(rec.downloadPath), DataPath("download/"));
    for (const std::string& folder : { snap.imgPath, rec.localPath, rec.downloadPath })
        QVERIFY(QFileInfo(QString::fromStdString(folder)).isDir());
    // The defaults pass the library's own checks.
    CSnapshotParam again = snap;
    // Sending the default record straight back must pass the same folder checks foldersAreChecked
    // applies.
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_SNAPSHOT, &again), 0);
}

// Every sound the alarm defaults name exists and is a PCM WAV file; one the
// operator replaced is left alone.
void TestClientCfg::defaultSoundsArePlayableTones()
{
    const QString kept = DataPath("sound/alarm.wav");
    // The file's content is compared after reset, so reset must not overwrite this existing sound
    // file. motion.wav is removed so its default must be written anew.
    QVERIFY(svctest::WriteFile(kept, "mine"));
    QFile::remove(DataPath("sound/motion.wav"));
    QCOMPARE(Svc()->ResetSysConfig(SYSCONFIG_ALARM), 0);
    const CAlarmParam alarm = Read<CAlarmParam>(SYSCONFIG_ALARM);
    QCOMPARE(svctest::ReadFile(kept), QByteArray("mine"));
    for (const std::string& path : { alarm.alarmInputSound, alarm.deviceOfflineSound, alarm.tamperingSound,
             alarm.motionDetectSound }) {
        const QByteArray wav = svctest::ReadFile(QString::fromStdString(path));
        // The canonical WAV header is 44 bytes; anything not larger carries no samples.
        QVERIFY2(wav.size() > 44, path.c_str());
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        // Offset 20 is the fmt chunk's audio format field, where 1 means PCM. Offset 40 is the
        // data chunk's size, which must equal every byte after the 44-byte header.
        QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 20), quint16(1)); // PCM
        QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 40), quint32(wav.size() - 44));
    }
    // Two frequencies must give different bytes, so the tone writer actually uses its frequency
    // argument.
    QVERIFY(sim::ToneWav(440, 2) != sim::ToneWav(880, 2));
}

void TestClientCfg::storedRecordsSurviveARestart()
{
    CVideoParam video { 1, 1, 0, 0, 0, 1, 0 };
    CServiceParam service { 1, 30 };
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_VIDEO, &video), 0);
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_SERVICE, &service), 0);
    // The stop and start make the records come back from site.json only. The stop ends the
    // session, hence the new login before reading.
    Svc()->CleanupService();
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(svctest::LoginSuper(), 0);
    QVERIFY(Read<CVideoParam>(SYSCONFIG_VIDEO) == video);
    QVERIFY(Read<CServiceParam>(SYSCONFIG_SERVICE) == service);
}

void TestClientCfg::oldSiteWithoutRecordsLoadsDefaults()
{
    QJsonObject root = QJsonDocument::fromJson(svctest::ReadFile(svctest::SitePath())).object();
    QJsonObject config = root.value("sysConfig").toObject();
    // Removes seven records from the stored site, as a site written before these records existed
    // would lack them.
    for (const char* key : { "video", "audio", "snapshot", "record", "comm", "log", "service" })
        config.remove(QLatin1String(key));
    root.insert("sysConfig", config);
    // The service is stopped before the file is rewritten so it cannot save its in-memory copy
    // over the edited file.
    Svc()->CleanupService();
    QVERIFY(svctest::WriteFile(svctest::SitePath(), QJsonDocument(root).toJson()));
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(svctest::LoginSuper(), 0);
    QVERIFY(Read<CRecordParam>(SYSCONFIG_RECORD) == sim::DefaultRecordParam());
    QVERIFY(Read<CCommParam>(SYSCONFIG_COMM) == sim::DefaultCommParam());
    // Missing records are filled from defaults without svctest::BadFiles() reporting anything,
    // unlike the out-of-range value in the next test.
    QVERIFY(svctest::BadFiles().isEmpty());
}

// A stored value the settings do not offer reads as the default; the file as
// it was is kept aside and the replacement logged.
void TestClientCfg::storedValueOutsideTheSettingsIsReplaced()
{
    QJsonObject root = QJsonDocument::fromJson(svctest::ReadFile(svctest::SitePath())).object();
    QJsonObject config = root.value("sysConfig").toObject();
    QJsonObject comm = config.value("comm").toObject();
    // 38400 baud is a value the settings refuse (see refusedRecordChangesNothing). Protocol 1 is a
    // second changed field stored next to it.
    comm.insert("baudRate", 38400);
    comm.insert("protocol", 1);
    config.insert("comm", comm);
    root.insert("sysConfig", config);
    Svc()->CleanupService();
    QVERIFY(svctest::WriteFile(svctest::SitePath(), QJsonDocument(root).toJson()));
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(svctest::LoginSuper(), 0);
    const CCommParam read = Read<CCommParam>(SYSCONFIG_COMM);
    // Only the bad field falls back to the default-constructed value; the protocol stored next to
    // it survives. This differs from SetSysConfig, which refuses a whole record.
    QCOMPARE(read.baudRate, CCommParam().baudRate);
    QCOMPARE(read.protocol, 1);
    // The replacement must be logged by field name in today's log.
    QVERIFY(svctest::TodaysLog().contains("baudRate"));
}

void TestClientCfg::operatorChangesOnlyOpenFields_data()
{
    // Rows name a change made as the operator and the code it must get. "video.same" sends the
    // stored video record unchanged and is accepted.
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("expected");
    QTest::newRow("login account of 100") << "startup.login" << SVC_OK;
    QTest::newRow("auto login of 100") << "startup.auto" << SVC_OK;
    QTest::newRow("OS login of 100") << "startup.os" << SVC_ERR_NO_PERMISSION;
    QTest::newRow("snapshot format") << "snapshot.format" << SVC_OK;
    QTest::newRow("snapshot count") << "snapshot.count" << SVC_ERR_NO_PERMISSION;
    QTest::newRow("download speed") << "record.speed" << SVC_OK;
    QTest::newRow("recording format") << "record.format" << SVC_ERR_NO_PERMISSION;
    QTest::newRow("sound switch") << "alarm.switch" << SVC_OK;
    QTest::newRow("sound repeats") << "alarm.repeats" << SVC_ERR_NO_PERMISSION;
    QTest::newRow("language") << "language" << SVC_OK;
    QTest::newRow("video") << "video" << SVC_ERR_NO_PERMISSION;
    QTest::newRow("log") << "log" << SVC_ERR_NO_PERMISSION;
    QTest::newRow("mail") << "mail" << SVC_ERR_NO_PERMISSION;
    QTest::newRow("unchanged video") << "video.same" << SVC_OK;
}

// Logged in without permission 32: the fields other windows write change, the rest answers 2026.
void TestClientCfg::operatorChangesOnlyOpenFields()
{
    QFETCH(QString, change);
    QFETCH(int, expected);
    QVERIFY(LogIn("operator", "Operator#2026"));
    // The operator must lack the client-configuration permission, so each result comes from the
    // per-field rules, not from the permission.
    QVERIFY(!Svc()->SessionQueryUserPermission(PERMISSION_CLIENT_CONFIG));
    int rc = -1;
    if (change.startsWith("startup")) {
        CStartupParam r = Read<CStartupParam>(SYSCONFIG_STARTUP);
        if (change == "startup.login")
            r.userName = "operator", r.serverAddr = "10.0.0.9", r.savePassword = 1;
        else if (change == "startup.auto")
            r.autoLogin = 1;
        else
            r.sysAutoLogin = 1, r.sysUserName = "me";
        rc = Svc()->SetSysConfig(SYSCONFIG_STARTUP, &r);
    } else if (change.startsWith("snapshot")) {
        CSnapshotParam r = Read<CSnapshotParam>(SYSCONFIG_SNAPSHOT);
        (change == "snapshot.format" ? r.format : r.snapNumber) = change == "snapshot.format" ? 0 : 9;
        rc = Svc()->SetSysConfig(SYSCONFIG_SNAPSHOT, &r);
    } else if (change.startsWith("record")) {
        CRecordParam r = Read<CRecordParam>(SYSCONFIG_RECORD);
        (change == "record.speed" ? r.downloadSpeed : r.localFormat) = change == "record.speed" ? 2 : 0;
        rc = Svc()->SetSysConfig(SYSCONFIG_RECORD, &r);
    } else if (change.startsWith("alarm")) {
        CAlarmParam r = Read<CAlarmParam>(SYSCONFIG_ALARM);
        (change == "alarm.switch" ? r.enableSound : r.repeatTimes) = change == "alarm.switch" ? 0 : 5;
        rc = Svc()->SetSysConfig(SYSCONFIG_ALARM, &r);
    } else if (change == "language") {
        std::string lang = "Chs";
        rc = Svc()->SetSysConfig(SYSCONFIG_LANGUAGE, &lang);
    } else if (change.startsWith("video")) {
        CVideoParam r = Read<CVideoParam>(SYSCONFIG_VIDEO);
        // For "video.same" nothing is edited, so the library must compare the incoming record
        // against the stored one rather than refuse by record ID.
        if (change == "video")
            r.processMode = 1;
        rc = Svc()->SetSysConfig(SYSCONFIG_VIDEO, &r);
    } else if (change == "log") {
        CLogParam r { 3, 3 };
        rc = Svc()->SetSysConfig(SYSCONFIG_LOG, &r);
    } else {
        CEmailParam r = Read<CEmailParam>(SYSCONFIG_MAIL);
        r.receiver2 = "me@orvane.example";
        rc = Svc()->SetSysConfig(SYSCONFIG_MAIL, &r);
    }
    QCOMPARE(rc, expected);
    // The administrator changes anything.
    if (expected == SVC_ERR_NO_PERMISSION) {
        QVERIFY(LogIn("admin", "Orvane#2026"));
        CLogParam r { 3, 3 };
        QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_LOG, &r), 0);
    }
}

void TestClientCfg::operatorCannotResetExportOrImport()
{
    const QString archive = DataPath("config.zip");
    // The archive is exported before the operator logs in, so the import check below has a real
    // archive to refuse.
    QCOMPARE(Svc()->ExportSysConfig(archive.toStdString()), 0);
    QVERIFY(LogIn("operator", "Operator#2026"));
    QCOMPARE(Svc()->ResetSysConfig(SYSCONFIG_SNAPSHOT), SVC_ERR_NO_PERMISSION);
    QCOMPARE(Svc()->ResetSysConfig(SYSCONFIG_LANGUAGE), SVC_ERR_NO_PERMISSION);
    QCOMPARE(Svc()->ExportSysConfig(DataPath("other.zip").toStdString()), SVC_ERR_NO_PERMISSION);
    // A refused export must not leave even a partial file at the target.
    QVERIFY(!QFile::exists(DataPath("other.zip")));
    QCOMPARE(Svc()->ImportSysConfig(archive.toStdString()), SVC_ERR_NO_PERMISSION);
    // A refused import must stage nothing for the next start or login.
    QVERIFY(!simctl::HasStagedImport());
    CVideoParam video;
    QCOMPARE(Svc()->GetSysConfig(SYSCONFIG_VIDEO, &video), 0); // reading stays open
}

void TestClientCfg::retentionTrimsAlarmHistory()
{
    // The alarm source is channel 1 of the site's first device.
    const long long chn = CChannelBean::MakeId(simctl::DeviceIds().front(), 1);
    CAlarmBean old;
    old.sourceId = chn;
    old.alarmType = ALARM_TYPE_MOTION_START;
    // Written in local time in the "yyyy-MM-dd HH:mm:ss" form, twenty days back, so the two
    // retention settings below fall on either side of it.
    old.alarmTime = QDateTime::currentDateTime().addDays(-20).toString("yyyy-MM-dd HH:mm:ss").toStdString();
    const long long oldId = simctl::RaiseAlarm(old);
    const long long newId = simctl::RaiseAlarmOn(chn, ALARM_TYPE_MOTION_START);
    // Collects the IDs of the alarms the site currently lists, so each check sees the history as
    // it stands at that moment.
    auto ids = [] {
        QList<long long> list;
        for (const CAlarmBean& a : simctl::LatestAlarms())
            list << a.alarmId;
        return list;
    };
    CLogParam keep { 1, 1 }; // thirty days
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_LOG, &keep), 0);
    // The trim happens when the record is set, so checking right after SetSysConfig is enough.
    QVERIFY(ids().contains(oldId));
    CLogParam tenDays { 1, 0 };
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_LOG, &tenDays), 0);
    // Shorter retention removes the twenty-day-old alarm at once while the alarm just raised
    // stays.
    QVERIFY(!ids().contains(oldId));
    QVERIFY(ids().contains(newId));
}

void TestClientCfg::gpuModeReportsAbility()
{
    tagGpuAbleState state;
    // On the demo site, asking for mode 1 reports H.264 able and H.265 not.
    QCOMPARE(Svc()->SetGpuMode(1, state), 0);
    QCOMPARE(state.h264Able, 1);
    QCOMPARE(state.h265Able, 0);
    // Swapping the simulated abilities must be reflected in the next report.
    simctl::SetGpuAbility(0, 1);
    QCOMPARE(Svc()->SetGpuMode(1, state), 0);
    QCOMPARE(state.h264Able, 0);
    QCOMPARE(state.h265Able, 1);
    // Mode 0 reports no H.265 ability even though the simulated hardware has it.
    QCOMPARE(Svc()->SetGpuMode(0, state), 0);
    QCOMPARE(state.h265Able, 0);
    // Modes other than 0 and 1 are refused; 2 is the first value outside them.
    QCOMPARE(Svc()->SetGpuMode(2, state), SVC_ERR_INVALID_ARG);
    // Resetting the site brings back the original abilities, so the report shows H.264 again.
    simctl::ResetSite();
    QCOMPARE(Svc()->SetGpuMode(1, state), 0);
    QCOMPARE(state.h264Able, 1);
}

void TestClientCfg::convertFolderPath_data()
{
    // Rows give the input path, the normalised path expected back and the return code.
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("rc");
    QTest::newRow("folder keeps its separator") << "/data/snaps/" << "/data/snaps/" << 0;
    // Doubled separators collapse and "." and ".." steps resolve, while a trailing separator on a
    // folder is kept. For example, "/data/./x/../snaps/" gives "/data/snaps/".
    QTest::newRow("doubled separators") << "/data//snaps//" << "/data/snaps/" << 0;
    QTest::newRow("dot steps") << "/data/./x/../snaps/" << "/data/snaps/" << 0;
    QTest::newRow("file path") << "/data/sound/a.wav" << "/data/sound/a.wav" << 0;
    QTest::newRow("root") << "/" << "/" << 0;
    QTest::newRow("relative") << "data/snaps/" << "" << SVC_ERR_INVALID_ARG;
    QTest::newRow("empty") << "" << "" << SVC_ERR_INVALID_ARG;
}

void TestClientCfg::convertFolderPath()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QFETCH(int, rc);
    // Preset to a non-empty value so the relative and empty rows prove a refusal empties the
    // output rather than leaving it as it was.
    QString result = "stale";
    QCOMPARE(CCommonUtil::ConvertFolderPath(in, result), rc);
    QCOMPARE(result, out);
}

// Exported, changed, imported, restarted: the configuration is the exported one.
void TestClientCfg::exportThenImportGivesTheSameConfiguration()
{
    CServiceParam service { 1, 15 };
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_SERVICE, &service), 0);
    // A file name with non-ASCII letters and an upper-case extension, passed as UTF-8 bytes, in
    // both the export and the import.
    const QString archive = DataPath("Config Ünïcode.ZIP");
    QCOMPARE(Svc()->ExportSysConfig(archive.toUtf8().toStdString()), 0);
    // Taken right after export, this is the configuration the import must bring back.
    const QByteArray exported = StoredConfig();

    CServiceParam other { 0, 480 };
    QCOMPARE(Svc()->SetSysConfig(SYSCONFIG_SERVICE, &other), 0);
    QCOMPARE(Svc()->ImportSysConfig(archive.toUtf8().toStdString()), 0);
    QVERIFY(simctl::HasStagedImport());
    // Import only stages the archive; the running service keeps the record set after the export.
    QVERIFY(Read<CServiceParam>(SYSCONFIG_SERVICE) == other); // only at the next start

    Svc()->CleanupService();
    // Called between stopping and starting the service, so the following StartupService loads the
    // imported site.
    QCOMPARE(CServiceManager::TakeImportCfgEffect(), 0);
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(svctest::LoginSuper(), 0);
    QVERIFY(Read<CServiceParam>(SYSCONFIG_SERVICE) == service);
    // The stored sysConfig must equal what it was at export, and the staging must be consumed.
    QCOMPARE(StoredConfig(), exported);
    QVERIFY(!simctl::HasStagedImport());
}

// Imported while the service runs: the session on goes on with its site, and
// the next login works on the imported one.
void TestClientCfg::importTakesEffectAtTheNextLogin()
{
    QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
    // Device 1 carries one name in the exported archive and another afterwards, so the name read
    // back shows which site is in use.
    QCOMPARE(simctl::RenameDevice(1, "Exported Name"), 0);
    const QString archive = DataPath("next-login.zip");
    QCOMPARE(Svc()->ExportSysConfig(archive.toUtf8().toStdString()), 0);
    QCOMPARE(simctl::RenameDevice(1, "Kept Until The Login"), 0);
    QCOMPARE(Svc()->ImportSysConfig(archive.toUtf8().toStdString()), 0);
    CDeviceBean dev;
    // The current session still works on its own site after the import.
    QCOMPARE(Svc()->DevGetElement(1, dev), 0);
    QCOMPARE(dev.name, std::string("Kept Until The Login"));

    QCOMPARE(Svc()->SessionLogout(), 0);
    // Logging out alone does not apply the import; it is still staged.
    QVERIFY(simctl::HasStagedImport());
    QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
    QVERIFY(!simctl::HasStagedImport());
    QCOMPARE(Svc()->DevGetElement(1, dev), 0);
    QCOMPARE(dev.name, std::string("Exported Name"));
    // The site replaced by the import is kept next to the site file with ".before-import"
    // appended, holding the later name.
    QVERIFY(svctest::ReadFile(sim::SimSite::FilePath() + QStringLiteral(".before-import")).contains("Kept Until The Login"));
    // Also what a restart reads.
    Svc()->CleanupService();
    // With the import already applied at login, nothing is left staged, and this call must still
    // answer 0.
    QCOMPARE(CServiceManager::TakeImportCfgEffect(), 0);
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
    QCOMPARE(Svc()->DevGetElement(1, dev), 0);
    QCOMPARE(dev.name, std::string("Exported Name"));
}

void TestClientCfg::exportIsCompleteOrAbsent()
{
    const QString target = DataPath("out/config.zip");
    // The target's folder does not exist yet, so the export must fail with the write code and
    // leave no file.
    QCOMPARE(Svc()->ExportSysConfig(target.toStdString()), SVC_ERR_FILE_WRITE); // no such folder
    QVERIFY(!QFile::exists(target));
    QDir().mkpath(DataPath("out"));
    QCOMPARE(Svc()->ExportSysConfig(target.toStdString()), 0);
    // After a successful export the folder holds only the archive: no temporary file, hidden ones
    // included.
    QCOMPARE(QDir(DataPath("out")).entryList(QDir::Files | QDir::Hidden), QStringList { "config.zip" });
    QByteArray site;
    QString why;
    QVERIFY2(sim::ReadConfigArchive(target, site, &why), qPrintable(why));
    // The site inside the archive must match site.json byte for byte.
    QCOMPARE(site, svctest::ReadFile(svctest::SitePath()));
    // An empty target path is refused as an argument error.
    QCOMPARE(Svc()->ExportSysConfig(std::string()), SVC_ERR_INVALID_ARG);
}

void TestClientCfg::badArchivesStageNothing_data()
{
    // Each row names one way an archive is built, or left out, at the import path.
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("not a zip") << "text";
    QTest::newRow("no manifest") << "nomanifest";
    QTest::newRow("no site") << "nosite";
    QTest::newRow("site changed after export") << "tampered";
    QTest::newRow("manifest too large") << "bigmanifest";
    QTest::newRow("site nobody can administer") << "noadmin";
    QTest::newRow("site of unreadable JSON") << "badjson";
    QTest::newRow("a folder") << "folder";
}

void TestClientCfg::badArchivesStageNothing()
{
    QFETCH(QString, kind);
    const QByteArray site = svctest::ReadFile(svctest::SitePath());
    QJsonObject root = QJsonDocument::fromJson(site).object();
    QJsonArray users;
    // A copy of the site in which every user has "locked": true. The "tampered" row pairs it with
    // the manifest of the unlocked site; the "noadmin" row builds a genuine archive of it.
    for (const QJsonValue& u : root.value("users").toArray()) {
        QJsonObject user = u.toObject();
        user.insert("locked", true);
        users.append(user);
    }
    root.insert("users", users);
    const QByteArray lockedSite = QJsonDocument(root).toJson();

    QByteArray bytes;
    if (kind == "text")
        bytes = "not a zip at all";
    else if (kind == "nomanifest")
        bytes = Zip({ { "site.json", site } });
    else if (kind == "nosite")
        bytes = Zip({ { "manifest.json", ManifestOf(site) } });
    else if (kind == "tampered")
        bytes = Zip({ { "manifest.json", ManifestOf(site) }, { "site.json", lockedSite } });
    else if (kind == "bigmanifest")
        bytes = Zip({ { "manifest.json", ManifestOf(site) + QByteArray(sim::kMaxManifestBytes, ' ') },
            { "site.json", site } });
    else if (kind == "noadmin")
        bytes = sim::BuildConfigArchive(lockedSite);
    else if (kind == "badjson")
        bytes = sim::BuildConfigArchive("{ \"format\": ");
    // The "missing" row writes nothing here, and the "folder" row puts a folder at the path
    // instead of a file.
    const QString path = DataPath("bad.zip");
    if (kind == "folder")
        QDir().mkpath(path);
    else if (kind != "missing")
        QVERIFY(svctest::WriteFile(path, bytes));

    // Every kind of bad archive gets the same code and leaves nothing staged.
    QCOMPARE(Svc()->ImportSysConfig(path.toStdString()), SVC_ERR_CONFIG_INVALID);
    QVERIFY(!simctl::HasStagedImport());
}

void TestClientCfg::failuresOnDemand_data()
{
    QTest::addColumn<QString>("op");
    QTest::newRow("export") << "ExportSysConfig";
    QTest::newRow("import") << "ImportSysConfig";
    QTest::newRow("GPU") << "SetGpuMode";
}

void TestClientCfg::failuresOnDemand()
{
    QFETCH(QString, op);
    // Exported before any failure is armed, so the import row has a valid archive to read.
    const QString archive = DataPath("c.zip");
    QCOMPARE(Svc()->ExportSysConfig(archive.toStdString()), 0);
    // Arms SVC_ERR_IO for the operation named in the row. The other two operations run unaffected.
    simctl::FailNext(op.toStdString(), 1, SVC_ERR_IO);
    tagGpuAbleState state;
    int rc = -1;
    if (op == "ExportSysConfig")
        rc = Svc()->ExportSysConfig(DataPath("d.zip").toStdString());
    else if (op == "ImportSysConfig")
        rc = Svc()->ImportSysConfig(archive.toStdString());
    else
        rc = Svc()->SetGpuMode(1, state);
    QCOMPARE(rc, SVC_ERR_IO);
    // These checks run for every row. On failure, export leaves no file, import stages nothing and
    // the GPU call reports no H.264 ability.
    QVERIFY(!QFile::exists(DataPath("d.zip")));
    QVERIFY(!simctl::HasStagedImport());
    QCOMPARE(state.h264Able, 0);
}

ORVANE_TEST(TestClientCfg);
#include "tst_clientcfg.moc"
