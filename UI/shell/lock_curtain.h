#pragma once
// What a locked client shows: nothing of the site. While engaged, every
// window of the client but the login box (and the modal questions it asks)
// is kept off the screen: the windows on screen leave it, and any that opens
// during the lock (an alarm pop-up, a notification) never reaches it. The
// windows stay shown as far as their owners can tell, so their timers and
// queues carry on; Release puts back on the screen those still shown.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class LockCurtain : public QObject {
    Q_OBJECT

public:
    explicit LockCurtain(QObject* parent = nullptr);
    ~LockCurtain() override;

    // Keeps every window but `keep` off the screen until Release.
    void Engage(QWidget* keep);
    void Release();
    bool IsEngaged() const { return m_bEngaged; }
    // The windows kept off the screen, in the order they were taken.
    QList<QWidget*> Held() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MayStay(const QWidget* window) const;
    void TakeOff(QWidget* window);

    QPointer<QWidget> m_pKeep;
    QList<QPointer<QWidget>> m_held;
    bool m_bEngaged = false;
};
