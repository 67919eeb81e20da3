// Hooks of the video layer: set, called, replaced, and an unset one that
// answers a default value instead of crashing.
#include <QtTest>

#include <QString>

#include "test_registry.h"
#include "video/video_hooks.h"

class TestVideoHooks : public QObject {
    Q_OBJECT

private slots:
    void unsetHookGivesDefault()
    {
        VideoHook<int(qint64)> count("count");
        QVERIFY(!count.IsSet());
        // An unset hook answers a value-initialised result: 0 for int, a null QString, and nothing
        // for void.
        QCOMPARE(count(5), 0);
        VideoHook<QString()> name("name");
        QVERIFY(name().isNull());
        VideoHook<void(int)> notify("notify");
        notify(3); // logged, nothing else
    }

    void setHookIsCalledWithItsArguments()
    {
        VideoHook<qint64(qint64, const QString&)> hook("sum");
        qint64 seen = 0;
        hook.Set([&seen](qint64 id, const QString& text) {
            seen = id;
            return id + text.size();
        });
        QVERIFY(hook.IsSet());
        // 64-bit ids pass whole.
        const qint64 id = 0x500000001LL;
        // 0x500000001 does not fit in 32 bits, so a truncated id would break both comparisons.
        // "abc" adds 3.
        QCOMPARE(hook(id, QStringLiteral("abc")), id + 3);
        QCOMPARE(seen, id);
    }

    void replaceGivesPreviousBack()
    {
        VideoHook<int()> hook("value");
        hook.Set([] { return 1; });
        // Set hands back the function it replaced. That function stays callable and can be set
        // again, and setting nullptr leaves the hook unset, answering 0.
        auto previous = hook.Set([] { return 2; });
        QCOMPARE(hook(), 2);
        QVERIFY(previous);
        QCOMPARE(previous(), 1);
        hook.Set(std::move(previous));
        QCOMPARE(hook(), 1);
        hook.Set(nullptr);
        QVERIFY(!hook.IsSet());
        QCOMPARE(hook(), 0);
    }
};

ORVANE_TEST(TestVideoHooks);
#include "tst_video_hooks.moc"
