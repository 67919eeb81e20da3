#pragma once
// The status bar's "Recording Download" window: up to 16 channels from the
// channel tree or the favourites, a span of at most one week, a search of
// all of them on a task thread, and download requests for what was found,
// by file or for the whole span. Closing it only hides it: checks, times,
// results, filters and speed stay until the next opening.

#include <QList>

#include <map>

#include "kit/waitingdlg.h"
#include "records_playback.h"
#include "svc_types.h"

class QComboBox;
class QDateTime;
class QTableWidgetItem;
class CustomTableWdt;
class DownloadRequests;

namespace Ui {
class MultiDownloadWindow;
}

class MultiDownloadWindow : public WaitTaskDialog {
    Q_OBJECT

public:
    static constexpr int kMaxChannels = 16;
    static constexpr int kMaxSpanSeconds = 604800; // one week

    explicit MultiDownloadWindow(QWidget* parent = nullptr);
    ~MultiDownloadWindow() override;

    // 1 when the span is acceptable, else 0 after a message.
    static int CheckTimeSpan(N_TIME_T start, N_TIME_T end, N_TIME_T longest);

    const std::map<CHN_ID, RECORD_LIST>& RecordMap() const { return m_oRecordMap; }
    const QList<CHN_ID>& SelectedChannels() const { return m_oSelChnList; }
    int RecordSource() const { return m_nRecordSrc; }
    bool IsCollectPanelShown() const { return m_bCollectShown; }

public slots:
    void OnOpenCollectDialog(CHN_ID id);
    // Shows (true) or hides the favourites panel.
    void OnHideShowCollectPanel(bool show);

protected:
    void OnTaskDone(int result, TaskThread* thread) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void on_btnSearch_clicked();
    void on_btnDownLoad_clicked();
    void on_btnCancel_clicked();
    void OnChnSelChanged();
    void OnNameAndTypeFilter(int index);

private:
    // The speed: the radio buttons and configuration 3.
    void LoadDownloadSpeed();
    int GetDownloadSpeed() const;
    void ApplyChannelSelection();

    // Result tables.
    void InitFileTable();
    void ResetResultViews();
    void ShowTimeRange(const QDateTime& start, const QDateTime& end);
    void FillFileTable();
    void AddFileRow(const CRecordBean& record, const QString& channelName);
    void AddRecordTypeItem(int type);
    static void FindRowsByText(CustomTableWdt* table, int rowCount, int column, const QString& text,
        QList<QTableWidgetItem*>& found);
    void FilterByNameAndType();
    void GetDownloadMode(int& mode) const;
    void DownloadByFile(DownloadRequests& requests);
    // False when it refused with a message of its own.
    bool DownloadByTime(DownloadRequests& requests);
    void UncheckAllRows();

    // Search.
    QList<CHN_ID> GetSearchChannels();

    int m_nRecordSrc;
    Ui::MultiDownloadWindow* ui;
    int m_nShownSpeed = -1; // the stored speed the radio buttons last took
    QList<CHN_ID> m_oSelChnList;
    std::map<CHN_ID, RECORD_LIST> m_oRecordMap;
    bool m_bCollectShown = false;
};
