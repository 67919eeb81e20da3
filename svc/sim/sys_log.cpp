// The daily diagnostic log: <data folder>/log/client_YYYYMMDD.log, one line per call:
// "yyyy-MM-dd hh:mm:ss.zzz <level> <pid> <tid> <source>:<line> <text>".
#include "service_manager.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>

namespace {

// The mutex guards the descriptor and its path. The file stays open across calls and is only
// reopened when the day's path changes.
std::mutex g_logMutex;
int g_logFd = -1;
QString g_logPath;

// Source paths are shortened to the part inside the project.
QByteArray ShortSource(const char* file)
{
    if (!file)
        return QByteArrayLiteral("?");
    const QByteArray path(file);
    const QByteArray root(ORVANE_SOURCE_DIR);
    return path.startsWith(root) ? path.mid(root.size()) : path;
}

// Carriage returns and line feeds become spaces, so one call always yields one line.
QByteArray OneLine(QByteArray text)
{
    text.replace('\r', ' ');
    text.replace('\n', ' ');
    return text;
}

void WriteLine(unsigned long long pid, unsigned long long tid, unsigned int level, const char* file,
    unsigned int line, const QByteArray& text)
{
    // Levels are clamped to 1..5: level 0 logs as 1 and level 9 as 5.
    if (level < 1)
        level = 1;
    if (level > 5)
        level = 5;
    // One timestamp serves both the line and the file name, so a line written just before midnight
    // goes to the file of its own date.
    const QDateTime now = QDateTime::currentDateTime();
    QByteArray entry = now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toUtf8();
    entry += ' ' + QByteArray::number(level) + ' ' + QByteArray::number(pid) + ' ' + QByteArray::number(tid)
        + ' ' + ShortSource(file) + ':' + QByteArray::number(line) + ' ' + OneLine(text) + '\n';

    const QString dir = QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("log/");
    const QString path
        = dir + QStringLiteral("client_") + now.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log");

    // Only the file switch and the write need the lock, so the path is built before it. Holding it
    // across the write keeps lines from different threads from interleaving.
    std::lock_guard<std::mutex> lock(g_logMutex);
    if (g_logFd < 0 || path != g_logPath) {
        if (g_logFd >= 0)
            ::close(g_logFd);
        QDir().mkpath(dir);
        // If opening fails, g_logPath is still updated. The descriptor stays negative, so the next
        // call tries to open the file again.
        g_logFd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        g_logPath = path;
    }
    if (g_logFd < 0)
        return; // nowhere to write; logging never fails the caller
    // The size before writing is the point the file is cut back to if the write stops part-way.
    struct stat before { };
    const bool sized = ::fstat(g_logFd, &before) == 0;
    qint64 put = 0;
    // The loop finishes a partial write and retries after EINTR. Any other error, or a write of
    // zero bytes, ends it.
    while (put < entry.size()) {
        const ssize_t n = ::write(g_logFd, entry.constData() + put, static_cast<size_t>(entry.size() - put));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        put += n;
    }
    // A line cut short (a full disk) is taken back off: the log holds whole lines only.
    if (put != entry.size() && put > 0 && sized)
        (void)::ftruncate(g_logFd, before.st_size);
}

} // namespace

// The text is written as UTF-8.
void CServiceManager::SysLog(unsigned long long pid, unsigned long long tid, unsigned int level,
    const char* file, unsigned int line, const QString& text)
{
    WriteLine(pid, tid, level, file, line, text.toUtf8());
}

void CServiceManager::SysLog(unsigned long long pid, unsigned long long tid, unsigned int level,
    const char* file, unsigned int line, const char* format, ...)
{
    // A null format writes nothing at all.
    if (!format)
        return;
    va_list args;
    va_start(args, format);
    va_list copy;
    // vsnprintf consumes the va_list, so a copy measures the length first. For "%d" with 42,
    // needed is 2, the buffer holds 3 with the terminator, and 2 bytes become the text.
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    QByteArray text;
    // An empty result (0) or a formatting error (negative) still logs a line, with empty text.
    if (needed > 0) {
        std::vector<char> buf(static_cast<size_t>(needed) + 1);
        std::vsnprintf(buf.data(), buf.size(), format, args);
        text = QByteArray(buf.data(), needed);
    }
    va_end(args);
    WriteLine(pid, tid, level, file, line, text);
}
