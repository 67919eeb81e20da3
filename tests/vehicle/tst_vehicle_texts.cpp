// The texts of the vehicle records' codes, and how a record's speed and time read.
#include <QtTest>

#include "test_registry.h"
#include "vehicle/vehicle_display.h"
#include "vehicle/vehicle_form.h"

// Checks the code-to-text tables and the display helpers the vehicle record pages use.
class TstVehicleTexts : public QObject {
    Q_OBJECT

private slots:
    void codes_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // Plate colours are named up to 12; 13, any higher code and negative codes all read
        // "Other".
        QTest::newRow("plate colour 0") << "plateColor" << 0 << "Black";
        QTest::newRow("plate colour 12") << "plateColor" << 12 << "Transparent";
        QTest::newRow("plate colour 13") << "plateColor" << 13 << "Other";
        QTest::newRow("plate colour 50") << "plateColor" << 50 << "Other";
        QTest::newRow("plate colour -1") << "plateColor" << -1 << "Other";
        QTest::newRow("plate colour 99") << "plateColor" << 99 << "Other";
        QTest::newRow("vehicle colour 4") << "vehicleColor" << 4 << "Blue";
        QTest::newRow("vehicle colour 13") << "vehicleColor" << 13 << "Other";
        // Plate types have gaps: 4, 5, 10, 11 and 22 read "Other", while 23 and 26 are named.
        QTest::newRow("plate type 0") << "plateType" << 0 << "Large Vehicle";
        QTest::newRow("plate type 4") << "plateType" << 4 << "Other";
        QTest::newRow("plate type 5") << "plateType" << 5 << "Other";
        QTest::newRow("plate type 10") << "plateType" << 10 << "Other";
        QTest::newRow("plate type 11") << "plateType" << 11 << "Other";
        QTest::newRow("plate type 22") << "plateType" << 22 << "Other";
        QTest::newRow("plate type 23") << "plateType" << 23 << "Border Crossing Vehicle (Hong Kong)";
        QTest::newRow("plate type 26") << "plateType" << 26 << "Military";
        QTest::newRow("vehicle type 0") << "vehicleType" << 0 << "Tricycle";
        QTest::newRow("vehicle type 1") << "vehicleType" << 1 << "Bus";
        QTest::newRow("vehicle type 2") << "vehicleType" << 2 << "Other";
        QTest::newRow("vehicle type 999") << "vehicleType" << 999 << "Other";
        // Causes 0 to 4 are named, 5 reads "ALL", and codes outside give an empty text rather than
        // "Other", as unknown units do.
        QTest::newRow("cause 0") << "cause" << 0 << "Robbed Vehicle";
        QTest::newRow("cause 4") << "cause" << 4 << "Emergency Control";
        QTest::newRow("cause 5") << "cause" << 5 << "ALL";
        QTest::newRow("cause 6") << "cause" << 6 << "";
        QTest::newRow("cause -1") << "cause" << -1 << "";
        QTest::newRow("unit 0") << "unit" << 0 << "km/h";
        QTest::newRow("unit 1") << "unit" << 1 << "mph";
        QTest::newRow("unit 7") << "unit" << 7 << "";
    }
    void codes()
    {
        QFETCH(QString, table);
        QFETCH(int, code);
        QFETCH(QString, text);
        // Any table name not listed falls to SpeedUnitText, which the "unit" rows use.
        const QString got = table == "plateColor" ? VehicleForm::PlateColorText(code)
            : table == "vehicleColor"            ? VehicleForm::VehicleColorText(code)
            : table == "plateType"               ? VehicleForm::PlateTypeText(code)
            : table == "vehicleType"             ? VehicleForm::VehicleTypeText(code)
            : table == "cause"                   ? VehicleForm::CauseText(code)
                                                 : VehicleForm::SpeedUnitText(code);
        QCOMPARE(got, text);
    }

    void speed_data()
    {
        QTest::addColumn<unsigned int>("speed");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("text");
        // The number and the unit's text are joined with no space; an unknown unit leaves the
        // number alone.
        QTest::newRow("mph") << 60u << 1 << "60mph";
        QTest::newRow("zero km/h") << 0u << 0 << "0km/h";
        QTest::newRow("unknown unit") << 60u << 7 << "60";
        // 3,000,000,000 is above the largest int, 2,147,483,647, so this row shows the speed
        // printed as unsigned, not wrapped to a negative number.
        QTest::newRow("beyond int") << 3000000000u << 0 << "3000000000km/h";
    }
    void speed()
    {
        QFETCH(unsigned int, speed);
        QFETCH(int, unit);
        QFETCH(QString, text);
        CVehicleRecordLogInfo r;
        r.uSpeed = speed;
        r.nSpeedUnit = unit;
        QCOMPARE(vehicledisplay::SpeedText(r), text);
    }

    // Copies are deep for texts, shared for pictures that stay readable.
    void copiesKeepTheirOwnTexts()
    {
        auto* source = new CVehicleRecordLogInfo;
        source->strPlateNum = "A12345";
        source->baPlatePic = QByteArray("picture bytes");
        // The plate text is changed on the copy and the source is deleted afterwards: the source
        // keeps "A12345", and the copy's picture stays readable.
        CVehicleRecordLogInfo copy = *source;
        copy.strPlateNum = "B1";
        QCOMPARE(source->strPlateNum, std::string("A12345"));
        delete source;
        QCOMPARE(copy.baPlatePic, QByteArray("picture bytes"));
    }

    // Scaled to a width with the height in proportion; nothing to scale stays as it is.
    void framedPictures_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("shown");
        // The height follows the width: 1080 × 400 / 1920 = 225, and 100 × 200 / 300 = 66.67,
        // shown as 66, so the fraction is dropped.
        QTest::newRow("full HD at 400") << QSize(1920, 1080) << 400 << QSize(400, 225);
        QTest::newRow("plate at 200") << QSize(300, 100) << 200 << QSize(200, 66);
        QTest::newRow("empty") << QSize(0, 0) << 200 << QSize(0, 0);
    }
    void framedPictures()
    {
        QFETCH(QSize, source);
        QFETCH(int, width);
        QFETCH(QSize, shown);
        QImage image(source, QImage::Format_RGB32);
        // A 0×0 image is null, so it is not filled.
        if (!source.isEmpty())
            image.fill(Qt::black);
        const QImage framed = vehicledisplay::Framed(image, width, vehicledisplay::DetailOutline());
        QCOMPARE(framed.size(), shown);
        if (!shown.isEmpty()) {
            // The left edge carries the outline grey while the middle keeps the picture's black,
            // and the size above equals the scaled size, so the frame is drawn inside the picture
            // rather than added around it.
            QCOMPARE(framed.pixelColor(0, shown.height() / 2), QColor(210, 210, 210));
            QCOMPARE(framed.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::black));
        }
    }

    void undecodableGivesThePlaceholder()
    {
        const QImage placeholder(QStringLiteral(":/pic/status/vehicle_unidentified_details.png"));
        // Two null images compare equal, so without this check a missing resource would let both
        // comparisons pass.
        QVERIFY(!placeholder.isNull());
        QCOMPARE(vehicledisplay::Decoded("not a picture", QStringLiteral(":/pic/status/vehicle_unidentified_details.png")),
            placeholder);
        QCOMPARE(vehicledisplay::Decoded(QByteArray(), QStringLiteral(":/pic/status/vehicle_unidentified_details.png")),
            placeholder);
    }
};

ORVANE_TEST(TstVehicleTexts);
#include "tst_vehicle_texts.moc"
