// The download module: a QNetworkAccessManager request behind the plain
// interface the client loads.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "shell/http_download_module.h"

namespace {

class HttpDownload : public IHttpDownload {
public:
    // The request starts in the constructor. The events are connected with the reply as context,
    // so they run on the reply's thread and end when the reply is deleted.
    HttpDownload(const QUrl& url, const HttpDownloadEvents& events)
        : m_manager(new QNetworkAccessManager)
        , m_reply(m_manager->get(QNetworkRequest(url)))
    {
        // With the reply parented to the manager, the manager's later deletion also frees the
        // reply.
        m_reply->setParent(m_manager);
        QObject::connect(m_reply, &QNetworkReply::downloadProgress, m_reply, events.progress);
        QObject::connect(m_reply, &QNetworkReply::readyRead, m_reply, events.readyRead);
        QObject::connect(m_reply, &QNetworkReply::finished, m_reply, events.finished);
    }

    ~HttpDownload() override
    {
        // The owner may end the download from inside one of its events.
        QObject::disconnect(m_reply, nullptr, nullptr, nullptr);
        // Abort would emit finished. The connections are cut just before it so that no event
        // reaches an owner that is already destroying this object.
        m_reply->abort();
        // Deferred because the destructor may run inside one of the reply's own signals; deleting
        // now would free the reply while it is emitting.
        m_manager->deleteLater();
    }

    QByteArray ReadAll() override { return m_reply->readAll(); }
    void Abort() override { m_reply->abort(); }
    bool Failed() const override { return m_reply->error() != QNetworkReply::NoError; }
    QString ErrorString() const override { return m_reply->errorString(); }

private:
    QNetworkAccessManager* m_manager;
    QNetworkReply* m_reply;
};

} // namespace

extern "C" __attribute__((visibility("default"))) IHttpDownload* OrvaneStartHttpDownload(
    const QUrl& url, const HttpDownloadEvents& events)
{
    return new HttpDownload(url, events);
}
