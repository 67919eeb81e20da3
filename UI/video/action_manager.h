#pragma once
// Every action a pane's context menu can show, created once per pane and
// reused for each menu; the pane connects them, the status bean picks the
// entries and their check marks when a menu opens.

#include <QObject>

class QAction;
class QActionGroup;
class QMenu;

class ActionManager : public QObject {
    Q_OBJECT

public:
    explicit ActionManager(QObject* parent = nullptr);
    ~ActionManager() override;

    QAction* m_pScale;
    QAction* m_pStretch;
    QAction* m_pDisplayRatio;
    QAction* m_pMaximize;
    QAction* m_pFullScreen;
    QAction* m_pSnapshot;
    QAction* m_pContinuousSnap;
    QAction* m_pSnapshotAll;
    QAction* m_pLocalRecord;
    QAction* m_pCentralRecord;
    QAction* m_pPtzControl;
    QAction* m_pFisheyeControl;
    QAction* m_pDigitalZoom;
    QAction* m_pClientConfig;
    QAction* m_pClose;
    QAction* m_pCloseAll;
    QAction* m_pStartClip;
    QAction* m_pStopClip;
    QAction* m_pDownload;
    QAction* m_pCameraInfo;
    QAction* m_pPlayToWall;
    QAction* m_pInstantPlayback;
    QAction* m_pIntercom;
    QAction* m_pAlarmOut;
    QAction* m_pStreamType;
    QAction* m_pStreamAuto;
    QAction* m_pStreamMain;
    QAction* m_pStreamSub;
    QAction* m_pStreamThird;
    QAction* m_pVideoSettings;
    QAction* m_pVcaRule;
    QAction* m_pPlayLocalRecord;
    QAction* m_pManualAlarm;
    QAction* m_pWindowInfo;
    QActionGroup* m_pStreamGroup;
    QActionGroup* m_pRatioGroup;
    QMenu* m_pRatioMenu;

private:
    QAction* Make(const QString& text, bool checkable);
};
