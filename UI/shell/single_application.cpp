#include "shell/single_application.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "service_manager.h"

namespace {
const int kProbeTimeoutMs = 500;
const int kReadTimeoutMs = 1000;
} // namespace

SingleApplication::SingleApplication(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_strServerName(ServerNameFor(QString::fromUtf8(CCommonUtil::GetDefaultDataPath().c_str())))
{
    if (ProbeServer(m_strServerName)) {
        m_bRunning = true;
        return;
    }
    InitLocalServer();
}

bool SingleApplication::RunningElsewhere()
{
    return ProbeServer(ServerNameFor(QString::fromUtf8(CCommonUtil::GetDefaultDataPath().c_str())));
}

bool SingleApplication::ProbeServer(const QString& serverName)
{
    // Where QLocalServer puts a name that is not a path.
    const QString path = serverName.startsWith(QLatin1Char('/'))
        ? serverName
        : QDir::cleanPath(QDir::tempPath()) + QLatin1Char('/') + serverName;
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (encoded.size() >= static_cast<int>(sizeof(address.sun_path)))
        return false; // QLocalServer cannot listen there either
    std::memcpy(address.sun_path, encoded.constData(), static_cast<size_t>(encoded.size()));

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (!answered && (errno == EINPROGRESS || errno == EAGAIN)) {
        // A full backlog: someone listens, and may still take the connection.
        pollfd wait { fd, POLLOUT, 0 };
        int error = 0;
        socklen_t length = sizeof(error);
        answered = errno == EAGAIN
            || (::poll(&wait, 1, kProbeTimeoutMs) == 1
                && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0);
    }
    ::close(fd);
    return answered;
}

SingleApplication::~SingleApplication() = default;

QString SingleApplication::ServerNameFor(const QString& dataPath)
{
    QString folder = QDir::cleanPath(QDir(dataPath).absolutePath());
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (!canonical.isEmpty())
        folder = canonical;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(static_cast<qulonglong>(::getuid())));
    hash.addData("\n", 1);
    hash.addData(folder.toUtf8());
    const QString name = QStringLiteral("OrvaneClient-") + QString::fromLatin1(hash.result().toHex().left(24));
    // Only the user may reach the runtime folder; the temporary one is shared.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(QString::fromLocal8Bit(runtime)).isDir())
        return QDir(QString::fromLocal8Bit(runtime)).filePath(name);
    return name;
}

void SingleApplication::InitLocalServer()
{
    m_pLocalServer = new QLocalServer(this);
    m_pLocalServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_pLocalServer, &QLocalServer::newConnection, this, &SingleApplication::newLocalConnection);
    if (m_pLocalServer->listen(m_strServerName))
        return;
    // A name left behind by an instance that did not end cleanly.
    if (m_pLocalServer->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(m_strServerName);
        if (!m_pLocalServer->listen(m_strServerName))
            ORVANE_LOG(4, "Single instance server not listening: %s",
                m_pLocalServer->errorString().toUtf8().constData());
    }
}

void SingleApplication::newLocalConnection()
{
    QLocalSocket* socket = m_pLocalServer->nextPendingConnection();
    if (!socket)
        return;
    socket->waitForReadyRead(kReadTimeoutMs);
    delete socket;
    if (mainWindow)
        activateWindow();
}

void SingleApplication::activateWindow()
{
    if (!mainWindow)
        return;
    // A minimised or hidden-behind window is brought up before it gets the focus.
    if (mainWindow->isMinimized())
        mainWindow->setWindowState(mainWindow->windowState() & ~Qt::WindowMinimized);
    mainWindow->raise();
    mainWindow->activateWindow();
}

#include "moc_single_application.cpp"
