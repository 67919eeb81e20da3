/*
 * Validates the client's own settings records and converts them to and from JSON. Each record kind
 * has a static rule table listing its int fields with their allowed values or range, plus its path
 * fields; one set of templates uses that table to check, write and read the record. Reading keeps
 * a record's default for any value the rules refuse and reports the replacement. Beside this, the
 * file creates the default data folders and alarm sounds, tests folders by writing a probe into
 * them, keeps the GPU ability under a mutex and turns configuration updates into alarm-sound and
 * log-retention notices.
 */
#include "sim_clientcfg.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common_util.h"
#include "sim_persist_io.h"
#include "json_fields.h"
#include "service_manager.h"
#include "sim_core.h"
#include "svc_codes.h"
#include "sys_config.h"

namespace sim {
namespace {

QString DataDir()
{
    return QString::fromStdString(CCommonUtil::GetDefaultDataPath());
}

std::string Utf8(const QString& s)
{
    return s.toUtf8().toStdString();
}

// One int field of a record and the values the settings offer for it.
template <typename R>
struct IntRule {
    // JSON key under which ToJson writes the field and FromJson reads it.
    const char* key;
    // Member pointer through which the field is checked, read and written as r.*field.
    int R::*field;
    std::vector<int> values; // empty: the range [min, max]
    int min = 0;
    int max = 0;

    // A listed set takes precedence over the range, so the zero min and max that OneOf leaves are
    // never used. A Range rule such as snapNumber 2..10 allows 2 and 10 and refuses 11.
    bool Allows(int v) const
    {
        return values.empty() ? v >= min && v <= max : std::find(values.begin(), values.end(), v) != values.end();
    }
};

template <typename R>
IntRule<R> OneOf(const char* key, int R::*field, std::vector<int> values)
{
    return IntRule<R> { key, field, std::move(values) };
}

template <typename R>
IntRule<R> Range(const char* key, int R::*field, int min, int max)
{
    return IntRule<R> { key, field, {}, min, max };
}

template <typename R>
struct StrRule {
    const char* key;
    std::string R::*field;
};

// `strs` defaults to empty, so most tables list only int rules.
template <typename R>
struct Rules {
    std::vector<IntRule<R>> ints;
    std::vector<StrRule<R>> strs = {};
};

// Empty type that selects the RulesOf overload for R, since overloads cannot differ only by their
// return type.
template <typename R>
struct Tag {
};

const std::vector<int> kOnOff { 0, 1 };

const Rules<CVideoParam>& RulesOf(Tag<CVideoParam>)
{
    using R = CVideoParam;
    // Function-local static: the table is built once, on the first call, and then shared by every
    // check and conversion.
    static const Rules<R> rules { {
        OneOf("processMode", &R::processMode, { 0, 1, 3 }),
        OneOf("displayMode", &R::displayMode, { 0, 1, 2 }),
        OneOf("transProtocol", &R::transProtocol, kOnOff),
        OneOf("gpuMode", &R::gpuMode, { 0, 1, 2 }),
        OneOf("showVcaRule", &R::showVcaRule, kOnOff),
        OneOf("shortPtzCtrl", &R::shortPtzCtrl, kOnOff),
        OneOf("transPolicy", &R::transPolicy, kOnOff),
    } };
    return rules;
}

const Rules<CAudioParam>& RulesOf(Tag<CAudioParam>)
{
    using R = CAudioParam;
    static const Rules<R> rules { {
        OneOf("audioCompression", &R::audioCompression, { 1, 2, 6 }),
        OneOf("samplingRate", &R::samplingRate, kOnOff),
    } };
    return rules;
}

const Rules<CSnapshotParam>& RulesOf(Tag<CSnapshotParam>)
{
    using R = CSnapshotParam;
    // The path field has no int rule; CheckRecord tests it as a folder instead.
    static const Rules<R> rules {
        {
            OneOf("format", &R::format, kOnOff),
            Range("snapNumber", &R::snapNumber, 2, 10),
            Range("snapInterval", &R::snapInterval, 1, 10),
            OneOf("snapMode", &R::snapMode, kOnOff),
        },
        { { "imgPath", &R::imgPath } },
    };
    return rules;
}

const Rules<CRecordParam>& RulesOf(Tag<CRecordParam>)
{
    using R = CRecordParam;
    static const Rules<R> rules {
        {
            OneOf("localFormat", &R::localFormat, kOnOff),
            OneOf("localFormat2", &R::localFormat2, kOnOff),
            OneOf("downloadFormat", &R::downloadFormat, kOnOff),
            OneOf("downloadFormat2", &R::downloadFormat2, kOnOff),
            Range("downloadSpeed", &R::downloadSpeed, 0, 2),
        },
        { { "localPath", &R::localPath }, { "downloadPath", &R::downloadPath } },
    };
    return rules;
}

const Rules<CCommParam>& RulesOf(Tag<CCommParam>)
{
    using R = CCommParam;
    static const Rules<R> rules { {
        OneOf("comNum", &R::comNum, { -1, 0, 1, 2 }),
        OneOf("baudRate", &R::baudRate, { 1200, 2400, 4800, 9600, 19200 }),
        Range("dataBits", &R::dataBits, 5, 8),
        OneOf("protocol", &R::protocol, kOnOff),
    } };
    return rules;
}

const Rules<CLogParam>& RulesOf(Tag<CLogParam>)
{
    using R = CLogParam;
    // The range admits 3, although RetentionDays maps only 0 to 2 to a count of days.
    static const Rules<R> rules { {
        Range("operationLogRetention", &R::operationLogRetention, 0, 3),
        Range("alarmLogRetention", &R::alarmLogRetention, 0, 3),
    } };
    return rules;
}

const Rules<CServiceParam>& RulesOf(Tag<CServiceParam>)
{
    using R = CServiceParam;
    static const Rules<R> rules { {
        OneOf("autoTimeSync", &R::autoTimeSync, kOnOff),
        OneOf("syncInterval", &R::syncInterval, { 5, 15, 30, 60, 120, 240, 480, 720, 1440 }),
    } };
    return rules;
}

// The records kept in their older form elsewhere (sys_config.cpp) are checked here only.
const Rules<CStartupParam>& RulesOf(Tag<CStartupParam>)
{
    using R = CStartupParam;
    static const Rules<R> rules { {
        OneOf("autoLogin", &R::autoLogin, kOnOff),
        OneOf("savePassword", &R::savePassword, kOnOff),
        Range("port", &R::port, 1, 65535),
        OneOf("cloudLogin", &R::cloudLogin, kOnOff),
        OneOf("serviceArea", &R::serviceArea, kOnOff),
        OneOf("sysAutoLogin", &R::sysAutoLogin, kOnOff),
    } };
    return rules;
}

const Rules<CAlarmParam>& RulesOf(Tag<CAlarmParam>)
{
    using R = CAlarmParam;
    static const Rules<R> rules { {
        OneOf("enableSound", &R::enableSound, kOnOff),
        Range("playBeforeSec", &R::playBeforeSec, 0, 86400),
        Range("playAfterSec", &R::playAfterSec, 0, 86400),
        OneOf("soundType", &R::soundType, kOnOff),
        OneOf("repeatTimes", &R::repeatTimes, { 1, 3, 5, 10 }),
    } };
    return rules;
}

const Rules<CEmailParam>& RulesOf(Tag<CEmailParam>)
{
    using R = CEmailParam;
    static const Rules<R> rules { {
        Range("port", &R::port, 1, 65535),
        OneOf("enableSsl", &R::enableSsl, kOnOff),
        OneOf("useAuth", &R::useAuth, kOnOff),
    } };
    return rules;
}

// Only the int rules are applied; string fields pass unchecked here.
template <typename R>
bool IntsAllowed(const R& r)
{
    const auto& ints = RulesOf(Tag<R>()).ints;
    return std::all_of(ints.begin(), ints.end(), [&r](const IntRule<R>& rule) { return rule.Allows(r.*rule.field); });
}

// Only fields named in the rule table reach the object; any other member of R is not written.
template <typename R>
QJsonObject ToJson(const R& r)
{
    QJsonObject o;
    for (const IntRule<R>& rule : RulesOf(Tag<R>()).ints)
        o.insert(QLatin1String(rule.key), r.*rule.field);
    for (const StrRule<R>& rule : RulesOf(Tag<R>()).strs)
        o.insert(QLatin1String(rule.key), QString::fromStdString(r.*rule.field));
    return o;
}

// `r` holds the defaults; a value the settings do not offer keeps its default.
template <typename R>
void FromJson(const QJsonObject& o, R& r, JsonFields& fields)
{
    for (const IntRule<R>& rule : RulesOf(Tag<R>()).ints) {
        // The record arrives holding its defaults, so the current value is the fallback both for a
        // missing key and for a refused value.
        const int fallback = r.*rule.field;
        const int value = fields.Int(o, rule.key, fallback);
        if (rule.Allows(value))
            r.*rule.field = value;
        else
            fields.Replaced(rule.key, value, QString::number(fallback));
    }
    for (const StrRule<R>& rule : RulesOf(Tag<R>()).strs)
        r.*rule.field = fields.Str(o, rule.key, r.*rule.field);
}

// A default alarm sound: file name, tone frequency in Hz and number of beeps.
struct SoundFile {
    const char* name;
    int hz;
    int beeps;
};

// The default alarm sounds, one tone per alarm kind.
const SoundFile kSounds[] = {
    { "alarm.wav", 880, 3 },
    { "alarm_input.wav", 660, 2 },
    { "device_offline.wav", 440, 2 },
    { "tampering.wav", 990, 3 },
    { "motion.wav", 770, 2 },
};

// QDir::mkpath also succeeds when the folder already exists, so only a real failure is logged.
bool MakeDir(const QString& path)
{
    if (QDir().mkpath(path))
        return true;
    ORVANE_LOG(4, "cannot create the folder %s", qUtf8Printable(path));
    return false;
}

// Writes the low `bytes` bytes of `value`, least significant first; 0x1234 with 2 bytes gives 0x34
// then 0x12.
void AppendLe(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

QString DefaultSoundDir()
{
    return DataDir() + QStringLiteral("sound/");
}

QString DefaultSnapshotDir()
{
    return DataDir() + QStringLiteral("snapshot/");
}

QString DefaultRecordDir()
{
    return DataDir() + QStringLiteral("record/");
}

QString DefaultDownloadDir()
{
    return DataDir() + QStringLiteral("download/");
}

CVideoParam DefaultVideoParam()
{
    return CVideoParam();
}

CAudioParam DefaultAudioParam()
{
    return CAudioParam();
}

CSnapshotParam DefaultSnapshotParam()
{
    // The default record takes the data folder's snapshot path in place of whatever path
    // CSnapshotParam holds by default.
    CSnapshotParam p;
    p.imgPath = Utf8(DefaultSnapshotDir());
    return p;
}

CRecordParam DefaultRecordParam()
{
    CRecordParam p;
    p.localPath = Utf8(DefaultRecordDir());
    p.downloadPath = Utf8(DefaultDownloadDir());
    return p;
}

CCommParam DefaultCommParam()
{
    return CCommParam();
}

CLogParam DefaultLogParam()
{
    return CLogParam();
}

CServiceParam DefaultServiceParam()
{
    return CServiceParam();
}

// Builds a mono, 16-bit, 8 kHz PCM WAV. Each beep is 1440 samples of tone followed by 1920 bytes
// of silence, which is 4800 bytes in all; three beeps give 14400 data bytes.
QByteArray ToneWav(int hz, int beeps)
{
    constexpr int kRate = 8000;
    constexpr int kToneMs = 180;
    constexpr int kGapMs = 120;
    QByteArray pcm;
    // Phase advance per sample in radians; 880 Hz at 8000 samples per second is about 0.69.
    const double step = 2.0 * M_PI * hz / kRate;
    for (int b = 0; b < beeps; ++b) {
        const int toneSamples = kRate * kToneMs / 1000;
        for (int i = 0; i < toneSamples; ++i) {
            // Short fades keep the edges from clicking.
            const double fade = std::min({ 1.0, i / 80.0, (toneSamples - i) / 80.0 });
            // A peak of 12000 keeps well inside the 16-bit range. Casting through qint16 keeps the
            // two's-complement bits that AppendLe then writes.
            AppendLe(pcm, static_cast<quint16>(static_cast<qint16>(12000 * fade * std::sin(step * i))), 2);
        }
        pcm.append(QByteArray(kRate * kGapMs / 1000 * 2, '\0'));
    }
    QByteArray wav("RIFF");
    // The RIFF size counts everything after its own 8 bytes: 36 header bytes plus the data, so
    // 14436 for three beeps.
    AppendLe(wav, 36 + pcm.size(), 4);
    wav.append("WAVEfmt ");
    AppendLe(wav, 16, 4);
    AppendLe(wav, 1, 2); // PCM
    AppendLe(wav, 1, 2); // mono
    AppendLe(wav, kRate, 4);
    AppendLe(wav, kRate * 2, 4); // bytes per second
    AppendLe(wav, 2, 2); // block size
    AppendLe(wav, 16, 2); // bits
    wav.append("data");
    AppendLe(wav, pcm.size(), 4);
    return wav + pcm;
}

// A failed media folder is only logged and the next one is still tried. Without the sound folder
// no sounds are written, and sound files that already exist are never overwritten.
void EnsureDefaultFiles()
{
    for (const QString& dir : { DefaultSnapshotDir(), DefaultRecordDir(), DefaultDownloadDir() })
        MakeDir(dir);
    const QString soundDir = DefaultSoundDir();
    if (!MakeDir(soundDir))
        return;
    for (const SoundFile& sound : kSounds) {
        const QString path = soundDir + QLatin1String(sound.name);
        if (QFileInfo::exists(path))
            continue;
        QString error;
        if (WriteWholeFile(path, ToneWav(sound.hz, sound.beeps), {}, &error) != SVC_OK)
            ORVANE_LOG(4, "cannot write the alarm sound %s: %s", qUtf8Printable(path), qUtf8Printable(error));
    }
}

// An empty or relative path gives SVC_ERR_INVALID_ARG, and a missing path or a non-folder gives
// SVC_ERR_FILE_STATUS. A folder where a new file cannot be created gives SVC_ERR_FILE_WRITE;
// otherwise the result is 0.
int CheckFolder(const std::string& folder)
{
    const QString path = QString::fromStdString(folder);
    if (path.isEmpty() || QDir::isRelativePath(path))
        return SVC_ERR_INVALID_ARG;
    const QFileInfo info(path);
    if (!info.exists() || !info.isDir())
        return SVC_ERR_FILE_STATUS;
    // Permission bits do not tell (root, read-only mounts, ACLs): try it.
    static std::atomic<int> serial { 0 };
    // The process id plus a counter keep probe names distinct across processes and concurrent
    // calls. NewOnly makes the open fail rather than reuse an existing file.
    QFile probe(QDir(path).filePath(QStringLiteral(".orvane-probe-%1-%2")
                                        .arg(QCoreApplication::applicationPid())
                                        .arg(serial.fetch_add(1))));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return SVC_ERR_FILE_WRITE;
    probe.close();
    probe.remove();
    return 0;
}

template <typename R>
int CheckRecord(const R& r)
{
    return IntsAllowed(r) ? 0 : SVC_ERR_INVALID_ARG;
}
// Explicit instantiations let other files call the generic check for these record kinds.
template int CheckRecord(const CVideoParam&);
template int CheckRecord(const CCommParam&);
template int CheckRecord(const CLogParam&);
template int CheckRecord(const CServiceParam&);
template int CheckRecord(const CStartupParam&);
template int CheckRecord(const CAlarmParam&);
template int CheckRecord(const CEmailParam&);

// Only AAC-LC samples at 16 kHz.
template <>
int CheckRecord(const CAudioParam& r)
{
    // A samplingRate other than 0 passes only with audioCompression 6; compression 1 with rate 1
    // is refused even though each value is allowed on its own.
    if (!IntsAllowed(r) || (r.audioCompression != 6 && r.samplingRate != 0))
        return SVC_ERR_INVALID_ARG;
    return 0;
}

template <>
int CheckRecord(const CSnapshotParam& r)
{
    // The folder is probed only after the int rules pass.
    return IntsAllowed(r) ? CheckFolder(r.imgPath) : SVC_ERR_INVALID_ARG;
}

template <>
int CheckRecord(const CRecordParam& r)
{
    if (!IntsAllowed(r))
        return SVC_ERR_INVALID_ARG;
    // localPath is probed before downloadPath, and the first failing folder's code is returned.
    if (const int rc = CheckFolder(r.localPath))
        return rc;
    return CheckFolder(r.downloadPath);
}

template <>
int CheckRecord(const std::string& language)
{
    // 1 to 16 ASCII letters, digits, '_' or '-': "en_US" passes, while "en US" and an empty string
    // are refused.
    if (language.empty() || language.size() > 16)
        return SVC_ERR_INVALID_ARG;
    for (char c : language) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
            || c == '-';
        if (!ok)
            return SVC_ERR_INVALID_ARG;
    }
    return 0;
}

bool MayConfigure()
{
    SimSessions& sessions = SimCore::Instance().Sessions();
    // Both a valid session and the client-configuration permission are required.
    return sessions.CheckSession() == SVC_OK && sessions.HasPermission(PERMISSION_CLIENT_CONFIG);
}

// The login dialog keeps its account here; only the operating-system log-in is the settings'.
template <>
bool OnlyOpenFields(const CStartupParam& changed, const CStartupParam& stored)
{
    // True when the system login fields are unchanged, whatever else differs between the two
    // records.
    return changed.sysAutoLogin == stored.sysAutoLogin && changed.sysUserName == stored.sysUserName
        && changed.sysPassword == stored.sysPassword;
}

// The video panes switch the picture format.
template <>
bool OnlyOpenFields(const CSnapshotParam& changed, const CSnapshotParam& stored)
{
    // Start from the stored record and take only the open field from `changed`; equality then
    // means nothing else was changed.
    CSnapshotParam open = stored;
    open.format = changed.format;
    return open == changed;
}

// The download windows choose the speed.
template <>
bool OnlyOpenFields(const CRecordParam& changed, const CRecordParam& stored)
{
    CRecordParam open = stored;
    open.downloadSpeed = changed.downloadSpeed;
    return open == changed;
}

// The pop-up alarm list switches the sound.
template <>
bool OnlyOpenFields(const CAlarmParam& changed, const CAlarmParam& stored)
{
    CAlarmParam open = stored;
    open.enableSound = changed.enableSound;
    return open == changed;
}

// The login dialog stores the language chosen there.
template <>
bool OnlyOpenFields(const std::string&, const std::string&)
{
    return true;
}

namespace {
// Guards g_gpu for GpuAbility, SetGpuAbility and ResetGpuAbility.
std::mutex g_gpuMutex;
tagGpuAbleState DefaultGpuAbility()
{
    // H.264 is marked able; every other field keeps its default-constructed value.
    tagGpuAbleState a;
    a.h264Able = 1;
    return a;
}
tagGpuAbleState g_gpu = DefaultGpuAbility();
} // namespace

tagGpuAbleState GpuAbility()
{
    std::lock_guard<std::mutex> lock(g_gpuMutex);
    // Returns a copy taken under the lock, so callers never see a half-written state.
    return g_gpu;
}

void SetGpuAbility(const tagGpuAbleState& ability)
{
    std::lock_guard<std::mutex> lock(g_gpuMutex);
    g_gpu = ability;
}

void ResetGpuAbility()
{
    SetGpuAbility(DefaultGpuAbility());
}

// Applies `change` through the site's update, then notifies only for what actually changed: the
// alarm sound switch, or any field of the log record.
int UpdateConfigReporting(const std::function<int(SysConfigData&)>& change)
{
    SimCore& core = SimCore::Instance();
    SysConfigData before;
    const int rc = core.Site().UpdateConfig([&](SysConfigData& c) {
        // `before` is captured inside the update, so it is the exact state that `change` received.
        before = c;
        return change(c);
    });
    if (rc != SVC_OK)
        return rc;
    const SysConfigData after = core.Site().Config();
    if (before.alarm.enableSound != after.alarm.enableSound)
        core.Alarms().NotifySound(after.alarm.enableSound);
    if (before.log != after.log) {
        // Both retentions are re-applied whenever any log field differs, converted from class to
        // days by RetentionDays.
        core.Alarms().TrimOlderThanDays(RetentionDays(after.log.alarmLogRetention));
        core.OpLog().SetRetentionDays(RetentionDays(after.log.operationLogRetention));
    }
    return 0;
}

// Maps retention class 0 to 10 days, 1 to 30 and 2 to 60; any other class, including 3, gives -1.
int RetentionDays(int retentionClass)
{
    switch (retentionClass) {
    case 0:
        return 10;
    case 1:
        return 30;
    case 2:
        return 60;
    default:
        return -1;
    }
}

// Writes seven records; the startup, alarm and email records are not written here.
void ClientConfigToJson(const SysConfigData& c, QJsonObject& json)
{
    json.insert(QStringLiteral("video"), ToJson(c.video));
    json.insert(QStringLiteral("audio"), ToJson(c.audio));
    json.insert(QStringLiteral("snapshot"), ToJson(c.snapshot));
    json.insert(QStringLiteral("record"), ToJson(c.record));
    json.insert(QStringLiteral("comm"), ToJson(c.comm));
    json.insert(QStringLiteral("log"), ToJson(c.log));
    json.insert(QStringLiteral("service"), ToJson(c.service));
}

void ClientConfigFromJson(const QJsonObject& json, SysConfigData& c, JsonFields& fields)
{
    // Setting the place first makes every replacement report name the record it came from.
    const auto read = [&](const char* key, auto& record) {
        fields.SetPlace(QStringLiteral("configuration %1").arg(QLatin1String(key)));
        FromJson(fields.Object(json, key), record, fields);
    };
    read("video", c.video);
    read("audio", c.audio);
    read("snapshot", c.snapshot);
    read("record", c.record);
    read("comm", c.comm);
    read("log", c.log);
    read("service", c.service);
    // Runs after all records are read and enforces the same rule as CheckRecord for audio. For
    // example, compression 1 with rate 1 becomes rate 0 and is reported.
    if (c.audio.audioCompression != 6 && c.audio.samplingRate != 0) {
        fields.SetPlace(QStringLiteral("configuration audio"));
        fields.Replaced("samplingRate", c.audio.samplingRate, QStringLiteral("0"));
        c.audio.samplingRate = 0;
    }
}

} // namespace sim
