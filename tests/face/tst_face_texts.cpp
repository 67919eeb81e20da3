// Texts of enumerated face fields, the face box of a snapshot and the CSV
// member file: template line, header columns in either language, member rows.
#include <QtTest>

#include "face/face_lib_form.h"
#include "face/face_member_csv.h"
#include "face/face_pic_show.h"
#include "face_test_util.h"
#include "test_registry.h"

class TstFaceTexts : public QObject {
    Q_OBJECT

private slots:
    // Starts the service once for the whole suite.
    void initTestCase() { QCOMPARE(facetest::Svc()->StartupService(), 0); }

    // The gender text takes a bool, so those rows pass value != 0. Unknown library types give an
    // empty text, while unknown ID types fall back to Other. Template columns run from 0 to 8 with
    // Image Path last, and 9 gives an empty text.
    void enumTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("male") << "gender" << 1 << "Male";
        QTest::newRow("female") << "gender" << 0 << "Female";
        QTest::newRow("blacklist") << "lib" << 0 << "Blacklist";
        QTest::newRow("whitelist") << "lib" << 1 << "Whitelist";
        QTest::newRow("unknown library type") << "lib" << 2 << "";
        QTest::newRow("ID") << "id" << 0 << "ID";
        QTest::newRow("driver's licence") << "id" << 2 << "Driver's License";
        QTest::newRow("other") << "id" << 3 << "Other";
        QTest::newRow("unknown ID type") << "id" << 7 << "Other";
        QTest::newRow("first column") << "col" << 0 << "Name";
        QTest::newRow("ID type column") << "col" << 6 << "ID Type (0-ID 1-Passport 2-Driver's License)";
        QTest::newRow("image column") << "col" << 8 << "Image Path";
        QTest::newRow("no such column") << "col" << 9 << "";
    }
    void enumTexts()
    {
        QFETCH(QString, kind);
        QFETCH(int, value);
        QFETCH(QString, text);
        QString got;
        if (kind == "gender")
            got = FaceLibForm::GetGenderText(value != 0);
        else if (kind == "lib")
            got = FaceLibForm::GetLibTypeText(value);
        else if (kind == "id")
            got = FaceLibForm::GetIdTypeText(value);
        else
            got = FaceLibForm::GetTemplateColText(value);
        QCOMPARE(got, text);
    }

    // Edges in ten-thousandths: (2500, 2500, 7500, 7500) of 400 x 200 is (100, 50)-(300, 150).
    void faceBoxOfTheScene()
    {
        // A red rectangle is painted at exactly the expected pixels on a blue scene, so checking
        // the corners shows where the cut falls.
        QImage scene(400, 200, QImage::Format_RGB32);
        scene.fill(Qt::blue);
        QPainter p(&scene);
        p.fillRect(QRect(QPoint(100, 50), QPoint(300, 150)), Qt::red);
        p.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        scene.save(&buffer, "PNG");
        const QPixmap face = FacePicShow::FacePixmap(QByteArray(), bytes, 2500, 2500, 7500, 7500);
        // Both edge pixels are kept: 100..300 spans 201 columns and 50..150 spans 101 rows, and
        // both far corners are red.
        QCOMPARE(face.size(), QSize(201, 101));
        const QImage cut = face.toImage();
        QCOMPARE(QColor(cut.pixel(0, 0)), QColor(Qt::red));
        QCOMPARE(QColor(cut.pixel(200, 100)), QColor(Qt::red));
        // A cut-out that decodes wins; nothing that decodes gives nothing.
        QCOMPARE(FacePicShow::FacePixmap(facepics::Png(30, 40), bytes, 0, 0, 10000, 10000).size(), QSize(30, 40));
        QVERIFY(FacePicShow::FacePixmap("junk", "junk", 0, 0, 10000, 10000).isNull());
    }

    void templateLine()
    {
        std::list<CCustomProperty> properties;
        const char* names[] = { "Height", "Off", "Remark" };
        for (int i = 0; i < 3; ++i) {
            CCustomProperty p;
            p.id = i + 1;
            p.name = names[i];
            p.enabled = i == 1 ? 0 : (i == 2 ? 5 : 1); // any non-zero flag counts
            properties.push_back(p);
        }
        // The line lists the fixed columns, then the names of enabled properties in list order
        // (Off is left out), then Image Path, and ends with a newline.
        QCOMPARE(facecsv::TemplateLine(properties),
            QStringLiteral("Name,Gender (0-Male 1-Female),Date of Birth (yyyy/M/d),Country,Province,City,"
                           "ID Type (0-ID 1-Passport 2-Driver's License),ID No.,Height,Remark,Image Path\n"));
    }

    void rows_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("gender");
        QTest::addColumn<QString>("custom");
        // The Height column matches the one custom property, which has id 1.
        const QString h = "Name,Gender (0-Male 1-Female),ID No.,Image Path,Height";
        // Gender codes in the file are inverted when stored: file 0 becomes stored 1, while file 1
        // or an empty cell becomes 0.
        QTest::newRow("complete") << h << "Ann,0,A1,a.jpg,180" << 0 << "Ann" << 1 << "180";
        QTest::newRow("gender 1 is female") << h << "Ann,1,A1,a.jpg,180" << 0 << "Ann" << 0 << "180";
        QTest::newRow("empty gender is female") << h << "Ann,,A1,a.jpg," << 0 << "Ann" << 0 << "";
        // Columns are matched by header text, so their order is free. A missing gender column
        // keeps the default 1, and a missing Height column leaves no custom value, shown as "-".
        QTest::newRow("columns in another order") << "Image Path,ID No.,Name" << "a.jpg,A1,Bob" << 0 << "Bob" << 1
                                                  << "-";
        // A failing row still keeps the fields already read: name, gender and Height appear
        // alongside each error code.
        QTest::newRow("empty ID number") << h << "Ann,0,,a.jpg,180" << int(SVC_ERR_FACE_ID_EMPTY) << "Ann" << 1
                                         << "180";
        QTest::newRow("missing photo") << h << "Ann,0,A1,none.jpg,180" << int(SVC_ERR_IO) << "Ann" << 1 << "180";
        QTest::newRow("empty path") << h << "Ann,0,A1,,180" << int(SVC_ERR_IO) << "Ann" << 1 << "180";
        QTest::newRow("a directory") << h << "Ann,0,A1,sub,180" << int(SVC_ERR_IO) << "Ann" << 1 << "180";
        QTest::newRow("a photo too large") << h << "Ann,0,A1,big.jpg,180" << int(SVC_ERR_IMAGE_TOO_LARGE) << "Ann"
                                           << 1 << "180";
        // Only the name is present, so the ID check fails and every other field keeps its default.
        QTest::newRow("short row keeps defaults") << h << "Ann" << int(SVC_ERR_FACE_ID_EMPTY) << "Ann" << 1 << "-";
    }
    void rows()
    {
        QFETCH(QString, header);
        QFETCH(QString, row);
        QFETCH(int, code);
        QFETCH(QString, name);
        QFETCH(int, gender);
        QFETCH(QString, custom);
        // The temporary directory is the base for image paths: a.jpg reads, big.jpg is written too
        // large, and sub is a directory rather than a file.
        QTemporaryDir dir;
        QVERIFY(facetest::WriteFile(dir.filePath("a.jpg"), facepics::Jpeg()));
        QVERIFY(facetest::WriteFile(dir.filePath("big.jpg"), facepics::JpegOfSize(524289)));
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        std::list<CCustomProperty> properties(1);
        properties.front().id = 1;
        properties.front().name = "Height";
        CFaceInfo info;
        // ReadHeader turns the header into the column map that ReadRow reads the row against.
        QCOMPARE(facecsv::ReadRow(facecsv::ReadHeader(header), row, properties, dir.path(), info), code);
        QCOMPARE(QString::fromStdString(info.name), name);
        QCOMPARE(info.gender, gender);
        const auto it = info.customValues.find(1);
        QCOMPARE(it == info.customValues.end() ? QStringLiteral("-") : QString::fromStdString(it->second), custom);
        // Only a successful row is expected to carry the photo bytes and the bare file name.
        if (code == 0) {
            QCOMPARE(info.photoData, facepics::Jpeg());
            QCOMPARE(info.photoFileName, std::string("a.jpg"));
        }
    }
};

ORVANE_TEST(TstFaceTexts);
#include "tst_face_texts.moc"
