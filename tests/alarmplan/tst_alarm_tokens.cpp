// Alarm content placeholders between the shown form (names in the user's
// language) and the stored form (key numbers).
#include <QtTest>

#include "map_translator.h"
#include "alarmplan/alarmconfig_linkinfo.h"
#include "test_registry.h"

class TstAlarmTokens : public QObject {
    Q_OBJECT

private:
    // Gives the five placeholder names, in the AlarmConfigLinkInfo context, the names a Chinese
    // user sees. A test that installs this translator gets those names in place of the English
    // ones.
    static void AddChinese(MapTranslator& tr)
    {
        tr.Add("AlarmConfigLinkInfo", "Organization", QStringLiteral("组织"));
        tr.Add("AlarmConfigLinkInfo", "Device", QStringLiteral("设备"));
        tr.Add("AlarmConfigLinkInfo", "Alarm Source", QStringLiteral("报警源"));
        tr.Add("AlarmConfigLinkInfo", "Alarm Time", QStringLiteral("报警时间"));
        tr.Add("AlarmConfigLinkInfo", "Alarm Type", QStringLiteral("报警类型"));
    }

private slots:
    void convert_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<bool>("toStored");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        // Stored keys follow the names' order: Organization 0, Device 1, Alarm Source 2, Alarm
        // Time 3, Alarm Type 4.
        QTest::newRow("two names stored") << false << true << "${Device} ${Alarm Time}" << "${1} ${3}";
        QTest::newRow("all five stored")
            << false << true << "${Organization}${Device}${Alarm Source}${Alarm Time}${Alarm Type}"
            << "${0}${1}${2}${3}${4}";
        QTest::newRow("all five shown")
            << false << false << "${4}-${3}-${2}-${1}-${0}"
            << "${Alarm Type}-${Alarm Time}-${Alarm Source}-${Device}-${Organization}";
        QTest::newRow("repeated and adjacent")
            << false << false << "${1}${1}${0}" << "${Device}${Device}${Organization}";
        QTest::newRow("text around")
            << false << true << "At ${Alarm Time}, ${Device} raised ${Alarm Type}."
            << "At ${3}, ${1} raised ${4}.";
        QTest::newRow("unknown name kept") << false << true << "${Foo} ${Device}" << "${Foo} ${1}";
        // Only the exact keys 0 to 4 are converted. 5, 9, -1 and the padded 01 stay as written.
        QTest::newRow("unknown key kept") << false << false << "${5} ${9} ${-1} ${01}" << "${5} ${9} ${-1} ${01}";
        // Names must match exactly, so other capitalizations are left as plain text.
        QTest::newRow("case counts") << false << true << "${device} ${DEVICE}" << "${device} ${DEVICE}";
        QTest::newRow("stored form left when storing") << false << true << "${1}" << "${1}";
        QTest::newRow("shown form left when showing") << false << false << "${Device}" << "${Device}";
        // Text is converted only where a full ${...} token appears. A lone $, a brace, or an
        // unclosed ${ leaves the text as it is.
        QTest::newRow("lone dollar and brace") << false << false << "$ 1} ${1 {1} $1" << "$ 1} ${1 {1} $1";
        QTest::newRow("broken shown token") << false << true << "${Device ${Alarm Time" << "${Device ${Alarm Time";
        // The inner ${1} is the token; the extra $ before it and } after it are kept as text.
        QTest::newRow("nested") << false << false << "$${1}}" << "$${Device}}";
        QTest::newRow("empty") << false << true << "" << "";
        QTest::newRow("chinese stored")
            << true << true << QStringLiteral("${设备}于${报警时间}报警") << QStringLiteral("${1}于${3}报警");
        QTest::newRow("chinese shown")
            << true << false << "${0}/${2}/${4}" << QStringLiteral("${组织}/${报警源}/${报警类型}");
        // While the Chinese translator is installed, only the translated names are recognized. The
        // English name is then ordinary text.
        QTest::newRow("english name under chinese is text")
            << true << true << QStringLiteral("${Device}${设备}") << "${Device}${1}";
    }
    void convert()
    {
        QFETCH(bool, chinese);
        QFETCH(bool, toStored);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // The translator is local to the call, so it is in effect only for the rows that install
        // it.
        MapTranslator tr;
        if (chinese) {
            AddChinese(tr);
            tr.Install();
        }
        QString text = input;
        AlarmConfigLinkInfo::ConvertTokens(toStored, text);
        QCOMPARE(text, expected);
    }

    // A text saved in one language reads in another with that language's names.
    void storedTextCrossesLanguages()
    {
        // Saved with no translator installed, the English names become keys 3 and 1.
        QString text = QStringLiteral("${Alarm Time} ${Device}");
        AlarmConfigLinkInfo::ConvertTokens(true, text);
        QCOMPARE(text, QStringLiteral("${3} ${1}"));
        {
            MapTranslator tr;
            AddChinese(tr);
            tr.Install();
            AlarmConfigLinkInfo::ConvertTokens(false, text);
            QCOMPARE(text, QStringLiteral("${报警时间} ${设备}"));
            AlarmConfigLinkInfo::ConvertTokens(true, text);
            QCOMPARE(text, QStringLiteral("${3} ${1}"));
        }
        // Once the translator has gone out of scope, the keys read as the English names again.
        AlarmConfigLinkInfo::ConvertTokens(false, text);
        QCOMPARE(text, QStringLiteral("${Alarm Time} ${Device}"));
    }
};

ORVANE_TEST(TstAlarmTokens);
#include "tst_alarm_tokens.moc"
