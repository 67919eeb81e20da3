#pragma once
// Writes every record of a face record query to a CSV file (RFC 4180,
// UTF-8, committed only when complete) with the records' pictures in the
// folder "Image" beside it. Picture file names from the records are reduced
// to a safe base name and kept apart: no two lines name one file, and no
// earlier file is overwritten. A failed or stopped export leaves no CSV and
// removes the pictures it wrote.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>

#include "face/face_record_query.h"
#include "kit/waitingdlg.h"

class FaceRecordExportThread : public TaskThread {
    Q_OBJECT

public:
    enum Result {
        EXPORT_OK = 0,
        EXPORT_OPEN_FAILED = 1, // the CSV file could not be opened
        EXPORT_WRITE_FAILED = 2, // a write failed (full disk): nothing kept
        EXPORT_STOPPED = 3, // the page went away
        EXPORT_QUERY_FAILED = 4, // the service refused the records
    };

    // `query` has counted the records (`total` of them).
    FaceRecordExportThread(const QString& filePath, const FaceRecordQuery& query, int total);

    QString FilePath() const { return m_filePath; }
    int Total() const { return m_total; }
    // After the run: records written, and those counted but not read.
    int Written() const { return m_written; }
    int Skipped() const { return m_skipped; }
    // Pictures that could not be written (their cells stay empty).
    int PictureFailures() const { return m_pictureFailures; }

    // A file name from the record as a safe name of one file: no folders, no
    // "..", no characters that file systems refuse; never empty.
    static QString SafeFileName(const std::string& local8Bit);

    // Test seam: the nth write from now on (CSV lines and pictures counted
    // together, 1 the next) fails as on a full disk; 0 turns it off.
    static void FailNthWriteForTests(int n);

protected:
    int Work() override;

    virtual QStringList Header() const = 0;
    // The line of a record with its picture cells (as Pictures lists them).
    virtual QStringList Line(const CFaceAlarmLogInfo& record, const QStringList& pictureCells) const = 0;
    struct Picture {
        const QByteArray* bytes;
        const std::string* fileName;
    };
    virtual QList<Picture> Pictures(const CFaceAlarmLogInfo& record) const = 0;

    static QString Utf8(const std::string& text);

private:
    bool Write(class QIODevice& device, const QByteArray& bytes);
    // The cell of one picture: its path, or empty when it has no data or name
    // or could not be written.
    QString WritePicture(const QString& folder, const QByteArray& bytes, const std::string& name, bool& failed);
    void RemoveWritten();

    QString m_filePath;
    FaceRecordQuery m_query;
    int m_total;
    int m_written = 0;
    int m_skipped = 0;
    int m_pictureFailures = 0;
    QSet<QString> m_usedNames; // lower case
    QStringList m_writtenFiles;

    static std::atomic<int> s_failAt;
};
