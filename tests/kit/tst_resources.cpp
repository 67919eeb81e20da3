// Every picture the sources name must be compiled in and be a visible
// picture; the picture table (tools/icons/icons.tsv) and pic/ must agree.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QtTest>

#include "test_registry.h"

#ifndef ORVANE_SOURCE_DIR
#error "ORVANE_SOURCE_DIR must name the source tree"
#endif

namespace {

// Root of the source tree, fixed at build time by the macro checked above; every file this test
// reads is resolved from it.
const QString kSourceDir = QStringLiteral(ORVANE_SOURCE_DIR);

// ":pic/x" resolves like ":/pic/x" in Qt, so both spellings count.
const QRegularExpression& PathPattern()
{
    // Group 1 is the path after the colon and optional slash; it must start with one of the three
    // resource prefixes and end in a picture extension. The character class has no %, so "%1"
    // templates fail to match, and the required colon keeps relative file paths out. The pattern
    // is built once as a function-local static.
    static const QRegularExpression re(QStringLiteral(
        R"(:/?((?:pic|picorvane|png)/[A-Za-z0-9_+\-./]+\.(?:png|gif|ico|jpg|jpeg|bmp|svg)))"));
    return re;
}

QString Normalised(const QString& tail)
{
    // Rebuilding the ":/" form makes ":pic/x" and ":/pic/x" the same key for de-duplication and
    // resource lookups.
    return QStringLiteral(":/") + tail;
}

// One picture row of the table: its source line for messages, the resource path from the first
// column, and the expected size from the third.
struct TableRow {
    int line = 0;
    QString path;
    QSize size;
};

// Reads the tab-separated table, skipping blank and # lines; the second column is ignored. If the
// file won't open or a row has fewer than three columns, it sets *error and returns the rows read
// so far, which callers treat as a failure. Sizes are WxH, and a single number means a square, so
// "16" gives 16x16; text that is not a number becomes 0.
QList<TableRow> ReadTable(QString* error)
{
    QList<TableRow> rows;
    QFile f(kSourceDir + QStringLiteral("/tools/icons/icons.tsv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot open %1").arg(f.fileName());
        return rows;
    }
    QTextStream in(&f);
    int lineNo = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNo;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        const QStringList cols = line.split(QLatin1Char('\t'));
        if (cols.size() < 3) {
            *error = QStringLiteral("icons.tsv:%1: fewer than three columns").arg(lineNo);
            return rows;
        }
        TableRow row;
        row.line = lineNo;
        row.path = cols[0].trimmed();
        const QStringList wh = cols[2].trimmed().split(QLatin1Char('x'));
        const int w = wh.value(0).toInt();
        const int h = wh.size() > 1 ? wh.value(1).toInt() : w;
        row.size = QSize(w, h);
        rows << row;
    }
    return rows;
}

// Empty when the resource is a readable, visible picture; else why not.
QString CheckPicture(const QString& path, QSize expected = QSize())
{
    if (!QFile::exists(path))
        return QStringLiteral("missing");
    QImageReader reader(path);
    const QImage img = reader.read();
    if (img.isNull())
        return QStringLiteral("unreadable (%1)").arg(reader.errorString());
    // The default invalid QSize skips the size check, since paths found in sources carry no size;
    // .ico files skip it as well.
    if (expected.isValid() && !path.endsWith(QLatin1String(".ico")) && img.size() != expected)
        return QStringLiteral("is %1x%2, the table says %3x%4")
            .arg(img.width()).arg(img.height()).arg(expected.width()).arg(expected.height());
    // Converting to ARGB32 makes every scan line an array of QRgb whatever the stored format,
    // which the cast below relies on.
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    bool visible = false;
    bool varied = false;
    const QRgb first = argb.pixel(0, 0);
    // The scan stops once both facts are known. Pixel (0,0) is the reference, so the picture
    // counts as varied as soon as any pixel differs from it, alpha included.
    for (int y = 0; y < argb.height() && !(visible && varied); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) > 0)
                visible = true;
            if (line[x] != first)
                varied = true;
        }
    }
    if (!visible)
        return QStringLiteral("fully transparent");
    if (!varied)
        return QStringLiteral("one flat colour");
    // A .gif must hold at least two frames, so a still picture saved as .gif is reported.
    if (path.endsWith(QLatin1String(".gif")) && reader.imageCount() < 2)
        return QStringLiteral("an animation with one frame");
    return QString();
}

// Collects code, forms and style sheets under UI, svc and res, skipping a root that does not
// exist. Sorting keeps data row names stable from run to run.
QStringList SourceFiles()
{
    QStringList files;
    const QStringList roots = {QStringLiteral("UI"), QStringLiteral("svc"), QStringLiteral("res")};
    const QStringList filters = {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui"),
                                 QStringLiteral("*.qss")};
    for (const QString& root : roots) {
        const QString dir = kSourceDir + QLatin1Char('/') + root;
        if (!QDir(dir).exists())
            continue;
        QDirIterator it(dir, filters, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    return files;
}

// Returns the distinct normalised picture paths in one file, in order of first appearance. A file
// that won't open yields none and so adds no data row.
QStringList PathsIn(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(f.readAll());
    QStringList paths;
    auto it = PathPattern().globalMatch(text);
    while (it.hasNext()) {
        const QString p = Normalised(it.next().captured(1));
        if (!paths.contains(p))
            paths << p;
    }
    return paths;
}

} // namespace

class TestResources : public QObject {
    Q_OBJECT

private slots:
    // Every rule of the style sheet is closed: one left open swallows the
    // sections after it, which then style nothing.
    void styleSheetRulesClosed()
    {
        QFile f(kSourceDir + QStringLiteral("/res/style_orvane.qss"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(f.readAll());
        // Comments are removed first, non-greedily and across lines, so braces inside them don't
        // count.
        text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
        int depth = 0;
        int line = 1;
        for (const QChar c : text) {
            if (c == QLatin1Char('\n'))
                ++line;
            else if (c == QLatin1Char('{'))
                ++depth;
            else if (c == QLatin1Char('}'))
                --depth;
            // Depth may only be 0 or 1: deeper means a rule left open and negative means a stray
            // closing brace. The line counter places the message near the fault.
            QVERIFY2(depth == 0 || depth == 1, qPrintable(QStringLiteral("unbalanced near line %1").arg(line)));
        }
        QCOMPARE(depth, 0);
    }

    // One row per source file that names a picture, labelled by its path under the source tree.
    // When no file does, a placeholder row keeps the data table non-empty, and the test skips that
    // row.
    void literalsInSources_data()
    {
        QTest::addColumn<QStringList>("paths");
        int files = 0;
        for (const QString& file : SourceFiles()) {
            const QStringList paths = PathsIn(file);
            if (paths.isEmpty())
                continue;
            ++files;
            QTest::newRow(qPrintable(QDir(kSourceDir).relativeFilePath(file))) << paths;
        }
        if (files == 0)
            QTest::newRow("no source names a picture yet") << QStringList();
    }

    void literalsInSources()
    {
        QFETCH(QStringList, paths);
        if (paths.isEmpty())
            QSKIP("no source names a picture yet");
        QStringList bad;
        for (const QString& p : paths) {
            // Every failure in the file is collected before the verdict, so one run lists them
            // all.
            const QString why = CheckPicture(p);
            if (!why.isEmpty())
                bad << QStringLiteral("%1: %2").arg(p, why);
        }
        QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("\n  ") + bad.join(QStringLiteral("\n  "))));
    }

    void patternFindsEveryForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("plain literal") << QStringLiteral(R"(QPixmap(":/pic/tree/add_normal.png"))")
                                       << QStringList{QStringLiteral(":/pic/tree/add_normal.png")};
        QTest::newRow("style sheet url")
            << QStringLiteral(R"("QPushButton{background-image: url(:/pic/status/msg_info.png);border: 0px;}")")
            << QStringList{QStringLiteral(":/pic/status/msg_info.png")};
        QTest::newRow("second prefix") << QStringLiteral(R"(":/picorvane/tree_node/cloud_dev_off.png")")
                                       << QStringList{QStringLiteral(":/picorvane/tree_node/cloud_dev_off.png")};
        // The colon-only spelling comes back normalised with the slash.
        QTest::newRow("no slash after colon") << QStringLiteral(R"(":pic/button/email_normal.png")")
                                              << QStringList{QStringLiteral(":/pic/button/email_normal.png")};
        QTest::newRow("template is skipped") << QStringLiteral(R"(":/pic/fish_eye/%1_normal.png")")
                                             << QStringList();
        QTest::newRow("relative file is not a resource") << QStringLiteral(R"("pic/custom/Velkoui.ico")")
                                                         << QStringList();
        QTest::newRow("two on a line")
            << QStringLiteral(R"(SetIcons(":/pic/button/add_normal.png", ":/pic/button/add_active.png"))")
            << QStringList{QStringLiteral(":/pic/button/add_normal.png"), QStringLiteral(":/pic/button/add_active.png")};
    }

    void patternFindsEveryForm()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QStringList found;
        auto it = PathPattern().globalMatch(text);
        while (it.hasNext())
            found << Normalised(it.next().captured(1));
        QCOMPARE(found, expected);
    }

    // Writes each kind of picture to disk and checks its verdict: transparent, one flat colour,
    // one white pixel that makes it pass, a wrong expected size, a text file named .png, and a
    // missing path.
    void checkRejectsBadPictures()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString clear = dir.filePath(QStringLiteral("clear.png"));
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QVERIFY(img.save(clear));
        QCOMPARE(CheckPicture(clear), QStringLiteral("fully transparent"));

        const QString flat = dir.filePath(QStringLiteral("flat.png"));
        img.fill(QColor(0x33, 0x9c, 0xff));
        QVERIFY(img.save(flat));
        QCOMPARE(CheckPicture(flat), QStringLiteral("one flat colour"));

        img.setPixel(3, 3, qRgb(255, 255, 255));
        const QString ok = dir.filePath(QStringLiteral("ok.png"));
        QVERIFY(img.save(ok));
        QCOMPARE(CheckPicture(ok), QString());
        // The 16x16 picture checked against a table size of 24x24.
        QVERIFY(CheckPicture(ok, QSize(24, 24)).contains(QLatin1String("the table says 24x24")));

        const QString junk = dir.filePath(QStringLiteral("junk.png"));
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
        f.close();
        QVERIFY(CheckPicture(junk).startsWith(QLatin1String("unreadable")));
        QCOMPARE(CheckPicture(dir.filePath(QStringLiteral("none.png"))), QStringLiteral("missing"));
    }

    // Each row is checked for duplicates and for a compiled-in, visible picture of the listed
    // size. A path listed twice is reported at its later line and still checked.
    void tableEntriesAreCompiledIn()
    {
        QString error;
        const QList<TableRow> rows = ReadTable(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!rows.isEmpty());
        QStringList bad;
        QSet<QString> seen;
        for (const TableRow& row : rows) {
            if (seen.contains(row.path))
                bad << QStringLiteral("line %1: %2 listed twice").arg(row.line).arg(row.path);
            seen.insert(row.path);
            const QString why = CheckPicture(row.path, row.size);
            if (!why.isEmpty())
                bad << QStringLiteral("line %1: %2: %3").arg(row.line).arg(row.path, why);
        }
        QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("\n  ") + bad.join(QStringLiteral("\n  "))));
    }

    void resourcesMatchTable()
    {
        QString error;
        const QList<TableRow> rows = ReadTable(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QSet<QString> table;
        for (const TableRow& row : rows)
            table.insert(row.path);

        // Nothing compiled in that the table does not describe ...
        QStringList extra;
        // Walks the compiled resource tree under each prefix; the iterator returns ":/..." paths,
        // the same form the table uses.
        for (const QString& root : {QStringLiteral(":/pic"), QStringLiteral(":/picorvane"), QStringLiteral(":/png")}) {
            QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString p = it.next();
                if (!table.contains(p))
                    extra << p;
            }
        }
        QVERIFY2(extra.isEmpty(), qPrintable(QStringLiteral("not in icons.tsv: ") + extra.join(QStringLiteral(", "))));

        // ... and no picture left in pic/ that the resource file misses.
        QStringList stray;
        // Maps each png, gif and ico file in pic/ to its resource path. orvane/ becomes the second
        // prefix and png/ the third, with mid(7) and mid(4) dropping those folder names;
        // everything else sits under :/pic/.
        const QDir pic(kSourceDir + QStringLiteral("/pic"));
        QDirIterator it(pic.path(), {QStringLiteral("*.png"), QStringLiteral("*.gif"), QStringLiteral("*.ico")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString rel = pic.relativeFilePath(it.next());
            QString res;
            if (rel.startsWith(QLatin1String("orvane/")))
                res = QStringLiteral(":/picorvane/") + rel.mid(7);
            else if (rel.startsWith(QLatin1String("png/")))
                res = QStringLiteral(":/png/") + rel.mid(4);
            else
                res = QStringLiteral(":/pic/") + rel;
            if (!table.contains(res))
                stray << rel;
        }
        QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("in pic/ but not in icons.tsv: ") + stray.join(QStringLiteral(", "))));
    }
};

ORVANE_TEST(TestResources);
#include "tst_resources.moc"
