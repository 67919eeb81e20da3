#include "shell/startup_style_sheet.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

const char StartupStyleSheet::kStartupEnd[] = "/* ==== pages and windows of the logged-in client ==== */";

namespace {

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
        watched->removeEventFilter(this);
        // After this paint has reached the screen.
        QTimer::singleShot(0, this, &StartupStyleSheet::ApplyWhole);
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_startup_style_sheet.cpp"
