/*
 * Reads typed fields from a QJsonObject with fallbacks. JsonWholeNumber does the range-checked
 * integer conversion and JsonShow gives a short text of a raw value. In JsonFields, a key that is
 * absent yields the fallback quietly, while a value of the wrong type or out of range yields the
 * fallback and goes through Replaced to Note. Note prefixes the text with the place set by
 * SetPlace and appends it to the caller's list, when one was given.
 */
#include "json_fields.h"

#include <algorithm>
#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace sim {

bool JsonWholeNumber(const QJsonValue& v, long long min, long long max, long long& out)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    // Compared as doubles first: a cast of a value that does not fit is undefined.
    if (!(d >= static_cast<double>(min) && d <= static_cast<double>(max)) || std::trunc(d) != d)
        return false;
    out = static_cast<long long>(d);
    return true;
}

QString JsonShow(const QJsonValue& v)
{
    QString text;
    switch (v.type()) {
    case QJsonValue::Null:
        text = QStringLiteral("null");
        break;
    case QJsonValue::Bool:
        text = v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case QJsonValue::Double:
        // Uses the shortest form that reads back the same, so 0.1 shows as "0.1".
        text = QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
        break;
    case QJsonValue::String:
        text = QLatin1Char('"') + v.toString() + QLatin1Char('"');
        break;
    case QJsonValue::Array:
        text = QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
        break;
    case QJsonValue::Object:
        text = QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
        break;
    case QJsonValue::Undefined:
        text = QStringLiteral("nothing");
        break;
    }
    constexpr int kMaxShown = 60;
    // Text over 60 characters becomes its first 60 followed by "...".
    return text.size() > kMaxShown ? text.left(kMaxShown) + QStringLiteral("...") : text;
}

int JsonFields::Int(const QJsonObject& o, const char* key, int fallback, long long min, long long max)
{
    // The bounds are clamped to int so the cast cannot overflow. For example, min = -1e12 becomes
    // INT_MIN.
    return static_cast<int>(
        Number(o, key, fallback, std::max<long long>(min, INT_MIN), std::min<long long>(max, INT_MAX)));
}

long long JsonFields::Number(
    const QJsonObject& o, const char* key, long long fallback, long long min, long long max)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return fallback;
    long long n = 0;
    if (JsonWholeNumber(v, min, max, n))
        return n;
    // For example, "port": "80" with fallback 0 notes "\"port\" was \"80\", 0 used".
    Replaced(key, v, QString::number(fallback));
    return fallback;
}

std::string JsonFields::Str(const QJsonObject& o, const char* key, const std::string& fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isString())
        return v.toString().toStdString();
    // A JSON null counts as present, so it is noted.
    if (!v.isUndefined())
        Replaced(key, v, QLatin1Char('"') + QString::fromStdString(fallback) + QLatin1Char('"'));
    return fallback;
}

bool JsonFields::Bool(const QJsonObject& o, const char* key, bool fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isBool())
        return v.toBool();
    if (!v.isUndefined())
        Replaced(key, v, fallback ? QStringLiteral("true") : QStringLiteral("false"));
    return fallback;
}

QJsonValue JsonFields::OfType(const QJsonObject& o, const char* key, QJsonValue::Type type, const char* empty)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // An absent key returns undefined, which toArray and toObject read as empty, with no note.
    if (v.type() == type || v.isUndefined())
        return v;
    Replaced(key, v, QLatin1String(empty));
    return QJsonValue();
}

QJsonArray JsonFields::Array(const QJsonObject& o, const char* key)
{
    return OfType(o, key, QJsonValue::Array, "[]").toArray();
}

QJsonObject JsonFields::Object(const QJsonObject& o, const char* key)
{
    return OfType(o, key, QJsonValue::Object, "{}").toObject();
}

void JsonFields::Replaced(const char* key, const QJsonValue& found, const QString& used)
{
    Note(QStringLiteral("\"%1\" was %2, %3 used").arg(QLatin1String(key), JsonShow(found), used));
}

void JsonFields::Note(const QString& text)
{
    // Without a notes list, nothing is recorded.
    if (m_notes)
        m_notes->append(m_place.isEmpty() ? text : m_place + QStringLiteral(": ") + text);
}

} // namespace sim
