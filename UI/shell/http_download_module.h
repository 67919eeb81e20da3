#pragma once
// The download module (libOrvaneDownload) fetches a URL through Qt Network,
// which brings its own libraries with it. The client loads the module when
// the operator first downloads a new version, not at start-up. This header
// is all the two share: plain virtual calls, no Qt object crossing between
// them.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class IHttpDownload {
public:
    // Destroying a download that still runs stops it; no event follows.
    virtual ~IHttpDownload() = default;
    // What has arrived since the last call.
    virtual QByteArray ReadAll() = 0;
    // Ends the download as failed: `finished` follows at once.
    virtual void Abort() = 0;
    // After `finished`: whether it ended with an error, and the reason.
    virtual bool Failed() const = 0;
    virtual QString ErrorString() const = 0;
};

// Called on the thread that started the download.
struct HttpDownloadEvents {
    std::function<void(qint64 received, qint64 total)> progress;
    std::function<void()> readyRead;
    std::function<void()> finished;
};

// The module's one entry: a download of `url` started on the calling thread.
using StartHttpDownloadFn = IHttpDownload* (*)(const QUrl& url, const HttpDownloadEvents& events);
constexpr const char kStartHttpDownload[] = "OrvaneStartHttpDownload";
constexpr const char kDownloadModule[] = "OrvaneDownload";
