#pragma once
// The pane's worker: lives on the pane's VideoBackThread and makes the
// blocking library calls of live play, stop, stream change, sound, two-way
// audio, preset recall and the hand-back of play events, one request at a
// time in the order the pane sent them. Requests and answers travel by queued
// signals; every request names the window handle or channel it concerns.

#include <QObject>

#include "svc_types.h"
#include "video/payload_ledger.h"

class CEventBean;

class VideoBackground : public QObject {
    Q_OBJECT

public:
    explicit VideoBackground(QObject* parent = nullptr);
    // Frees the payloads of requests that were still queued when the thread
    // ended (they were never handled).
    ~VideoBackground() override;

    // A heap payload sent with a queued request becomes the worker's: the
    // slot frees it when it has used it, the destructor when it never ran.
    template <class T>
    T* Adopt(T* payload)
    {
        return m_payloads.Adopt(payload);
    }
    int PendingPayloadCount() const { return m_payloads.Count(); }

public slots:
    void OnStopPlay(N_HWND hWnd);
    void OnStartIntercom(N_HWND hWnd);
    void OnStartIntercom(CHN_ID chn);
    void OnStopIntercom();
    void OnStartSound(N_HWND hWnd);
    void OnStopSound();
    void OnPlayLive(N_HWND hWnd, CHN_ID chn, int stream);
    void OnChangeStream(N_HWND hWnd, int stream);
    void OnGotoPreset(CHN_ID chn, int preset);
    void OnPlayEvent(N_HWND hWnd, CEventBean* event);

signals:
    void finish_playsound(int result);
    void sig_norecord();

private:
    PayloadLedger m_payloads;
};
