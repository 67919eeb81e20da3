#include "shell/single_application.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "service_manager.h"

namespace {

const int kProbeTimeoutMs = 500;
const int kBacklog = 50;

// The socket file of a server name: a name that is not a path lies in the
// temporary folder (where QLocalServer puts it). False when too long.
bool SocketAddress(const QString& serverName, sockaddr_un& address, QByteArray* path = nullptr)
{
    const QString full = serverName.startsWith(QLatin1Char('/'))
        ? serverName
        : QDir::cleanPath(QDir::tempPath()) + QLatin1Char('/') + serverName;
    const QByteArray encoded = QFile::encodeName(full);
    address = sockaddr_un {};
    address.sun_family = AF_UNIX;
    if (encoded.size() >= static_cast<int>(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, encoded.constData(), static_cast<size_t>(encoded.size()));
    if (path)
        *path = encoded;
    return true;
}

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
    sockaddr_un address;
    if (!SocketAddress(serverName, address))
        return false; // nobody can listen there either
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

SingleApplication::~SingleApplication()
{
    if (m_listenFd < 0)
        return;
    delete m_pNotifier;
    ::close(m_listenFd);
    ::unlink(m_socketPath.constData());
}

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
    sockaddr_un address;
    QByteArray path;
    if (!SocketAddress(m_strServerName, address, &path)) {
        ORVANE_LOG(4, "Single instance server not listening: the name %s is too long",
            qUtf8Printable(m_strServerName));
        return;
    }
    // Bound under a name of its own and closed to other users before it is
    // moved into place. A file left there by an instance that did not end
    // cleanly is replaced: nobody answered the probe.
    sockaddr_un staged;
    if (!SocketAddress(QFile::decodeName(path + ".new-" + QByteArray::number(::getpid())), staged))
        staged = address;
    const char* bound = staged.sun_path;
    ::unlink(bound);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const bool listening = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&staged), sizeof(staged)) == 0
        && ::chmod(bound, S_IRUSR | S_IWUSR) == 0 && ::listen(fd, kBacklog) == 0
        && (std::strcmp(bound, path.constData()) == 0 || ::rename(bound, path.constData()) == 0);
    if (!listening) {
        ORVANE_LOG(4, "Single instance server not listening at %s: %s", path.constData(), std::strerror(errno));
        if (fd >= 0) {
            ::unlink(bound);
            ::close(fd);
        }
        return;
    }
    m_listenFd = fd;
    m_socketPath = path;
    m_pNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, [this] { newLocalConnection(); });
}

void SingleApplication::newLocalConnection()
{
    // A second start connects, sends nothing and leaves.
    bool heard = false;
    for (;;) {
        const int peer = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0)
            break;
        ::close(peer);
        heard = true;
    }
    if (heard && mainWindow)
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
