#pragma once
// Names of alarm sources as the operator reads them, kept once looked up.
// A table repaints its source column on every scroll and hover; asking the
// library two or three times per painted cell is what this avoids. The
// names are dropped as soon as the service reports changed device data
// (renames, devices added or removed).

#include <QHash>
#include <QObject>
#include <QString>

#include <atomic>

#include "observer.h"
#include "records_alarmplan.h"

class AlarmSourceNames : public QObject, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit AlarmSourceNames(QObject* parent = nullptr);
    ~AlarmSourceNames() override;

    // The source's name, from the library on first use.
    QString Name(const CAlarmSrcBean& src);
    void Clear();

    // Service thread: marks the names stale and tells the UI thread.
    void OnServiceEvent(CEventBean* event) override;

signals:
    // Queued to the owner's thread after the names went stale.
    void names_changed();

private:
    struct Key {
        int alarmType;
        long long sourceId;
        bool operator==(const Key& o) const { return alarmType == o.alarmType && sourceId == o.sourceId; }
    };
    friend uint qHash(const Key& key, uint seed) { return ::qHash(key.sourceId, seed) ^ uint(key.alarmType); }

    QHash<Key, QString> m_names;
    // Bumped on the service thread; a lookup that sees a new value starts afresh,
    // so no stale name is served even before names_changed arrives.
    std::atomic<unsigned> m_generation{0};
    unsigned m_seenGeneration = 0;
    bool m_attached = false;
};
