// Files the client writes, whole or not at all: bytes, pictures, copies and
// ini files, each once with room and once on a disk that takes only part of
// it (the test process caps the size of its files, so the write comes back
// short as on a full disk). A refused write keeps the old file byte for byte
// and leaves nothing beside it.
#include <memory>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "common/whole_file.h"
#include "file_size_cap.h"
#include "test_registry.h"

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
        && file.flush();
}

// An ini file of `entries` keys with texts long enough to matter.
QByteArray IniText(int entries, const QString& word)
{
    QByteArray text("[Group]\n");
    for (int n = 0; n < entries; ++n)
        text += "Key" + QByteArray::number(n) + "=" + word.repeated(20).toUtf8() + QByteArray::number(n) + "\n";
    return text;
}

QImage Picture()
{
    QImage image(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 3) & 0xFF, ((x ^ y) * 5) & 0xFF));
    }
    return image;
}

} // namespace

class TestWholeFile : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString Path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

    // Runs one kind of write onto target.*, the old content already there
    // (except for a copy, whose target must not exist); true when it said so.
    bool WriteKind(const QString& kind, const QString& target)
    {
        if (kind == QLatin1String("bytes"))
            return wholefile::Save(target, QByteArray(64 * 1024, 'n'));
        if (kind == QLatin1String("stream")) {
            QSaveFile file(target);
            if (!file.open(QIODevice::WriteOnly))
                return false;
            // Small writes that stay in the buffer: only the final flush meets the full disk.
            for (int n = 0; n < 64; ++n) {
                if (!wholefile::Write(file, QByteArray(200, 's')))
                    return false;
            }
            return wholefile::Commit(file);
        }
        if (kind == QLatin1String("picture"))
            return wholefile::SaveImage(Picture(), target, "PNG");
        if (kind == QLatin1String("copy"))
            return wholefile::Copy(Path("source.bin"), target);
        return wholefile::WriteSettings(target, [](QSettings& ini) {
            ini.beginGroup(QStringLiteral("Group"));
            for (int n = 0; n < 200; ++n)
                ini.setValue(QStringLiteral("Key%1").arg(n), QStringLiteral("changed").repeated(20) + QString::number(n));
            ini.setValue(QStringLiteral("List"), QStringList { "a, b", "c" });
            ini.setValue(QStringLiteral("Number"), 42);
            ini.endGroup();
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(Put(Path("source.bin"), QByteArray(64 * 1024, 'c')));
    }

    void writes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("capped");
        for (const char* kind : { "bytes", "stream", "picture", "copy", "ini" }) {
            QTest::addRow("%s, room", kind) << QString::fromLatin1(kind) << false;
            QTest::addRow("%s, disk full", kind) << QString::fromLatin1(kind) << true;
        }
    }
    void writes()
    {
        QFETCH(QString, kind);
        QFETCH(bool, capped);
        const QString target = m_dir.filePath(QStringLiteral("target-%1-%2").arg(kind).arg(capped));
        const QByteArray old = kind == QLatin1String("ini") ? IniText(200, QStringLiteral("old")) : QByteArray(4096, 'o');
        if (kind != QLatin1String("copy"))
            QVERIFY(Put(target, old));
        const QStringList before = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
        bool written = false;
        {
            // Room for the old file, not for the new one.
            std::unique_ptr<FileSizeCap> cap;
            if (capped) {
                cap = std::make_unique<FileSizeCap>(old.size() + 512);
                QVERIFY(cap->IsActive());
            }
            written = WriteKind(kind, target);
        }
        QCOMPARE(written, !capped);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
            before.size() + (kind == QLatin1String("copy") && !capped ? 1 : 0));
        if (capped) {
            if (kind == QLatin1String("copy"))
                QVERIFY(!QFile::exists(target));
            else
                QCOMPARE(ReadAll(target), old);
            return;
        }
        if (kind == QLatin1String("picture")) {
            QCOMPARE(QImage(target).convertToFormat(QImage::Format_RGB32), Picture());
        } else if (kind == QLatin1String("copy")) {
            QCOMPARE(ReadAll(target), ReadAll(Path("source.bin")));
        } else if (kind == QLatin1String("ini")) {
            QSettings ini(target, QSettings::IniFormat);
            QCOMPARE(ini.value(QStringLiteral("Group/Key199")).toString(), QStringLiteral("changed").repeated(20) + "199");
            QCOMPARE(ini.value(QStringLiteral("Group/List")).toStringList(), (QStringList { "a, b", "c" }));
            QCOMPARE(ini.value(QStringLiteral("Group/Number")).toInt(), 42);
        } else {
            QCOMPARE(ReadAll(target).size(), kind == QLatin1String("bytes") ? 64 * 1024 : 64 * 200);
        }
    }

    // A copy never replaces a file that is there, as QFile::copy.
    void copyKeepsAnExistingTarget()
    {
        const QString target = Path("taken.bin");
        QVERIFY(Put(target, "taken"));
        QVERIFY(!wholefile::Copy(Path("source.bin"), target));
        QCOMPARE(ReadAll(target), QByteArray("taken"));
    }
};

ORVANE_TEST(TestWholeFile);
#include "tst_whole_file.moc"
