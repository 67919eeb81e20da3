/*
 * Builds the default system configuration and converts it to and from its stored JSON form.
 * SysConfigToJson writes the startup, alarm and mail sections and the language, passing every
 * password through Secret, then hands the same object to ClientConfigToJson for the settings
 * dialog's records. SysConfigFromJson starts from DefaultSysConfig and lets JsonFields decide
 * field by field whether a stored value replaces the default, labelling each note with the section
 * set by SetPlace. ServerVersion and SetServerVersion share one mutex-guarded override of the
 * reported version, and Branding returns a fixed record.
 */
#include "sys_config.h"

#include <mutex>

#include "common_util.h"
#include "json_fields.h"
#include "sim_clientcfg.h"

namespace sim {
namespace {

// QString::fromStdString reads the bytes as UTF-8, so multi-byte text written by the loader comes
// back intact.
QString Str(const std::string& s)
{
    return QString::fromStdString(s);
}

// A stored secret that is no text keeps the default; one that does not
// decrypt reads empty (see DecryptPassword).
void ReadSecret(JsonFields& fields, const QJsonObject& o, const char* key, std::string& field)
{
    // Only a string value goes on to decryption. For an absent or non-string value, this call
    // exists only for its note, and `field` keeps what it held.
    if (!o.value(QLatin1String(key)).isString()) {
        fields.Str(o, key); // notes a mistyped value
        return;
    }
    // A string that fails to decrypt still replaces the default, with whatever DecryptPassword
    // returns.
    field = CCommonUtil::DecryptPassword(fields.Str(o, key));
}

// The counterpart of ReadSecret: passwords are encrypted before they enter the JSON object, so
// stored files hold no clear passwords.
QString Secret(const std::string& clear)
{
    return Str(CCommonUtil::EncryptPassword(clear));
}

// The data path is joined with no separator added, so it is taken to end with one.
std::string SoundPath(const char* name)
{
    return CCommonUtil::GetDefaultDataPath() + "sound/" + name;
}

} // namespace

// Only the user name is set; every other startup field keeps CStartupParam's own initial value.
CStartupParam DefaultStartupParam()
{
    CStartupParam p;
    p.userName = "admin";
    return p;
}

// The "other alarm" sound reuses the general alarm file rather than a file of its own.
CAlarmParam DefaultAlarmParam()
{
    CAlarmParam p;
    p.soundFile = SoundPath("alarm.wav");
    p.alarmInputSound = SoundPath("alarm_input.wav");
    p.deviceOfflineSound = SoundPath("device_offline.wav");
    p.tamperingSound = SoundPath("tampering.wav");
    p.motionDetectSound = SoundPath("motion.wav");
    p.otherAlarmSound = SoundPath("alarm.wav");
    return p;
}

// Alarm mail goes to the stand-in's outbox; the addresses only fill the headers.
CEmailParam DefaultMailParam()
{
    CEmailParam p;
    p.smtpServer = "smtp.orvane.example";
    p.port = 25;
    p.sender = "vms@orvane.example";
    p.receiver1 = "security@orvane.example";
    return p;
}

// Branding's langCode and SysConfigData's initial language both use this same code.
std::string DefaultLanguage()
{
    return "Eng";
}

// The records after language come from sim_clientcfg.h. SysConfigFromJson starts from this value,
// so anything it does not read keeps these defaults.
SysConfigData DefaultSysConfig()
{
    SysConfigData c;
    c.startup = DefaultStartupParam();
    c.alarm = DefaultAlarmParam();
    c.mail = DefaultMailParam();
    c.language = DefaultLanguage();
    c.video = DefaultVideoParam();
    c.audio = DefaultAudioParam();
    c.snapshot = DefaultSnapshotParam();
    c.record = DefaultRecordParam();
    c.comm = DefaultCommParam();
    c.log = DefaultLogParam();
    c.service = DefaultServiceParam();
    return c;
}

namespace {

// g_versionSet separates "no override" from an override that happens to equal an empty record.
// g_version is only meaningful while the flag is set.
std::mutex g_versionMutex;
bool g_versionSet = false;
CDeviceVerInfo g_version;

} // namespace

// The record is returned by value while the lock is held, so a concurrent SetServerVersion cannot
// hand back a half-written record.
CDeviceVerInfo ServerVersion()
{
    std::lock_guard<std::mutex> lock(g_versionMutex);
    if (g_versionSet)
        return g_version;
    // Without an override, a fresh built-in record is made on each call.
    CDeviceVerInfo info; // not a customised server
    info.version = "V2.3.0 build 260101";
    info.model = "OVMS-100";
    info.buildDate = "2026-01-01";
    return info;
}

// Null clears both the flag and the stored record, so the built-in version is reported again. A
// non-null record is copied in.
void SetServerVersion(const CDeviceVerInfo* version)
{
    std::lock_guard<std::mutex> lock(g_versionMutex);
    g_versionSet = version != nullptr;
    g_version = version ? *version : CDeviceVerInfo();
}

// A fixed record built anew on every call. langCode follows DefaultLanguage so the offered
// language matches the default one.
CCustomizedInfo Branding()
{
    CCustomizedInfo b;
    b.appName = "Orvane Client";
    b.outVersion = "V1.0.0";
    b.copyrightText = "Copyright \xC2\xA9 2026 Orvane. All rights reserved.";
    b.copyrightUrl = "https://www.orvane.example";
    b.manualEnabled = 1;
    b.hideService = 0;
    b.mobileAppEnabled = 0;
    b.langTable = { { "Chs", "\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87" }, { "Eng", "English" } };
    b.langCode = DefaultLanguage();
    b.cloudDevEnabled = 1;
    b.netKeyboardEnabled = 1;
    b.smartEncodingLabel = "Smart Encoding";
    return b;
}

// Keys must match those SysConfigFromJson reads. A key renamed on one side only is silently lost
// on the next load, with the default taking its place.
QJsonObject SysConfigToJson(const SysConfigData& c)
{
    const CStartupParam& s = c.startup;
    QJsonObject startup {
        { "autoLogin", s.autoLogin },
        { "savePassword", s.savePassword },
        { "serverAddr", Str(s.serverAddr) },
        { "port", s.port },
        { "userName", Str(s.userName) },
        { "password", Secret(s.password) },
        { "sysUserName", Str(s.sysUserName) },
        { "sysPassword", Secret(s.sysPassword) },
        { "cloudLogin", s.cloudLogin },
        { "serviceArea", s.serviceArea },
        { "cloudAccount", Str(s.cloudAccount) },
        { "cloudPassword", Secret(s.cloudPassword) },
        { "cloudDevId", Str(s.cloudDevId) },
        { "sysAutoLogin", s.sysAutoLogin },
    };
    const CAlarmParam& a = c.alarm;
    QJsonObject alarm {
        { "enableSound", a.enableSound },
        { "reserved1", a.reserved1 },
        { "reserved2", a.reserved2 },
        { "playBeforeSec", a.playBeforeSec },
        { "playAfterSec", a.playAfterSec },
        { "soundFile", Str(a.soundFile) },
        { "soundType", a.soundType },
        { "repeatTimes", a.repeatTimes },
        { "alarmInputSound", Str(a.alarmInputSound) },
        { "deviceOfflineSound", Str(a.deviceOfflineSound) },
        { "tamperingSound", Str(a.tamperingSound) },
        { "motionDetectSound", Str(a.motionDetectSound) },
        { "otherAlarmSound", Str(a.otherAlarmSound) },
    };
    const CEmailParam& m = c.mail;
    QJsonObject mail {
        { "smtpServer", Str(m.smtpServer) },
        { "port", m.port },
        { "enableSsl", m.enableSsl },
        { "useAuth", m.useAuth },
        { "userName", Str(m.userName) },
        { "password", Secret(m.password) },
        { "sender", Str(m.sender) },
        { "receiver1", Str(m.receiver1) },
        { "receiver2", Str(m.receiver2) },
        { "receiver3", Str(m.receiver3) },
    };
    // language sits at the top level beside the three sections; ClientConfigToJson then adds its
    // records to this same object.
    QJsonObject json { { "startup", startup }, { "alarm", alarm }, { "mail", mail },
        { "language", Str(c.language) } };
    ClientConfigToJson(c, json);
    return json;
}

SysConfigData SysConfigFromJson(const QJsonObject& json, QStringList* notes)
{
    // Starting from the defaults is what lets every read below fall back on the current field
    // value.
    SysConfigData c = DefaultSysConfig();
    JsonFields fields(notes);
    // Notes raised while the section objects are fetched are labelled with the top-level place.
    fields.SetPlace(QStringLiteral("configuration"));
    const QJsonObject s = fields.Object(json, "startup");
    const QJsonObject a = fields.Object(json, "alarm");
    const QJsonObject m = fields.Object(json, "mail");
    // Each read passes the field's current value as its fallback. The bounds default to the whole
    // int range, so here only the two ports are range-checked: a stored port of 70000 leaves the
    // default port in place.
    const auto readInt = [&fields](const QJsonObject& o, const char* key, int& field, int min = INT_MIN,
                             int max = INT_MAX) { field = fields.Int(o, key, field, min, max); };
    const auto readStr = [&fields](const QJsonObject& o, const char* key, std::string& field) {
        field = fields.Str(o, key, field);
    };

    fields.SetPlace(QStringLiteral("configuration startup"));
    CStartupParam& p = c.startup;
    readInt(s, "autoLogin", p.autoLogin);
    readInt(s, "savePassword", p.savePassword);
    readStr(s, "serverAddr", p.serverAddr);
    readInt(s, "port", p.port, 0, 65535);
    readStr(s, "userName", p.userName);
    // Secrets go through ReadSecret so the stored encrypted text is decrypted before it lands in
    // the record.
    ReadSecret(fields, s, "password", p.password);
    readStr(s, "sysUserName", p.sysUserName);
    ReadSecret(fields, s, "sysPassword", p.sysPassword);
    readInt(s, "cloudLogin", p.cloudLogin);
    readInt(s, "serviceArea", p.serviceArea);
    readStr(s, "cloudAccount", p.cloudAccount);
    ReadSecret(fields, s, "cloudPassword", p.cloudPassword);
    readStr(s, "cloudDevId", p.cloudDevId);
    readInt(s, "sysAutoLogin", p.sysAutoLogin);

    fields.SetPlace(QStringLiteral("configuration alarm"));
    CAlarmParam& r = c.alarm;
    readInt(a, "enableSound", r.enableSound);
    readInt(a, "reserved1", r.reserved1);
    readInt(a, "reserved2", r.reserved2);
    readInt(a, "playBeforeSec", r.playBeforeSec);
    readInt(a, "playAfterSec", r.playAfterSec);
    readStr(a, "soundFile", r.soundFile);
    readInt(a, "soundType", r.soundType);
    readInt(a, "repeatTimes", r.repeatTimes);
    readStr(a, "alarmInputSound", r.alarmInputSound);
    readStr(a, "deviceOfflineSound", r.deviceOfflineSound);
    readStr(a, "tamperingSound", r.tamperingSound);
    readStr(a, "motionDetectSound", r.motionDetectSound);
    readStr(a, "otherAlarmSound", r.otherAlarmSound);

    fields.SetPlace(QStringLiteral("configuration mail"));
    CEmailParam& e = c.mail;
    readStr(m, "smtpServer", e.smtpServer);
    readInt(m, "port", e.port, 0, 65535);
    readInt(m, "enableSsl", e.enableSsl);
    readInt(m, "useAuth", e.useAuth);
    readStr(m, "userName", e.userName);
    ReadSecret(fields, m, "password", e.password);
    readStr(m, "sender", e.sender);
    readStr(m, "receiver1", e.receiver1);
    readStr(m, "receiver2", e.receiver2);
    readStr(m, "receiver3", e.receiver3);

    fields.SetPlace(QStringLiteral("configuration"));
    // Language is read by hand because an empty string is also refused. A missing key passes
    // silently, while an empty or non-string value keeps the default and records a note of the
    // replacement.
    const QJsonValue lang = json.value(QLatin1String("language"));
    if (lang.isString() && !lang.toString().isEmpty())
        c.language = lang.toString().toStdString();
    else if (!lang.isUndefined())
        fields.Replaced("language", lang, QString::fromStdString(c.language));
    // The client records use the same JsonFields, so their notes join the same list; the place is
    // reset to the top level first.
    ClientConfigFromJson(json, c, fields);
    return c;
}

} // namespace sim
