#pragma once
// When the alarm live-view pop-up may come up: never over a modal dialog,
// whose clicks and keys it would take. Asked while a modal dialog is open, or
// on screen when one opens, the pop-up waits (hidden) and comes up when the
// last modal dialog has closed.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class AlarmViewGate : public QObject {
    Q_OBJECT

public:
    // `popup` is the pop-up; `show` brings it up (the main window's checks
    // included) once no modal dialog is open.
    AlarmViewGate(QWidget* popup, std::function<void()> show, QObject* parent = nullptr);
    ~AlarmViewGate() override;

    // The pop-up is wanted: shown now, or when the modal dialogs have closed.
    void Request();
    bool IsWaiting() const { return m_bWaiting; }
    // A modal window other than the pop-up is open.
    bool ModalOpen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowIfFree();

    QPointer<QWidget> m_pPopup;
    std::function<void()> m_show;
    bool m_bWaiting = false;
    bool m_bCheckQueued = false;
};
