#pragma once
// The pictures of a record export, written into the folder "Image" beside
// the CSV file. Names from the records are reduced to one safe file name (no
// folders, no "..", nothing file systems refuse) and kept apart: no two
// records share a file and no file already there is overwritten. A failed
// export removes what it wrote. Writes go through WriteAll so that a test
// can make one fail as on a full disk.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <string>

class QIODevice;

class ExportPictureFolder {
public:
    // The folder beside the CSV file at `csvPath`.
    explicit ExportPictureFolder(const QString& csvPath);

    QString Folder() const { return m_folder; }
    bool Create() const;

    // Writes the bytes under the record's name (local 8-bit). Returns the
    // file's path, or empty when there is nothing to write (null bytes or no
    // name) or the file could not be opened (counted in Failures). A write
    // that fails sets `failed`: the export cannot be complete.
    QString Write(const QByteArray& bytes, const std::string& local8BitName, bool& failed);
    int Failures() const { return m_failures; }
    QString LastError() const { return m_lastError; }
    // Deletes every file this folder wrote.
    void RemoveWritten();

    static QString SafeFileName(const QString& name);
    // Writes all bytes; false on a short or failed write.
    static bool WriteAll(QIODevice& device, const QByteArray& bytes);
    // Test seam: the nth WriteAll from now on (1 the next) fails as on a full
    // disk; 0 turns it off.
    static void FailNthWriteForTests(int n);

private:
    QString m_folder;
    QSet<QString> m_used; // lower case: names differing in case share a file elsewhere
    QStringList m_written;
    int m_failures = 0;
    QString m_lastError;
};
