/*
 * Splits the application style sheet at the kStartupEnd line and applies the first part early. The
 * whole sheet follows once a watched window has painted, or when ApplyWhole is called directly.
 * StartupStyleSheet holds the whole sheet, the watched window and a flag that lets ApplyWhole take
 * effect once, and its event filter is removed before the whole sheet goes in. FirstWindowHint
 * keeps, in a small file, whether the last start opened the main window or the login dialog.
 */
#include "shell/startup_style_sheet.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include "common/whole_file.h"
#include "service_manager.h"

const char StartupStyleSheet::kStartupEnd[] = "/* ==== pages and windows of the logged-in client ==== */";

namespace {

const char kMainWindow[] = "main";
const char kLoginDialog[] = "login";
// Either word with a line end; anything longer is not this file's.
const qint64 kHintMaxSize = 16;

// Qt parses the application's sheet when it next styles a widget; a
// throwaway widget has that done at a moment of our choosing.
void ParseNow()
{
    QWidget probe;
    probe.ensurePolished();
}

} // namespace

bool StartupStyleSheet::Read(const QString& path, QByteArray& sheet)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    sheet = file.readAll();
    // Everything from the first zero byte on is dropped, so a sheet padded with zeros parses as
    // the text before them.
    const int zero = sheet.indexOf('\0');
    if (zero >= 0)
        sheet.truncate(zero);
    return true;
}

QByteArray StartupStyleSheet::StartupPart(const QByteArray& whole)
{
    const int end = whole.indexOf(kStartupEnd);
    return end < 0 ? whole : whole.left(end);
}

StartupStyleSheet::StartupStyleSheet(const QByteArray& whole, QObject* parent)
    : QObject(parent)
    , m_whole(whole)
{
}

void StartupStyleSheet::ApplyStartupPart()
{
    const QByteArray part = StartupPart(m_whole);
    // Equal sizes mean the marker line was not found, so the whole sheet is used at once and
    // marked as applied.
    if (part.size() == m_whole.size()) {
        ApplyWhole();
        return;
    }
    qApp->setStyleSheet(QString::fromUtf8(part));
    ParseNow();
}

void StartupStyleSheet::ApplyWhole()
{
    if (m_wholeApplied)
        return;
    m_wholeApplied = true;
    if (m_watched)
        m_watched->removeEventFilter(this);
    // Qt styles every widget again with the new sheet, hidden ones included.
    qApp->setStyleSheet(QString::fromUtf8(m_whole));
    ParseNow();
}

void StartupStyleSheet::ApplyWholeAfterFirstPaint(QWidget* window)
{
    if (m_wholeApplied || !window)
        return;
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = window;
    window->installEventFilter(this);
}

bool StartupStyleSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watched && event->type() == QEvent::Paint) {
        // The filter is removed at the first paint, so the whole sheet is queued only once.
        watched->removeEventFilter(this);
        // After this paint has reached the screen.
        QTimer::singleShot(0, this, &StartupStyleSheet::ApplyWhole);
    }
    return QObject::eventFilter(watched, event);
}

FirstWindowHint::FirstWindowHint(const QString& path)
    : m_path(path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // One byte past the limit is read so that a longer file can be told apart: 17 bytes fail the
    // size test, and the hint stays false.
    const QByteArray text = file.read(kHintMaxSize + 1);
    m_expectsMain = text.size() <= kHintMaxSize && text.trimmed() == kMainWindow;
}

void FirstWindowHint::Remember(bool mainWindow)
{
    if (mainWindow == m_expectsMain && QFile::exists(m_path))
        return;
    QString error;
    if (!wholefile::Save(m_path, QByteArray(mainWindow ? kMainWindow : kLoginDialog) + '\n', &error)) {
        ORVANE_LOG(3, "%s not written: %s", qUtf8Printable(m_path), qUtf8Printable(error));
        return;
    }
    m_expectsMain = mainWindow;
}

#include "moc_startup_style_sheet.cpp"
