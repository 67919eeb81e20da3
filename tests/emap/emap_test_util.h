#pragma once
// Shared pieces of the e-map suites: the suites' start and per-case reset,
// the site and its cameras by name, picture files of any size or kind, an
// observer of the e-map events, a small map fixture built through the service,
// a chain of nested maps and a cloud device's hot spot with the account the
// client remembers.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <string>
#include <vector>

#include "common_util.h"
#include "observer.h"
#include "service_manager.h"
#include "sim_control.h"
#include "svc_instance.h"

namespace emaptest {

using ::Svc;

// Started service, demo site without maps, no faults, the administrator
// logged in (the service refuses changes without a login).
inline void FreshSite()
{
    simctl::SetActivity(false);
    Svc()->StartupService();
    simctl::ResetSite();
    simctl::ClearEmaps();
    QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
    simctl::WaitEventsDelivered();
}

// The start every e-map suite shares: the service up once, and a fresh site
// (the administrator logged in) before each case.
class EmapSuite : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(Svc()->StartupService(), 0); }
    void init() { FreshSite(); }
    void cleanupTestCase() { Svc()->CleanupService(); }
};

inline long long Camera(const char* device, int number)
{
    return CChannelBean::MakeId(simctl::DeviceIdByName(device), number);
}

// The first channel of the site with the name.
inline long long ChannelNamed(const std::string& name)
{
    for (long long devId : simctl::DeviceIds()) {
        for (int type = CHANNEL_TYPE_VIDEO; type <= CHANNEL_TYPE_RING; ++type) {
            std::list<CChannelBean> chns;
            Svc()->DevGetChannelList(devId, static_cast<tagChannelType>(type), 0, chns);
            for (const CChannelBean& c : chns) {
                if (c.name == name)
                    return c.id;
            }
        }
    }
    return 0;
}

// A physical organisation by name (0 when there is none).
inline long long OrgNamed(const std::string& name, long long parent = 0)
{
    std::list<COrgBean> orgs;
    Svc()->OrgGetOrgList(parent, orgs);
    for (const COrgBean& org : orgs) {
        if (org.name == name)
            return org.id;
        if (const long long below = OrgNamed(name, org.id))
            return below;
    }
    return 0;
}

inline QString WriteImage(const QString& path, int w, int h, const char* format, QColor colour = QColor(90, 120, 160))
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(path, format))
        return QString();
    return path;
}

// Pads a file with zero bytes to exactly `size` (the picture formats ignore what follows their end).
inline bool PadTo(const QString& path, qint64 size)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    return f.resize(size);
}

inline quint32 Crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        crc ^= static_cast<quint8>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray PngChunk(const char* type, const QByteArray& data)
{
    QByteArray out;
    const quint32 len = static_cast<quint32>(data.size());
    for (int i = 3; i >= 0; --i)
        out.append(static_cast<char>((len >> (8 * i)) & 0xFF));
    const QByteArray body = QByteArray(type) + data;
    out.append(body);
    const quint32 crc = Crc32(body);
    for (int i = 3; i >= 0; --i)
        out.append(static_cast<char>((crc >> (8 * i)) & 0xFF));
    return out;
}

// A small PNG file whose header declares w x h pixels (and whose data is a few bytes).
inline QString WriteHugePng(const QString& path, quint32 w, quint32 h)
{
    QByteArray ihdr;
    for (quint32 v : { w, h }) {
        for (int i = 3; i >= 0; --i)
            ihdr.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    ihdr.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0));
    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    file += PngChunk("IHDR", ihdr);
    file += PngChunk("IDAT", QByteArray::fromHex("789c030000000001"));
    file += PngChunk("IEND", QByteArray());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(file) != file.size())
        return QString();
    return path;
}

// Records the e-map events (group 9) as they arrive.
class EmapEvents : public IObserver<CEventBean> {
public:
    EmapEvents() { Svc()->AttachServiceEvent(this, EVENT_GROUP_EMAP); }
    ~EmapEvents() override { Svc()->DetachServiceEvent(this, EVENT_GROUP_EMAP); }
    void OnServiceEvent(CEventBean* e) override
    {
        QMutexLocker lock(&m_mutex);
        m_events.push_back({ e->type, e->lParam[0], e->lParam[1] });
    }
    struct Seen {
        int type;
        long long l0;
        long long l1;
    };
    std::vector<Seen> Take()
    {
        simctl::WaitEventsDelivered();
        QMutexLocker lock(&m_mutex);
        std::vector<Seen> out;
        out.swap(m_events);
        return out;
    }

private:
    QMutex m_mutex;
    std::vector<Seen> m_events;
};

// A picture added to the service from a fresh file.
inline long long AddPicture(const QTemporaryDir& dir, const QString& name, int w = 800, int h = 500)
{
    CEmapPic pic;
    pic.name = name;
    pic.LocalFileName = WriteImage(dir.filePath(name + QStringLiteral(".png")), w, h, "PNG");
    return Svc()->PicAddElement(pic) == SVC_OK ? pic.id : -1;
}

inline CEmapPointBean Element(long long parent, int kind, const std::string& name, long long linked, int x = 0,
    int y = 0)
{
    CEmapPointBean p;
    p.parentId = parent;
    p.kind = kind;
    p.name = name;
    p.linkedId = linked;
    p.x = x;
    p.y = y;
    return p;
}

// Adds an element and returns its id (the newest element with the name on that parent).
inline long long Add(const CEmapPointBean& point)
{
    CEmapPointBean copy = point;
    if (Svc()->EmapAddElement(copy) != SVC_OK)
        return -1;
    std::list<CEmapPointBean> on;
    Svc()->EmapGetHotZone(point.parentId, on);
    long long id = -1;
    for (const CEmapPointBean& p : on) {
        if (p.name == point.name)
            id = p.id;
    }
    return id;
}

// A root map "Plan" on an 800 x 500 picture with a hot zone "Zone" (its own
// picture) and hot spots of Lobby Cam 1 and 2 and of Lobby Alarm In 1.
struct MapFixture {
    QTemporaryDir dir;
    long long pic = -1;
    long long zonePic = -1;
    long long root = -1;
    long long zone = -1;
    long long cam1 = -1;
    long long cam2 = -1;
    long long alarmIn = -1;

    MapFixture()
    {
        pic = AddPicture(dir, QStringLiteral("plan"));
        zonePic = AddPicture(dir, QStringLiteral("zone"), 400, 300);
        root = Add(Element(0, EMAP_KIND_MAP, "Plan", pic));
        zone = Add(Element(root, EMAP_KIND_MAP, "Zone", zonePic, 200, -100));
        cam1 = Add(Element(root, EMAP_KIND_POINT, "Lobby Cam 1", Camera("NVR Lobby", 1), -300, -200));
        cam2 = Add(Element(root, EMAP_KIND_POINT, "Lobby Cam 2", Camera("NVR Lobby", 2), -100, 50));
        alarmIn = Add(Element(root, EMAP_KIND_POINT, "Lobby Alarm In 1", ChannelNamed("Lobby Alarm In 01"), 100, 150));
        simctl::WaitEventsDelivered();
    }
    bool Ok() const
    {
        const bool ok = pic > 0 && zonePic > 0 && root > 0 && zone > 0 && cam1 > 0 && cam2 > 0 && alarmIn > 0;
        if (!ok)
            qWarning("map fixture: pictures %lld %lld, maps %lld %lld, hot spots %lld %lld %lld", pic, zonePic, root,
                zone, cam1, cam2, alarmIn);
        return ok;
    }
};

// Maps nested `depth` layers below a root map "L0", all on one picture "p".
struct MapChain {
    long long pic = -1;
    long long deepest = -1; // -1 when any of them was refused
};

inline MapChain AddMapChain(const QTemporaryDir& dir, int depth)
{
    MapChain chain;
    chain.pic = AddPicture(dir, QStringLiteral("p"));
    chain.deepest = Add(Element(0, EMAP_KIND_MAP, "L0", chain.pic));
    for (int layer = 1; layer <= depth; ++layer)
        chain.deepest = Add(Element(chain.deepest, EMAP_KIND_MAP, "L" + std::to_string(layer), chain.pic));
    return chain;
}

// A hot spot of the first channel of a cloud device, placed under the demo's
// cloud account; its id, or -1.
inline long long AddCloudHotSpot(
    long long map, const std::string& device, const std::string& name, int x = 0, int y = 0)
{
    CDeviceBean dev;
    if (Svc()->DevGetElement(simctl::DeviceIdByName(device), dev) != SVC_OK)
        return -1;
    CEmapPointBean p = Element(map, EMAP_KIND_POINT, name, CChannelBean::MakeId(dev.id, 1), x, y);
    p.deviceKey = dev.serial;
    p.cloudUser = "demo@orvane.example";
    return Add(p);
}

// The cloud account the client remembers, for as long as this lives.
class RememberedCloudUser {
public:
    explicit RememberedCloudUser(const QString& user)
        : m_config(QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("config.ini"),
            QSettings::IniFormat)
    {
        m_config.setValue(QStringLiteral("DevCloudUser/User"), user);
        m_config.sync();
    }
    ~RememberedCloudUser() { m_config.remove(QStringLiteral("DevCloudUser")); }

private:
    QSettings m_config;
};

} // namespace emaptest
