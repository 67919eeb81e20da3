// Styling held back for hidden windows while the login dialog is up.
#include <QLabel>
#include <QPointer>
#include <QtTest>

#include <memory>

#include "shell/deferred_polish.h"
#include "test_registry.h"

namespace {

bool Polished(const QWidget* widget)
{
    return widget->testAttribute(Qt::WA_WState_Polished);
}

// A hidden window with a child, as the main window waits behind the login.
struct HiddenWindow {
    QWidget window;
    QLabel* child = new QLabel(QStringLiteral("child"), &window);
};

} // namespace

class TestDeferredPolish : public QObject {
    Q_OBJECT

private slots:
    void hiddenWindowsWaitForFinish()
    {
        DeferredPolish deferred;
        HiddenWindow hidden;
        QWidget shown;
        auto* shownChild = new QLabel(QStringLiteral("shown"), &shown);
        shown.show();
        auto* lateChild = new QLabel(QStringLiteral("late"), &shown);
        QCoreApplication::processEvents();

        // On screen: styled as usual, also a child added after the show.
        QVERIFY(Polished(&shown) && Polished(shownChild) && Polished(lateChild));
        // Hidden: held back.
        QVERIFY(!Polished(&hidden.window) && !Polished(hidden.child));
        QCOMPARE(deferred.HeldBackCount(), 2);

        deferred.Finish();
        QVERIFY(Polished(&hidden.window) && Polished(hidden.child));
        QCOMPARE(deferred.HeldBackCount(), 0);

        // Afterwards Qt styles new hidden widgets at the next turn again.
        HiddenWindow later;
        QCoreApplication::processEvents();
        QVERIFY(Polished(&later.window) && Polished(later.child));
    }

    void heldBackWindowShownIsStyled()
    {
        DeferredPolish deferred;
        HiddenWindow hidden;
        QCoreApplication::processEvents();
        QVERIFY(!Polished(hidden.child));
        hidden.window.show();
        QVERIFY(Polished(&hidden.window) && Polished(hidden.child));
    }

    void widgetGoneBeforeFinish()
    {
        auto deferred = std::make_unique<DeferredPolish>();
        auto hidden = std::make_unique<HiddenWindow>();
        const QPointer<QLabel> child = hidden->child;
        QCoreApplication::processEvents();
        QCOMPARE(deferred->HeldBackCount(), 2);
        hidden.reset();
        QVERIFY(child.isNull());
        // Finishing skips what is gone.
        deferred->Finish();
        QCOMPARE(deferred->HeldBackCount(), 0);
    }

    // Cancelled (the login dialog closed): nothing is held back any more,
    // what was held back is styled when shown.
    void goneWithoutFinish()
    {
        auto deferred = std::make_unique<DeferredPolish>();
        HiddenWindow hidden;
        QCoreApplication::processEvents();
        deferred.reset();
        QVERIFY(!Polished(hidden.child));
        HiddenWindow later;
        QCoreApplication::processEvents();
        QVERIFY(Polished(later.child));
        hidden.window.show();
        QVERIFY(Polished(hidden.child));
    }
};

ORVANE_TEST(TestDeferredPolish);
#include "tst_deferred_polish.moc"
