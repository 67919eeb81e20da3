#pragma once
// The device-side linkage of one alarm source: for a camera or a device and
// an alarm type (and, for alarm inputs, the input) what the alarm triggers on
// each linked device — live view, preset, alarm output, video wall — and
// whether a mail goes out. Read from the service, edited in a table, saved
// back; unsaved edits are asked about before the source, type or input
// changes. Alarm input types also edit the input's settings. Device events
// for the shown source read it again.

#include <list>
#include <string>

#include <QList>
#include <QString>
#include <QWidget>

#include "observer.h"
#include "records_alarm.h"
#include "records_device.h"
#include "records_event.h"
#include "svc_types.h"

class AlarmInput;
class AlarmTypeActions;
class QAbstractButton;
class QAction;
class QButtonGroup;
class QHideEvent;
class QMenu;

namespace Ui {
class AlarmConfigLinkCfg;
}

class AlarmConfigLinkCfg : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    // The table's columns.
    enum Column { COL_CHECK = 0, COL_NAME, COL_LIVE, COL_PRESET, COL_OUTPUT, COL_WALL, COL_COUNT };

    explicit AlarmConfigLinkCfg(QWidget* parent = nullptr);
    ~AlarmConfigLinkCfg() override;

    // Forgets the source and shows nothing (per-login refresh).
    void ResetSource();
    // Service thread: only signals the UI thread.
    void OnServiceEvent(CEventBean* event) override;

    qint64 GetDeviceId() const { return m_devId; }
    qint64 GetChannelId() const { return m_chnId; }
    bool IsDeviceMode() const { return m_bDevice; }
    int GetAlarmType() const { return m_nAlarmType; }
    QString GetAlarmInputText() const { return m_strInput; }
    const CAlarmLinkActCfg& GetLoadedCfg() const { return m_cfg; }
    // The capability action of an alarm type; null when the table lacks it.
    QAction* TypeAction(int alarmType) const;
    QMenu* TypeMenu() const { return m_pTypeMenu; }
    AlarmInput* GetAlarmInput() const { return m_pAlarmInput; }

    // "number[name]" and back; false (both left empty) for a text of another shape.
    static QString MakeResourceText(const QString& number, const QString& name);
    static bool ParseResourceText(const QString& text, QString& number, QString& name);
    // Where the service keeps the linkage of a device's alarm type: the id
    // (the device's, or its altId for the cloud's own alarms) and the code.
    static void SourceKey(const CDeviceBean& dev, int alarmType, qint64& id, std::string& code);
    // The alarm types of the camera menu for a camera's device type: three
    // sub-menus in order ("Online/Offline", "VCA", "Event").
    static QList<QList<int>> CameraMenuTypes(int devType);
    // The device menu of a device type and its default type; false for a
    // type without a menu. Alarm input types only with inputs.
    static bool DeviceMenuTypes(int devType, bool hasInputs, QList<int>& types, int& defaultType);

    // Part of the action table (alarm_config_link_table.cpp).
    // Shows the loaded linkage: the mail box and one row per linked device.
    void FillTable();
    // The table as a linkage; with `report` a row without action is reported
    // and fails the read, without it such a row is left out.
    bool GetTableCfg(CAlarmLinkActCfg& cfg, bool report);
    // Builds the cells of an existing empty row for a device, found by code
    // when one is given, else by id.
    void AddTableRow(int row, long long devId, const std::string& devCode);
    bool IsAllChecked() const;

signals:
    void report_event(int type, qint64 id);
    void eventType(int type);
    void alarmConfigLinkCfgMove();

public slots:
    void OnSelCamera(CHN_ID chn);
    void OnSelDevice(DEV_ID dev);
    void OnActionTriggered(QAction* action);
    void showByEventType(int type);
    void showTabByIndex(int index);
    void showInputNumberSlot(std::list<CResourceBean> inputs);
    void changeBySwitchId();
    void onEventReport(int type, qint64 id);
    void onAlarmQVWallClicked(QAbstractButton* button);
    void checkAll(int col);
    void onAlarmConfigLinkCfgMove();

private slots:
    void on_oAddBtn_clicked();
    void on_oDeleteBtn_clicked();
    void on_tableWidget_cellClicked(int row, int column);
    void on_oSaveBtn_clicked();
    void on_btnCopy_clicked();
    void on_oAlarmParaBtn_clicked();
    void on_btnMail_clicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void InitTable();
    void LoadLinkCfg();
    bool SaveLinkCfg(bool report);
    void CheckModified();
    void SetCtrlEnabled(bool enable);
    // Shows a source that cannot be edited: no device, no menu.
    void RefuseSource();
    // The type of a capability action (none for a null one), with the tab it opens on.
    void ApplyType(QAction* action);
    void SetTypeMenu(QMenu* menu);
    QMenu* BuildMenu(const QList<QList<int>>& sections, const QStringList& titles);
    void ShowMessage(int type, const QString& text) const;

    Ui::AlarmConfigLinkCfg* m_pUi;
    qint64 m_devId = -1;
    qint64 m_chnId = -1;
    bool m_bDevice = false;
    int m_nAlarmType;
    QString m_strInput;
    CAlarmLinkActCfg m_cfg;
    bool m_bEditable = true;
    // The unsaved-changes question is open: the change that asked it loads
    // afterwards, so device events must not reload under the operator's edits.
    bool m_bAskingToSave = false;
    AlarmTypeActions* m_pActions = nullptr;
    QMenu* m_pTypeMenu = nullptr;
    QButtonGroup* m_pWallGroup = nullptr;
    AlarmInput* m_pAlarmInput = nullptr;
};
