// Saved login servers: the stored list, its older "$"-joined form, and the
// server list of the login dialog with its delete mark.
#include <memory>

#include <QComboBox>
#include <QSettings>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include "login_test_util.h"
#include "shell/login_cbx_delegate.h"
#include "shell/login_server_list.h"
#include "test_registry.h"

using namespace logintest;

// Checks LoginServerList, which keeps saved login servers in an INI file, and LoginCbxDelegate,
// which draws a delete mark on each row of the login dialog's server combo. Most tests give the
// list a config.ini inside a fresh temporary folder. The "$"-joined value under Login/Servers is
// written straight through QSettings to recreate the older form, which Load must split and which
// the next Add or Remove must replace. The delegate tests compare mark rectangles and send
// synthetic presses to editorEvent. The dialog tests drive LoginDlg over the default list file.
class TestLoginServers : public QObject {
    Q_OBJECT

private:
    // Replaced in init before every test, and destroying the previous QTemporaryDir removes its
    // folder, so each test's config.ini starts out missing.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Held from initTestCase to cleanupTestCase around DefaultPath, the file the dialog tests
    // write.
    std::unique_ptr<FileAside> m_servers;

    QString Ini() const { return m_dir->filePath(QStringLiteral("config.ini")); }

    // Writes the older form directly, without LoginServerList; QSettings flushes when ini leaves
    // scope, so the value is on disk before the caller reads it.
    void WriteLegacy(const QString& path, const QString& joined)
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Login/Servers"), joined);
    }

    // A missing or unreadable file yields an empty array, so byte snapshots can still be compared.
    static QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase() { m_servers = std::make_unique<FileAside>(LoginServerList::DefaultPath()); }
    void cleanupTestCase() { m_servers.reset(); }
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void roundTrip_data()
    {
        QTest::addColumn<QStringList>("servers");
        QTest::newRow("one") << QStringList { "192.168.1.10" };
        QTest::newRow("dollar inside") << QStringList { "vms$1.example", "10.0.0.1" };
        QTest::newRow("only a dollar") << QStringList { "$" };
        QTest::newRow("commas, quotes, spaces") << QStringList { "a, b", "\"quoted\"", " padded " };
        QTest::newRow("letter case differs") << QStringList { "Server.Example", "server.example" };
        QTest::newRow("unicode") << QStringList { "监控中心.example", "[fe80::1%eth0]" };
    }

    // A second LoginServerList reads the entries back from disk, so they must have been written in
    // order with "$", commas, quotes, padding and letter case intact; "Server.Example" and
    // "server.example" both survive, so Add's duplicate check is case-sensitive.
    void roundTrip()
    {
        QFETCH(QStringList, servers);
        const LoginServerList list(Ini());
        for (const QString& s : servers)
            QVERIFY(list.Add(s));
        QCOMPARE(LoginServerList(Ini()).Load(), servers);
    }

    void addKeepsOneOfEach()
    {
        // Add and Remove are const members, so one const object both writes and reads.
        const LoginServerList list(Ini());
        QVERIFY(list.Add(QStringLiteral("10.0.0.1")));
        // Add returns false for a repeated entry and for an empty string, and the list keeps one
        // entry.
        QVERIFY(!list.Add(QStringLiteral("10.0.0.1")));
        QVERIFY(!list.Add(QString()));
        QCOMPARE(list.Load(), QStringList { "10.0.0.1" });
    }

    void legacyFormIsRead_data()
    {
        QTest::addColumn<QString>("joined");
        QTest::addColumn<QStringList>("servers");
        QTest::newRow("two") << "10.0.0.1$10.0.0.2" << QStringList { "10.0.0.1", "10.0.0.2" };
        QTest::newRow("trailing dollar keeps an empty entry") << "10.0.0.1$" << QStringList { "10.0.0.1", "" };
        QTest::newRow("same text twice") << "a$a" << QStringList { "a", "a" };
        QTest::newRow("empty") << "" << QStringList();
    }

    void legacyFormIsRead()
    {
        QFETCH(QString, joined);
        QFETCH(QStringList, servers);
        WriteLegacy(Ini(), joined);
        QCOMPARE(LoginServerList(Ini()).Load(), servers);
    }

    void legacyFormIsReplacedAtTheNextWrite()
    {
        WriteLegacy(Ini(), QStringLiteral("a$b$a"));
        const LoginServerList list(Ini());
        // Remove on the older "a$b$a" takes both copies of "a", and this first write already
        // stores the new form.
        QVERIFY(list.Remove(QStringLiteral("a")));
        QCOMPARE(list.Load(), QStringList { "b" });
        // "c$d" stays one entry, and afterwards the Login/Servers key is gone, so the older value
        // cannot be read again.
        QVERIFY(list.Add(QStringLiteral("c$d")));
        QCOMPARE(list.Load(), (QStringList { "b", "c$d" }));
        QSettings ini(Ini(), QSettings::IniFormat);
        QVERIFY(!ini.contains(QStringLiteral("Login/Servers")));
    }

    void removeTakesEveryCopy()
    {
        WriteLegacy(Ini(), QStringLiteral("a$b$a"));
        const LoginServerList list(Ini());
        // Remove compares case-sensitively and returns false when nothing matched.
        QVERIFY(!list.Remove(QStringLiteral("A")));
        QVERIFY(list.Remove(QStringLiteral("a")));
        QCOMPARE(list.Load(), QStringList { "b" });
        QVERIFY(list.Remove(QStringLiteral("b")));
        QVERIFY(list.Load().isEmpty());
    }

    void missingFileIsAnEmptyList() { QVERIFY(LoginServerList(Ini()).Load().isEmpty()); }

    // The list older clients kept beside the executable: taken over once into
    // the data folder's file, never written.
    void olderFileTakenOverOnce_data()
    {
        QTest::addColumn<bool>("joinedForm");
        QTest::newRow("string list") << false;
        QTest::newRow("joined by dollar") << true;
    }

    // The older file is filled either through LoginServerList or in the joined form, and both must
    // load the same two entries.
    void olderFileTakenOverOnce()
    {
        QFETCH(bool, joinedForm);
        const QString older = m_dir->filePath(QStringLiteral("bin/config.ini"));
        QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("bin"))));
        if (joinedForm) {
            WriteLegacy(older, QStringLiteral("10.0.0.1$vms.example"));
        } else {
            QVERIFY(LoginServerList(older).Add(QStringLiteral("10.0.0.1")));
            QVERIFY(LoginServerList(older).Add(QStringLiteral("vms.example")));
        }
        // Snapshot of the older file, compared at the end to show it was never written.
        const QByteArray olderBytes = ReadAll(older);
        // The installation folder is read-only.
        QVERIFY(QFile::setPermissions(m_dir->filePath(QStringLiteral("bin")),
            QFile::ReadOwner | QFile::ExeOwner));

        // The second argument names the older file, which is read only while the data folder's
        // file holds no list.
        const LoginServerList list(Ini(), older);
        QCOMPARE(list.Load(), (QStringList { "10.0.0.1", "vms.example" }));
        // Now in the data folder's file, where changes go.
        QCOMPARE(LoginServerList(Ini()).Load(), (QStringList { "10.0.0.1", "vms.example" }));
        QVERIFY(list.Remove(QStringLiteral("10.0.0.1")));
        QVERIFY(list.Add(QStringLiteral("10.0.0.9")));
        QCOMPARE(list.Load(), (QStringList { "vms.example", "10.0.0.9" }));
        // Emptied, the list stays empty: the older file is not read again.
        QVERIFY(list.Remove(QStringLiteral("vms.example")));
        QVERIFY(list.Remove(QStringLiteral("10.0.0.9")));
        QVERIFY(list.Load().isEmpty());
        QCOMPARE(ReadAll(older), olderBytes);
        // Owner write permission is restored so that the temporary folder can delete bin and its
        // file.
        QFile::setPermissions(m_dir->filePath(QStringLiteral("bin")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void dataFolderListWinsOverOlderFile()
    {
        const QString older = m_dir->filePath(QStringLiteral("older.ini"));
        WriteLegacy(older, QStringLiteral("10.0.0.1"));
        QVERIFY(LoginServerList(Ini()).Add(QStringLiteral("10.0.0.2")));
        QCOMPARE(LoginServerList(Ini(), older).Load(), QStringList { "10.0.0.2" });
    }

    void missingOlderFileIsAnEmptyList()
    {
        const LoginServerList list(Ini(), m_dir->filePath(QStringLiteral("none/config.ini")));
        QVERIFY(list.Load().isEmpty());
        // Loading with no list anywhere must not create a file in the data folder.
        QVERIFY(!QFile::exists(Ini()));
    }

    void defaultListLivesInTheDataFolder()
    {
        // Adding a name to the data path and taking absolutePath gives the folder that holds the
        // name, and DefaultPath's file must sit in that folder.
        QCOMPARE(QFileInfo(LoginServerList::DefaultPath()).absolutePath(),
            QFileInfo(QString::fromUtf8(CCommonUtil::GetDefaultDataPath().c_str()) + "x").absolutePath());
        QCOMPARE(LoginServerList::LegacyPath(), QCoreApplication::applicationDirPath() + "/config.ini");
    }

    void deleteMarkGeometry_data()
    {
        QTest::addColumn<QRect>("row");
        QTest::addColumn<QRect>("mark");
        // The mark is 13×13, its left edge 15 px before the row's right end and centred
        // vertically: 136 − 15 = 121, 0 + (25 − 13) / 2 = 6; the third row only moves down by 50;
        // height 24 gives (24 − 13) / 2 = 5.5, expected as 5.
        QTest::newRow("first row") << QRect(0, 0, 136, 25) << QRect(121, 6, 13, 13);
        QTest::newRow("third row") << QRect(0, 50, 136, 25) << QRect(121, 56, 13, 13);
        QTest::newRow("even height") << QRect(0, 0, 114, 24) << QRect(99, 5, 13, 13);
    }

    void deleteMarkGeometry()
    {
        QFETCH(QRect, row);
        QFETCH(QRect, mark);
        QCOMPARE(LoginCbxDelegate::IconRect(row), mark);
        LoginCbxDelegate delegate;
        // sizeHint gets a default option and an invalid index and must still return 114×25.
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(114, 25));
    }

    void pressOnTheMarkAsksForRemoval_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<bool>("asks");
        QTest::newRow("mark centre") << QPoint(127, 12) << true;
        QTest::newRow("mark corner") << QPoint(121, 6) << true;
        // The mark includes its last pixel: 121 + 13 − 1 = 133 and 6 + 13 − 1 = 18 are hits, while
        // x = 120, one pixel left of the mark, is not.
        QTest::newRow("far corner") << QPoint(133, 18) << true;
        QTest::newRow("beside the mark") << QPoint(120, 12) << false;
        QTest::newRow("row text") << QPoint(20, 12) << false;
    }

    void pressOnTheMarkAsksForRemoval()
    {
        QFETCH(QPoint, press);
        QFETCH(bool, asks);
        QStandardItemModel model(1, 1);
        LoginCbxDelegate delegate;
        QSignalSpy spy(&delegate, &LoginCbxDelegate::deleteItem);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 136, 25);
        QMouseEvent event(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The delegate is driven directly, without a view, and deleteItem must carry the index of
        // the pressed row.
        delegate.editorEvent(&event, &model, option, model.index(0, 0));
        QCOMPARE(spy.count(), asks ? 1 : 0);
        if (asks)
            QCOMPARE(spy.at(0).at(0).toModelIndex(), model.index(0, 0));
    }

    void dialogOffersTheSavedServers()
    {
        NoSavedServers();
        LoginServerList list(LoginServerList::DefaultPath());
        // "a$1" shows as a single combo item, so the dialog reads the stored list without
        // splitting on "$".
        QVERIFY(list.Add(QStringLiteral("a$1")));
        QVERIFY(list.Add(QStringLiteral("b")));
        LoginDlg dlg;
        auto* combo = Child<QComboBox>(&dlg, "cbxServer");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("a$1"));
        // When servers are saved, the combo is shown and the plain EditIP field is hidden.
        QVERIFY(!combo->isHidden());
        QVERIFY(Child<QLineEdit>(&dlg, "EditIP")->isHidden());
    }

    void deletingRowsThroughTheDialog()
    {
        NoSavedServers();
        LoginServerList list(LoginServerList::DefaultPath());
        QVERIFY(list.Add(QStringLiteral("a")));
        QVERIFY(list.Add(QStringLiteral("b")));
        LoginDlg dlg;
        dlg.show();
        auto* combo = Child<QComboBox>(&dlg, "cbxServer");
        auto* edit = Child<QLineEdit>(&dlg, "EditIP");

        // A press on the mark of the first row of the open list.
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        // The popup opens asynchronously, so the click waits until its view is visible.
        QTRY_VERIFY(view->isVisible());
        const QRect row = view->visualRect(combo->model()->index(0, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, LoginCbxDelegate::IconRect(row).center());
        // A press on the mark removes the server from the combo and from the saved list.
        QTRY_COMPARE(combo->count(), 1);
        QCOMPARE(combo->itemText(0), QStringLiteral("b"));
        QCOMPARE(list.Load(), QStringList { "b" });
        combo->hidePopup();

        // OnDeleteItem is called directly for the last row, and emptying the list replaces the
        // combo with an empty EditIP.
        dlg.OnDeleteItem(combo->model()->index(0, 0));
        QCOMPARE(combo->count(), 0);
        QVERIFY(list.Load().isEmpty());
        QVERIFY(combo->isHidden());
        QVERIFY(!edit->isHidden());
        QVERIFY(edit->text().isEmpty());

        // An invalid index is passed, and the test only requires that the call returns.
        dlg.OnDeleteItem(QModelIndex());
    }

    void serverEditFeedsTheCombo()
    {
        LoginDlg dlg;
        // Text typed into EditIP is mirrored into the combo's editable line.
        TypeInto(Child<QLineEdit>(&dlg, "EditIP"), QStringLiteral("10.1.2.3"));
        QCOMPARE(Child<QComboBox>(&dlg, "cbxServer")->lineEdit()->text(), QStringLiteral("10.1.2.3"));
    }
};

ORVANE_TEST(TestLoginServers);
#include "tst_login_servers.moc"
