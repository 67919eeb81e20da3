#pragma once
// What the three download windows share: the download speed they offer and
// keep in the recording settings, and their download requests, whose
// refusals are shown. A window that got no request through stays open and
// stores nothing.

#include <QList>

#include "svc_types.h"

class QAbstractButton;

class DownloadRequests {
public:
    explicit DownloadRequests(int speed);

    // One download; false when the service refused it (the code is kept).
    bool Request(CHN_ID chnId, int recordSrc, int recordType, N_TIME_T begin, N_TIME_T end);
    int Made() const { return m_made; }
    int Accepted() const { return m_accepted; }
    const QList<int>& Refusals() const { return m_refusals; }

    // After the requests: each refusal's text once; with at least one request
    // accepted the speed is stored. True when one was accepted.
    bool Finish() const;

    // The speed the radio buttons choose: normal, else top, else high.
    static int ChosenSpeed(const QAbstractButton* normal, const QAbstractButton* top);
    // Checks the radio button of a stored speed ("top" is offered hidden, only kept).
    static void ShowSpeed(int speed, QAbstractButton* normal, QAbstractButton* high, QAbstractButton* top);
    // The stored speed; high when the settings cannot be read.
    static int StoredSpeed();
    // Writes the speed into freshly read recording settings; a failed read
    // writes nothing. Failures are shown.
    static void StoreSpeed(int speed);

private:
    int m_speed;
    int m_made = 0;
    int m_accepted = 0;
    QList<int> m_refusals;
};
