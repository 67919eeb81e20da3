// The style sheet in two steps at start-up: the part the windows before the
// login need, then the whole sheet once the login dialog has painted; and the
// hint that has the whole sheet parsed first when the last start logged in by
// itself.
#include <QFrame>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "login_test_util.h"
#include "shell/splash_screen.h"
#include "shell/startup_style_sheet.h"
#include "test_registry.h"

namespace {

QByteArray ShippedSheet()
{
    QByteArray sheet;
    StartupStyleSheet::Read(QCoreApplication::applicationDirPath() + QStringLiteral("/res/style_orvane.qss"), sheet);
    return sheet;
}

// The widget as it would appear on screen, at the size it has.
QImage Look(QWidget* widget)
{
    // Polishing first makes the application's current sheet apply before the grab.
    widget->ensurePolished();
    return widget->grab().toImage();
}

// Builds a fresh window under the application's sheet as it is now.
using Build = std::function<std::unique_ptr<QWidget>()>;

// The sheet is set before build() runs, so the window is created and polished under it. The window
// is destroyed once its image is taken.
QImage LookUnder(const QString& sheet, const Build& build)
{
    qApp->setStyleSheet(sheet);
    std::unique_ptr<QWidget> window = build();
    return Look(window.get());
}

} // namespace

// Every test starts from a fresh site, and the application's sheet is cleared afterwards so that
// no style carries over to the next test.
class TestStartupStyle : public QObject {
    Q_OBJECT

private slots:
    void init() { logintest::FreshSite(); }
    void cleanup() { qApp->setStyleSheet(QString()); }

    void partEndsAtTheLine_data()
    {
        QTest::addColumn<QByteArray>("whole");
        QTest::addColumn<QByteArray>("part");
        const QByteArray line = StartupStyleSheet::kStartupEnd;
        // The part is everything before the marker line, including the newline that ends the last
        // rule. Without the marker the part is the whole text, and with the marker first the part
        // is empty.
        QTest::newRow("line in the middle") << QByteArray("QWidget { color: red; }\n" + line + "\nQLabel { color: blue; }")
                                            << QByteArray("QWidget { color: red; }\n");
        QTest::newRow("no line: all of it") << QByteArray("QWidget { color: red; }") << QByteArray("QWidget { color: red; }");
        QTest::newRow("line first") << QByteArray(line + "\nQLabel { color: blue; }") << QByteArray();
    }

    void partEndsAtTheLine()
    {
        QFETCH(QByteArray, whole);
        QFETCH(QByteArray, part);
        QCOMPARE(StartupStyleSheet::StartupPart(whole), part);
    }

    void readStopsAtAZeroByte()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheet.qss"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length is given because the literal holds a zero byte. The 22 bytes of the rule, one
        // zero byte and the 7 bytes of "garbage" make 30, and Read keeps only the 22 before the
        // zero.
        file.write(QByteArray("QLabel { color: red; }\0garbage", 30));
        file.close();
        QByteArray sheet;
        QVERIFY(StartupStyleSheet::Read(path, sheet));
        QCOMPARE(sheet, QByteArray("QLabel { color: red; }"));
        // A missing file makes Read return false.
        QVERIFY(!StartupStyleSheet::Read(dir.filePath(QStringLiteral("missing.qss")), sheet));
    }

    // The shipped sheet's first part must give the windows before the login
    // exactly the look the whole sheet gives them.
    void windowsBeforeTheLoginLookTheSame_data()
    {
        QTest::addColumn<int>("which");
        // which selects the window: 0 for the splash screen, 1 for the login dialog, 2 for the
        // login dialog with its Cloud tab checked.
        QTest::newRow("splash screen") << 0;
        QTest::newRow("login dialog") << 1;
        QTest::newRow("login dialog, cloud tab") << 2;
    }

    void windowsBeforeTheLoginLookTheSame()
    {
        QFETCH(int, which);
        const QByteArray whole = ShippedSheet();
        QVERIFY(!whole.isEmpty());
        const QByteArray part = StartupStyleSheet::StartupPart(whole);
        // A part shorter than the whole proves that the shipped sheet contains the marker line.
        QVERIFY2(part.size() < whole.size(), "the shipped sheet has no end of its start-up part");
        const Build build = [which]() -> std::unique_ptr<QWidget> {
            if (which == 0)
                return std::make_unique<SplashScreen>();
            auto dialog = std::make_unique<LoginDlg>();
            if (which == 2) {
                // Every button named CustomTabBtn2 is searched, and the one labelled Cloud is
                // checked.
                const auto tabs = dialog->findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2"));
                for (QPushButton* tab : tabs) {
                    if (tab->text() == QLatin1String("Cloud"))
                        tab->setChecked(true);
                }
            }
            return dialog;
        };
        // The same window is built once under the part alone and once under the whole sheet. Its
        // two images must match pixel for pixel.
        const QImage withPart = LookUnder(QString::fromUtf8(part), build);
        const QImage withWhole = LookUnder(QString::fromUtf8(whole), build);
        QVERIFY(!withPart.isNull());
        QCOMPARE(withPart.size(), withWhole.size());
        QVERIFY2(withPart == withWhole, "a rule after the start-up part changes a window before the login");
    }

    // A widget styled with the part looks, once the whole sheet is applied,
    // as one styled with the whole sheet from the start.
    void wholeSheetRestylesWhatThePartStyled()
    {
        const QByteArray line = StartupStyleSheet::kStartupEnd;
        // Before the marker every QFrame gets the dark colour. After it, only frames named late
        // get the red colour and a larger minimum width.
        const QByteArray whole = "QFrame { background-color: #102030; min-width: 40px; min-height: 20px; }\n" + line
            + "\nQFrame#late { background-color: #C04020; min-width: 60px; }\n";
        StartupStyleSheet sheets(whole);
        sheets.ApplyStartupPart();
        QVERIFY(!sheets.IsWholeApplied());
        // Created while only the part is applied, with the name that only the later rule matches.
        QFrame early;
        early.setObjectName(QStringLiteral("late"));
        early.resize(80, 30);
        const QImage before = Look(&early);
        // Pixel (5, 5) still shows the colour from the part, because the rule for late is not yet
        // in force.
        QCOMPARE(before.pixelColor(5, 5), QColor(0x10, 0x20, 0x30));

        sheets.ApplyWhole();
        QVERIFY(sheets.IsWholeApplied());
        QFrame fresh;
        fresh.setObjectName(QStringLiteral("late"));
        fresh.resize(80, 30);
        // early is grabbed again after ApplyWhole. It now shows the later rule and equals a frame
        // created under the whole sheet.
        const QImage after = Look(&early);
        QCOMPARE(after.pixelColor(5, 5), QColor(0xC0, 0x40, 0x20));
        QCOMPARE(after, Look(&fresh));
    }

    void wholeSheetFollowsTheFirstPaint()
    {
        const QByteArray whole = "QWidget { color: #FFFFFF; }\n" + QByteArray(StartupStyleSheet::kStartupEnd)
            + "\nQLabel { color: #FF0000; }\n";
        StartupStyleSheet sheets(whole);
        sheets.ApplyStartupPart();
        QWidget window;
        window.resize(80, 40);
        // processEvents runs before show(), so the whole sheet must wait for a paint, not just for
        // a turn of the event loop.
        sheets.ApplyWholeAfterFirstPaint(&window);
        QCoreApplication::processEvents();
        // Not before the window paints.
        QVERIFY(!sheets.IsWholeApplied());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(sheets.IsWholeApplied());
        QCOMPARE(qApp->styleSheet(), QString::fromUtf8(whole));
        // Once is all: applying again changes nothing.
        qApp->setStyleSheet(QStringLiteral("QWidget {}"));
        sheets.ApplyWhole();
        QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget {}"));
    }

    void sheetWithoutTheLineIsWholeAtOnce()
    {
        const QByteArray whole = "QWidget { color: #FFFFFF; }\n";
        StartupStyleSheet sheets(whole);
        sheets.ApplyStartupPart();
        // Without the marker the part is the whole sheet, so IsWholeApplied is already true after
        // ApplyStartupPart.
        QVERIFY(sheets.IsWholeApplied());
        QCOMPARE(qApp->styleSheet(), QString::fromUtf8(whole));
    }

    // What the last start showed first; anything unclear is the login dialog.
    void firstWindowHintReadsOnlyItsOwnWord_data()
    {
        // A null array means that no file is written, while the empty, non-null row writes a file
        // of zero bytes.
        QTest::addColumn<QByteArray>("text"); // null: no file
        QTest::addColumn<bool>("main");
        QTest::newRow("no file") << QByteArray() << false;
        QTest::newRow("main window") << QByteArray("main\n") << true;
        QTest::newRow("main window, no line end") << QByteArray("main") << true;
        QTest::newRow("login dialog") << QByteArray("login\n") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        // Only the word main, with or without one line end, counts. A longer word, a leading zero
        // byte, or text beyond 4096 spaces all read as the login dialog.
        QTest::newRow("other text") << QByteArray("mainly\n") << false;
        QTest::newRow("binary") << QByteArray("\x00main\xff", 6) << false;
        QTest::newRow("long file") << QByteArray("main") + QByteArray(4096, ' ') + "x" << false;
    }
    void firstWindowHintReadsOnlyItsOwnWord()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, main);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("first_window"));
        if (!text.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        QCOMPARE(FirstWindowHint(path).ExpectsMainWindow(), main);
    }

    void firstWindowHintIsWrittenWhenItChanges()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("first_window"));
        // Remember writes the file, and a fresh FirstWindowHint on the same path reads back what
        // was stored.
        FirstWindowHint first(path);
        first.Remember(false);
        QVERIFY(QFile::exists(path));
        QVERIFY(!FirstWindowHint(path).ExpectsMainWindow());
        first.Remember(true);
        QVERIFY(first.ExpectsMainWindow());
        QVERIFY(FirstWindowHint(path).ExpectsMainWindow());

        // The same again leaves the file as it was.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("main   \n");
        file.close();
        // The file holds main with trailing spaces, and remembering main again must leave those
        // bytes untouched.
        FirstWindowHint(path).Remember(true);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("main   \n"));
    }

    void firstWindowHintThatCannotBeWrittenIsOnlyLogged()
    {
        QTemporaryDir dir;
        // The folder does not exist, so the write fails. The hint then does not report the main
        // window, and no file appears.
        const QString path = dir.filePath(QStringLiteral("no such folder/first_window"));
        FirstWindowHint hint(path);
        hint.Remember(true);
        QVERIFY(!hint.ExpectsMainWindow());
        QVERIFY(!QFile::exists(path));
    }
};

ORVANE_TEST(TestStartupStyle);

#include "tst_startup_style.moc"
