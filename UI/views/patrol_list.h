#pragma once
// The channel table of a sequence resource: a check box, the channel, its
// stream and (for PTZ cameras) its preset per row. The sequence editor uses
// it to edit and reorder channels; the view editor and the wall's window
// panel show a pane's resource in it read-only and follow stream and preset
// choices through its signals.

#include <QString>
#include <QWidget>
#include <vector>

#include "records_device.h"
#include "records_patrol.h"
#include "records_view.h"
#include "svc_types.h"

class CustomIconBtn;
class QPushButton;
class QTableWidget;

class PatrolList : public QWidget {
    Q_OBJECT

public:
    explicit PatrolList(QWidget* parent = nullptr);

    // The translated name of a stream: 0 "Main", 1 "Sub", 2 "Third",
    // 255 "Auto"; empty for any other value. Returned by value, so callers
    // on any thread keep their own text.
    static QString GetStreamName(int stream);

    // false: the read-only look of the dark windows.
    void SetEditMode(bool edit);
    // A pane's resource: a whole sequence resource or one live channel.
    void ShowViewRes(void* pane, const CViewRes& res);
    void SetPatrolRes(const std::vector<CPatrolRes>& list);
    void AddPatrolRes(const CPatrolRes& res);
    // The rows with a known channel, in order; false (and a message) when a
    // row has no stream chosen.
    bool GetPatrolRes(std::vector<CPatrolRes>& list);
    int GetRowCount() const;
    // The channel of a row, 0 for a row of an unknown channel.
    CHN_ID GetRowChannel(int row) const;
    int GetRowStream(int row) const;
    int GetRowPreset(int row) const;
    void SetRowChecked(int row, bool checked);
    QTableWidget* GetTable() const { return m_pTable; }

    // Set by the wall's window panel right after SetEditMode(false).
    bool m_bWallMode = false;

signals:
    void change_stream(void* pane, int stream);
    void change_preset(void* pane, CHN_ID chnId, int preset);
    void delete_all(void* pane);

public slots:
    void checkAll(int column);
    void on_btnDel_clicked();
    void on_btnTop_clicked();
    void on_btnUp_clicked();
    void on_btnDown_clicked();
    void on_btnBottom_clicked();

private:
    void UpdateButtons();
    void SetStreamCombo(int row, int stream);
    void SetPresetCombo(int row, int preset);
    void PutStreamCombo(int row, const CChannelBean& chn, int stream);
    void PutPresetCombo(int row, const CChannelBean& chn, int preset);
    bool HasPresetChoice(const CChannelBean& chn) const;
    int GetSelectedRow() const;
    void SwapRows(int a, int b);
    void MoveRow(int from, int to);
    bool IsRowChecked(int row) const;
    bool BoxesEnabled() const { return !m_bSequence || m_bEditMode; }
    void OnStreamActivated();
    void OnPresetActivated();

    QTableWidget* m_pTable = nullptr;
    CustomIconBtn* m_pBtnDel = nullptr;
    QList<QPushButton*> m_moveButtons;
    void* m_pPane = nullptr;
    bool m_bEditMode = true;
    bool m_bSequence = true;
    bool m_bFilling = false; // SetPatrolRes adds its rows
};
