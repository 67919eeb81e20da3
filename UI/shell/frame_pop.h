#pragma once
// The pop-up area above the main window's status bar: the latest alarms
// ("Latest Alarm") and the message history ("Message") on one stack, with
// the alarm-sound toggle and the "Display Link Video" switch in its title row.

#include <QAtomicInt>
#include <QDialog>

#include "observer.h"

class PopAlarmList;
class PopInfoList;

namespace Ui {
class FramePop;
}

class FramePop : public QDialog, public IObserver<int> {
    Q_OBJECT
public:
    enum View { VIEW_ALARM = 0, VIEW_MESSAGE = 1 };

    explicit FramePop(QWidget* parent = nullptr);
    ~FramePop() override;

    // 0 the alarm view, 1 the message view, anything else hides the area.
    void ShowView(int view);
    // The main window, parent of the alarm preview windows.
    void SetFrame(QWidget* frame);
    // Shown through this area's operations and not closed by the user since.
    bool IsShown() const { return m_bShown; }
    // "Display Link Video": whether an alarm opens the alarm live-view pop-up.
    bool IsLinkView() const { return m_bLinkView; }
    bool IsAlarmSoundOn() const { return m_bAlarmSound.loadAcquire() != 0; }
    // Per-login resets, called by the main window after each login.
    void ResetAlarmList();
    void ClearMessages();

    PopAlarmList* GetAlarmList() const { return m_pAlarmList; }
    PopInfoList* GetInfoList() const { return m_pInfoList; }

    // Service thread: the alarm-sound switch changed.
    void OnAlarmSoundEvent(int* value) override;

signals:
    void show_alarm_record();
    void alarmSound_changed();
    void showViewSig(bool show);

public slots:
    void showAlarmWin_slot();
    void showInfoWin_slot();
    void OnShowHistoryMsg();
    void HiddenAlarmForm();
    void showAlarmRecord();
    void UpdateAlarmSound();

private slots:
    void on_pushButton_clicked();
    void on_btnAlarmSound_clicked();
    void showLinkView(bool bShow);

private:
    bool IsPageShowing(int page) const;
    void HideArea();

    Ui::FramePop* ui;
    PopAlarmList* m_pAlarmList;
    PopInfoList* m_pInfoList;
    QAtomicInt m_bAlarmSound { 0 }; // written by the library's thread
    bool m_bLinkView = false;
    bool m_bShown = false;
};
