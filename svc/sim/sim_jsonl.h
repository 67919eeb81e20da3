#pragma once
// Append-only files of JSON lines that the stand-in keeps its histories in:
// lines appended in one write, the whole file replaced atomically, and a read
// that drops a last line a write cut short.

#include <functional>
#include <string>
#include <vector>

#include <QJsonObject>
#include <QString>

namespace sim {

// Appends the lines (each ending in "\n") in one write; false, with the
// reason, when nothing may be taken as written.
bool AppendJsonLines(const QString& path, const std::vector<std::string>& lines, QString& error);
// Appends the pending lines and empties the list; when the write fails they
// are kept for the next flush (logged with `what`, e.g. "Face records").
void FlushJsonLines(const QString& path, std::vector<std::string>& pending, const char* what);
// Takes one line (ending in "\n"); false once the file cannot take more.
using JsonLineSink = std::function<bool(const std::string& line)>;
// Replaces the file with the lines `lines` hands to its sink, written in
// pieces as they come rather than gathered whole; false with the reason.
bool RewriteJsonLines(const QString& path, const std::function<void(const JsonLineSink&)>& lines, QString& error);
// Hands each object of the file to `take` (false: a line it cannot use) and
// returns the number of unusable lines; a missing file gives 0, an unreadable
// one -1.
int ReadJsonLines(const QString& path, const std::function<bool(const QJsonObject&)>& take, QString& error);

} // namespace sim
