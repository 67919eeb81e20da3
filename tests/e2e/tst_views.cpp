// Views and sequences through the real main window: the home page's View and
// Sequence Resource open the real pages; a tour and a view added through
// their editors reach the stand-in and come back into the tables.
#include <QPushButton>
#include <QtTest>

#include "e2e_util.h"
#include "kit/custom_edit.h"
#include "modal_script.h"
#include "shell/module_btn.h"
#include "svc_instance.h"
#include "test_registry.h"
#include "views/patrol_dlg.h"
#include "views/patrol_form.h"
#include "views/patrol_list.h"
#include "views/view_config_dlg.h"
#include "views/view_config_form.h"
#include "views/view_config_pane.h"

// Each slot drives the real main window against the service: an editor opened from a page's Add
// button is filled in and confirmed, then the page's table must grow by one row and a service
// query must return the new record.
class TestViewsE2E : public QObject {
    Q_OBJECT

private slots:
    // Runs before every slot, so each slot starts from a freshly reset site and its own client;
    // the row counts checked below (one tour, three views) rely on this reset, and a null frame
    // stops the slot here.
    void init()
    {
        simctl::SetActivity(false);
        Svc()->StartupService();
        QCOMPARE(simctl::ResetSite(), 0);
        m_pFrame = e2e::StartClient();
        QVERIFY(m_pFrame);
    }
    // Runs after every slot, closing the client that init opened.
    void cleanup() { e2e::StopClient(m_pFrame); }

    void sequencePageAddsATour()
    {
        QVERIFY(e2e::ClickModule(m_pFrame, PAGE_BTN_SEQUENCE));
        auto* page = dynamic_cast<PatrolForm*>(m_pFrame->GetPage(TAB_PAGE_SEQUENCE));
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        // The reset site holds one tour, so the table must reach 2 rows once the new tour is
        // saved.
        QCOMPARE(page->GetModel()->rowCount(), 1);
        const CHN_ID chn = CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 2);
        // The script must be set up before the click on btnAdd, because that click opens the
        // editor as a modal dialog and the step has to run inside it.
        ModalScript script;
        script.Then([chn](QWidget* w) {
            auto* dialog = qobject_cast<PatrolDlg*>(w);
            QVERIFY(dialog);
            dialog->findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Night Round"));
            // Channel 2 of the device named "NVR Lobby" is added on the main stream; it is the
            // channel the stored tour must list first.
            dialog->GetList()->AddPatrolRes({ chn, STREAM_TYPE_MAIN, 0, std::string() });
            dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        page->findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();
        // Polled, because the row only appears after the dialog closes and the service has stored
        // the tour.
        QTRY_COMPARE(page->GetModel()->rowCount(), 2);
        std::list<CPatrolBean> tours;
        // Reading back() expects the new tour after the existing one in the query's result.
        QCOMPARE(Svc()->PatrolQueryElement(tours, 1), 0);
        QCOMPARE(tours.back().name, std::string("Night Round"));
        QCOMPARE(tours.back().chnList.front().chnId, chn);
    }

    void viewPageAddsAView()
    {
        QVERIFY(e2e::ClickModule(m_pFrame, PAGE_BTN_VIEW));
        auto* page = dynamic_cast<ViewConfigForm*>(m_pFrame->GetPage(TAB_PAGE_VIEW));
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        // Three views before the add, four after it.
        QCOMPARE(page->GetModel()->rowCount(), 3);
        const CHN_ID chn = CChannelBean::MakeId(simctl::DeviceIdByName("NVR Lobby"), 3);
        ModalScript script;
        script.Then([chn](QWidget* w) {
            auto* dialog = qobject_cast<ViewConfigDlg*>(w);
            QVERIFY(dialog);
            dialog->findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Hall"));
            QList<CHN_ID> ids { chn };
            // The layout is set before the drop, and the final check expects the camera in entry 0
            // of the stored view's resMap.
            dialog->OnSetLayout(VIDEO_LAYOUT_4);
            dialog->OnDragAdd(ids, STREAM_TYPE_AUTO, 0);
            dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        page->findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();
        QTRY_COMPARE(page->GetModel()->rowCount(), 4);
        std::list<CViewBean> views;
        QCOMPARE(Svc()->ViewQueryElement(views, 1), 0);
        QCOMPARE(views.back().name, std::string("Hall"));
        QCOMPARE(views.back().resMap.at(0).chnId, chn);
    }

private:
    // Set by init and handed to StopClient by cleanup; valid only within one slot.
    Frame* m_pFrame = nullptr;
};

ORVANE_TEST(TestViewsE2E);
#include "tst_views.moc"
