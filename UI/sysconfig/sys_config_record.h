#pragma once
// The stored copy a settings page keeps of its configuration record: read once
// when the page loads, written only when the page's record differs from it,
// and never written after a failed read (the page would write defaults over
// a record it never saw).

#include "common/sys_config_access.h"
#include "svc_codes.h"

template <typename Record>
class SysConfigRecord {
public:
    // Reads the record; 0 or the service's code. After a failure the stored
    // copy is a default record and Save writes nothing until a read succeeds.
    int Load()
    {
        Record read;
        const int rc = SysConfigAccess::Get(read);
        m_loaded = rc == SVC_OK;
        m_stored = m_loaded ? read : Record();
        return rc;
    }

    bool IsLoaded() const { return m_loaded; }
    const Record& Stored() const { return m_stored; }

    // 0 when the record equals the stored copy, when the record could not be
    // read, or when it was stored (it becomes the stored copy); else the
    // service's code, the stored copy unchanged.
    int Save(const Record& record)
    {
        if (!m_loaded || record == m_stored)
            return SVC_OK;
        const int rc = SysConfigAccess::Set(record);
        if (rc == SVC_OK)
            m_stored = record;
        return rc;
    }

    int Reset() { return SysConfigAccess::Reset<Record>(); }

private:
    Record m_stored;
    bool m_loaded = false;
};
