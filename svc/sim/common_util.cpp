/*
 * Collects the CCommonUtil helpers for the program's folders, dotted IPv4 text and stored time
 * text. Every folder path these helpers return ends in '/', so callers append file or folder names
 * directly. GetModulePath resolves the executable's folder once and falls back to the application
 * object, then to the current folder. GetDefaultDataPath creates its folder on every call. The two
 * time converters share one text format and return an empty string for null or unparsable input.
 */
#include "common_util.h"
#include "records_video.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

// Used in both directions, so text written by one converter always parses in the other.
const char* const kStoredTimeFormat = "yyyy-MM-dd hh:mm:ss";

QString WithSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// One octet: one to three decimal digits, 0-255.
bool ParseOctet(const std::string& text, size_t begin, size_t end, unsigned long& value)
{
    // When end precedes begin the unsigned subtraction wraps to a huge length, which the range
    // check below also rejects.
    const size_t len = end - begin;
    if (len < 1 || len > 3)
        return false;
    value = 0;
    for (size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        // Leading zeros are accepted: "010" reads as 10.
        value = value * 10 + static_cast<unsigned long>(c - '0');
    }
    return value <= 255;
}

} // namespace

QString CCommonUtil::GetModulePath()
{
    // The kernel's answer needs no application object: the client reads the
    // site on a worker thread while that object is still being built.
    static const QString fromKernel = [] {
        const QString target = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
        return target.isEmpty() ? QString() : WithSlash(QFileInfo(target).absolutePath());
    }();
    if (!fromKernel.isEmpty())
        return fromKernel;
    if (QCoreApplication::instance())
        return WithSlash(QCoreApplication::applicationDirPath());
    return WithSlash(QDir::currentPath());
}

std::string CCommonUtil::GetDefaultDataPath()
{
    QString path = qEnvironmentVariable("ORVANE_DATA_DIR");
    if (path.isEmpty())
        path = QDir::homePath() + QStringLiteral("/.local/share/Orvane");
    // cleanPath drops a trailing slash and WithSlash puts exactly one back, so "/data//" becomes
    // "/data/".
    path = WithSlash(QDir::cleanPath(path));
    QDir().mkpath(path);
    return path.toStdString();
}

unsigned long CCommonUtil::ToULongIp(const std::string& ip)
{
    unsigned long result = 0;
    size_t begin = 0;
    for (int part = 0; part < 4; ++part) {
        size_t end = ip.find('.', begin);
        if (part == 3) {
            if (end != std::string::npos)
                return 0;
            end = ip.size();
        } else if (end == std::string::npos) {
            return 0;
        }
        unsigned long octet = 0;
        if (!ParseOctet(ip, begin, end, octet))
            return 0;
        result = (result << 8) | octet;
        begin = end + 1;
    }
    return result;
}

std::string CCommonUtil::ToStringIp(unsigned long ip)
{
    // unsigned long may be wider than 32 bits; only the low 32 bits are printed.
    const unsigned long v = ip & 0xFFFFFFFFUL;
    return std::to_string((v >> 24) & 0xFF) + '.' + std::to_string((v >> 16) & 0xFF) + '.'
        + std::to_string((v >> 8) & 0xFF) + '.' + std::to_string(v & 0xFF);
}

std::string CCommonUtil::AscLocalTime2SysTime(const char* localTime)
{
    if (!localTime)
        return std::string();
    QDateTime t = QDateTime::fromString(QString::fromUtf8(localTime), QLatin1String(kStoredTimeFormat));
    if (!t.isValid())
        return std::string();
    // The parsed text is read as local time and printed as UTC. SysTime2AscLocalTime below does
    // the reverse.
    t.setTimeSpec(Qt::LocalTime);
    return t.toUTC().toString(QLatin1String(kStoredTimeFormat)).toStdString();
}

std::string CCommonUtil::SysTime2AscLocalTime(const char* sysTime)
{
    if (!sysTime)
        return std::string();
    QDateTime t = QDateTime::fromString(QString::fromUtf8(sysTime), QLatin1String(kStoredTimeFormat));
    if (!t.isValid())
        return std::string();
    t.setTimeSpec(Qt::UTC);
    return t.toLocalTime().toString(QLatin1String(kStoredTimeFormat)).toStdString();
}

int CCommonUtil::GetWndCountByViewLayout(int layout)
{
    // Panes of tagVideoLayout 0 to 20; 1, 5 and 6 are arranged as four.
    static const int kPanes[VIDEO_LAYOUT_COUNT]
        = { 1, 4, 3, 4, 4, 4, 4, 5, 6, 7, 8, 9, 10, 10, 13, 16, 17, 25, 32, 36, 64 };
    // An index outside the table yields 0 panes rather than reading past it.
    return layout >= 0 && layout < VIDEO_LAYOUT_COUNT ? kPanes[layout] : 0;
}
