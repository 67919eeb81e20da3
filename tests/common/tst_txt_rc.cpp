/*
 * Checks the TxtRc helpers: the functions that append conditions to an SQL WHERE text, the names
 * given to record types and sources, the icon path chosen for a channel, and the widget rights
 * setting. Each condition row runs one appender, chosen by its Op value, on a starting text and
 * compares the whole result. Together the rows fix how AND joins conditions, how numbers are
 * written, and how quotes and LIKE wildcards are escaped. Time bounds are compared against
 * CCommonUtil's own conversion, and the translation test shows which translation context each text
 * is looked up in.
 */
#include <QtTest>

#include <QPushButton>

#include "common/txt_rc.h"
#include "common_util.h"
#include "map_translator.h"
#include "records_device.h"
#include "test_registry.h"

namespace {

// Selects which TxtRc appender a condition row runs; the data table stores it as an int.
enum Op { IntEqual, IntCompare, Like, StrCompare };

// Builds the expected time bound with CCommonUtil::AscLocalTime2SysTime, so the test holds
// whatever form that conversion gives.
QString SysTime(const char* local)
{
    return QString::fromStdString(CCommonUtil::AscLocalTime2SysTime(local));
}

} // namespace

class TstTxtRc : public QObject {
    Q_OBJECT

private slots:
    void condition_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("op");
        QTest::addColumn<bool>("equal");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("after");

        // The LIKE form ends with ESCAPE and a quoted backslash but no space, so a condition
        // appended after it starts directly with AND.
        const QString like = QStringLiteral("fl_log_devname LIKE '%cam%' ESCAPE '\\'");
        // An empty starting text gets no AND. Integer conditions are written as column, operator,
        // a space, the number and a trailing space.
        QTest::newRow("first has no AND") << "" << int(IntEqual) << true << "fl_log_type"
                                          << "3"
                                          << "fl_log_type= 3 ";
        QTest::newRow("negative int") << "" << int(IntEqual) << true << "fl_log_module"
                                      << "-7"
                                      << "fl_log_module= -7 ";
        // A non-empty text gets AND before the new condition; the trailing space of the int form
        // supplies the gap before it.
        QTest::newRow("like after int") << "fl_log_type= 3 " << int(Like) << true << "fl_log_devname"
                                        << "cam"
                                        << "fl_log_type= 3 AND " + like;
        QTest::newRow("after like") << like << int(IntCompare) << false << "fl_log_result"
                                    << "0" << like + "AND fl_log_result!= 0 ";
        QTest::newRow("compare equal") << "" << int(IntCompare) << true << "fl_log_result"
                                       << "0"
                                       << "fl_log_result= 0 ";
        QTest::newRow("compare not equal") << "" << int(IntCompare) << false << "fl_log_result"
                                           << "0"
                                           << "fl_log_result!= 0 ";
        QTest::newRow("compare negative") << "" << int(IntCompare) << false << "fl_log_result"
                                          << "-1"
                                          << "fl_log_result!= -1 ";
        // String comparisons put spaces around = or != and wrap the value in single quotes.
        QTest::newRow("text equal") << "fl_log_type= 3 " << int(StrCompare) << true << "fl_log_user"
                                    << "admin"
                                    << "fl_log_type= 3 AND fl_log_user = 'admin' ";
        QTest::newRow("text not equal") << "" << int(StrCompare) << false << "fl_log_user"
                                        << "admin"
                                        << "fl_log_user != 'admin' ";
        // Each quote in the value is doubled, so o'neil stays one literal.
        QTest::newRow("text quote doubled") << "" << int(StrCompare) << true << "fl_log_user"
                                            << "o'neil"
                                            << "fl_log_user = 'o''neil' ";
        // Because every quote is doubled, the value cannot end the literal early, and the whole
        // input is compared as text.
        QTest::newRow("text cannot leave its quotes") << "" << int(StrCompare) << true << "fl_log_user"
                                                      << "x' OR '1'='1"
                                                      << "fl_log_user = 'x'' OR ''1''=''1' ";
        // Outside LIKE, %, _ and backslash have no special meaning and pass through unchanged.
        QTest::newRow("text wildcards are plain") << "" << int(StrCompare) << true << "fl_log_user"
                                                  << "a%_\\"
                                                  << "fl_log_user = 'a%_\\' ";
        // A value that looks like arg placeholders comes out literally.
        QTest::newRow("text placeholder kept") << "" << int(StrCompare) << true << "fl_log_user"
                                               << "%1%2"
                                               << "fl_log_user = '%1%2' ";
        // LIKE wraps the keyword in % on both sides, escapes %, _ and backslash with a backslash,
        // and doubles quotes.
        QTest::newRow("like percent") << "" << int(Like) << true << "fl_log_devname"
                                      << "50%"
                                      << "fl_log_devname LIKE '%50\\%%' ESCAPE '\\'";
        QTest::newRow("like underscore") << "" << int(Like) << true << "fl_log_devname"
                                         << "a_b"
                                         << "fl_log_devname LIKE '%a\\_b%' ESCAPE '\\'";
        QTest::newRow("like backslash") << "" << int(Like) << true << "fl_log_devname"
                                        << "a\\b"
                                        << "fl_log_devname LIKE '%a\\\\b%' ESCAPE '\\'";
        QTest::newRow("like quote") << "" << int(Like) << true << "fl_log_user"
                                    << "it's"
                                    << "fl_log_user LIKE '%it''s%' ESCAPE '\\'";
        // All the rules at once: 50%_it's becomes %50\%\_it''s% inside the quotes.
        QTest::newRow("like all at once") << "" << int(Like) << true << "fl_log_devname"
                                          << "50%_it's"
                                          << "fl_log_devname LIKE '%50\\%\\_it''s%' ESCAPE '\\'";
        // The % of %1 is escaped like any other %, so the pattern matches the literal text %1.
        QTest::newRow("like placeholder kept") << "" << int(Like) << true << "fl_log_user"
                                               << "%1"
                                               << "fl_log_user LIKE '%\\%1%' ESCAPE '\\'";
        // An empty keyword gives %%, which matches every value.
        QTest::newRow("like empty keyword") << "" << int(Like) << true << "fl_log_user"
                                            << ""
                                            << "fl_log_user LIKE '%%' ESCAPE '\\'";
        // Non-ASCII keywords pass through unchanged.
        QTest::newRow("like unicode")
            << "" << int(Like) << true << "fl_log_devname" << QString::fromUtf8("大门")
            << QString::fromUtf8("fl_log_devname LIKE '%大门%' ESCAPE '\\'");
    }
    // equal is read only by the two compare appenders; the IntEqual and Like rows ignore it.
    void condition()
    {
        QFETCH(QString, before);
        QFETCH(int, op);
        QFETCH(bool, equal);
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(QString, after);

        // The appenders write into the text they are given, so the starting text is copied into it
        // first.
        QString text = before;
        switch (op) {
        case IntEqual:
            TxtRc::AppendIntEqual(column, value.toInt(), text);
            break;
        case IntCompare:
            TxtRc::AppendIntCompare(equal, column, value.toInt(), text);
            break;
        case Like:
            TxtRc::AppendLike(column, value, text);
            break;
        case StrCompare:
            TxtRc::AppendStrCompare(equal, column, value, text);
            break;
        }
        QCOMPARE(text, after);
    }

    // Both bounds go through the library's own time form.
    void timeBetween_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<QString>("after");
        // The 500 ms of the lower bound do not appear in the expected value, so sub-second parts
        // are dropped.
        const QDateTime from(QDate(2024, 3, 5), QTime(7, 8, 9, 500));
        const QDateTime to(QDate(2024, 3, 5), QTime(23, 59, 59));
        // Both bounds are quoted, joined by AND, and followed by a trailing space.
        const QString between = "fl_log_time BETWEEN '" + SysTime("2024-03-05 07:08:09") + "' AND '"
            + SysTime("2024-03-05 23:59:59") + "' ";
        QTest::newRow("alone") << "" << from << to << between;
        // After a LIKE condition, AND follows with no space, as with the other appenders.
        QTest::newRow("after like") << "fl_log_user LIKE '%a%' ESCAPE '\\'" << from << to
                                    << "fl_log_user LIKE '%a%' ESCAPE '\\'AND " + between;
    }
    void timeBetween()
    {
        QFETCH(QString, before);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(QString, after);
        QString text = before;
        TxtRc::AppendTimeBetween(QStringLiteral("fl_log_time"), from, to, text);
        QCOMPARE(text, after);
    }

    // Among the tested types only 0, 1, 10 and 18 have names; 2, 5, 17 and -1 give an empty
    // string.
    void recordTypeName_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "Normal";
        QTest::newRow("1") << 1 << "Event";
        QTest::newRow("10") << 10 << "VCA";
        QTest::newRow("18") << 18 << "All";
        QTest::newRow("2") << 2 << QString();
        QTest::newRow("5") << 5 << QString();
        QTest::newRow("17") << 17 << QString();
        QTest::newRow("-1") << -1 << QString();
    }
    void recordTypeName()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(TxtRc::GetRecordTypeName(type), name);
    }

    // Sources 1, 2 and 4 have names. 0, 8 and 3, which sets both the 1 and 2 bits, give an empty
    // string.
    void recordSrcName_data()
    {
        QTest::addColumn<int>("src");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << "Center";
        QTest::newRow("2") << 2 << "Device";
        QTest::newRow("4") << 4 << "Backup";
        QTest::newRow("0") << 0 << QString();
        QTest::newRow("3 is two sources") << 3 << QString();
        QTest::newRow("8") << 8 << QString();
    }
    void recordSrcName()
    {
        QFETCH(int, src);
        QFETCH(QString, name);
        QCOMPARE(TxtRc::GetRecordSrcName(src), name);
    }

    // Record type names and the rights tooltip are looked up in the TxtRc context, but source
    // names in the QObject context, so the TxtRc entry for Center must not be used.
    void translationContexts()
    {
        MapTranslator translator;
        translator.Add("TxtRc", QStringLiteral("Event"), QStringLiteral("Ereignis"));
        translator.Add("TxtRc", QStringLiteral("Center"), QStringLiteral("wrong context"));
        translator.Add("QObject", QStringLiteral("Center"), QStringLiteral("Zentrale"));
        translator.Add("TxtRc", QStringLiteral("No Rights"), QStringLiteral("Keine Rechte"));
        translator.Install();
        QCOMPARE(TxtRc::GetRecordTypeName(1), QStringLiteral("Ereignis"));
        QCOMPARE(TxtRc::GetRecordSrcName(1), QStringLiteral("Zentrale"));
        QPushButton button;
        // Refusing the right sets the translated tooltip.
        TxtRc::SetWidgetRight(&button, false);
        QCOMPARE(button.toolTip(), QStringLiteral("Keine Rechte"));
    }

    // Icon path by channel type. Status 0 and the two DEVICE_STATUS_ONLINE constants tested count
    // as online; 1, 9 and -1 count as offline and add _offline before .png. Types 5, 8, 10 and -1
    // get no icon.
    void chnIconPath_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("ptz");
        QTest::addColumn<int>("camAudio");
        QTest::addColumn<bool>("cloud");
        QTest::addColumn<QString>("path");
        const QString dir = QStringLiteral(":/pic/tree_node/");
        // Video channels choose among four icons from ptz and the cloud flag: plain, ptz, cloud or
        // cloudptz.
        QTest::newRow("video") << 0 << 0 << 0 << 0 << false << dir + "chn_video.png";
        QTest::newRow("video offline") << 0 << 1 << 0 << 0 << false << dir + "chn_video_offline.png";
        QTest::newRow("video 5095 online")
            << 0 << DEVICE_STATUS_ONLINE_ALARM_BIND_FAILED << 0 << 0 << false << dir + "chn_video.png";
        QTest::newRow("video negative offline")
            << 0 << -1 << 0 << 0 << false << dir + "chn_video_offline.png";
        QTest::newRow("ptz 2014") << 0 << DEVICE_STATUS_ONLINE_SERVER_MODE << 1 << 0 << false
                                  << dir + "chn_video_ptz.png";
        QTest::newRow("ptz offline") << 0 << 9 << 1 << 0 << false << dir + "chn_video_ptz_offline.png";
        QTest::newRow("cloud") << 0 << 0 << 0 << 0 << true << dir + "chn_video_cloud.png";
        QTest::newRow("cloud offline") << 0 << 1 << 0 << 0 << true << dir + "chn_video_cloud_offline.png";
        QTest::newRow("cloud ptz") << 0 << 0 << 1 << 0 << true << dir + "chn_video_cloudptz.png";
        QTest::newRow("cloud ptz offline")
            << 0 << 1 << 1 << 0 << true << dir + "chn_video_cloudptz_offline.png";
        QTest::newRow("video ignores audio flag") << 0 << 0 << 0 << 1 << false << dir + "chn_video.png";
        // Decoder channels use one icon whatever ptz and the cloud flag say.
        QTest::newRow("decoder ignores ptz and cloud") << 1 << 0 << 1 << 0 << true << dir + "chn_dc.png";
        QTest::newRow("decoder offline") << 1 << 1 << 1 << 0 << true << dir + "chn_dc_offline.png";
        // Alarm in and alarm out, types 2 and 3, share the switch icon.
        QTest::newRow("alarm in") << 2 << 0 << 0 << 0 << false << dir + "chn_switch.png";
        QTest::newRow("alarm out offline") << 3 << 1 << 0 << 0 << false << dir + "chn_switch_offline.png";
        // Audio channels pick the camera icon when audioSource is non-zero and the recorder icon
        // when it is zero.
        QTest::newRow("camera audio") << 4 << 0 << 0 << 1 << false << dir + "chn_audio_cam.png";
        QTest::newRow("camera audio offline")
            << 4 << 1 << 0 << 1 << false << dir + "chn_audio_cam_offline.png";
        QTest::newRow("recorder audio ignores ptz, cloud")
            << 4 << 0 << 1 << 0 << true << dir + "chn_audio_nvr.png";
        QTest::newRow("recorder audio offline")
            << 4 << 1 << 0 << 0 << false << dir + "chn_audio_nvr_offline.png";
        QTest::newRow("alarm point") << 6 << DEVICE_STATUS_ONLINE_SERVER_MODE << 0 << 0 << false
                                     << dir + "chn_da_point.png";
        QTest::newRow("alarm point offline") << 6 << 1 << 0 << 0 << false << dir + "chn_da_point_offline.png";
        QTest::newRow("door") << 7 << 0 << 0 << 0 << false << dir + "chn_da_door.png";
        QTest::newRow("door offline") << 7 << 1 << 0 << 0 << false << dir + "chn_da_door_offline.png";
        QTest::newRow("ring") << 9 << 0 << 0 << 0 << false << dir + "chn_ring.png";
        QTest::newRow("ring offline") << 9 << 1 << 0 << 0 << false << dir + "chn_ring_offline.png";
        QTest::newRow("5 online") << 5 << 0 << 0 << 0 << false << QString();
        QTest::newRow("5 offline") << 5 << 1 << 0 << 0 << false << QString();
        QTest::newRow("8") << 8 << 0 << 0 << 0 << false << QString();
        QTest::newRow("10") << 10 << 0 << 0 << 0 << false << QString();
        QTest::newRow("-1") << -1 << 0 << 0 << 0 << false << QString();
    }
    void chnIconPath()
    {
        QFETCH(int, type);
        QFETCH(int, status);
        QFETCH(int, ptz);
        QFETCH(int, camAudio);
        QFETCH(bool, cloud);
        QFETCH(QString, path);
        // Only type, status, ptz and audioSource change between rows; the id is the same for every
        // row.
        CChannelBean chn;
        chn.id = CChannelBean::MakeId(7, 3);
        chn.type = type;
        chn.status = status;
        chn.ptz = ptz;
        chn.audioSource = camAudio;
        QCOMPARE(TxtRc::GetChnIconPath(chn, cloud), path);
    }

    // Denying the right disables the widget and sets the No Rights tooltip; granting it enables
    // the widget and clears the tooltip.
    void widgetRight()
    {
        QPushButton button;
        TxtRc::SetWidgetRight(&button, false);
        QVERIFY(!button.isEnabled());
        QCOMPARE(button.toolTip(), QStringLiteral("No Rights"));

        // Granting the right again clears the refusal.
        TxtRc::SetWidgetRight(&button, true);
        QVERIFY(button.isEnabled());
        QVERIFY(button.toolTip().isEmpty());

        // A null widget must be accepted; the test passes as long as the call returns.
        TxtRc::SetWidgetRight(nullptr, true);
    }
};

ORVANE_TEST(TstTxtRc);
#include "tst_txt_rc.moc"
