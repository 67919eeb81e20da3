/*
 * Keeps files of JSON lines. AppendJsonLines joins a batch into one append, and FlushJsonLines
 * builds on it, keeping a batch that failed for a later try. RewriteJsonLines streams a whole
 * replacement through a QSaveFile in pieces of about 1 MiB. ReadJsonLines parses the file line by
 * line into a callback and counts the lines it could not use.
 */
#include "sim_jsonl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include "service_manager.h"
#include "sim_persist_io.h"

namespace sim {

bool AppendJsonLines(const QString& path, const std::vector<std::string>& lines, QString& error)
{
    std::string text;
    for (const std::string& line : lines)
        text += line;
    // Creates the parent directory first; the result of mkpath is not checked.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // fromRawData wraps the joined text without copying it, so text must stay alive until the call
    // returns, which it does as a local.
    return AppendWhole(path, QByteArray::fromRawData(text.data(), static_cast<int>(text.size())), &error);
}

void FlushJsonLines(const QString& path, std::vector<std::string>& pending, const char* what)
{
    if (pending.empty() || path.isEmpty())
        return;
    QString error;
    if (!AppendJsonLines(path, pending, error)) {
        // Kept for the next write; the records stay in memory meanwhile.
        ORVANE_LOG(4, "%s not written to %s: %s", what, qPrintable(path), qPrintable(error));
        return;
    }
    // Cleared only after a successful append, so a failed batch is tried again whole, together
    // with any lines added to pending meanwhile.
    pending.clear();
}

bool RewriteJsonLines(const QString& path, const std::function<void(const JsonLineSink&)>& lines, QString& error)
{
    // A history holds tens of megabytes: gathered whole it would be held twice.
    constexpr size_t kPieceBytes = 1 << 20;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a rewrite
    // that fails leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    std::string piece;
    piece.reserve(kPieceBytes);
    bool whole = true;
    const auto writePiece = [&] {
        whole = whole && WriteAllTo(file, QByteArray::fromRawData(piece.data(), static_cast<int>(piece.size())));
        piece.clear();
        return whole;
    };
    lines([&](const std::string& line) {
        piece += line;
        // The sink returns true while the piece stays under 1 MiB. A line that brings it to 1 MiB
        // or more has the piece written, so with 300 KiB lines the fourth triggers the write. Once
        // a write fails, whole stays false: later pieces are cleared without being written, and
        // the sink keeps returning false.
        return piece.size() < kPieceBytes || writePiece();
    });
    // Writes what remains and also reports any earlier failed piece, since whole never turns true
    // again.
    if (!writePiece()) {
        error = QStringLiteral("not all of it could be written (%1)").arg(file.errorString());
        file.cancelWriting();
        return false;
    }
    return CommitWhole(file, &error);
}

int ReadJsonLines(const QString& path, const std::function<bool(const QJsonObject&)>& take, QString& error)
{
    QFile file(path);
    if (!file.exists())
        return 0;
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return -1;
    }
    int bad = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        // Only the last line can lack its newline. It counts as one unusable line, and reading
        // stops there.
        if (!line.endsWith('\n')) {
            ++bad; // a write cut short
            break;
        }
        // A line that is not valid JSON reaches take as an empty object, and take decides whether
        // to count it.
        if (!take(QJsonDocument::fromJson(line).object()))
            ++bad;
    }
    return bad;
}

} // namespace sim
