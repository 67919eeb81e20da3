// The language list of the login dialog and a switch of language in it.
#include <memory>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>

#include "common/txt_err_code.h"
#include "common/txt_log_str.h"
#include "kit/custom_check.h"
#include "kit/export_file_dialog.h"
#include "login_test_util.h"
#include "shell/load_translator.h"
#include "test_checks.h"
#include "test_registry.h"

using namespace logintest;

// Qt Test class for the language combo of the login dialog. The list is built from the
// lang_<code>.qm files in the application's lang directory. The class also covers how a switch of
// language rebuilds texts, stores the choice and reaches Qt's own dialogs.
class TestLoginLanguage : public QObject {
    Q_OBJECT

private:
    // The application directory plus "/lang/". The trailing slash lets Path append a file name
    // directly.
    QString m_langDir;
    // Set aside in initTestCase and reset in cleanupTestCase, around the slots that overwrite
    // these two files.
    std::unique_ptr<FileAside> m_chs;
    std::unique_ptr<FileAside> m_eng;

    // For example, Path("Chs") gives m_langDir + "lang_Chs.qm".
    QString Path(const char* code) const { return m_langDir + QStringLiteral("lang_%1.qm").arg(QLatin1String(code)); }

    // Truncate lets shorter content replace longer, and an empty array leaves an empty file. A
    // QVERIFY failure here returns only from this helper, so callers wrap the call in
    // ORVANE_CHECKED.
    void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // Stores the code under SYSCONFIG_LANGUAGE, and the store must return 0.
    void SetStoredLanguage(const char* code)
    {
        std::string s = code;
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCONFIG_LANGUAGE, &s), 0);
    }

    std::string StoredLanguage()
    {
        std::string s;
        CServiceManager::GetInstance()->GetSysConfig(SYSCONFIG_LANGUAGE, &s);
        return s;
    }

    // Collects the item data, which holds the language codes, rather than the shown names.
    QStringList Items(QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemData(i).toString();
        return items;
    }

private slots:
    void initTestCase()
    {
        m_langDir = QCoreApplication::applicationDirPath() + QStringLiteral("/lang/");
        // Creates the lang directory if it does not exist yet.
        QDir().mkpath(m_langDir);
        m_chs = std::make_unique<FileAside>(Path("Chs"));
        m_eng = std::make_unique<FileAside>(Path("Eng"));
    }

    void cleanupTestCase()
    {
        // Leaves the English translator loaded and deletes the TxtErrCode and MyMessagBox
        // instances; the switch test shows those are built in the loaded language.
        LoadTranslator(QStringLiteral("Eng"));
        TxtErrCode::DelInstance();
        MyMessagBox::DelInstance();
        m_chs.reset();
        m_eng.reset();
        QDir().rmdir(m_langDir); // only when the test made it
    }

    void init()
    {
        FreshSite();
        // QFile::copy does not overwrite an existing file, so the old one is removed first.
        QFile::remove(Path("Chs"));
        QVERIFY(QFile::copy(QStringLiteral(LOGIN_TEST_QM), Path("Chs")));
        // Not a translation: loading it fails and the English texts stay.
        ORVANE_CHECKED(WriteFile(Path("Eng"), "english source texts"));
    }

    void cleanup() { simctl::ClearFaults(); }

    // An empty Eng file is left out of the list. A stored code that is not listed selects nothing.
    // Codes are compared case-sensitively, so "chs" does not select "Chs".
    void languageList_data()
    {
        QTest::addColumn<QByteArray>("engFile");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("selected");
        QTest::newRow("both files") << QByteArray("x") << "Eng" << QStringList { "Chs", "Eng" } << "Eng";
        QTest::newRow("empty file left out") << QByteArray() << "Chs" << QStringList { "Chs" } << "Chs";
        QTest::newRow("stored code not listed") << QByteArray() << "Eng" << QStringList { "Chs" } << "";
        QTest::newRow("code compared exactly") << QByteArray("x") << "chs" << QStringList { "Chs", "Eng" } << "";
    }

    void languageList()
    {
        QFETCH(QByteArray, engFile);
        QFETCH(QString, stored);
        QFETCH(QStringList, items);
        QFETCH(QString, selected);
        ORVANE_CHECKED(WriteFile(Path("Eng"), engFile));
        ORVANE_CHECKED(SetStoredLanguage(qPrintable(stored)));
        // Built without being shown: the list and its selection exist from construction.
        LoginDlg dlg;
        auto* combo = Child<QComboBox>(&dlg, "LangComboBox");
        QCOMPARE(Items(combo), items);
        QCOMPARE(combo->currentData().toString(), selected);
        // Without a listed item the configured language stands.
        QCOMPARE(dlg.GetLanguage(), selected.isEmpty() ? stored : selected);
    }

    void missingFileLeavesItsLanguageOut()
    {
        QFile::remove(Path("Eng"));
        LoginDlg dlg;
        QCOMPARE(Items(Child<QComboBox>(&dlg, "LangComboBox")), QStringList { "Chs" });
    }

    // Starts in English. One key press switches to Chinese, which updates the stored language,
    // emits language_changed once, and retranslates the buttons, the check label, the log texts
    // and the message texts. A second key press switches back.
    void switchingLanguage()
    {
        ORVANE_CHECKED(SetStoredLanguage("Eng"));
        // Built in English before the switch.
        QCOMPARE(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SERVER_UNREACHABLE),
            QStringLiteral("Failed to connect to server."));
        QCOMPARE(TxtLogStr::GetInstance()->GetLogText(0), QStringLiteral("User %1 login, result: succeeded"));

        LoginDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QSignalSpy changed(&dlg, &LoginDlg::language_changed);
        auto* combo = Child<QComboBox>(&dlg, "LangComboBox");
        QCOMPARE(combo->currentData().toString(), QStringLiteral("Eng"));

        // "Chs" is listed before "Eng", so Up from "Eng" selects "Chs".
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(dlg.GetLanguage(), QStringLiteral("Chs"));
        QCOMPARE(StoredLanguage(), std::string("Chs"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Chs"));
        QCOMPARE(Child<QPushButton>(&dlg, "btnLogin")->text(), QStringLiteral("登录"));
        QCOMPARE(Child<CustomCheck>(&dlg, "checkRemPsw")->findChild<QLabel*>()->text(), QStringLiteral("记住密码"));
        QCOMPARE(TxtLogStr::GetInstance()->GetLogText(0), QStringLiteral("用户%1登录，结果：成功"));

        // The rebuilt message box and error texts speak the new language.
        ModalScript script;
        // An empty user name brings up the prompt, which must now appear in the new language,
        // along with the message box's OK button.
        TypeInto(Child<QLineEdit>(&dlg, "lineEdit_UserName"), QString());
        QTest::mouseClick(Child<QPushButton>(&dlg, "btnLogin"), Qt::LeftButton);
        QTRY_COMPARE(script.messages, QStringList { QStringLiteral("请输入用户名。") });
        QCOMPARE(MyMessagBox::GetInstance()->findChild<QPushButton*>(QStringLiteral("btnOk"))->text(),
            QStringLiteral("确定"));
        // Makes the next login fail with the unreachable-server code, so the second message is
        // that code's error text in the new language.
        simctl::FailNext("SessionLogin", 1, SVC_ERR_SERVER_UNREACHABLE);
        TypeInto(Child<QLineEdit>(&dlg, "lineEdit_UserName"), kAdmin);
        QTest::mouseClick(Child<QPushButton>(&dlg, "btnLogin"), Qt::LeftButton);
        // The first message is the empty-user prompt and the second is the connection failure.
        QTRY_COMPARE(script.messages.size(), 2);
        QCOMPARE(script.messages.at(1), QStringLiteral("连接服务器失败。"));

        // And back.
        QTest::keyClick(combo, Qt::Key_Down);
        // Down returns to "Eng". It stores the code and emits a second change, and the English
        // texts come back.
        QCOMPARE(StoredLanguage(), std::string("Eng"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(Child<QPushButton>(&dlg, "btnLogin")->text(), QStringLiteral("Login"));
        QCOMPARE(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SERVER_UNREACHABLE),
            QStringLiteral("Failed to connect to server."));
    }

    // Activating the item that is already current must emit no change and leave the stored code as
    // it was.
    void choosingTheSameLanguageAsksForNoRebuild()
    {
        ORVANE_CHECKED(SetStoredLanguage("Chs"));
        LoginDlg dlg;
        QSignalSpy changed(&dlg, &LoginDlg::language_changed);
        auto* combo = Child<QComboBox>(&dlg, "LangComboBox");
        // Emitted directly, as if the user picked the shown item again.
        emit combo->textActivated(combo->currentText());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(StoredLanguage(), std::string("Chs"));
        // Loads English again so later slots start in English.
        LoadTranslator(QStringLiteral("Eng"));
    }

    // Qt's own dialogs and buttons speak the client's language: an export's
    // save dialog in Chinese after a switch to Chinese, in English after one
    // back to English.
    void qtDialogsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("Chinese") << "Chs" << QStringList { QStringLiteral("保存(&S)"), QStringLiteral("取消") };
        QTest::newRow("English") << "Eng" << QStringList { QStringLiteral("&Save"), QStringLiteral("Cancel") };
    }
    // Loads the row's translator, then opens an export save dialog. A zero-delay timer fires once
    // the dialog's modal loop is running. It records the button texts and the file name label,
    // then rejects the dialog so AskSavePath returns.
    void qtDialogsFollowTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, buttons);
        LoadTranslator(code);
        QStringList shown;
        QString label;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // If the active modal widget is not a QFileDialog, nothing is recorded and the
            // comparisons below fail.
            if (!dialog)
                return;
            if (auto* box = dialog->findChild<QDialogButtonBox*>())
                for (QAbstractButton* button : box->buttons())
                    shown << button->text();
            if (auto* name = dialog->findChild<QLabel*>(QStringLiteral("fileNameLabel")))
                label = name->text();
            dialog->reject();
        });
        exportdialog::AskSavePath(nullptr, QStringLiteral("Export"), QStringLiteral("x"), QStringLiteral("*.csv"));
        QCOMPARE(shown, buttons);
        QCOMPARE(label, code == QLatin1String("Chs") ? QStringLiteral("文件名称(&N)：") : QStringLiteral("File &name:"));
        // Loads English again for the slots that follow.
        LoadTranslator(QStringLiteral("Eng"));
    }
};

// Registers the class with the test runner.
ORVANE_TEST(TestLoginLanguage);
#include "tst_login_language.moc"
