#pragma once
// The application's style sheet is long, and Qt parses all of it when the
// first widget is styled: most of the time before the login dialog shows.
// The windows before the login need only the sheet's first part, up to the
// line `kStartupEnd`; that part is the application's sheet until the login
// dialog has painted (or the login is done, whichever comes first), then the
// whole sheet takes over. A sheet without that line is used whole at once.
//
// Whether the first window is the login dialog is known only once the site
// has been read. FirstWindowHint remembers what the last start showed, so
// that after an automatic login the whole sheet is parsed while the site is
// still being read; a wrong guess costs time, never the look.

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

class StartupStyleSheet : public QObject {
    Q_OBJECT
public:
    // The line that ends the part the windows before the login need.
    static const char kStartupEnd[];

    // The sheet's bytes as the client takes them: up to the first zero byte.
    // False when the file cannot be read.
    static bool Read(const QString& path, QByteArray& sheet);
    // What comes before the line `kStartupEnd`; the whole sheet without it.
    static QByteArray StartupPart(const QByteArray& whole);

    // `whole` is the sheet in UTF-8; only the part in use is decoded.
    explicit StartupStyleSheet(const QByteArray& whole, QObject* parent = nullptr);

    // Makes the first part the application's sheet and has Qt parse it now.
    void ApplyStartupPart();
    // Makes the whole sheet the application's sheet and has Qt parse it now;
    // does nothing when it already is.
    void ApplyWhole();
    // The whole sheet is applied once `window` has painted for the first
    // time: the window shows as soon as the first part allows, and the rest
    // is parsed while the operator reads it.
    void ApplyWholeAfterFirstPaint(QWidget* window);
    bool IsWholeApplied() const { return m_wholeApplied; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QByteArray m_whole;
    QPointer<QWidget> m_watched;
    bool m_wholeApplied = false;
};

class FirstWindowHint {
public:
    // The file that holds it; it need not exist.
    explicit FirstWindowHint(const QString& path);
    // True when the last start opened the main window at once.
    bool ExpectsMainWindow() const { return m_expectsMain; }
    // Written only when it differs from what was read; a failure is logged
    // and the next start guesses again.
    void Remember(bool mainWindow);

private:
    QString m_path;
    bool m_expectsMain = false;
};
