#pragma once
// The application object: at most one client runs per executable file name.
// A second start finds the first one's local server, connects, and ends; the
// first one brings its main window forward.

#include <QApplication>
#include <QPointer>
#include <QString>

class QLocalServer;

class SingleApplication : public QApplication {
    Q_OBJECT

public:
    SingleApplication(int& argc, char** argv);
    ~SingleApplication() override;

    // True when another instance answered during construction.
    bool isRunning() const { return m_bRunning; }
    void activateWindow();

    QString GetServerName() const { return m_strServerName; }

    // Window that a second start activates; not owned.
    QPointer<QWidget> mainWindow;

private slots:
    void newLocalConnection();

private:
    void InitLocalServer();

    bool m_bRunning = false;
    QLocalServer* m_pLocalServer = nullptr;
    QString m_strServerName;
};
