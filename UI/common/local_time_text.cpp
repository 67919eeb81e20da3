#include "common/local_time_text.h"

#include <QDateTime>
#include <QLocale>

#include <ctime>

namespace localtimetext {

namespace {

const QString& LocalTimeFormat()
{
    static const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    return format;
}

// Qt writes the system locale's digits; the quick path writes ASCII ones.
bool SystemDigitsAreAscii()
{
    static const bool ascii = QLocale::system().zeroDigit() == QLatin1Char('0');
    return ascii;
}

void PutDigits(QChar*& out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = QLatin1Char(static_cast<char>('0' + value % 10));
        value /= 10;
    }
    out += width;
}

} // namespace

QString DateTime(qint64 seconds)
{
    // Before 1970 Qt applies the standard offset only, beyond time_t and at a
    // leap second it has paths of its own: its text there.
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local {};
    if (seconds < 0 || static_cast<qint64>(t) != seconds || !SystemDigitsAreAscii()
        || !localtime_r(&t, &local) || local.tm_year + 1900 > 9999 || local.tm_sec > 59)
        return QDateTime::fromSecsSinceEpoch(seconds).toString(LocalTimeFormat());
    QString text(19, Qt::Uninitialized);
    QChar* out = text.data();
    PutDigits(out, local.tm_year + 1900, 4);
    *out++ = QLatin1Char('-');
    PutDigits(out, local.tm_mon + 1, 2);
    *out++ = QLatin1Char('-');
    PutDigits(out, local.tm_mday, 2);
    *out++ = QLatin1Char(' ');
    PutDigits(out, local.tm_hour, 2);
    *out++ = QLatin1Char(':');
    PutDigits(out, local.tm_min, 2);
    *out++ = QLatin1Char(':');
    PutDigits(out, local.tm_sec, 2);
    return text;
}

} // namespace localtimetext
