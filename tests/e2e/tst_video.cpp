// The pane grids' hooks in the real client: the live folder hands over its
// PTZ panel and the configuration folder runs its dialog over the grid.
#include <QtTest>

#include <memory>

#include "live/video_ptz.h"
#include "sysconfig/sys_config_dlg.h"
#include "test_registry.h"
#include "video/video_hooks.h"

class TestVideoGridHooks : public QObject {
    Q_OBJECT

private slots:
    void ptzPanelOfTheLivePages()
    {
        QVERIFY(videohooks::CreatePtzPanel().IsSet());
        std::unique_ptr<PtzPanelBase> panel(videohooks::CreatePtzPanel()());
        QVERIFY(dynamic_cast<VideoPtz*>(panel.get()));
        QVERIFY(!panel->parent());
    }

    void configurationDialogAtItsFirstPage()
    {
        QVERIFY(videohooks::RunSysConfigDlg().IsSet());
        QWidget grid;
        int startPage = -1;
        QWidget* parent = nullptr;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<SysConfigDlg*>(QApplication::activeModalWidget());
            if (dlg) {
                startPage = dlg->GetStartPage();
                parent = dlg->parentWidget();
                dlg->reject();
            }
        });
        videohooks::RunSysConfigDlg()(&grid);
        QCOMPARE(startPage, 0);
        QCOMPARE(parent, &grid);
    }
};

ORVANE_TEST(TestVideoGridHooks);
#include "tst_video.moc"
