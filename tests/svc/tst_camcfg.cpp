// A camera channel's image values, stream encoding and on-screen display in
// the stand-in: the defaults of each kind of channel, what is refused, what is
// kept, and what the channel's pictures and stream figures show of them.
#include <QtTest>

#include "camcfg_reads.h"
#include "frame_probe.h"
#include "svc_instance.h"
#include "svc_test_util.h"
#include "test_registry.h"

namespace {

// Builds a channel id from a device looked up by its display name and a channel number, which
// defaults to 1. Each test reaches its channels through this and never through stored ids, so the
// ids follow whatever device ids the demo site assigns.
long long Camera(const char* device, int number = 1)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

// Linear search over the first list.count records that returns the first record with the given
// streamType, or nullptr. The pointer goes into the caller's list, so writes through it change
// that list. Callers that dereference it at once rely on the channel having that stream type.
tagVideoStreamInfo* StreamOfType(tagVideoStreamInfoList& list, unsigned int type)
{
    for (unsigned int i = 0; i < list.count; ++i)
        if (list.streams[i].streamType == type)
            return &list.streams[i];
    return nullptr;
}

// Reads the channel's current encode records. The return code of DevGetEncodeInfo is not looked at
// here; tests that must check it call the service directly, as defaultsByKind does.
tagVideoStreamInfoList Streams(long long chnId)
{
    tagVideoStreamInfoList list;
    Svc()->DevGetEncodeInfo(chnId, list);
    return list;
}

// Compares every byte of the two lists, including slots past count. Any word the service alters,
// even one the test never touched, makes them differ, which is why the stream tests compare whole
// lists rather than single fields.
bool SameStreams(const tagVideoStreamInfoList& a, const tagVideoStreamInfoList& b)
{
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

using camcfgtest::Osd;
using camcfgtest::OsdStyle;
using camcfgtest::Same;
} // namespace

// QtTest runs each slot as a test function, and each foo_data slot feeds rows to foo, which runs
// once per row and reads its columns with QFETCH. QtTest calls init before each test function and
// cleanup after it.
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
    void storedImageShowsAtOnceAfterRestart();
    void paneFiguresFollowTheMainStream();
    void osdDefaultsByKind_data();
    void osdDefaultsByKind();
    void osdContentWrites_data();
    void osdContentWrites();
    void osdStyleWrites_data();
    void osdStyleWrites();
    void osdWithoutSupportRefusesWrites();
    void osdSurvivesRestart();
    void osdShownInThePictures();
};

void TestCamCfgService::init()
{
    // Every test starts from the same demo site, so defaults read in one test never carry the
    // writes of another.
    svctest::FreshDemoSite();
}

void TestCamCfgService::cleanup()
{
    // Faults set with simctl::FailForChannel stay in force until cleared. This keeps one from
    // failureForOneChannel out of later tests.
    simctl::ClearFaults();
    // A repaired site file is kept aside; later suites start without one.
    for (const QString& name : svctest::BadFiles())
        QFile::remove(svctest::DataDir() + name);
}

// mainTandroCap is the CAP_STREAM_TANDRO word of the first capability stream, and mainTandro is
// the value the main record holds. The face camera row expects a main frame rate of 24 that its
// capability does not offer, and the encoder row expects more records (3) than capability streams
// (2).
void TestCamCfgService::defaultsByKind_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("streams");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("formats");
    QTest::addColumn<int>("mainTandroCap");
    QTest::addColumn<int>("mainTandro");
    QTest::addColumn<int>("mainFps");
    QTest::newRow("PTZ dome: three streams, smart encoding") << "PTZ Dome Entrance" << 3 << 3 << 3 << 2 << 1 << 25;
    QTest::newRow("recorder channel: main and sub") << "NVR Lobby" << 2 << 2 << 2 << 0 << 0 << 25;
    QTest::newRow("plate camera: two streams") << "Plate Gate" << 2 << 2 << 2 << 1 << 0 << 25;
    QTest::newRow("face camera: a frame rate not offered") << "Face Gate" << 3 << 3 << 2 << 1 << 0 << 24;
    QTest::newRow("encoder: H.264 only, a second main record") << "Encoder Analog" << 2 << 3 << 1 << 0 << 0 << 25;
}

// Checks the capability and the stored records separately, because their counts differ for the
// encoder. The image defaults (brightness 128, mirrorMode 0) are the same for every kind in the
// table.
void TestCamCfgService::defaultsByKind()
{
    QFETCH(QString, device);
    QFETCH(int, streams);
    QFETCH(int, records);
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
    QCOMPARE(static_cast<int>(list.count), records);
    // With two main records on the encoder, this checks the first one found.
    const tagVideoStreamInfo* main = StreamOfType(list, ENCODE_STREAM_MAIN);
    QVERIFY(main != nullptr);
    QCOMPARE(static_cast<int>(main->tandro), mainTandro);
    QCOMPARE(static_cast<int>(main->frameRate), mainFps);
    CImageBean image;
    QCOMPARE(Svc()->DevGetImageInfo(chnId, image), 0);
    QCOMPARE(image.brightness, 128);
    QCOMPARE(image.mirrorMode, 0);
}

// field indexes the pointer array in imageValues: 0 brightness, 1 saturation, 5 denoise3D, 6
// mirrorMode. Brightness 0 and 255 pass and 256 fails, so the accepted range is 0..255. mirrorMode
// accepts 5 but refuses 6 and -1, so it takes 0..5.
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
    // The order of this array is what the field column counts against. Indexes 2 to 4 are not used
    // by any row.
    int* fields[] = { &image.brightness, &image.saturation, &image.contrast, &image.sharpness, &image.denoise2D,
        &image.denoise3D, &image.mirrorMode };
    *fields[field] = value;
    // Only one field differs from the stored values, so a refusal can come only from that field.
    QCOMPARE(Svc()->DevSetImageInfo(chnId, image), result);
    CImageBean after;
    QCOMPARE(Svc()->DevGetImageInfo(chnId, after), 0);
    // A refused write must leave every stored value as it was. An accepted one must store the
    // whole written bean, so no other field was changed along the way.
    QVERIFY(after == (result == 0 ? image : before));
}

// stream holds a stream type value that is passed to StreamOfType, not a list index. word 0 is the
// word the two off rows clear. The frame rate rows show a value must be both at or below the
// maximum and in the offered list: 30 passes, while 50 and 24 fail. A GOP value passes only if
// listed, and a stream with no GOP list refuses every GOP value.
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
    // Writes one 32-bit word by its index, treating tagVideoStreamInfo as an array of unsigned
    // ints. The word numbers in the data table count on that layout.
    reinterpret_cast<unsigned int*>(s)[word] = static_cast<unsigned int>(value);
    QCOMPARE(Svc()->DevSetEncodeInfo(chnId, list), result);
    // After a refusal the device must hold exactly the old records. After an acceptance it must
    // hold exactly the list as sent.
    QVERIFY(SameStreams(Streams(chnId), result == 0 ? list : before));
}

void TestCamCfgService::wordsTheClientDoesNotSetStay()
{
    // A value the device holds though its capability does not list it goes back unchanged.
    const long long face = Camera("Face Gate");
    tagVideoStreamInfoList list = Streams(face);
    StreamOfType(list, ENCODE_STREAM_MAIN)->bitRate = 2048;
    // Accepted even though the main frame rate sent back is 24, a value the face camera's
    // capability does not list (see defaultsByKind).
    QCOMPARE(Svc()->DevSetEncodeInfo(face, list), 0);
    QCOMPARE(StreamOfType(list, ENCODE_STREAM_MAIN)->frameRate, 24u);
    QVERIFY(SameStreams(Streams(face), list));

    // The selector and reserved words are the device's own.
    tagVideoStreamInfoList changed = list;
    // Both words are sent changed, and the write still returns 0. The read that follows shows the
    // service kept its own values for them.
    StreamOfType(changed, ENCODE_STREAM_MAIN)->selector = 7;
    StreamOfType(changed, ENCODE_STREAM_MAIN)->reserved = 9;
    QCOMPARE(Svc()->DevSetEncodeInfo(face, changed), 0);
    QVERIFY(SameStreams(Streams(face), list));

    // A list of another count or other stream types is not the device's.
    changed = list;
    // The face camera has three records, so a list of two is refused.
    changed.count = 2;
    QCOMPARE(Svc()->DevSetEncodeInfo(face, changed), SVC_ERR_INVALID_ARG);
    changed = list;
    // Turning the third record into a second sub stream changes the set of stream types, which is
    // refused even with the right count.
    changed.streams[2].streamType = ENCODE_STREAM_SUB;
    QCOMPARE(Svc()->DevSetEncodeInfo(face, changed), SVC_ERR_INVALID_ARG);
    tagVideoStreamInfoList empty;
    QCOMPARE(Svc()->DevSetEncodeInfo(face, empty), SVC_ERR_INVALID_ARG);
    // None of the three refused writes may have changed the stored records.
    QVERIFY(SameStreams(Streams(face), list));
}

void TestCamCfgService::settingsSurviveRestart()
{
    // The image and encode writes below are checked after a full restart of the service instance.
    const long long dome = Camera("PTZ Dome Entrance");
    CImageBean image;
    QCOMPARE(Svc()->DevGetImageInfo(dome, image), 0);
    image.brightness = 200;
    image.mirrorMode = IMAGE_ROTATION_90_CW;
    QCOMPARE(Svc()->DevSetImageInfo(dome, image), 0);
    tagVideoStreamInfoList list = Streams(dome);
    StreamOfType(list, ENCODE_STREAM_MAIN)->encodeType = ENCODE_FORMAT_H264;
    // Turning off the third stream is accepted on the dome, which has three streams.
    StreamOfType(list, ENCODE_STREAM_THIRD)->enable = 0;
    QCOMPARE(Svc()->DevSetEncodeInfo(dome, list), 0);

    // Each restart in this file takes the same three steps: delete the instance, start the service
    // on a new instance, then log in again before any Svc() call.
    CServiceManager::DelInstance();
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    QCOMPARE(svctest::LoginSuper(), 0);
    CImageBean read;
    QCOMPARE(Svc()->DevGetImageInfo(dome, read), 0);
    QVERIFY(read == image);
    QVERIFY(SameStreams(Streams(dome), list));
    // Channels never written keep their defaults.
    CImageBean other;
    // Channel 2 of the recorder is never written here, so it must still read the default
    // brightness.
    QCOMPARE(Svc()->DevGetImageInfo(Camera("NVR Lobby", 2), other), 0);
    QCOMPARE(other.brightness, 128);
}

void TestCamCfgService::damagedStoredSettingsAreDropped()
{
    const long long dome = Camera("PTZ Dome Entrance");
    const long long lobby = Camera("NVR Lobby", 2);
    CImageBean image;
    // The dome's defaults serve as the starting values for both channels, so the lobby entry
    // stores brightness 128 as its first image value.
    Svc()->DevGetImageInfo(dome, image);
    image.contrast = 90;
    QCOMPARE(Svc()->DevSetImageInfo(dome, image), 0);
    QCOMPARE(Svc()->DevSetImageInfo(lobby, image), 0);

    CServiceManager::DelInstance();
    // The file is read after the instance is deleted, so it holds what the service saved.
    QByteArray json = svctest::ReadFile(svctest::SitePath());
    const QByteArray lobbyEntry = "\"channel\":\"" + QByteArray::number(lobby) + "\",\"image\":[128";
    // If the pattern is missing, the failure message prints 400 bytes from "cameraSettings"
    // onward, showing how the entries are laid out.
    QVERIFY2(json.contains(lobbyEntry), json.mid(json.indexOf("cameraSettings"), 400).constData());
    // 999 is above the 0..255 range that imageValues enforces, so after startup the lobby entry is
    // invalid. The lobby's contrast goes back to the default 128, while the dome's entry keeps 90.
    json.replace(lobbyEntry, "\"channel\":\"" + QByteArray::number(lobby) + "\",\"image\":[999");
    QVERIFY(svctest::WriteFile(svctest::SitePath(), json));
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    QCOMPARE(svctest::LoginSuper(), 0);
    CImageBean read;
    QCOMPARE(Svc()->DevGetImageInfo(dome, read), 0);
    QCOMPARE(read.contrast, 90);
    QCOMPARE(Svc()->DevGetImageInfo(lobby, read), 0);
    QCOMPARE(read.contrast, 128);
    // The damaged file is kept aside once. cleanup removes it so this count stays 1 in
    // osdSurvivesRestart too.
    QCOMPARE(svctest::BadFiles().size(), 1); // the file as it was, for the record
}

// Each row reaches a different kind of unreachable channel, and each expects its own error code.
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

// Each image, encode and OSD call returns the channel's error, even the setters given structs
// never read from a device. This shows the channel is checked before any value in the argument.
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
    tagOsdCapabilities osdCap;
    tagOsdContent content;
    tagOsdContentStyle style;
    QCOMPARE(Svc()->DecGetOsdCapability(chnId, osdCap), result);
    QCOMPARE(Svc()->DevGetOsdContentInfo(chnId, content), result);
    QCOMPARE(Svc()->DevSetOsdContentInfo(chnId, content), result);
    QCOMPARE(Svc()->DevGetOsdContentStyleInfo(chnId, style), result);
    QCOMPARE(Svc()->DevSetOsdContentStyleInfo(chnId, style), result);
}

void TestCamCfgService::failureForOneChannel()
{
    const long long one = Camera("NVR Lobby", 1);
    const long long two = Camera("NVR Lobby", 2);
    CImageBean image;
    // The fault is tied to one method name and one channel id.
    simctl::FailForChannel("DevGetImageInfo", one, SVC_ERR_FAILED);
    QCOMPARE(Svc()->DevGetImageInfo(one, image), SVC_ERR_FAILED);
    // A second call fails too, so the fault is not spent after one use.
    QCOMPARE(Svc()->DevGetImageInfo(one, image), SVC_ERR_FAILED);
    // Channel two, and DevSetImageInfo on channel one, are not affected. The set sends back the
    // values just read from channel two.
    QCOMPARE(Svc()->DevGetImageInfo(two, image), 0);
    QCOMPARE(Svc()->DevSetImageInfo(one, image), 0);
    simctl::ClearFaults();
    QCOMPARE(Svc()->DevGetImageInfo(one, image), 0);
}

void TestCamCfgService::imageValuesShowInEveryPicture()
{
    // Mean luma of the middle half of a window's newest frame.
    simctl::SetFrameClockDriven(true);
    const long long chnId = Camera("NVR Lobby", 1);
    const N_HWND panes[] = { static_cast<N_HWND>(0x7101), static_cast<N_HWND>(0x7102) };
    // Both panes play the same channel, one with stream argument 1 and one with 0, so the check
    // covers the two streams of one channel.
    QCOMPARE(Svc()->AvPlayLive(chnId, panes[0], 1), 0);
    QCOMPARE(Svc()->AvPlayLive(chnId, panes[1], 0), 0);
    simctl::AdvanceFrameClock(40);
    const double before[] = { frameprobe::MeanLuma(panes[0]), frameprobe::MeanLuma(panes[1]) };
    QVERIFY(before[0] > 0 && before[1] > 0);
    CImageBean image;
    QCOMPARE(Svc()->DevGetImageInfo(chnId, image), 0);
    // From the default 128 to 228: a rise of 100 that must lift mean luma by more than 40 in both
    // panes.
    image.brightness = 228;
    QCOMPARE(Svc()->DevSetImageInfo(chnId, image), 0);
    simctl::AdvanceFrameClock(40);
    for (int i = 0; i < 2; ++i)
        QVERIFY2(frameprobe::MeanLuma(panes[i]) > before[i] + 40, qPrintable(QString::number(frameprobe::MeanLuma(panes[i]))));
    for (N_HWND pane : panes)
        Svc()->AvStopPlay(pane);
    simctl::ResetSite(); // also frees the clock
}

void TestCamCfgService::storedImageShowsAtOnceAfterRestart()
{
    simctl::SetFrameClockDriven(true);
    const long long chnId = Camera("NVR Lobby", 1);
    const N_HWND pane = static_cast<N_HWND>(0x7201);
    QCOMPARE(Svc()->AvPlayLive(chnId, pane, 1), 0);
    simctl::AdvanceFrameClock(40);
    // The brightness here is still the default, since the write comes after this measurement.
    const double before = frameprobe::MeanLuma(pane);
    Svc()->AvStopPlay(pane);
    CImageBean image;
    QCOMPARE(Svc()->DevGetImageInfo(chnId, image), 0);
    image.brightness = 228;
    QCOMPARE(Svc()->DevSetImageInfo(chnId, image), 0);

    // A new run: the picture shows the kept values before anyone reads them.
    CServiceManager::DelInstance();
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    QCOMPARE(svctest::LoginSuper(), 0);
    simctl::SetFrameClockDriven(true);
    // No DevGetImageInfo runs in the new instance before playback. The brighter picture can only
    // come from values the service applied at startup.
    QCOMPARE(Svc()->AvPlayLive(chnId, pane, 1), 0);
    simctl::AdvanceFrameClock(40);
    const double after = frameprobe::MeanLuma(pane);
    QVERIFY2(after > before + 40, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
    Svc()->AvStopPlay(pane);
    simctl::ResetSite();
}

void TestCamCfgService::paneFiguresFollowTheMainStream()
{
    const long long dome = Camera("PTZ Dome Entrance");
    const N_HWND main = static_cast<N_HWND>(0x7301);
    const N_HWND sub = static_cast<N_HWND>(0x7302);
    QCOMPARE(Svc()->AvPlayLive(dome, main, 0), 0);
    QCOMPARE(Svc()->AvPlayLive(dome, sub, 1), 0);
    // Collects size, frame rate, bit rate and encode type for a pane as one string. The return
    // codes are not checked, so a failed call shows up as the zero or VIDEO_ENC_NONE start values
    // in the string.
    auto figures = [](N_HWND hwnd) {
        CStreamStatBean stat;
        int w = 0;
        int h = 0;
        tagVideoEnc enc = VIDEO_ENC_NONE;
        Svc()->AvVideoGetStatistics(hwnd, stat);
        Svc()->AvVideoGetPictureSize(hwnd, w, h);
        Svc()->AvVideoGetEncodeType(hwnd, enc);
        return QStringLiteral("%1x%2 %3fps %4bps %5").arg(w).arg(h).arg(stat.frameRate).arg(stat.bitRate).arg(int(enc));
    };
    // The pane playing with argument 0 shows the dome's default main stream.
    QCOMPARE(figures(main), QStringLiteral("1920x1080 25fps 3072000bps 2"));
    const QString subBefore = figures(sub);

    tagVideoStreamInfoList list = Streams(dome);
    tagVideoStreamInfo* m = StreamOfType(list, ENCODE_STREAM_MAIN);
    m->width = 1280;
    m->height = 720;
    m->frameRate = 15;
    // The record's bit rate of 2048 appears in the pane statistics as 2048000 bps.
    m->bitRate = 2048;
    m->encodeType = ENCODE_FORMAT_H264;
    QCOMPARE(Svc()->DevSetEncodeInfo(dome, list), 0);
    // The pane figures change right after DevSetEncodeInfo returns. The encode type reads 1 once
    // the format is ENCODE_FORMAT_H264.
    QCOMPARE(figures(main), QStringLiteral("1280x720 15fps 2048000bps 1"));
    // Only the first space-separated part, the picture size, is compared for the sub pane, so the
    // main stream's new size must not reach it.
    QCOMPARE(figures(sub).section(QLatin1Char(' '), 0, 0), subBefore.section(QLatin1Char(' '), 0, 0));
    Svc()->AvStopPlay(main);
    Svc()->AvStopPlay(sub);
}

// peopleAt is the position of OSD_CONTENT_PEOPLE_COUNTING in the offered content types. On the
// recorder it is 2 for channel 1 but 8 for channel 9, so the list differs by channel. The plate
// camera has areas but offers no contents. The encoder reports no support, no areas and nothing
// shown.
void TestCamCfgService::osdDefaultsByKind_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("supported");
    QTest::addColumn<int>("areas");
    QTest::addColumn<int>("offered"); // contents offered
    QTest::addColumn<int>("font");
    QTest::addColumn<int>("peopleAt"); // index of type 14 in the list, -1 none
    QTest::addColumn<int>("shown"); // areas shown
    QTest::newRow("PTZ dome: eight free areas") << "PTZ Dome Entrance" << 1 << 1 << 8 << 1 << 1 << -1 << 2;
    QTest::newRow("recorder channel 1: people counting third") << "NVR Lobby" << 1 << 1 << 6 << 1 << 1 << 2 << 2;
    QTest::newRow("recorder channel 9: people counting ninth") << "NVR Lobby" << 9 << 1 << 6 << 1 << 1 << 8 << 2;
    QTest::newRow("face camera") << "Face Gate" << 1 << 1 << 4 << 1 << 0 << -1 << 2;
    QTest::newRow("people counter offers the count") << "People Counter Entrance" << 1 << 1 << 4 << 1 << 0 << 3 << 2;
    QTest::newRow("plate camera: the style only") << "Plate Gate" << 1 << 1 << 4 << 0 << 0 << -1 << 2;
    QTest::newRow("encoder: no OSD") << "Encoder Analog" << 1 << 0 << 0 << 0 << 0 << -1 << 0;
}

void TestCamCfgService::osdDefaultsByKind()
{
    QFETCH(QString, device);
    QFETCH(int, number);
    QFETCH(int, supported);
    QFETCH(int, areas);
    QFETCH(int, offered);
    QFETCH(int, font);
    QFETCH(int, peopleAt);
    QFETCH(int, shown);
    const long long chnId = Camera(device.toUtf8().constData(), number);
    tagOsdCapabilities cap;
    QCOMPARE(Svc()->DecGetOsdCapability(chnId, cap), 0);
    QCOMPARE(cap.supported, supported);
    QCOMPARE(int(cap.areaCount), areas);
    QCOMPARE(cap.contentsOffered, offered);
    QCOMPARE(cap.fontSizeSettable, font);
    const int32_t* begin = cap.contentTypes;
    const int32_t* end = begin + cap.contentTypeCount;
    const int32_t* people = std::find(begin, end, int32_t(OSD_CONTENT_PEOPLE_COUNTING));
    // Turns the find result into an index, or -1 when the type is not in the list.
    QCOMPARE(people == end ? -1 : int(people - begin), peopleAt);
    const tagOsdContent content = Osd(chnId);
    // The stored content has exactly as many areas as the capability reports.
    QCOMPARE(int(content.areaCount), areas);
    int n = 0;
    for (uint32_t i = 0; i < content.areaCount; ++i)
        n += content.areas[i].shown ? 1 : 0;
    QCOMPARE(n, shown);
}

// change names one edit to area index 2 of the dome. x accepts 9999 but refuses 10000, and y
// refuses -1. Type 14 is refused because the dome's list lacks it (peopleAt is -1 for the dome).
// Text must end with a zero inside its buffer. The area count and slot count must match what the
// device holds.
void TestCamCfgService::osdContentWrites_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("result");
    QTest::newRow("show an area") << "shown" << 0;
    QTest::newRow("move to 9999") << "x9999" << 0;
    QTest::newRow("x 10000") << "x10000" << SVC_ERR_INVALID_ARG;
    QTest::newRow("y -1") << "y-1" << SVC_ERR_INVALID_ARG;
    QTest::newRow("an offered type") << "zoom" << 0;
    QTest::newRow("a type the dome does not list") << "type14" << SVC_ERR_INVALID_ARG;
    QTest::newRow("type 25") << "type25" << SVC_ERR_INVALID_ARG;
    QTest::newRow("a Chinese text") << "chinese" << 0;
    QTest::newRow("half a character") << "halfChar" << SVC_ERR_INVALID_ARG;
    QTest::newRow("no terminating zero") << "unterminated" << SVC_ERR_INVALID_ARG;
    QTest::newRow("another area count") << "areaCount" << SVC_ERR_INVALID_ARG;
    QTest::newRow("another slot count") << "slotCount" << SVC_ERR_INVALID_ARG;
    QTest::newRow("the device's own word stays") << "reserved" << 0;
}

void TestCamCfgService::osdContentWrites()
{
    QFETCH(QString, change);
    QFETCH(int, result);
    const long long dome = Camera("PTZ Dome Entrance");
    const tagOsdContent before = Osd(dome);
    tagOsdContent content = before;
    // One area is edited so that a refusal can be traced to that single change.
    tagOsdArea& a = content.areas[2];
    if (change == QLatin1String("shown"))
        a.shown = 1;
    else if (change == QLatin1String("x9999"))
        a.x = 9999;
    else if (change == QLatin1String("x10000"))
        a.x = 10000;
    else if (change == QLatin1String("y-1"))
        a.y = -1;
    else if (change == QLatin1String("zoom"))
        a.contents[0].type = OSD_CONTENT_ZOOM;
    else if (change == QLatin1String("type14"))
        a.contents[0].type = OSD_CONTENT_PEOPLE_COUNTING;
    else if (change == QLatin1String("type25"))
        a.contents[0].type = 25;
    else if (change == QLatin1String("chinese"))
        std::strcpy(a.contents[0].text, "\xe5\x85\xa5\xe5\x8f\xa3");
    else if (change == QLatin1String("halfChar"))
        std::strcpy(a.contents[0].text, "ab\xe5\x85");
    else if (change == QLatin1String("unterminated"))
        std::memset(a.contents[0].text, 'a', sizeof(a.contents[0].text));
    else if (change == QLatin1String("areaCount"))
        content.areaCount = 9;
    else if (change == QLatin1String("slotCount"))
        a.slotCount = 5;
    else if (change == QLatin1String("reserved"))
        a.reserved = 77;
    QCOMPARE(Svc()->DevSetOsdContentInfo(dome, content), result);
    // The reserved write is accepted but the service keeps its own word, so the expected content
    // gets the old word back before the comparison.
    if (change == QLatin1String("reserved"))
        content.areas[2].reserved = before.areas[2].reserved;
    QVERIFY(Same(Osd(dome), result == 0 ? content : before));
}

// Font 3 passes and 4 fails. On the face camera, where fontSizeSettable is 0, any font size is
// refused. Date formats are checked against each camera's own list: 102 fails on the face camera
// while its own 106 passes. Time 6 passes and 4 fails. Alignment 1 passes and 2 fails.
void TestCamCfgService::osdStyleWrites_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("field"); // 0 font, 1 date, 2 time, 3 align of area 2
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");
    QTest::newRow("font small") << "PTZ Dome Entrance" << 0 << 3 << 0;
    QTest::newRow("font 4") << "PTZ Dome Entrance" << 0 << 4 << SVC_ERR_INVALID_ARG;
    QTest::newRow("a font size where it cannot be set") << "Face Gate" << 0 << 1 << SVC_ERR_INVALID_ARG;
    QTest::newRow("date 108") << "PTZ Dome Entrance" << 1 << 108 << 0;
    QTest::newRow("date 2") << "PTZ Dome Entrance" << 1 << 2 << SVC_ERR_INVALID_ARG;
    QTest::newRow("date 102 not listed") << "Face Gate" << 1 << 102 << SVC_ERR_INVALID_ARG;
    QTest::newRow("the face camera's own date 106") << "Face Gate" << 1 << 106 << 0;
    QTest::newRow("time 4") << "PTZ Dome Entrance" << 2 << 4 << SVC_ERR_INVALID_ARG;
    QTest::newRow("time 6") << "PTZ Dome Entrance" << 2 << 6 << 0;
    QTest::newRow("right") << "PTZ Dome Entrance" << 3 << 1 << 0;
    QTest::newRow("alignment 2") << "PTZ Dome Entrance" << 3 << 2 << SVC_ERR_INVALID_ARG;
}

void TestCamCfgService::osdStyleWrites()
{
    QFETCH(QString, device);
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(int, result);
    const long long chnId = Camera(device.toUtf8().constData());
    const tagOsdContentStyle before = OsdStyle(chnId);
    tagOsdContentStyle style = before;
    // field indexes this array. Index 3 is the alignment of area index 2.
    int* fields[] = { &style.fontSize, &style.dateFormat, &style.timeFormat, &style.align[2] };
    *fields[field] = value;
    // reserved1 is set in every row, including the accepted ones. Restoring it before the
    // comparison shows the service ignores it.
    style.reserved1 = 5; // the device's own: kept
    QCOMPARE(Svc()->DevSetOsdContentStyleInfo(chnId, style), result);
    style.reserved1 = before.reserved1;
    QVERIFY(Same(OsdStyle(chnId), result == 0 ? style : before));
}

void TestCamCfgService::osdWithoutSupportRefusesWrites()
{
    const long long encoder = Camera("Encoder Analog");
    tagOsdContent content = Osd(encoder);
    tagOsdContentStyle style = OsdStyle(encoder);
    // Sending back the unchanged values is still refused, so the refusal comes from the capability
    // and not from any value in the write.
    QCOMPARE(Svc()->DevSetOsdContentInfo(encoder, content), SVC_ERR_NOT_SUPPORTED);
    QCOMPARE(Svc()->DevSetOsdContentStyleInfo(encoder, style), SVC_ERR_NOT_SUPPORTED);
}

void TestCamCfgService::osdSurvivesRestart()
{
    const long long dome = Camera("PTZ Dome Entrance");
    tagOsdContent content = Osd(dome);
    // Area index 3 is hidden by default (only two areas show), so showing it and moving it to x
    // 4321 makes a change that can be found in the file.
    content.areas[3].shown = 1;
    content.areas[3].x = 4321;
    content.areas[3].contents[0].type = OSD_CONTENT_CUSTOM;
    std::strcpy(content.areas[3].contents[0].text, "\xe5\x85\xa5 West");
    QCOMPARE(Svc()->DevSetOsdContentInfo(dome, content), 0);
    tagOsdContentStyle style = OsdStyle(dome);
    style.dateFormat = 104;
    QCOMPARE(Svc()->DevSetOsdContentStyleInfo(dome, style), 0);

    CServiceManager::DelInstance();
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    QCOMPARE(svctest::LoginSuper(), 0);
    QVERIFY(Same(Osd(dome), content));
    QVERIFY(Same(OsdStyle(dome), style));

    // A damaged entry is dropped (the file kept aside), the others stay.
    CServiceManager::DelInstance();
    QByteArray json = svctest::ReadFile(svctest::SitePath());
    QVERIFY(json.contains("\"x\":4321"));
    // 12345 is above the 9999 limit from osdContentWrites, so the entry holding area 3 is invalid
    // at startup.
    json.replace("\"x\":4321", "\"x\":12345");
    QVERIFY(svctest::WriteFile(svctest::SitePath(), json));
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    QCOMPARE(svctest::LoginSuper(), 0);
    // Area 3 is back to hidden, while the style written earlier survives the damaged content
    // entry.
    QCOMPARE(Osd(dome).areas[3].shown, 0);
    QVERIFY(Same(OsdStyle(dome), style));
    QCOMPARE(svctest::BadFiles().size(), 1);
}

void TestCamCfgService::osdShownInThePictures()
{
    // An area's text sits on a dark box (luma 24); the picture itself never gets below 48.
    auto boxShare = [](N_HWND hwnd, QRectF part) {
        CVideoData f;
        if (Svc()->AvGetVideoData(hwnd, f) != 0 || f.width <= 0)
            return -1.0;
        const QRect r(int(part.x() * f.width), int(part.y() * f.height), int(part.width() * f.width),
            int(part.height() * f.height));
        int dark = 0;
        // QRect::bottom and right are inclusive (top plus height minus 1), so the loops cover
        // exactly width times height pixels, matching the divisor.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                dark += static_cast<unsigned char>(f.yData.at(y * f.width + x)) < 40 ? 1 : 0;
        return double(dark) / (r.width() * r.height());
    };
    simctl::SetFrameClockDriven(true);
    const long long dome = Camera("PTZ Dome Entrance");
    const N_HWND pane = static_cast<N_HWND>(0x7401);
    QCOMPARE(Svc()->AvPlayLive(dome, pane, 0), 0);
    // Area 2 sits at (6500, 8000): right of the middle, above the clock band.
    const QRectF where(0.66, 0.81, 0.06, 0.03);
    // The target of the later move, x 300 and y 5000, is about (0.03, 0.50) of the frame. This
    // rectangle starts just inside it.
    const QRectF moved(0.04, 0.505, 0.05, 0.02);
    simctl::AdvanceFrameClock(40);
    QVERIFY2(boxShare(pane, where) > 0.5, qPrintable(QString::number(boxShare(pane, where))));
    // No pixel of the picture itself falls below 48, so any dark pixel here would have to come
    // from an OSD box.
    QCOMPARE(boxShare(pane, moved), 0.0);
    tagOsdContent content = Osd(dome);
    content.areas[1].shown = 0;
    QCOMPARE(Svc()->DevSetOsdContentInfo(dome, content), 0);
    simctl::AdvanceFrameClock(40);
    // With the area hidden, its old place has no dark pixels at all.
    QCOMPARE(boxShare(pane, where), 0.0);
    // Moved, it shows at its new place.
    content.areas[1].shown = 1;
    content.areas[1].x = 300;
    content.areas[1].y = 5000;
    QCOMPARE(Svc()->DevSetOsdContentInfo(dome, content), 0);
    simctl::AdvanceFrameClock(40);
    QVERIFY2(boxShare(pane, moved) > 0.5, qPrintable(QString::number(boxShare(pane, moved))));
    // The box shows only at its new place; nothing is left at the old one.
    QCOMPARE(boxShare(pane, where), 0.0);
    Svc()->AvStopPlay(pane);
    simctl::ResetSite();
}

ORVANE_TEST(TestCamCfgService);
#include "tst_camcfg.moc"
