#pragma once
// The settings dialog's records in the stand-in: the library's defaults, the
// whole-record checks SetSysConfig makes, the fields that windows without the
// configuration right may change, their stored form, and the files the
// defaults point to (folders and alarm sounds in the data folder).

#include <functional>
#include <type_traits>

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include "records_clientcfg.h"
#include "records_sysconfig.h"
#include "svc_codes.h"
#include "sys_config.h"

namespace sim {

class JsonFields;

// The library's defaults, as ResetSysConfig gives them.
CVideoParam DefaultVideoParam();
CAudioParam DefaultAudioParam();
CSnapshotParam DefaultSnapshotParam();
CRecordParam DefaultRecordParam();
CCommParam DefaultCommParam();
CLogParam DefaultLogParam();
CServiceParam DefaultServiceParam();

// Calls fn(member, defaults) with the configuration's record of the id;
// SVC_ERR_NOT_SUPPORTED for ids kept nowhere (900 is answered apart).
template <typename Fn>
int WithRecord(int id, Fn&& fn)
{
    switch (id) {
    case SYSCONFIG_VIDEO:
        return fn(&SysConfigData::video, &sim::DefaultVideoParam);
    case SYSCONFIG_AUDIO:
        return fn(&SysConfigData::audio, &sim::DefaultAudioParam);
    case SYSCONFIG_SNAPSHOT:
        return fn(&SysConfigData::snapshot, &sim::DefaultSnapshotParam);
    case SYSCONFIG_RECORD:
        return fn(&SysConfigData::record, &sim::DefaultRecordParam);
    case SYSCONFIG_STARTUP:
        return fn(&SysConfigData::startup, &sim::DefaultStartupParam);
    case SYSCONFIG_COMM:
        return fn(&SysConfigData::comm, &sim::DefaultCommParam);
    case SYSCONFIG_LOG:
        return fn(&SysConfigData::log, &sim::DefaultLogParam);
    case SYSCONFIG_ALARM:
        return fn(&SysConfigData::alarm, &sim::DefaultAlarmParam);
    case SYSCONFIG_SERVICE:
        return fn(&SysConfigData::service, &sim::DefaultServiceParam);
    case SYSCONFIG_MAIL:
        return fn(&SysConfigData::mail, &sim::DefaultMailParam);
    case SYSCONFIG_LANGUAGE:
        return fn(&SysConfigData::language, &sim::DefaultLanguage);
    default:
        return SVC_ERR_NOT_SUPPORTED;
    }
}

template <typename Member>
using RecordOf = std::decay_t<decltype(std::declval<SysConfigData&>().*std::declval<Member>())>;

// Folders of the data folder the defaults name, each ending in "/".
QString DefaultSoundDir();
QString DefaultSnapshotDir();
QString DefaultRecordDir();
QString DefaultDownloadDir();
// Creates the default folders and writes the default alarm sounds that are
// missing; existing files are left alone. Failures are logged.
void EnsureDefaultFiles();
// A short PCM WAV file (16-bit mono, 8 kHz) of `beeps` tones of `hz`.
QByteArray ToneWav(int hz, int beeps);

// Whole-record checks: 0, SVC_ERR_INVALID_ARG for a value the settings do not
// offer, SVC_ERR_FILE_STATUS for a missing folder, SVC_ERR_FILE_WRITE for one
// that cannot be written (tried with a probe file).
// Defined for every record of records_sysconfig.h and the language.
template <typename Record>
int CheckRecord(const Record& r);
template <>
int CheckRecord(const CAudioParam& r);
template <>
int CheckRecord(const CSnapshotParam& r);
template <>
int CheckRecord(const CRecordParam& r);
template <>
int CheckRecord(const std::string& language);
int CheckFolder(const std::string& folder);

// Before anyone logs in, the client's own windows (login, start-up) set up
// the configuration; a session needs PERMISSION_CLIENT_CONFIG to change it.
bool MayConfigure();

// Whether `changed` differs from `stored` only in fields that windows without
// the configuration right write as well.
template <typename Record>
bool OnlyOpenFields(const Record& changed, const Record& stored)
{
    return changed == stored;
}
template <>
bool OnlyOpenFields(const CStartupParam& changed, const CStartupParam& stored);
template <>
bool OnlyOpenFields(const CSnapshotParam& changed, const CSnapshotParam& stored);
template <>
bool OnlyOpenFields(const CRecordParam& changed, const CRecordParam& stored);
template <>
bool OnlyOpenFields(const CAlarmParam& changed, const CAlarmParam& stored);
template <>
bool OnlyOpenFields(const std::string& changed, const std::string& stored);

// Changes the configuration in one step (SimSite::UpdateConfig) and reports
// what follows: the alarm-sound switch to its observers, a new retention to
// the alarm history.
int UpdateConfigReporting(const std::function<int(SysConfigData&)>& change);

// Stores one record; without `mayConfigure` only a change of open fields.
template <typename Record>
int StoreRecord(Record SysConfigData::*member, const Record& value, bool mayConfigure)
{
    return UpdateConfigReporting([&](SysConfigData& c) {
        if (!mayConfigure && !OnlyOpenFields(value, c.*member))
            return SVC_ERR_NO_PERMISSION;
        c.*member = value;
        return 0;
    });
}

// What SetGpuMode reports of this computer; set through sim_control.
tagGpuAbleState GpuAbility();
void SetGpuAbility(const tagGpuAbleState& ability);
void ResetGpuAbility();

// Days a retention class keeps log entries; -1 for ever.
int RetentionDays(int retentionClass);

// The records' stored form inside the configuration object; absent keys keep
// the defaults, values the settings do not offer are replaced and noted.
void ClientConfigToJson(const SysConfigData& config, QJsonObject& json);
void ClientConfigFromJson(const QJsonObject& json, SysConfigData& config, JsonFields& fields);

} // namespace sim
