#pragma once
// The application object: at most one client runs per user and data folder.
// A second start finds the first one's local server, connects, and ends; the
// first one brings its main window forward. Other users, and clients of
// other data folders, have servers of their own.

#include <QApplication>
#include <QPointer>
#include <QString>

class QSocketNotifier;

class SingleApplication : public QApplication {
    Q_OBJECT

public:
    SingleApplication(int& argc, char** argv);
    ~SingleApplication() override;

    // True when another instance answered during construction.
    bool isRunning() const { return m_bRunning; }
    // The same probe without an application object: a start that finds
    // another instance this way can leave before it builds anything.
    static bool RunningElsewhere();
    void activateWindow();

    QString GetServerName() const { return m_strServerName; }
    // The local server of a data folder, for the current user: a name made
    // from a hash of the user id and the folder's absolute path, in the
    // user's runtime folder when there is one (else the temporary folder).
    static QString ServerNameFor(const QString& dataPath);

    // Window that a second start activates; not owned.
    QPointer<QWidget> mainWindow;

private:
    // Connects to the named server, waiting at most kProbeTimeoutMs; the
    // server sees the connection and its end, nothing is sent.
    static bool ProbeServer(const QString& serverName);
    void InitLocalServer();
    void newLocalConnection();

    bool m_bRunning = false;
    int m_listenFd = -1;
    QSocketNotifier* m_pNotifier = nullptr;
    QByteArray m_socketPath; // the file this instance listens at, once it does
    QString m_strServerName;
};
