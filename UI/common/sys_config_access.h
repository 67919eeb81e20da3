#pragma once
// Typed access to the service's system configuration records. The record's
// type picks the configuration id, so a record cannot be read from or written
// to another record's id, and the read-only branding cannot be written: such
// calls do not compile.
//
//   CCustomizedInfo branding;
//   if (const int rc = SysConfigAccess::Get(branding)) ...

#include <string>
#include <type_traits>

#include "records_sysconfig.h"
#include "service_manager.h"

namespace SysConfigAccess {

// The configuration id of a record type; a type without an entry has none.
template <typename Record>
struct Entry {
};

template <>
struct Entry<CVideoParam> {
    static constexpr int kId = SYSCONFIG_VIDEO;
    static constexpr bool kWritable = true;
};

template <>
struct Entry<CAudioParam> {
    static constexpr int kId = SYSCONFIG_AUDIO;
    static constexpr bool kWritable = true;
};

template <>
struct Entry<CSnapshotParam> {
    static constexpr int kId = SYSCONFIG_SNAPSHOT;
    static constexpr bool kWritable = true;
};

template <>
struct Entry<CRecordParam> {
    static constexpr int kId = SYSCONFIG_RECORD;
    static constexpr bool kWritable = true;
};

template <>
struct Entry<CCommParam> {
    static constexpr int kId = SYSCONFIG_COMM;
    static constexpr bool kWritable = true;
};

template <>
struct Entry<CLogParam> {
    static constexpr int kId = SYSCONFIG_LOG;
    static constexpr bool kWritable = true;
};

template <>
struct Entry<CServiceParam> {
    static constexpr int kId = SYSCONFIG_SERVICE;
    static constexpr bool kWritable = true;
};

template <>
struct Entry<CStartupParam> {
    static constexpr int kId = SYSCONFIG_STARTUP;
    static constexpr bool kWritable = true;
};

template <>
struct Entry<CAlarmParam> {
    static constexpr int kId = SYSCONFIG_ALARM;
    static constexpr bool kWritable = true;
};

template <>
struct Entry<CEmailParam> {
    static constexpr int kId = SYSCONFIG_MAIL;
    static constexpr bool kWritable = true;
};

template <>
struct Entry<CCustomizedInfo> {
    static constexpr int kId = SYSCONFIG_CUSTOMIZED;
    static constexpr bool kWritable = false;
};

// The language code ("Eng", "Chs"): the one configuration held as a plain string.
template <>
struct Entry<std::string> {
    static constexpr int kId = SYSCONFIG_LANGUAGE;
    static constexpr bool kWritable = true;
};

// Reads the record; 0 or the service's code (the record is then as the service left it).
template <typename Record, int Id = Entry<Record>::kId>
int Get(Record& record)
{
    return CServiceManager::GetInstance()->GetSysConfig(Id, &record);
}

// Writes the record; 0 or the service's code.
template <typename Record, int Id = Entry<Record>::kId,
    typename = std::enable_if_t<Entry<Record>::kWritable>>
int Set(const Record& record)
{
    Record copy = record; // the service's interface takes a mutable pointer
    return CServiceManager::GetInstance()->SetSysConfig(Id, &copy);
}

// Restores the service's defaults of the record; 0 or the service's code.
template <typename Record, int Id = Entry<Record>::kId,
    typename = std::enable_if_t<Entry<Record>::kWritable>>
int Reset()
{
    return CServiceManager::GetInstance()->ResetSysConfig(Id);
}

} // namespace SysConfigAccess
