// The face module page: built by its key, tabs by permissions 21 and 23,
// InitPage again, and ResetPage ending subscriptions and panes.
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include "face/face_config_form.h"
#include "face/face_form.h"
#include "face/face_lib_form.h"
#include "face/face_live_form.h"
#include "face/face_record_form.h"
#include "face/face_record_passing.h"
#include "face_test_util.h"
#include "kit/page_host_window.h"
#include "kit/page_registry.h"
#include "test_registry.h"
#include "video/live_video_manager.h"
#include "video/playing_channel_registry.h"

namespace {

// Tab titles in tab order; an empty list when there are no tabs.
QStringList TabTexts(QTabWidget* tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

std::unique_ptr<FaceForm> BuildPage()
{
    // The registry builds by key. qobject_cast gives null for any other type, which yields an
    // empty pointer that the test checks; the caller owns the page.
    return std::unique_ptr<FaceForm>(qobject_cast<FaceForm*>(pageregistry::CreateKey(kFacePageKey)));
}

} // namespace

class TstFaceForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(facetest::Svc()->StartupService(), 0); }
    // No one is logged in at the start of a case, so each case logs in with the rights it needs.
    void init() { facetest::FreshSite(); }
    void cleanupTestCase() { facetest::Svc()->SessionLogout(); }

    void registeredUnderItsKey()
    {
        QVERIFY(pageregistry::FindKey(kFacePageKey));
        QVERIFY(!pageregistry::KeyTitle(kFacePageKey).isEmpty());
        QVERIFY(facetest::LoginAdmin());
        std::unique_ptr<FaceForm> page = BuildPage();
        QVERIFY(page);
        // Before InitPage the page has no current tab id and no tabs.
        QCOMPARE(page->m_pageId, TAB_PAGE_COUNT);
        QCOMPARE(page->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->count(), 0);
    }

    void tabsByPermissions_data()
    {
        QTest::addColumn<QList<int>>("permissions");
        QTest::addColumn<QStringList>("tabs");
        // The realtime tab always precedes the pass-through tab.
        QTest::newRow("both") << QList<int> { 21, 23 } << QStringList { "Realtime Monitoring", "Pass-Thru Records" };
        QTest::newRow("realtime only") << QList<int> { 21 } << QStringList { "Realtime Monitoring" };
        QTest::newRow("pass-through only") << QList<int> { 23 } << QStringList { "Pass-Thru Records" };
        // Rights outside 21 and 23 give no tab.
        QTest::newRow("neither") << QList<int> { 1, 2 } << QStringList {};
    }
    void tabsByPermissions()
    {
        QFETCH(QList<int>, permissions);
        QFETCH(QStringList, tabs);
        // The operator's rights are set before login, so the session carries exactly these.
        QVERIFY(facetest::LoginOperatorWith(std::vector<int>(permissions.begin(), permissions.end())));
        std::unique_ptr<FaceForm> page = BuildPage();
        page->resize(1400, 800);
        page->show();
        // Tabs are built here from the rights of the current login, so this must follow the login.
        page->InitPage();
        auto* tabWidget = page->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        QCOMPARE(TabTexts(tabWidget), tabs);
        // With no tabs, the current index is -1.
        QCOMPARE(tabWidget->currentIndex(), tabs.isEmpty() ? -1 : 0);
        // The library, task and record pages are never tabs, whatever the rights.
        for (QWidget* never : { static_cast<QWidget*>(page->GetLibForm()), static_cast<QWidget*>(page->GetConfigForm()),
                 static_cast<QWidget*>(page->GetRecordForm()) }) {
            QCOMPARE(tabWidget->indexOf(never), -1);
            QVERIFY(never->isHidden());
        }
        // A page without its right is neither a tab nor shown.
        if (!permissions.contains(21))
            QVERIFY(page->GetLiveForm()->isHidden());
        if (!permissions.contains(23))
            QVERIFY(page->GetPassingForm()->isHidden());
    }

    // Again: the same tabs, the five attributes handed over again.
    void initPageTwice()
    {
        QVERIFY(facetest::LoginAdmin());
        PageHostWindow host(kFacePageKey);
        auto* page = qobject_cast<FaceForm*>(host.GetPage());
        QVERIFY(page);
        host.resize(1400, 800);
        // OnLogin runs before show, so the page is set up for the admin session first.
        host.OnLogin();
        host.show();
        // Clears the face data, including the attributes; the read confirms the service answers
        // before InitPage runs.
        simctl::ClearFace();
        std::list<CCustomProperty> none;
        QCOMPARE(facetest::Svc()->GetAllCustomProperty(none), 0);
        page->InitPage();
        auto* source = page->GetPassingForm()->findChild<QLineEdit*>(QStringLiteral("oAlarmSrcEdit"));
        QVERIFY(source);
        // Text typed into the pass-through query, which the second InitPage must clear.
        source->setText(QStringLiteral("Gate"));
        page->InitPage();
        QCOMPARE(TabTexts(page->findChild<QTabWidget*>(QStringLiteral("tabWidget"))),
            (QStringList { "Realtime Monitoring", "Pass-Thru Records" }));
        std::list<CCustomProperty> all;
        facetest::Svc()->GetAllCustomProperty(all);
        // After the clear, InitPage has handed the service five attributes again.
        QCOMPARE(static_cast<int>(all.size()), 5);
        // Each set-up starts the pass-through query afresh: no source, no panel.
        QVERIFY(source->text().isEmpty());
        QVERIFY(page->GetPassingForm()->findChild<QFrame*>(QStringLiteral("frameDetail"))->isHidden());
    }

    // Closing the module's tab ends the face subscriptions and stops the panes.
    void resetPageEndsSubscriptionsAndPanes()
    {
        QVERIFY(facetest::LoginAdmin());
        PageHostWindow host(kFacePageKey);
        auto* page = qobject_cast<FaceForm*>(host.GetPage());
        host.resize(1400, 800);
        host.OnLogin();
        host.show();
        auto* grid = page->GetLiveForm()->findChild<LiveVideoManager*>(QStringLiteral("oVideoPlay"));
        QVERIFY(grid);
        // Starts the face camera in the realtime grid, which subscribes to its face events.
        grid->OnPlayStream(facetest::Camera("Face Gate"), 0);
        // Subscribing and starting playback complete asynchronously, hence the retrying checks.
        QTRY_COMPARE(simctl::FaceSubscriptionCount(), 1);
        QTRY_VERIFY(FaceLiveForm::PlayingRegistry()->IsPlaying(facetest::Camera("Face Gate")));
        // Closing the host drops the subscription before close returns, which QCOMPARE checks at
        // once. Pane playback stops later and is waited for.
        host.close();
        QCOMPARE(simctl::FaceSubscriptionCount(), 0);
        QTRY_VERIFY(FaceLiveForm::PlayingRegistry()->Channels().isEmpty());
        std::list<long long> ids;
        // The service's own face subscription list must also be empty afterwards.
        facetest::Svc()->SmartSubscribeGetList(SMART_SUBSCRIBE_FACE, ids);
        QVERIFY(ids.empty());
    }
};

ORVANE_TEST(TstFaceForm);
#include "tst_face_form.moc"
