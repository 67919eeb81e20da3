// Hooks of recorded play in the real client: the video layer's stream
// dialog shows the sequence list's stream names, and a pane's clip opens the
// download folder's clip dialog over the pane.
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QTimer>
#include <QtTest>

#include "download/record_cut.h"
#include "records_playback.h"
#include "test_registry.h"
#include "video/play_select_stream.h"
#include "video/video_hooks.h"

class TestPlaybackHooks : public QObject {
    Q_OBJECT

private slots:
    void streamNamesOfTheSequenceList()
    {
        // The hook is installed before the dialog is built, and Main, Sub and Third are the box's
        // first three entries, in that order.
        QVERIFY(videohooks::StreamName().IsSet());
        PlaySelectStream dialog;
        auto* box = dialog.findChild<QComboBox*>(QStringLiteral("cbxStream"));
        QVERIFY(box);
        QCOMPARE(box->itemText(0), QStringLiteral("Main"));
        QCOMPARE(box->itemText(1), QStringLiteral("Sub"));
        QCOMPARE(box->itemText(2), QStringLiteral("Third"));
    }

    void clipDialogOverThePane()
    {
        // The hook runs the clip dialog modally, so the call below blocks until the dialog closes.
        QVERIFY(videohooks::RunRecordCut().IsSet());
        QWidget pane;
        const QDateTime start(QDate(2026, 3, 10), QTime(8, 0));
        QWidget* parent = nullptr;
        QDateTime shownStart;
        // The zero-delay timer fires inside the modal's event loop. It reads the dialog's parent
        // and shown start, then rejects the dialog so the hook call returns. If no RecordCut is
        // the active modal, both values stay empty and the comparisons fail.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<RecordCut*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            parent = dlg->parentWidget();
            shownStart = dlg->findChild<QDateTimeEdit*>(QStringLiteral("PopupDateTimeEdit"))->dateTime();
            dlg->reject();
        });
        // The clip lasts one minute from 08:00 on 2026-03-10 and is shown over the pane.
        videohooks::RunRecordCut()(0x100000001LL, start.toSecsSinceEpoch(), start.addSecs(60).toSecsSinceEpoch(),
            RECORD_SRC_CENTER, RECORD_TYPE_ALL, &pane);
        // The dialog is parented to the pane and starts at the clip's begin.
        QCOMPARE(parent, &pane);
        QCOMPARE(shownStart, start);
    }
};

ORVANE_TEST(TestPlaybackHooks);
#include "tst_playback_hooks.moc"
