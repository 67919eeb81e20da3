// The live screen file: safe names, what a group holds, and the round trip.
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

#include "service_manager.h"
#include "shell/live_screen_file.h"
#include "test_registry.h"

namespace {

// seqFlag 0 marks a channel pane; it carries the channel id and stream.
CViewRes Channel(long long chnId, int stream)
{
    CViewRes res;
    res.seqFlag = 0;
    res.chnId = chnId;
    res.stream = stream;
    return res;
}

// seqFlag 1 marks a sequence pane; only seqId is set, and the other fields keep a fresh record's
// values.
CViewRes Sequence(long long seqId)
{
    CViewRes res;
    res.seqFlag = 1;
    res.seqId = seqId;
    return res;
}

// What a live page reports: every pane index, untouched ones empty.
CViewBean FullView(int layout, const std::map<int, CViewRes>& panes)
{
    // Every index below kPaneCount first gets an empty resource, then the given panes overwrite
    // theirs. The written file therefore has keys for every pane.
    CViewBean view;
    view.layout = layout;
    for (int i = 0; i < LiveScreenFile::kPaneCount; ++i)
        view.resMap[i] = CViewRes();
    for (const auto& p : panes)
        view.resMap[p.first] = p.second;
    return view;
}

} // namespace

// m_dir is one temporary folder for the whole object, and each case writes its own file name
// inside it.
class TestLiveScreenFile : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString Path(const QString& name) const { return m_dir.path() + "/" + name; }

private slots:
    // Characters not allowed in a file name, runs of two or more dots, and the percent sign itself
    // are written as %XX, while letters, single dots and non-ASCII letters stay as they are.
    // Escaping % keeps a name that already looks escaped apart: "a%2Fb" becomes "a%252Fb".
    void safeUserName_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "admin" << "admin";
        QTest::newRow("single dots stay") << "j.doe" << "j.doe";
        QTest::newRow("chinese stays") << QString::fromUtf8("操作员") << QString::fromUtf8("操作员");
        QTest::newRow("slash") << "../etc/passwd" << "%2E%2E%2Fetc%2Fpasswd";
        QTest::newRow("dot dot alone") << ".." << "%2E%2E";
        // Every dot in a run is escaped, not only pairs: three dots give three %2E.
        QTest::newRow("three dots") << "a...b" << "a%2E%2E%2Eb";
        QTest::newRow("backslash") << "a\\b" << "a%5Cb";
        QTest::newRow("percent kept apart") << "a%2Fb" << "a%252Fb";
        QTest::newRow("refused chars") << "a:b*c?d" << "a%3Ab%2Ac%3Fd";
        QTest::newRow("control char") << QString("a\nb") << "a%0Ab";
    }

    // FilePath joins the folder, the safe name and "_screen.ini". Its absolutePath being /data
    // shows that "../etc/passwd" stays a single file inside /data.
    void safeUserName()
    {
        QFETCH(QString, user);
        QFETCH(QString, file);
        QCOMPARE(LiveScreenFile::SafeUserName(user), file);
        const QString path = LiveScreenFile::FilePath("/data/", user);
        QCOMPARE(path, "/data/" + file + "_screen.ini");
        QCOMPARE(QFileInfo(path).absolutePath(), QString("/data"));
    }

    void namesThatLookAlikeStayApart()
    {
        QVERIFY(LiveScreenFile::SafeUserName("a/b") != LiveScreenFile::SafeUserName("a_b"));
        QVERIFY(LiveScreenFile::SafeUserName("a/b") != LiveScreenFile::SafeUserName("a%2Fb"));
    }

    // CurrentFilePath uses the session's user name and the default data path, built the same way
    // as FilePath.
    void currentUserFileInDataFolder()
    {
        CUserBean user;
        CServiceManager::GetInstance()->SessionQueryUserInfo(user);
        const QString path = LiveScreenFile::CurrentFilePath();
        QCOMPARE(path,
            QString::fromStdString(CCommonUtil::GetDefaultDataPath())
                + LiveScreenFile::SafeUserName(QString::fromStdString(user.userName)) + "_screen.ini");
    }

    // Channel 17 on stream 1 in pane 0 of a four-pane layout.
    void groupKeys()
    {
        const QString path = Path("keys_screen.ini");
        std::map<int, CViewBean> screens;
        // Only screen 2 is given, so the file holds only the group screen2.
        screens[2] = FullView(4, { { 0, Channel(17, 1) }, { 1, Sequence(5) }, { 2, Channel(0x500000003LL, 255) } });
        QVERIFY(LiveScreenFile::WriteScreenFile(path, screens));
        QSettings ini(path, QSettings::IniFormat);
        QCOMPARE(ini.childGroups(), QStringList { "screen2" });
        ini.beginGroup("screen2");
        // A channel pane is written with play type 2 and a sequence pane with 6. ResId holds the
        // channel or sequence id, and a sequence pane's stream is 0.
        QCOMPARE(ini.value("live0PlayType").toInt(), 2);
        QCOMPARE(ini.value("live0ResId").toLongLong(), 17LL);
        QCOMPARE(ini.value("live0Stream").toInt(), 1);
        QCOMPARE(ini.value("live1PlayType").toInt(), 6);
        QCOMPARE(ini.value("live1ResId").toLongLong(), 5LL);
        QCOMPARE(ini.value("live1Stream").toInt(), 0);
        // Ids above 32 bits come back whole because ResId is read back as a long long.
        QCOMPARE(ini.value("live2ResId").toLongLong(), 0x500000003LL);
        QCOMPARE(ini.value("live2Stream").toInt(), 255);
        // Empty panes are still written: play type 0, ResId -1, stream 255.
        for (int pane = 3; pane < 64; ++pane) {
            QCOMPARE(ini.value(QString("live%1PlayType").arg(pane)).toInt(), 0);
            QCOMPARE(ini.value(QString("live%1ResId").arg(pane)).toLongLong(), -1LL);
            QCOMPARE(ini.value(QString("live%1Stream").arg(pane)).toInt(), 255);
        }
        QCOMPARE(ini.value("layout").toInt(), 4);
        // 64 panes times 3 keys, plus layout, gives 193 keys, so the group holds nothing else.
        QCOMPARE(ini.childKeys().size(), 64 * 3 + 1);
    }

    // Reading always yields screens 0 to 3 and drops empty panes. Screen 0 was written with 64
    // panes but reads back with only its 2 filled ones.
    void roundTrip()
    {
        const QString path = Path("trip_screen.ini");
        std::map<int, CViewBean> screens;
        screens[0] = FullView(9, { { 0, Channel(0x700000001LL, 255) }, { 8, Sequence(12) } });
        screens[3] = FullView(1, { { 0, Channel(42, 0) } });
        QVERIFY(LiveScreenFile::WriteScreenFile(path, screens));

        std::map<int, CViewBean> read;
        LiveScreenFile::ReadScreenFile(path, read);
        QCOMPARE(read.size(), size_t(4));
        const CViewBean& s0 = read[0];
        QCOMPARE(s0.layout, 9);
        QCOMPARE(s0.resMap.size(), size_t(2));
        QCOMPARE(s0.resMap.at(0).seqFlag, 0);
        QCOMPARE(s0.resMap.at(0).chnId, 0x700000001LL);
        QCOMPARE(s0.resMap.at(0).stream, 255);
        QCOMPARE(s0.resMap.at(8).seqFlag, 1);
        QCOMPARE(s0.resMap.at(8).seqId, 12LL);
        QCOMPARE(read[3].layout, 1);
        QCOMPARE(read[3].resMap.at(0).chnId, 42LL);
        // Screens without a group: no panes and a fresh record's layout.
        QVERIFY(read[2].resMap.empty());
        // A screen with no group gets a default CViewBean's layout.
        QCOMPARE(read[2].layout, CViewBean().layout);
        QVERIFY(read[4].resMap.empty());
    }

    // Writing replaces the whole file, so the group of screen 4 is gone after the second write.
    // read[4] is created empty by operator[].
    void rewriteDropsOldScreens()
    {
        const QString path = Path("rewrite_screen.ini");
        std::map<int, CViewBean> screens;
        screens[0] = FullView(4, { { 0, Channel(17, 1) } });
        screens[4] = FullView(4, { { 0, Channel(18, 1) } });
        QVERIFY(LiveScreenFile::WriteScreenFile(path, screens));
        screens.erase(4);
        QVERIFY(LiveScreenFile::WriteScreenFile(path, screens));
        std::map<int, CViewBean> read;
        LiveScreenFile::ReadScreenFile(path, read);
        QVERIFY(read[4].resMap.empty());
        QCOMPARE(read[0].resMap.at(0).chnId, 17LL);
    }

    // Groups for screens other than 0 to 3 are skipped. A pane whose play type is neither the
    // channel nor the sequence value (3 here), or is not a number, is dropped. The group's layout
    // is still read.
    void otherScreensAndBadValuesIgnored()
    {
        const QString path = Path("odd_screen.ini");
        {
            QSettings ini(path, QSettings::IniFormat);
            ini.setValue("screen7/live0PlayType", 2);
            ini.setValue("screen7/live0ResId", 99);
            ini.setValue("screen0/live0PlayType", 3);
            ini.setValue("screen0/live0ResId", 99);
            ini.setValue("screen0/live1PlayType", "junk");
            ini.setValue("screen0/layout", 16);
        }
        std::map<int, CViewBean> read;
        LiveScreenFile::ReadScreenFile(path, read);
        QCOMPARE(read.size(), size_t(4));
        QCOMPARE(read.count(7), size_t(0));
        QVERIFY(read[0].resMap.empty());
        QCOMPARE(read[0].layout, 16);
    }

    // A missing file gives four empty screens. The map is cleared first: the entry for 9 placed
    // beforehand is gone, since the size is 4.
    void missingFileReadsEmpty()
    {
        std::map<int, CViewBean> read;
        read[9] = CViewBean();
        LiveScreenFile::ReadScreenFile(Path("none/missing_screen.ini"), read);
        QCOMPARE(read.size(), size_t(4));
        for (const auto& entry : read)
            QVERIFY(entry.second.resMap.empty());
    }

    // WriteScreenFile returns false when the target folder cannot exist because a file already has
    // its name.
    void unwritableFileReported()
    {
        std::map<int, CViewBean> screens;
        screens[0] = FullView(4, {});
        // A file where the folder should be.
        QFile blocker(Path("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!LiveScreenFile::WriteScreenFile(Path("blocker/x_screen.ini"), screens));
    }
};

ORVANE_TEST(TestLiveScreenFile);
#include "tst_live_screen_file.moc"
