// The login's values as the pages receive them, also for a page that starts
// listening after they went out.
#include <QSignalSpy>
#include <QtTest>

#include "kit/login_session.h"
#include "test_registry.h"

class TestLoginValues : public QObject {
    Q_OBJECT

private slots:
    // One process, one session: the cases run in this order.
    void nothingToResendBeforeTheFirstLogin()
    {
        LoginSession* session = LoginSession::GetInstance();
        QSignalSpy collect(session, &LoginSession::hide_collect);
        QSignalSpy button(session, &LoginSession::hide_chn_col_btn);
        // Resend has no stored values yet, so neither signal fires.
        session->Resend();
        QCOMPARE(collect.count(), 0);
        QCOMPARE(button.count(), 0);
    }

    void lateListenerGetsTheLastValues_data()
    {
        QTest::addColumn<bool>("collect");
        QTest::addColumn<bool>("button");
        QTest::newRow("both shown") << true << true;
        QTest::newRow("both hidden") << false << false;
        QTest::newRow("mixed") << true << false;
    }
    // Rows run in order on the same session, so each row's emits overwrite the values left by the
    // row before.
    void lateListenerGetsTheLastValues()
    {
        QFETCH(bool, collect);
        QFETCH(bool, button);
        LoginSession* session = LoginSession::GetInstance();
        // Emitting both signals records them as the session's last values.
        emit session->hide_collect(collect);
        emit session->hide_chn_col_btn(button);

        const int before = session->Listeners();
        QSignalSpy collectSpy(session, &LoginSession::hide_collect);
        QSignalSpy buttonSpy(session, &LoginSession::hide_chn_col_btn);
        // Each QSignalSpy connects once, raising Listeners by one.
        QCOMPARE(session->Listeners(), before + 2);
        // Resend sends each stored value once more, so spies made after the emits still get it,
        // carrying the value last emitted in this row.
        session->Resend();
        QCOMPARE(collectSpy.count(), 1);
        QCOMPARE(collectSpy.first().first().toBool(), collect);
        QCOMPARE(buttonSpy.count(), 1);
        QCOMPARE(buttonSpy.first().first().toBool(), button);
    }
};

ORVANE_TEST(TestLoginValues);
#include "tst_login_values.moc"
