#pragma once
// Page 6, the e-map: the map resource tree, the channel tree for placing and
// the picture library on the left, the map canvas with its tools on the
// right, and the two modes "Map" (review) and "Edit Map" chosen by the
// user's rights (4 view maps, 3 edit maps). Service events of groups 9 and 0
// become refreshes of the tree and the canvas; the alarm pop-up's "go to
// map" finds a channel's hot spot here.

#include <QPoint>

#include <atomic>
#include <list>

#include "common/queued_records.h"
#include "kit/page_form.h"
#include "kit/page_hooks.h"
#include "observer.h"
#include "records_event.h"
#include "svc_codes.h"

class MapRelation;
class MapTreeWdt;
class MapWidget;
class QButtonGroup;
class WidgetForm;

namespace Ui {
class MapForm;
}

class MapForm : public PageForm, public IObserver<CEventBean>, public IMapPage {
    Q_OBJECT

public:
    explicit MapForm(QWidget* parent = nullptr);
    ~MapForm() override;

    // Rights and mode: live pop-ups closed, the root map loaded again.
    void InitPage() override;
    // The tab was closed: live pop-ups, then the playback dialog, close.
    void ResetPage() override;
    // Opens the map of the channel's hot spot and selects it; false, after
    // telling the operator, when the channel is on no map.
    bool LocateChnOnMap(qint64 channel) override;
    // The service's thread: copies what it keeps for the UI thread.
    void OnServiceEvent(CEventBean* event) override;

    MapWidget* Canvas() const;
    MapRelation* Relation() const;
    MapTreeWdt* ChannelTree() const;
    bool IsReviewMode() const { return reviewMode; }
    bool HasRootMap() const { return !noRootMap; }

signals:
    void closeAllLiveWdt();
    void close_playback();
    void report_event(const CEventBean& event);
    void sel_map(COMMON_ID id);
    void find_point(COMMON_ID id);

public slots:
    void openVideoSlot(WidgetForm* pPlayWdt, QPoint p);

private slots:
    void reviewClicked();
    void editClicked();
    void OnReportEvent(const CEventBean& event);
    void setBtnState(bool enabled);
    void on_btnPicManage_clicked();
    void OnUpdateCloseAllStatus(bool enabled);
    void OnSetBtnVisible(bool bVisible);
    void OnSelChecked(bool bChecked);
    void OnAlarmCheck(bool bChecked);
    void OnDoorCheck(bool bChecked);
    void OnVideoCheck(bool bChecked);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Ui::MapForm* ui;
    // Written on the UI thread, read by the service's event thread.
    std::atomic<bool> shown { false };
    bool reviewMode = false;
    bool noRootMap = true;
    QButtonGroup* modeGroup;
    std::list<tagEventGroup> eventGroups;
};
