#pragma once
// Typed reading of the stored JSON that says what it had to replace. A value
// present with the wrong type or out of range gives the fallback and a note;
// an absent key gives the fallback quietly (older files lack newer fields).

#include <climits>
#include <string>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace sim {

// Ids and counters stay well inside the exact range of a JSON double.
constexpr long long kJsonIdLimit = 9000000000000000LL;

// A whole number within [min, max] (bounds within +-2^53); false for anything
// else, without ever converting a double that does not fit.
bool JsonWholeNumber(const QJsonValue& v, long long min, long long max, long long& out);
// The value as the file has it, shortened, for messages.
QString JsonShow(const QJsonValue& v);

class JsonFields {
public:
    explicit JsonFields(QStringList* notes = nullptr)
        : m_notes(notes)
    {
    }

    // Where the following reads are, for the notes ("device 3").
    void SetPlace(const QString& place) { m_place = place; }

    int Int(const QJsonObject& o, const char* key, int fallback, long long min = INT_MIN,
        long long max = INT_MAX);
    long long Number(const QJsonObject& o, const char* key, long long fallback, long long min, long long max);
    std::string Str(const QJsonObject& o, const char* key, const std::string& fallback = std::string());
    bool Bool(const QJsonObject& o, const char* key, bool fallback);
    // The array under the key; a value that is no array is noted and reads as empty.
    QJsonArray Array(const QJsonObject& o, const char* key);
    QJsonObject Object(const QJsonObject& o, const char* key);

    // A value of the key that was replaced by `used` or dropped.
    void Replaced(const char* key, const QJsonValue& found, const QString& used);
    void Note(const QString& text);

private:
    // The value when it has the type or is absent; else noted and undefined.
    QJsonValue OfType(const QJsonObject& o, const char* key, QJsonValue::Type type, const char* empty);

    QStringList* m_notes;
    QString m_place;
};

} // namespace sim
