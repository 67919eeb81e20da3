#pragma once
// Qt styles every new widget at the next turn of the event loop. The main
// window and its home page are built hidden before the login, so the login
// dialog's first turn would style many widgets nobody sees yet. While
// a DeferredPolish is active, widgets of hidden windows are not styled then;
// Finish() styles them all, in the order Qt would have, before the login's
// work touches them.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class DeferredPolish : public QObject {
    Q_OBJECT
public:
    // Active from here on, for the whole application.
    DeferredPolish();
    // Holds nothing back any more; what was held back is styled when shown.
    ~DeferredPolish() override;

    // Inactive from now on; every widget held back is styled.
    void Finish();
    int HeldBackCount() const { return m_heldBack.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QWidget>> m_heldBack;
    bool m_bActive = true;
};
