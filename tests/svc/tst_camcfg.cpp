// A camera channel's image values and stream encoding in the stand-in: the
// defaults of each kind of channel, what is refused, and what is kept.
#include <QtTest>

#include "svc_test_util.h"
#include "test_registry.h"

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

long long Camera(const char* device, int number = 1)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

tagVideoStreamInfo* StreamOfType(tagVideoStreamInfoList& list, unsigned int type)
{
    for (unsigned int i = 0; i < list.count; ++i)
        if (list.streams[i].streamType == type)
            return &list.streams[i];
    return nullptr;
}

tagVideoStreamInfoList Streams(long long chnId)
{
    tagVideoStreamInfoList list;
    Svc()->DevGetEncodeInfo(chnId, list);
    return list;
}

bool SameStreams(const tagVideoStreamInfoList& a, const tagVideoStreamInfoList& b)
{
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

} // namespace

class TestCamCfgService : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void defaultsByKind_data();
    void defaultsByKind();
    void imageValues_data();
    void imageValues();
    void streamChanges_data();
    void streamChanges();
    void wordsTheClientDoesNotSetStay();
    void settingsSurviveRestart();
    void damagedStoredSettingsAreDropped();
    void unreachableChannels_data();
    void unreachableChannels();
    void failureForOneChannel();
    void imageValuesShowInEveryPicture();
};

void TestCamCfgService::init()
{
    svctest::FreshDemoSite();
}

void TestCamCfgService::cleanup()
{
    simctl::ClearFaults();
    // A repaired site file is kept aside; later suites start without one.
    for (const QString& name : svctest::BadFiles())
        QFile::remove(svctest::DataDir() + name);
}

void TestCamCfgService::defaultsByKind_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("streams");
    QTest::addColumn<int>("formats");
    QTest::addColumn<int>("mainTandroCap");
    QTest::addColumn<int>("mainTandro");
    QTest::addColumn<int>("mainFps");
    QTest::newRow("PTZ dome: three streams, smart encoding") << "PTZ Dome Entrance" << 3 << 3 << 2 << 1 << 25;
    QTest::newRow("recorder channel: main and sub") << "NVR Lobby" << 2 << 2 << 0 << 0 << 25;
    QTest::newRow("plate camera: two streams") << "Plate Gate" << 2 << 2 << 1 << 0 << 25;
    QTest::newRow("face camera: a frame rate not offered") << "Face Gate" << 3 << 2 << 1 << 0 << 24;
    QTest::newRow("encoder: H.264 only") << "Encoder Analog" << 2 << 1 << 0 << 0 << 25;
}

void TestCamCfgService::defaultsByKind()
{
    QFETCH(QString, device);
    QFETCH(int, streams);
    QFETCH(int, formats);
    QFETCH(int, mainTandroCap);
    QFETCH(int, mainTandro);
    QFETCH(int, mainFps);
    const long long chnId = Camera(device.toUtf8().constData());
    tagVideoCapabilityInfo cap;
    QCOMPARE(Svc()->DecGetEncodeCapability(chnId, cap), 0);
    QCOMPARE(static_cast<int>(cap.StreamCount()), streams);
    QCOMPARE(static_cast<int>(cap.header[CAP_FORMAT_COUNT]), formats);
    QCOMPARE(static_cast<int>(cap.streams[0].words[CAP_STREAM_TANDRO]), mainTandroCap);
    tagVideoStreamInfoList list;
    QCOMPARE(Svc()->DevGetEncodeInfo(chnId, list), 0);
    QCOMPARE(static_cast<int>(list.count), streams);
    const tagVideoStreamInfo* main = StreamOfType(list, ENCODE_STREAM_MAIN);
    QVERIFY(main != nullptr);
    QCOMPARE(static_cast<int>(main->tandro), mainTandro);
    QCOMPARE(static_cast<int>(main->frameRate), mainFps);
    CImageBean image;
    QCOMPARE(Svc()->DevGetImageInfo(chnId, image), 0);
    QCOMPARE(image.brightness, 128);
    QCOMPARE(image.mirrorMode, 0);
}

void TestCamCfgService::imageValues_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");
    QTest::newRow("brightness 0") << 0 << 0 << 0;
    QTest::newRow("brightness 255") << 0 << 255 << 0;
    QTest::newRow("brightness 256") << 0 << 256 << SVC_ERR_INVALID_ARG;
    QTest::newRow("saturation -1") << 1 << -1 << SVC_ERR_INVALID_ARG;
    QTest::newRow("3D noise reduction 300") << 5 << 300 << SVC_ERR_INVALID_ARG;
    QTest::newRow("rotation 5") << 6 << 5 << 0;
    QTest::newRow("rotation 6") << 6 << 6 << SVC_ERR_INVALID_ARG;
    QTest::newRow("rotation -1") << 6 << -1 << SVC_ERR_INVALID_ARG;
}

void TestCamCfgService::imageValues()
{
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(int, result);
    const long long chnId = Camera("PTZ Dome Entrance");
    CImageBean before;
    QCOMPARE(Svc()->DevGetImageInfo(chnId, before), 0);
    CImageBean image = before;
    int* fields[] = { &image.brightness, &image.saturation, &image.contrast, &image.sharpness, &image.denoise2D,
        &image.denoise3D, &image.mirrorMode };
    *fields[field] = value;
    QCOMPARE(Svc()->DevSetImageInfo(chnId, image), result);
    CImageBean after;
    QCOMPARE(Svc()->DevGetImageInfo(chnId, after), 0);
    QVERIFY(after == (result == 0 ? image : before));
}

void TestCamCfgService::streamChanges_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");
    // Words: 4 format, 5 width, 7 bit rate, 8 type, 9 frame rate, 10 GOP, 11 I frame, 12 quality, 14 tandro.
    QTest::newRow("H.264 to MJPEG on the dome") << "PTZ Dome Entrance" << 0 << 4 << 0 << 0;
    QTest::newRow("format 3 is not offered") << "PTZ Dome Entrance" << 0 << 4 << 3 << SVC_ERR_INVALID_ARG;
    QTest::newRow("MJPEG not offered to the recorder") << "NVR Lobby" << 0 << 4 << 0 << SVC_ERR_INVALID_ARG;
    QTest::newRow("width without a listed size") << "PTZ Dome Entrance" << 0 << 5 << 1000 << SVC_ERR_INVALID_ARG;
    QTest::newRow("bit rate 16384") << "NVR Lobby" << 0 << 7 << 16384 << 0;
    QTest::newRow("bit rate 100") << "NVR Lobby" << 0 << 7 << 100 << SVC_ERR_INVALID_ARG;
    QTest::newRow("bitrate type 2") << "NVR Lobby" << 0 << 8 << 2 << SVC_ERR_INVALID_ARG;
    QTest::newRow("frame rate 30 within the maximum") << "NVR Lobby" << 0 << 9 << 30 << 0;
    QTest::newRow("frame rate 50 above the maximum") << "NVR Lobby" << 0 << 9 << 50 << SVC_ERR_INVALID_ARG;
    QTest::newRow("frame rate 24 not in the list") << "NVR Lobby" << 0 << 9 << 24 << SVC_ERR_INVALID_ARG;
    QTest::newRow("GOP I offered to the dome") << "PTZ Dome Entrance" << 0 << 10 << 3 << 0;
    QTest::newRow("GOP IBBP not offered") << "PTZ Dome Entrance" << 0 << 10 << 2 << SVC_ERR_INVALID_ARG;
    QTest::newRow("GOP IBP without a GOP list") << "NVR Lobby" << 0 << 10 << 1 << SVC_ERR_INVALID_ARG;
    QTest::newRow("I frame 4") << "NVR Lobby" << 0 << 11 << 4 << SVC_ERR_INVALID_ARG;
    QTest::newRow("quality 10") << "NVR Lobby" << 0 << 12 << 10 << SVC_ERR_INVALID_ARG;
    QTest::newRow("advanced mode on the dome") << "PTZ Dome Entrance" << 0 << 14 << 2 << 0;
    QTest::newRow("basic mode where only off is offered") << "Plate Gate" << 0 << 14 << 1 << SVC_ERR_INVALID_ARG;
    QTest::newRow("sub stream of the dome off") << "PTZ Dome Entrance" << 1 << 0 << 0 << 0;
    QTest::newRow("main stream cannot be off") << "PTZ Dome Entrance" << 0 << 0 << 0 << SVC_ERR_INVALID_ARG;
}

void TestCamCfgService::streamChanges()
{
    QFETCH(QString, device);
    QFETCH(int, stream);
    QFETCH(int, word);
    QFETCH(int, value);
    QFETCH(int, result);
    const long long chnId = Camera(device.toUtf8().constData());
    const tagVideoStreamInfoList before = Streams(chnId);
    tagVideoStreamInfoList list = before;
    tagVideoStreamInfo* s = StreamOfType(list, static_cast<unsigned int>(stream));
    QVERIFY(s != nullptr);
    reinterpret_cast<unsigned int*>(s)[word] = static_cast<unsigned int>(value);
    QCOMPARE(Svc()->DevSetEncodeInfo(chnId, list), result);
    QVERIFY(SameStreams(Streams(chnId), result == 0 ? list : before));
}

void TestCamCfgService::wordsTheClientDoesNotSetStay()
{
    // A value the device holds though its capability does not list it goes back unchanged.
    const long long face = Camera("Face Gate");
    tagVideoStreamInfoList list = Streams(face);
    StreamOfType(list, ENCODE_STREAM_MAIN)->bitRate = 2048;
    QCOMPARE(Svc()->DevSetEncodeInfo(face, list), 0);
    QCOMPARE(StreamOfType(list, ENCODE_STREAM_MAIN)->frameRate, 24u);
    QVERIFY(SameStreams(Streams(face), list));

    // The selector and reserved words are the device's own.
    tagVideoStreamInfoList changed = list;
    StreamOfType(changed, ENCODE_STREAM_MAIN)->selector = 7;
    StreamOfType(changed, ENCODE_STREAM_MAIN)->reserved = 9;
    QCOMPARE(Svc()->DevSetEncodeInfo(face, changed), 0);
    QVERIFY(SameStreams(Streams(face), list));

    // A list of another count or other stream types is not the device's.
    changed = list;
    changed.count = 2;
    QCOMPARE(Svc()->DevSetEncodeInfo(face, changed), SVC_ERR_INVALID_ARG);
    changed = list;
    changed.streams[2].streamType = ENCODE_STREAM_SUB;
    QCOMPARE(Svc()->DevSetEncodeInfo(face, changed), SVC_ERR_INVALID_ARG);
    tagVideoStreamInfoList empty;
    QCOMPARE(Svc()->DevSetEncodeInfo(face, empty), SVC_ERR_INVALID_ARG);
    QVERIFY(SameStreams(Streams(face), list));
}

void TestCamCfgService::settingsSurviveRestart()
{
    const long long dome = Camera("PTZ Dome Entrance");
    CImageBean image;
    QCOMPARE(Svc()->DevGetImageInfo(dome, image), 0);
    image.brightness = 200;
    image.mirrorMode = IMAGE_ROTATION_90_CW;
    QCOMPARE(Svc()->DevSetImageInfo(dome, image), 0);
    tagVideoStreamInfoList list = Streams(dome);
    StreamOfType(list, ENCODE_STREAM_MAIN)->encodeType = ENCODE_FORMAT_H264;
    StreamOfType(list, ENCODE_STREAM_THIRD)->enable = 0;
    QCOMPARE(Svc()->DevSetEncodeInfo(dome, list), 0);

    CServiceManager::DelInstance();
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    CImageBean read;
    QCOMPARE(Svc()->DevGetImageInfo(dome, read), 0);
    QVERIFY(read == image);
    QVERIFY(SameStreams(Streams(dome), list));
    // Channels never written keep their defaults.
    CImageBean other;
    QCOMPARE(Svc()->DevGetImageInfo(Camera("NVR Lobby", 2), other), 0);
    QCOMPARE(other.brightness, 128);
}

void TestCamCfgService::damagedStoredSettingsAreDropped()
{
    const long long dome = Camera("PTZ Dome Entrance");
    const long long lobby = Camera("NVR Lobby", 2);
    CImageBean image;
    Svc()->DevGetImageInfo(dome, image);
    image.contrast = 90;
    QCOMPARE(Svc()->DevSetImageInfo(dome, image), 0);
    QCOMPARE(Svc()->DevSetImageInfo(lobby, image), 0);

    CServiceManager::DelInstance();
    QByteArray json = svctest::ReadFile(svctest::SitePath());
    const QByteArray lobbyEntry = "\"channel\": \"" + QByteArray::number(lobby) + "\",\n                \"image\": [\n                    128";
    QVERIFY2(json.contains(lobbyEntry), json.mid(json.indexOf("cameraSettings"), 400).constData());
    json.replace(lobbyEntry, "\"channel\": \"" + QByteArray::number(lobby) + "\",\n                \"image\": [\n                    999");
    QVERIFY(svctest::WriteFile(svctest::SitePath(), json));
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    CImageBean read;
    QCOMPARE(Svc()->DevGetImageInfo(dome, read), 0);
    QCOMPARE(read.contrast, 90);
    QCOMPARE(Svc()->DevGetImageInfo(lobby, read), 0);
    QCOMPARE(read.contrast, 128);
    QCOMPARE(svctest::BadFiles().size(), 1); // the file as it was, for the record
}

void TestCamCfgService::unreachableChannels_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("result");
    QTest::newRow("offline device") << "Bullet Corridor" << 1 << SVC_ERR_DEVICE_OFFLINE;
    QTest::newRow("offline recorder channel") << "NVR Lobby" << 15 << SVC_ERR_CHANNEL_OFFLINE;
    QTest::newRow("no such channel") << "NVR Lobby" << 99 << SVC_ERR_NOT_FOUND;
    QTest::newRow("an audio channel") << "PTZ Dome Entrance" << 2 << SVC_ERR_NOT_FOUND;
}

void TestCamCfgService::unreachableChannels()
{
    QFETCH(QString, device);
    QFETCH(int, number);
    QFETCH(int, result);
    const long long chnId = Camera(device.toUtf8().constData(), number);
    CImageBean image;
    tagVideoCapabilityInfo cap;
    tagVideoStreamInfoList list;
    QCOMPARE(Svc()->DevGetImageInfo(chnId, image), result);
    QCOMPARE(Svc()->DevSetImageInfo(chnId, image), result);
    QCOMPARE(Svc()->DecGetEncodeCapability(chnId, cap), result);
    QCOMPARE(Svc()->DevGetEncodeInfo(chnId, list), result);
    QCOMPARE(Svc()->DevSetEncodeInfo(chnId, list), result);
}

void TestCamCfgService::failureForOneChannel()
{
    const long long one = Camera("NVR Lobby", 1);
    const long long two = Camera("NVR Lobby", 2);
    CImageBean image;
    simctl::FailForChannel("DevGetImageInfo", one, SVC_ERR_FAILED);
    QCOMPARE(Svc()->DevGetImageInfo(one, image), SVC_ERR_FAILED);
    QCOMPARE(Svc()->DevGetImageInfo(one, image), SVC_ERR_FAILED);
    QCOMPARE(Svc()->DevGetImageInfo(two, image), 0);
    QCOMPARE(Svc()->DevSetImageInfo(one, image), 0);
    simctl::ClearFaults();
    QCOMPARE(Svc()->DevGetImageInfo(one, image), 0);
}

void TestCamCfgService::imageValuesShowInEveryPicture()
{
    // Mean luma of the middle half of a window's newest frame.
    auto meanLuma = [](N_HWND hwnd) {
        CVideoData f;
        if (Svc()->AvGetVideoData(hwnd, f) != 0 || f.width <= 0)
            return -1.0;
        const QByteArray rows = f.yData.mid(f.height / 4 * f.width, f.height / 2 * f.width);
        double sum = 0;
        for (char c : rows)
            sum += static_cast<unsigned char>(c);
        return sum / rows.size();
    };
    simctl::SetFrameClockDriven(true);
    const long long chnId = Camera("NVR Lobby", 1);
    const N_HWND panes[] = { static_cast<N_HWND>(0x7101), static_cast<N_HWND>(0x7102) };
    QCOMPARE(Svc()->AvPlayLive(chnId, panes[0], 1), 0);
    QCOMPARE(Svc()->AvPlayLive(chnId, panes[1], 0), 0);
    simctl::AdvanceFrameClock(40);
    const double before[] = { meanLuma(panes[0]), meanLuma(panes[1]) };
    QVERIFY(before[0] > 0 && before[1] > 0);
    CImageBean image;
    QCOMPARE(Svc()->DevGetImageInfo(chnId, image), 0);
    image.brightness = 228;
    QCOMPARE(Svc()->DevSetImageInfo(chnId, image), 0);
    simctl::AdvanceFrameClock(40);
    for (int i = 0; i < 2; ++i)
        QVERIFY2(meanLuma(panes[i]) > before[i] + 40, qPrintable(QString::number(meanLuma(panes[i]))));
    for (N_HWND pane : panes)
        Svc()->AvStopPlay(pane);
    simctl::ResetSite(); // also frees the clock
}

ORVANE_TEST(TestCamCfgService);
#include "tst_camcfg.moc"
