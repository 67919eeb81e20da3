// The cover over the wall panel during a sequence over the whole wall: its
// two buttons turned into requests, the pause button's state set only by
// the page, covering its panel through resizes, refusing the panel's close
// while shown, and its translucent mask.
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "test_registry.h"
#include "wall/pause_and_resume_btn.h"
#include "wall/wall_patrol_progress.h"

namespace {

// A panel with the cover over it, shown at 600 x 400.
struct Covered {
    Covered()
    {
        panel.resize(600, 400);
        panel.setAutoFillBackground(true);
        QPalette palette = panel.palette();
        palette.setColor(QPalette::Window, Qt::white);
        panel.setPalette(palette);
        cover = new WallPatrolProgress(&panel);
        panel.show();
        if (!QTest::qWaitForWindowExposed(&panel))
            qWarning("panel not exposed");
    }
    QWidget panel;
    WallPatrolProgress* cover;
};

} // namespace

class TestWallPatrolOverlay : public QObject {
    Q_OBJECT

private slots:
    void builtHidden()
    {
        Covered c;
        QVERIFY(c.cover->isHidden());
        QCOMPARE(c.cover->PauseButton()->objectName(), QStringLiteral("btnPatrolPauseOrResume"));
        QCOMPARE(c.cover->StopButton()->objectName(), QStringLiteral("btnPatrolStop"));
        QVERIFY(c.cover->findChild<QFrame*>(QStringLiteral("PanelBackground5")));
        QVERIFY(c.cover->PauseButton()->isCheckable());
        QCOMPARE(c.cover->StopButton()->toolTip(), QStringLiteral("Stop"));
        QCOMPARE(c.cover->PauseButton()->size(), QSize(72, 72));
    }

    void pressOnPause_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("pause");
        QTest::newRow("left while running") << false << int(Qt::LeftButton) << 1 << true;
        QTest::newRow("left while paused") << true << int(Qt::LeftButton) << 1 << false;
        QTest::newRow("right") << false << int(Qt::RightButton) << 0 << false;
        QTest::newRow("middle") << true << int(Qt::MiddleButton) << 0 << false;
    }
    void pressOnPause()
    {
        QFETCH(bool, paused);
        QFETCH(int, button);
        QFETCH(int, requests);
        QFETCH(bool, pause);
        Covered c;
        c.cover->show();
        c.cover->SetPaused(paused);
        QSignalSpy asked(c.cover, &WallPatrolProgress::pause_patrol);
        QSignalSpy clicked(c.cover->PauseButton(), &QPushButton::clicked);
        QTest::mouseClick(c.cover->PauseButton(), static_cast<Qt::MouseButton>(button));
        QCOMPARE(asked.count(), requests);
        if (requests)
            QCOMPARE(asked.first().first().toBool(), pause);
        // Only the page moves the button, from the state the service reports.
        QCOMPARE(c.cover->PauseButton()->isChecked(), paused);
        QCOMPARE(clicked.count(), 0);
    }

    // Keys leave the state alone too.
    void keysOnPause()
    {
        Covered c;
        c.cover->show();
        QCOMPARE(c.cover->PauseButton()->focusPolicy(), Qt::NoFocus);
        QTest::keyClick(c.cover->PauseButton(), Qt::Key_Space);
        QVERIFY(!c.cover->PauseButton()->isChecked());
        c.cover->SetPaused(true);
        QTest::keyClick(c.cover->PauseButton(), Qt::Key_Space);
        QVERIFY(c.cover->PauseButton()->isChecked());
    }

    void pauseButtonState_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QString>("tip");
        QTest::newRow("paused") << true << "Resume";
        QTest::newRow("running") << false << "Pause";
    }
    void pauseButtonState()
    {
        QFETCH(bool, paused);
        QFETCH(QString, tip);
        Covered c;
        c.cover->SetPaused(!paused);
        c.cover->SetPaused(paused);
        QCOMPARE(c.cover->PauseButton()->isChecked(), paused);
        QCOMPARE(c.cover->PauseButton()->toolTip(), tip);
    }

    // While a start is asked for, pause is held off; stop stays usable.
    void pauseDisabled()
    {
        Covered c;
        c.cover->show();
        c.cover->SetPauseDisabled(true);
        QSignalSpy asked(c.cover, &WallPatrolProgress::pause_patrol);
        QSignalSpy stopped(c.cover, &WallPatrolProgress::stop_patrol);
        QTest::mouseClick(c.cover->PauseButton(), Qt::LeftButton);
        QCOMPARE(asked.count(), 0);
        QTest::mouseClick(c.cover->StopButton(), Qt::LeftButton);
        QCOMPARE(stopped.count(), 1);
        c.cover->SetPauseDisabled(false);
        QTest::mouseClick(c.cover->PauseButton(), Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
    }

    void coversItsPanel()
    {
        Covered c;
        c.cover->show();
        QCOMPARE(c.cover->geometry(), c.panel.rect());
        c.panel.resize(800, 500);
        QCOMPARE(c.cover->geometry(), QRect(0, 0, 800, 500));
        // A resize while hidden is caught up with at the next show.
        c.cover->hide();
        c.panel.resize(640, 360);
        c.cover->show();
        QCOMPARE(c.cover->geometry(), QRect(0, 0, 640, 360));
        // Laid over what the panel holds, also what came after it.
        auto* later = new QWidget(&c.panel);
        later->setGeometry(0, 0, 640, 360);
        later->show();
        c.cover->hide();
        c.cover->show();
        QCOMPARE(c.panel.childAt(320, 20), static_cast<QWidget*>(c.cover));
    }

    void panelKeptOpen_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("cover shown") << true;
        QTest::newRow("cover hidden") << false;
    }
    void panelKeptOpen()
    {
        QFETCH(bool, shown);
        Covered c;
        c.cover->setVisible(shown);
        QCOMPARE(c.panel.close(), !shown);
        QCOMPARE(c.panel.isVisible(), shown);
    }

    // A translucent black over the panel, alpha 150: white shows as 105.
    void mask()
    {
        Covered c;
        c.cover->show();
        const QImage picture = c.panel.grab().toImage();
        for (const QPoint& p : { QPoint(2, 2), QPoint(597, 397), QPoint(100, 300) }) {
            const QColor seen = picture.pixelColor(p);
            QVERIFY2(qAbs(seen.red() - 105) <= 2 && qAbs(seen.green() - 105) <= 2 && qAbs(seen.blue() - 105) <= 2,
                qPrintable(seen.name()));
        }
    }
};

ORVANE_TEST(TestWallPatrolOverlay);
#include "tst_wall_patrol_overlay.moc"
