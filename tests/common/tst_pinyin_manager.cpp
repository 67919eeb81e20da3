/*
 * Tests a table of Chinese readings: files of "U+code, tag, reading" lines are loaded into a
 * PinyinManager, either the shared instance from the default path or one built on a crafted
 * temporary file. Readings are folded to toneless Latin text, and texts are split into items that
 * carry either a reading or a bare code unit. Compare, ComparePinyin, CompareKeys, CompareItem and
 * CompareChar must agree on one order. Line-end variants, unreadable files whose failure shows up
 * in a file under the data folder, the per-text cache, and loading the shared instance on a worker
 * thread are covered too.
 */
#include <QtTest>

#include <algorithm>
#include <memory>

#include "common/pinyin_manager.h"
#include "test_registry.h"

namespace {

// "+reading" for an item with a reading, "-c" for a bare code unit; items joined by "|".
QString Render(const QList<PinyinItem>& items)
{
    QStringList parts;
    for (const PinyinItem& item : items)
        parts << (item.hasReading ? QStringLiteral("+") : QStringLiteral("-")) + item.text;
    return parts.join(QLatin1Char('|'));
}

// True only when the file opens and every byte is written. A short write fails the caller's
// QVERIFY.
bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// Any file under the data folder that holds the text.
bool DataFolderContains(const QString& text)
{
    // Every file below the folder named by this environment variable is read whole as UTF-8. The
    // first file containing the text ends the search.
    const QString dataDir = QString::fromLocal8Bit(qgetenv("ORVANE_DATA_DIR"));
    QDirIterator it(dataDir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly) && QString::fromUtf8(f.readAll()).contains(text))
            return true;
    }
    return false;
}

// In UTF-16 this is two surrogate code units. The tests expect each one rendered as its own bare
// item, with no reading.
const QString kSurrogatePair = QString::fromUcs4(U"\U00020000"); // kMandarin in the file, but past the BMP

} // namespace

class TestPinyinManager : public QObject {
    Q_OBJECT

private:
    // Holds the crafted files. QTemporaryDir removes it with the test object.
    QTemporaryDir m_dir;
    // Built on the crafted file in initTestCase and shared by the crafted-reading tests.
    std::unique_ptr<PinyinManager> m_crafted;

    // The shared instance. After DelInstance, the next call must again give a fully loaded table,
    // as delInstanceLoadsAgain checks.
    PinyinManager* Real() { return PinyinManager::GetInstance(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(QFile::exists(PinyinManager::DefaultReadingsPath()),
            qPrintable(PinyinManager::DefaultReadingsPath()));
        // More than 20000 readings shows the whole default table was loaded.
        QVERIFY(Real()->ReadingCount() > 20000);

        // Tone folding, odd lines, and a line above U+FFFF before lower code points.
        const QByteArray crafted = QByteArray("# Unihan-like readings for the tests\n"
                                              "#U+4E01\tkMandarin\tcomment\n"
                                              "U+4E00\tkMandarin\tyī\n"
                                              "U+4E01\tkMandarin\tdīng\n"
                                              "U+4E02\tkDefinition\tsee the kMandarin field\n"
                                              "U+4E03\tkCantonese\tcat1\n"
                                              "U+4E04\tkMandarin\tǖ ǘ ǚ ǜ ü\n"
                                              "U+4E05\tkMandarin\tāáǎà ōóǒò ēéěè īíǐì ūúǔù\n"
                                              "U+4E06\tkMandarin\tń ň ǹ ḿ\n"
                                              "U+4E07\tkMandarin\tĀÁ\n"
                                              "U+ZZZZ\tkMandarin\tbad\n"
                                              "U+\tkMandarin\tempty\n"
                                              "kMandarin\tnocode\n"
                                              "U+4E08\tkMandarin\tfirst\n"
                                              "U+4E08\tkMandarin\tsecond\n"
                                              "U+4E09\tkMandarin\tone\ttwo\n"
                                              "U+4E0A\tkMandarin\tshàng\r\n"
                                              "U+4E0B\tkMandarin\n"
                                              "U+4e0c\tkMandarin\tlower\n"
                                              "U+20000\tkMandarin\thē\n"
                                              "U+4E0D\tkMandarin\tbù\n");
        const QString path = m_dir.filePath(QStringLiteral("crafted.txt"));
        QVERIFY(WriteFile(path, crafted));
        m_crafted = std::make_unique<PinyinManager>(path);
    }

    void craftedReadings_data()
    {
        // clang-format off
        QTest::addColumn<QChar>("unit");
        QTest::addColumn<QString>("reading");
        QTest::newRow("plain") << QChar(0x4E00) << "yi";
        QTest::newRow("comment line skipped") << QChar(0x4E01) << "ding";
        QTest::newRow("tag only in a value") << QChar(0x4E02) << "";
        QTest::newRow("other tag") << QChar(0x4E03) << "";
        // Tone marks on lower-case a, o, e, i and u are dropped, but ü keeps its diaeresis. So ǖ ǘ
        // ǚ ǜ all become ü.
        QTest::newRow("u with diaeresis stays") << QChar(0x4E04) << QString::fromUtf8("ü ü ü ü ü");
        QTest::newRow("all tones folded") << QChar(0x4E05) << "aaaa oooo eeee iiii uuuu";
        // Marks on n and m, and on capitals in the next row, are not folded and stay as written.
        QTest::newRow("rare marks kept") << QChar(0x4E06) << QString::fromUtf8("ń ň ǹ ḿ");
        QTest::newRow("capitals not folded") << QChar(0x4E07) << QString::fromUtf8("ĀÁ");
        // The U+ZZZZ line must not load as code 0, so U+0000 has no reading.
        QTest::newRow("bad code point not at 0") << QChar(0) << "";
        QTest::newRow("later line replaces") << QChar(0x4E08) << "second";
        // With extra tab fields, the last field is taken as the reading.
        QTest::newRow("last field wins") << QChar(0x4E09) << "two";
        QTest::newRow("CRLF line end") << QChar(0x4E0A) << "shang";
        QTest::newRow("no reading field") << QChar(0x4E0B) << "";
        QTest::newRow("lower-case hex") << QChar(0x4E0C) << "lower";
        // A line above U+FFFF earlier in the file must not stop the lines after it from loading.
        QTest::newRow("read past a line above U+FFFF") << QChar(0x4E0D) << "bu";
        // clang-format on
    }

    void craftedReadings()
    {
        QFETCH(QChar, unit);
        QFETCH(QString, reading);
        QCOMPARE(m_crafted->Reading(unit), reading);

        // A one-unit text gives exactly one item. It holds the folded reading when there is one,
        // else the unit itself marked as having none.
        QList<PinyinItem> items;
        m_crafted->GetPinyin(QString(unit), items);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].hasReading, !reading.isEmpty());
        QCOMPARE(items[0].text, reading.isEmpty() ? QString(unit) : reading);
    }

    // Eleven code points keep a reading: 4E00, 4E01, 4E04 to 4E09, 4E0A, 4E0C and 4E0D. Comments,
    // other tags, bad or empty code points, the line without a reading, U+20000 and the repeated
    // 4E08 add none.
    void craftedLoadsOnlyValidLines() { QCOMPARE(m_crafted->ReadingCount(), 11); }

    void lineEnds_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("LF") << QByteArray("U+4E00\tkMandarin\tyī\nU+4E01\tkMandarin\tyí\n");
        QTest::newRow("CR LF") << QByteArray("U+4E00\tkMandarin\tyī\r\nU+4E01\tkMandarin\tyí\r\n");
        QTest::newRow("CR only") << QByteArray("U+4E00\tkMandarin\tyī\rU+4E01\tkMandarin\tyí\r");
        // The empty line made by CR LF followed by LF adds nothing.
        QTest::newRow("mixed") << QByteArray("U+4E00\tkMandarin\tyī\r\n\nU+4E01\tkMandarin\tyí\r");
        // The last line must still match its homophones without a line end.
        QTest::newRow("no final line end") << QByteArray("U+4E00\tkMandarin\tyī\nU+4E01\tkMandarin\tyí");
        // Lines above U+FFFF mixed between BMP lines are skipped without losing the BMP lines
        // after them.
        QTest::newRow("above U+FFFF first") << QByteArray("U+20000\tkMandarin\thē\nU+4E00\tkMandarin\tyī\n"
                                                          "U+2A6D6\tkMandarin\tlìng\nU+4E01\tkMandarin\tyí\n");
        // clang-format on
    }

    void lineEnds()
    {
        QFETCH(QByteArray, content);
        const QString path = m_dir.filePath(QStringLiteral("lineends.txt"));
        QVERIFY(WriteFile(path, content));
        PinyinManager manager(path);
        // Both lines must load whatever the line ends. yī and yí both fold to yi, so the two
        // characters compare equal.
        QCOMPARE(manager.ReadingCount(), 2);
        QCOMPARE(manager.Reading(QChar(0x4E00)), QStringLiteral("yi"));
        QCOMPARE(manager.Reading(QChar(0x4E01)), QStringLiteral("yi"));
        QCOMPARE(manager.CompareChar(QChar(0x4E00), QChar(0x4E01)), 0);
    }

    void noReadingIsLogged_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("comments only") << QByteArray("# U+4E00\tkMandarin\tyī\n#\n");
        // Fields separated by blanks instead of tabs do not parse, so nothing loads.
        QTest::newRow("blanks for tabs") << QByteArray("U+4E00 kMandarin yī\nU+4E01 kMandarin dīng\n");
        // Only code points above U+FFFF are listed, and a QChar cannot hold them, so the table
        // stays empty.
        QTest::newRow("only above U+FFFF") << QByteArray("U+20000\tkMandarin\thē\nU+2A6D6\tkMandarin\tlìng\n");
        // A byte string that is not a readings file must load nothing.
        QTest::newRow("binary") << QByteArray::fromHex("425a6839314159265359"
                                                       "00ff10e24e00096b4d616e646172696e0009ff00c39f0a"
                                                       "89504e470d0a1a0a0000000d49484452");
        // clang-format on
    }

    void noReadingIsLogged()
    {
        QFETCH(QByteArray, content);
        // One file per data row, named by its tag, so each expected log line names a distinct
        // path.
        const QString path = m_dir.filePath(QStringLiteral("unreadable-%1.txt").arg(QTest::currentDataTag()));
        QVERIFY(WriteFile(path, content));
        PinyinManager manager(path);
        QCOMPARE(manager.ReadingCount(), 0);
        // With no readings, Compare still orders texts, here b after a.
        QCOMPARE(manager.Compare(QStringLiteral("b"), QStringLiteral("a")), 1);
        // The check retries for up to 5000 ms rather than reading once, so a log line that reaches
        // the file later still counts.
        QTRY_VERIFY_WITH_TIMEOUT(DataFolderContains(QStringLiteral("No reading loaded from [%1]").arg(path)), 5000);
    }

    void missingFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("absent/Unihan_Readings.txt"));
        PinyinManager manager(path);
        QCOMPARE(manager.ReadingCount(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(DataFolderContains(QStringLiteral("Open file [%1] failed").arg(path)), 5000);

        // Code-unit order of the lower-cased texts.
        QCOMPARE(manager.Compare(QStringLiteral("中"), QStringLiteral("a")), 1);
        QCOMPARE(manager.Compare(QStringLiteral("B"), QStringLiteral("a")), 1);
        QCOMPARE(manager.Compare(QStringLiteral("abc"), QStringLiteral("ABC")), 0);
        // Without readings, code units decide: 北 is U+5317 and 中 is U+4E2D, so 北京 sorts after 中国.
        QCOMPARE(manager.Compare(QStringLiteral("北京"), QStringLiteral("中国")), 1);
        QList<PinyinItem> items;
        manager.GetPinyin(QStringLiteral("A中"), items);
        // Latin letters are lower-cased even as bare units, so A becomes -a.
        QCOMPARE(Render(items), QStringLiteral("-a|-中"));
    }

    void realReadings_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rendered");
        QTest::newRow("zhong") << "中" << "+zhong";
        QTest::newRow("guo") << "国" << "+guo";
        QTest::newRow("beijing") << "北京" << "+bei|+jing";
        // Each character gets its own table reading with no word context, so 行 gives xing here.
        QTest::newRow("yinhang") << "银行" << "+yin|+xing";
        // A table entry with two readings keeps both, separated by a blank.
        QTest::newRow("two readings kept") << "万" << "+wan mo";
        QTest::newRow("nü") << "女" << QString::fromUtf8("+nü");
        QTest::newRow("nu") << "奴" << "+nu";
        QTest::newRow("rare mark kept") << "嗯" << QString::fromUtf8("+ń");
        // Latin letters and digits become bare, lower-cased items, one per code unit.
        QTest::newRow("mixed, lower-cased") << "Cam中1" << "-c|-a|-m|+zhong|-1";
        QTest::newRow("surrogate pair") << kSurrogatePair
                                        << "-" + kSurrogatePair.left(1) + "|-" + kSurrogatePair.mid(1);
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }

    void realReadings()
    {
        QFETCH(QString, text);
        QFETCH(QString, rendered);
        // Pre-filled with a stale item. The empty-text row then shows GetPinyin clears the list
        // before filling it.
        QList<PinyinItem> items { PinyinItem { true, QStringLiteral("stale") } };
        Real()->GetPinyin(text, items);
        QCOMPARE(Render(items), rendered);
    }

    void capitalsShareCacheEntry()
    {
        PinyinManager manager(PinyinManager::DefaultReadingsPath());
        QList<PinyinItem> upper;
        QList<PinyinItem> lower;
        manager.GetPinyin(QStringLiteral("CAMERA 中"), upper);
        // The cache is keyed by lower-cased text. CAMERA 中 and camera 中 share one entry, while
        // Camera 2 adds a second.
        QCOMPARE(manager.CachedTextCount(), 1);
        manager.GetPinyin(QStringLiteral("camera 中"), lower);
        QCOMPARE(manager.CachedTextCount(), 1);
        QCOMPARE(Render(upper), Render(lower));
        manager.GetPinyin(QStringLiteral("Camera 2"), lower);
        QCOMPARE(manager.CachedTextCount(), 2);
    }

    void compare_data()
    {
        // clang-format off
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("capitals equal") << "Camera" << "cAMERA" << 0;
        QTest::newRow("accented capitals equal") << "É中" << "é中" << 0;
        QTest::newRow("latin before chinese") << "zzz" << "阿" << -1;
        QTest::newRow("digit before chinese") << "9" << "中" << -1;
        QTest::newRow("digit before letter") << "9" << "a" << -1;
        // 北 (bei) sorts before 中 (zhong) by reading, even though its code unit is higher.
        QTest::newRow("by reading not code") << "北京" << "中国" << -1;
        QTest::newRow("bei before yin") << "北京" << "银行" << -1;
        // 中 and 重 both read zhong, so texts whose readings match tie.
        QTest::newRow("homophones tie") << "中国" << "重国" << 0;
        QTest::newRow("homophones, next char") << "中国" << "重庆" << -1;
        // The first characters tie, then xin comes after qing, giving 1. The row above gives −1
        // because guo comes before qing.
        QTest::newRow("homophones, next char 2") << "中心" << "重庆" << 1;
        QTest::newRow("prefix first") << "中" << "中国" << -1;
        // The reading zhong of 重 is a prefix of zhong guo, so the shorter text comes first.
        QTest::newRow("prefix by reading") << "重" << "中国" << -1;
        // a (阿) before an (安): a reading that is a prefix of another sorts first.
        QTest::newRow("reading prefix") << "阿" << "安" << -1;
        // u sorts before ü, so 奴 (nu) precedes 女 (nü).
        QTest::newRow("u before ü") << "奴" << "女" << -1;
        QTest::newRow("lu before lü") << "路" << "吕" << -1;
        // A surrogate unit has no reading. It therefore sorts before any unit with one, and by
        // code unit after z.
        QTest::newRow("surrogate has no reading") << kSurrogatePair << "阿" << -1;
        QTest::newRow("surrogate after latin") << kSurrogatePair << "z" << 1;
        QTest::newRow("empty first") << "" << "a" << -1;
        QTest::newRow("empty equal") << "" << "" << 0;
        QTest::newRow("same text") << "银行 2" << "银行 2" << 0;
        QTest::newRow("mixed capitals") << "Cam 中" << "cam 重" << 0;
        // clang-format on
    }

    void compare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(Real()->Compare(a, b), expected);
        QCOMPARE(Real()->Compare(b, a), -expected);

        // Reading lists order the same way.
        QList<PinyinItem> pa;
        QList<PinyinItem> pb;
        Real()->GetPinyin(a, pa);
        Real()->GetPinyin(b, pb);
        QCOMPARE(PinyinManager::ComparePinyin(pa, pb), expected);
        QCOMPARE(PinyinManager::ComparePinyin(pb, pa), -expected);

        // And so do the compact keys the trees sort by.
        std::vector<quint32> ka;
        std::vector<quint32> kb;
        Real()->AppendReadingKeys(a, ka);
        Real()->AppendReadingKeys(b, kb);
        // There is one key per item, so the key vector and the item list must have equal length.
        QCOMPARE(int(ka.size()), pa.size());
        QCOMPARE(PinyinManager::CompareKeys(ka.data(), int(ka.size()), kb.data(), int(kb.size())), expected);
        QCOMPARE(PinyinManager::CompareKeys(kb.data(), int(kb.size()), ka.data(), int(ka.size())), -expected);
    }

    void compareChar_data()
    {
        // clang-format off
        QTest::addColumn<QChar>("x");
        QTest::addColumn<QChar>("y");
        QTest::addColumn<int>("expected");
        QTest::newRow("letters") << QChar('a') << QChar('b') << -1;
        // CompareChar does not lower-case, so A (0x41) sorts before a (0x61).
        QTest::newRow("no lower-casing") << QChar('A') << QChar('a') << -1;
        QTest::newRow("same") << QChar('x') << QChar('x') << 0;
        QTest::newRow("reading after none") << QChar(0x4E2D) << QChar('a') << 1;
        QTest::newRow("homophones") << QChar(0x4E2D) << QChar(0x91CD) << 0;
        QTest::newRow("bei before zhong") << QChar(0x5317) << QChar(0x4E2D) << -1;
        QTest::newRow("ideograph without reading") << QChar(0x3402) << QChar(0x3400) << -1;
        // clang-format on
    }

    void compareChar()
    {
        QFETCH(QChar, x);
        QFETCH(QChar, y);
        QFETCH(int, expected);
        QCOMPARE(Real()->CompareChar(x, y), expected);
        QCOMPARE(Real()->CompareChar(y, x), -expected);
    }

    void compareItem_data()
    {
        // clang-format off
        QTest::addColumn<bool>("hasA");
        QTest::addColumn<QString>("a");
        QTest::addColumn<bool>("hasB");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        // An item without a reading precedes one with a reading, whatever their texts.
        QTest::newRow("none before reading") << false << "z" << true << "a" << -1;
        QTest::newRow("readings by text") << true << "bei" << true << "jing" << -1;
        QTest::newRow("equal readings") << true << "zhong" << true << "zhong" << 0;
        QTest::newRow("units by code") << false << "1" << false << "a" << -1;
        // Folded readings keep ü, and ü orders after u.
        QTest::newRow("ü after u") << true << QString::fromUtf8("nü") << true << "nu" << 1;
        // clang-format on
    }

    void compareItem()
    {
        QFETCH(bool, hasA);
        QFETCH(QString, a);
        QFETCH(bool, hasB);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(PinyinManager::CompareItem({ hasA, a }, { hasB, b }), expected);
        QCOMPARE(PinyinManager::CompareItem({ hasB, b }, { hasA, a }), -expected);
    }

    void sortNames()
    {
        // Expected order: the digit-led name, then Latin names by lower-cased text, then the name
        // led by the surrogate pair, then names by reading. 北京 precedes 北京南 as its prefix, and 北京南
        // precedes 北门 because jing comes before men.
        const QStringList expected = {
            "1号门",
            "Camera",
            "camera 1",
            "Camera 2",
            "Zoo",
            kSurrogatePair + "仓库",
            "阿里",
            "安全",
            "北京",
            "北京南",
            "北门",
            "奴隶",
            "女装",
            "银行",
            "长城",
            "中国银行",
            "重庆",
            "中心",
        };
        QStringList names = { "中心", "Camera 2", "北门", "女装", "重庆", "1号门", "银行", "北京南",
            kSurrogatePair + "仓库", "阿里", "Zoo", "长城", "camera 1", "安全", "中国银行", "奴隶", "北京",
            "Camera" };
        QCOMPARE(names.size(), expected.size());

        // The names are sorted twice, by Compare on whole texts and by ComparePinyin on item
        // lists. Both must give the same expected list.
        QStringList byText = names;
        std::stable_sort(byText.begin(), byText.end(),
            [this](const QString& l, const QString& r) { return Real()->Compare(l, r) < 0; });
        QCOMPARE(byText, expected);

        QList<QPair<QList<PinyinItem>, QString>> lists;
        for (const QString& name : names) {
            QList<PinyinItem> items;
            Real()->GetPinyin(name, items);
            lists.append({ items, name });
        }
        std::stable_sort(lists.begin(), lists.end(),
            [](const auto& l, const auto& r) { return PinyinManager::ComparePinyin(l.first, r.first) < 0; });
        QStringList byReading;
        for (const auto& entry : lists)
            byReading << entry.second;
        QCOMPARE(byReading, expected);
    }

    void stableForEqualNames()
    {
        QStringList names = { "CAM", "中国", "cam", "重国", "Cam" };
        // Names equal under Compare keep their input order under stable_sort. CAM, cam and Cam
        // stay as given, and so do 中国 and 重国.
        std::stable_sort(names.begin(), names.end(),
            [this](const QString& l, const QString& r) { return Real()->Compare(l, r) < 0; });
        QCOMPARE(names, QStringList({ "CAM", "cam", "Cam", "中国", "重国" }));
    }

    void delInstanceLoadsAgain()
    {
        // The next Real() must build the table again and give the full reading order.
        PinyinManager::DelInstance();
        QCOMPARE(Real()->Compare(QStringLiteral("北京"), QStringLiteral("中国")), -1);
        QVERIFY(Real()->ReadingCount() > 20000);
    }

    // Read on a worker thread while the main window is built: the instance
    // handed over is the whole table, a second start or a start after the
    // instance exists changes nothing, and freeing it mid-read waits.
    void backgroundLoadGivesTheWholeTable()
    {
        // Loaded directly as a reference, before the shared instance is deleted.
        const PinyinManager direct(PinyinManager::DefaultReadingsPath());
        PinyinManager::DelInstance();
        PinyinManager::LoadInBackground();
        PinyinManager::LoadInBackground();
        // The instance handed over must match the direct load in size, readings and order.
        PinyinManager* loaded = Real();
        QCOMPARE(loaded->ReadingCount(), direct.ReadingCount());
        QCOMPARE(loaded->Reading(QChar(0x4E2D)), direct.Reading(QChar(0x4E2D)));
        QCOMPARE(loaded->Compare(QStringLiteral("北京"), QStringLiteral("中国")), -1);
        // Starting again once the instance exists must leave the same pointer in place.
        PinyinManager::LoadInBackground();
        QCOMPARE(Real(), loaded);

        PinyinManager::DelInstance();
        PinyinManager::LoadInBackground();
        // Deleting right after a start must wait for the load, and the next Real() still gets the
        // whole table.
        PinyinManager::DelInstance();
        QCOMPARE(Real()->ReadingCount(), direct.ReadingCount());
    }
};

ORVANE_TEST(TestPinyinManager);
#include "tst_pinyin_manager.moc"
