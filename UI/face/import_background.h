#pragma once
// The worker of the member import: reads the CSV file row by row on its own
// thread, checks each row and its photo and adds it through the service,
// reporting failed rows and progress. A stop request is seen between steps;
// the worker never waits for the dialog.

#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>

#include "records_face.h"

Q_DECLARE_METATYPE(CFaceInfo)

class ImportBackground : public QObject {
    Q_OBJECT

public:
    explicit ImportBackground(QObject* parent = nullptr);

    bool IsStopped() const { return m_stop.load(); }

signals:
    void show_error_msg(QString text);
    // A failed row as parsed so far, with the reason.
    void show_failed_row(CFaceInfo info, QString error);
    void set_progress(int progress);

public slots:
    void OnImportFile(qint64 libId, QString fileName);
    // Any thread.
    void OnStopImport();

private:
    std::atomic<bool> m_stop { false };
};
