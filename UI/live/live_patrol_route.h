#pragma once
// The editor of one patrol route of a PTZ camera: number (1-15), name and
// 2 to 32 preset points with their stays. Beside the table a live pane shows
// the camera, and Preview runs the edited route on it before saving: the
// route is written for the preview and put back (edit) or deleted (add) when
// the preview ends. The PTZ panel receives every signal and destroys the
// dialog on closeDlg().

#include <QDialog>
#include <QList>

#include <list>

#include "records_device.h"
#include "records_ptz.h"
#include "svc_types.h"

class QComboBox;
class TableRowData;
class VideoPlay;
namespace Ui {
class LivePatrolRoute;
}

class LivePatrolRoute : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMaxRows = 32;
    static constexpr int kMinRows = 2;
    static constexpr int kMaxRoute = 15;
    static constexpr int kPreviewScreen = 8;

    explicit LivePatrolRoute(QWidget* parent = nullptr);
    ~LivePatrolRoute() override;

    void SetChn(CHN_ID chn) { m_lChnId = chn; }
    // Edit mode: the route to change, by its number and name.
    void SetRoute(int number, const QString& name);
    bool IsEditMode() const { return m_nEdit == 1; }
    bool IsPreviewing() const { return m_nPreview == 1; }
    int RowCount() const { return m_nRowCount; }
    const CCruiseBean& GetInitRoute() const { return m_initRoute; }
    VideoPlay* GetPreviewPane() const { return m_pPane; }

    void InitRouteInfo();
    void ShowCruiseInfo(const CCruiseBean& route);
    void InsertTableRow(int row, TableRowData* record);
    bool RefreshCruiseList();
    bool GetTrackList();
    int GetSelectedRow();
    void SwapRows(int a, int b);
    bool IsAllChecked() const;
    QComboBox* GetSenderPresetBox() const;
    void SetEditDisabled(bool disabled);
    void PlayPreviewVideo();

signals:
    void closeDlg();
    void newPreset(QWidget* parent);
    void prePresetId(int preset, bool selected);
    void lStartCruiseId(int number);
    void lStopCruiseId(int number, bool clearSelection);
    void lDelCruiseId(int number);
    void getPatrolList();
    void sendCruiseInfo(int number);

public slots:
    void on_btnAddRoute_clicked();
    void on_btnDelRoute_clicked();
    void on_btnUp_clicked();
    void on_btnDown_clicked();
    void on_btnTop_clicked();
    void on_btnBottom_clicked();
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void OnWidgetHeaderClicked(int col);
    void on_btnNewPreset_clicked();
    void OnBtnOpreation();
    void on_btnPreview_clicked();
    N_BOOL OnPreview(std::list<CTrackBean> oTrackList);
    N_BOOL OnStopPreview();
    void OnMaxDialog();
    N_BOOL OnStopPreview(int lPreviewId);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Refuse(const QString& text) const;
    void ShowFailure(int code) const;
    // A modify refused because the route is gone: the panel reloads and the dialog closes.
    void CloseOnRouteGone();
    TableRowData* NewRow();
    // Writes the route as it was at opening back; false when that failed.
    bool RestoreInitRoute();
    int NumberValue() const;

    Ui::LivePatrolRoute* ui;

    CHN_ID m_lChnId = -1;
    int m_nEdit = 0;
    int m_nInitNumber = -1;
    QString m_strInitName;
    CCruiseBean m_initRoute;
    bool m_bHasInitRoute = false;
    QList<TableRowData*> m_rows;
    int m_nRowCount = 0;
    std::list<CResourceBean> m_presets;
    std::list<CCruiseBean> m_routes;
    std::list<CTrackBean> m_tracks;
    int m_nMax = 0;
    int m_nPreview = 0;
    long long m_lPreviewNumber = 0;
    bool m_bClosing = false;
    VideoPlay* m_pPane = nullptr;
    N_HWND m_hPane = 0;
};
