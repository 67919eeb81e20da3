#pragma once
// Mandarin readings of the characters of the Basic Multilingual Plane, and the
// name order built on them: Latin letters and digits first, then Chinese
// characters by reading.

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

#include <atomic>
#include <future>
#include <vector>

// One UTF-16 code unit of a text: its reading, or the unit itself when it has none.
struct PinyinItem {
    bool hasReading = false;
    QString text;
};
Q_DECLARE_TYPEINFO(PinyinItem, Q_MOVABLE_TYPE);

// Lives on the user-interface thread; no locks.
class PinyinManager {
public:
    // Created on first use from res/Unihan_Mandarin.txt beside the executable (the
    // kMandarin lines of the Unihan readings, cut out at build time).
    static PinyinManager* GetInstance();
    // Starts reading the table on a worker thread, so that the window being
    // built meanwhile does not wait for it; GetInstance then waits for the
    // table if it is not read yet. Does nothing once there is an instance.
    static void LoadInBackground();
    static void DelInstance();
    static QString DefaultReadingsPath();

    // Loads another readings file (tests); the client goes through GetInstance.
    explicit PinyinManager(const QString& readingsPath);
    ~PinyinManager() = default;
    PinyinManager(const PinyinManager&) = delete;
    PinyinManager& operator=(const PinyinManager&) = delete;

    // Replaces pinyin with the reading list of the lower-cased text; answers repeated texts from a cache.
    void GetPinyin(const QString& text, QList<PinyinItem>& pinyin);

    // Appends one key per code unit of the lower-cased text, without the
    // cache: comparing two key runs element by element (the shorter run
    // first on a tie) orders the texts as ComparePinyin orders their reading lists.
    void AppendReadingKeys(const QString& text, std::vector<quint32>& keys) const;
    // -1, 0 or 1 for two key runs.
    static int CompareKeys(const quint32* a, int aSize, const quint32* b, int bSize);

    // -1, 0 or 1.
    int Compare(const QString& a, const QString& b) const;
    int CompareChar(QChar x, QChar y) const;
    static int ComparePinyin(const QList<PinyinItem>& a, const QList<PinyinItem>& b);
    static int CompareItem(const PinyinItem& a, const PinyinItem& b);

    // The folded reading of a code unit; empty when it has none.
    QString Reading(QChar c) const;
    int ReadingCount() const;
    int CachedTextCount() const { return m_cache.size(); }
    // Empties the per-text cache; later lookups fill it again.
    void ClearCache() { m_cache.clear(); }

private:
    void Load(const QString& path);

    // Per code unit: 0 without reading, else 1 + index into m_readings. m_readings
    // is sorted in code-unit order, so comparing indices compares readings.
    std::vector<quint32> m_table;
    QVector<QString> m_readings;
    QHash<QString, QList<PinyinItem>> m_cache;

    // Waits for the worker thread and takes what it read.
    static PinyinManager* TakeLoaded();

    static PinyinManager* s_instance;
    static std::future<void> s_loading;
    static std::atomic<PinyinManager*> s_loaded;
};
