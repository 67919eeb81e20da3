#include "sys_config.h"

#include "common_util.h"

namespace sim {
namespace {

QString Str(const std::string& s)
{
    return QString::fromStdString(s);
}

void ReadInt(const QJsonObject& o, const char* key, int& field)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isDouble())
        field = v.toInt(field);
}

void ReadStr(const QJsonObject& o, const char* key, std::string& field)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isString())
        field = v.toString().toStdString();
}

void ReadSecret(const QJsonObject& o, const char* key, std::string& field)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isString())
        field = CCommonUtil::DecryptPassword(v.toString().toStdString());
}

QString Secret(const std::string& clear)
{
    return Str(CCommonUtil::EncryptPassword(clear));
}

std::string SoundPath(const char* name)
{
    return CCommonUtil::GetDefaultDataPath() + "sound/" + name;
}

} // namespace

CStartupParam DefaultStartupParam()
{
    CStartupParam p;
    p.userName = "admin";
    return p;
}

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

std::string DefaultLanguage()
{
    return "Eng";
}

SysConfigData DefaultSysConfig()
{
    SysConfigData c;
    c.startup = DefaultStartupParam();
    c.alarm = DefaultAlarmParam();
    c.mail = DefaultMailParam();
    c.language = DefaultLanguage();
    return c;
}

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
    return QJsonObject { { "startup", startup }, { "alarm", alarm }, { "mail", mail },
        { "language", Str(c.language) } };
}

SysConfigData SysConfigFromJson(const QJsonObject& json)
{
    SysConfigData c = DefaultSysConfig();
    const QJsonObject s = json.value(QLatin1String("startup")).toObject();
    CStartupParam& p = c.startup;
    ReadInt(s, "autoLogin", p.autoLogin);
    ReadInt(s, "savePassword", p.savePassword);
    ReadStr(s, "serverAddr", p.serverAddr);
    ReadInt(s, "port", p.port);
    ReadStr(s, "userName", p.userName);
    ReadSecret(s, "password", p.password);
    ReadStr(s, "sysUserName", p.sysUserName);
    ReadSecret(s, "sysPassword", p.sysPassword);
    ReadInt(s, "cloudLogin", p.cloudLogin);
    ReadInt(s, "serviceArea", p.serviceArea);
    ReadStr(s, "cloudAccount", p.cloudAccount);
    ReadSecret(s, "cloudPassword", p.cloudPassword);
    ReadStr(s, "cloudDevId", p.cloudDevId);
    ReadInt(s, "sysAutoLogin", p.sysAutoLogin);

    const QJsonObject a = json.value(QLatin1String("alarm")).toObject();
    CAlarmParam& r = c.alarm;
    ReadInt(a, "enableSound", r.enableSound);
    ReadInt(a, "reserved1", r.reserved1);
    ReadInt(a, "reserved2", r.reserved2);
    ReadInt(a, "playBeforeSec", r.playBeforeSec);
    ReadInt(a, "playAfterSec", r.playAfterSec);
    ReadStr(a, "soundFile", r.soundFile);
    ReadInt(a, "soundType", r.soundType);
    ReadInt(a, "repeatTimes", r.repeatTimes);
    ReadStr(a, "alarmInputSound", r.alarmInputSound);
    ReadStr(a, "deviceOfflineSound", r.deviceOfflineSound);
    ReadStr(a, "tamperingSound", r.tamperingSound);
    ReadStr(a, "motionDetectSound", r.motionDetectSound);
    ReadStr(a, "otherAlarmSound", r.otherAlarmSound);

    const QJsonObject m = json.value(QLatin1String("mail")).toObject();
    CEmailParam& e = c.mail;
    ReadStr(m, "smtpServer", e.smtpServer);
    ReadInt(m, "port", e.port);
    ReadInt(m, "enableSsl", e.enableSsl);
    ReadInt(m, "useAuth", e.useAuth);
    ReadStr(m, "userName", e.userName);
    ReadSecret(m, "password", e.password);
    ReadStr(m, "sender", e.sender);
    ReadStr(m, "receiver1", e.receiver1);
    ReadStr(m, "receiver2", e.receiver2);
    ReadStr(m, "receiver3", e.receiver3);

    const QJsonValue lang = json.value(QLatin1String("language"));
    if (lang.isString() && !lang.toString().isEmpty())
        c.language = lang.toString().toStdString();
    return c;
}

} // namespace sim
