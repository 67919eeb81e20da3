// The e-map family of the stand-in: maps nest at most seven layers, changes
// announce the map they touch (and nothing when nothing changed), pictures
// are copied, checked before decoding and take their maps along, alarms of
// placed channels are kept until cleared, views are kept with the site.
#include <QFileInfo>
#include <QtTest>

#include "emap_test_util.h"
#include "test_registry.h"

using namespace emaptest;

namespace {
// Reads the whole site.json in the default data folder and searches its raw text, so a match does
// not depend on the JSON layout beyond the exact spelling passed in; returns false when the file
// cannot be opened, which lets a polling check keep waiting until it is written.
bool SiteFileHas(const char* text)
{
    QFile site(QDir(QString::fromStdString(CCommonUtil::GetDefaultDataPath())).filePath(QStringLiteral("site.json")));
    return site.open(QIODevice::ReadOnly) && site.readAll().contains(text);
}
} // namespace

// Inherits EmapSuite, so every case starts from FreshSite: the service started, no maps and the
// administrator logged in.
class TestEmapService : public EmapSuite {
    Q_OBJECT

private slots:
    // SetEmapNextIds fixes the next ids handed out. The asserts below show the first value goes to
    // the next element (the fixture's root) and the second to the next picture.
    void idsPassThirtyTwoBits()
    {
        // Two elements whose ids share their low 32 bits stay apart.
        QCOMPARE(simctl::SetEmapNextIds(0x100000005LL, 0x200000007LL), 0);
        MapFixture f;
        QVERIFY(f.Ok());
        QCOMPARE(f.pic, 0x200000007LL);
        QCOMPARE(f.root, 0x100000005LL);
        // Both 0x100000005 and 0x300000005 have 5 as their low 32 bits and differ only above them.
        // Reading each back by id and getting its own name shows the lookup uses all 64 bits.
        QCOMPARE(simctl::SetEmapNextIds(0x300000005LL, 0x300000007LL), 0);
        const long long other = Add(Element(f.root, EMAP_KIND_POINT, "Lobby Cam 3", Camera("NVR Lobby", 3)));
        QCOMPARE(other, 0x300000005LL);
        CEmapPointBean a;
        CEmapPointBean b;
        QCOMPARE(Svc()->EmapGetElement(f.root, a), 0);
        QCOMPARE(Svc()->EmapGetElement(other, b), 0);
        QCOMPARE(a.name, std::string("Plan"));
        QCOMPARE(b.name, std::string("Lobby Cam 3"));
    }

    void layersAndRefusals_data()
    {
        // case_ picks the invalid element built in the switch below; expected is the exact code
        // EmapAddElement must return for it.
        QTest::addColumn<int>("case_");
        QTest::addColumn<int>("expected");
        QTest::newRow("a map below layer 6 is the eighth layer") << 0 << SVC_ERR_OUT_OF_RANGE;
        QTest::newRow("unknown parent") << 1 << SVC_ERR_NOT_FOUND;
        QTest::newRow("unknown picture") << 2 << SVC_ERR_NOT_FOUND;
        QTest::newRow("a hot spot of an unknown channel") << 3 << SVC_ERR_NOT_FOUND;
        QTest::newRow("a sibling map of the same name") << 4 << SVC_ERR_EMAP_NAME_EXISTS;
        QTest::newRow("a record already stored") << 5 << SVC_ERR_INVALID_ARG;
    }
    void layersAndRefusals()
    {
        QFETCH(int, case_);
        QFETCH(int, expected);
        QTemporaryDir dir;
        // Builds L0 at layer 0 down to a map at EMAP_MAX_LAYER, the deepest allowed. Case 0 then
        // asks for one layer more.
        const MapChain chain = AddMapChain(dir, EMAP_MAX_LAYER);
        const long long pic = chain.pic;
        const long long parent = chain.deepest;
        // Add returns -1 on any refusal and AddMapChain feeds that into the next layer, so a
        // failed chain shows up here rather than as a misleading result from the switch.
        QVERIFY(parent > 0);
        CEmapBean deepest;
        QCOMPARE(Svc()->EmapGetElement(parent, deepest), 0);
        QCOMPARE(deepest.layer, EMAP_MAX_LAYER);
        CEmapPointBean p;
        switch (case_) {
        case 0: p = Element(parent, EMAP_KIND_MAP, "L7", pic); break;
        case 1: p = Element(0x7777777777LL, EMAP_KIND_MAP, "X", pic); break;
        case 2: p = Element(0, EMAP_KIND_MAP, "X", 0x7777777777LL); break;
        case 3: p = Element(parent, EMAP_KIND_POINT, "X", CChannelBean::MakeId(999999, 1)); break;
        // L0 already exists at the root level from the chain, so this is a same-named sibling
        // there.
        case 4: p = Element(0, EMAP_KIND_MAP, "L0", pic); break;
        default:
            p = Element(0, EMAP_KIND_MAP, "Y", pic);
            // Giving the new element the id of the stored deepest map makes it look like an
            // existing record.
            p.id = parent;
            break;
        }
        // Attached only after the chain is built, so the chain's own events are not counted; a
        // refused add must announce nothing.
        EmapEvents events;
        QCOMPARE(Svc()->EmapAddElement(p), expected);
        QVERIFY(events.Take().empty());
    }

    // What a change announces: the map holding the element, flag 1 for a new picture.
    void changesAnnounceTheirMap()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        EmapEvents events;
        CEmapPointBean cam;
        QCOMPARE(Svc()->EmapGetElement(f.cam1, cam), 0);
        QCOMPARE(Svc()->EmapModifyElement(cam), 0); // unchanged
        QVERIFY(events.Take().empty());
        // Moving the hot spot by 10 is a real change. It must give exactly one EVENT_EMAP_CHANGED
        // naming the parent map (root) with flag 0, since no picture changed.
        cam.x += 10;
        QCOMPARE(Svc()->EmapModifyElement(cam), 0);
        auto seen = events.Take();
        QCOMPARE(seen.size(), size_t(1));
        QCOMPARE(seen[0].type, EVENT_EMAP_CHANGED);
        QCOMPARE(seen[0].l0, f.root);
        QCOMPARE(seen[0].l1, 0LL);

        CEmapPointBean zone;
        QCOMPARE(Svc()->EmapGetElement(f.zone, zone), 0);
        // Switching the zone to the plan's picture is a picture change, so flag 1 is expected,
        // still naming root as the holding map.
        zone.linkedId = f.pic;
        QCOMPARE(Svc()->EmapModifyElement(zone), 0);
        seen = events.Take();
        QCOMPARE(seen.size(), size_t(1));
        QCOMPARE(seen[0].l0, f.root);
        QCOMPARE(seen[0].l1, 1LL);

        CEmapPointBean root;
        QCOMPARE(Svc()->EmapGetElement(f.root, root), 0);
        root.name = "Plan 2";
        QCOMPARE(Svc()->EmapModifyElement(root), 0);
        seen = events.Take();
        QCOMPARE(seen.size(), size_t(1));
        QCOMPARE(seen[0].l0, 0LL); // a root map: the root level
    }

    void deletesTakeWhatIsBelowAndAnswerEachEntry()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        // A hot spot inside the zone, to show that deleting the zone also removes what lies below
        // it.
        const long long inZone = Add(Element(f.zone, EMAP_KIND_POINT, "Lobby Cam 3", Camera("NVR Lobby", 3)));
        QVERIFY(inZone > 0);
        // Each result starts at -1, so a value other than -1 proves the entry was answered. The
        // three entries cover a map, a hot spot and an unknown id, in that order.
        std::list<CBatchTaskResult> zones { CBatchTaskResult(f.zone, -1), CBatchTaskResult(f.cam1, -1),
            CBatchTaskResult(0x9999999999LL, -1) };
        QCOMPARE(Svc()->EmapDelHotZones(zones), 0);
        auto it = zones.begin();
        QCOMPARE((it++)->result, 0);
        QCOMPARE((it++)->result, SVC_ERR_INVALID_ARG); // a hot spot is no map
        QCOMPARE(it->result, SVC_ERR_NOT_FOUND);
        CEmapPointBean gone;
        QCOMPARE(Svc()->EmapGetElement(inZone, gone), SVC_ERR_NOT_FOUND);
        // The reverse of the call above: EmapDelHotPoints deletes the hot spot and refuses the map
        // with SVC_ERR_INVALID_ARG.
        std::list<CBatchTaskResult> points { CBatchTaskResult(f.cam1, -1), CBatchTaskResult(f.root, -1) };
        QCOMPARE(Svc()->EmapDelHotPoints(points), 0);
        QCOMPARE(points.front().result, 0);
        QCOMPARE(points.back().result, SVC_ERR_INVALID_ARG);
        std::list<CBatchTaskResult> none;
        // An empty list is refused as a whole, not answered per entry.
        QCOMPARE(Svc()->EmapDelHotPoints(none), SVC_ERR_INVALID_ARG);
    }

    void picturesAreCopiedAndChecked_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("expected");
        QTest::newRow("exactly 20,971,520 bytes") << "limit" << 0;
        QTest::newRow("one byte more") << "over" << SVC_ERR_IMAGE_TOO_LARGE;
        QTest::newRow("an empty .jpg") << "empty" << SVC_ERR_IMAGE_UNREADABLE;
        QTest::newRow("a text file named .png") << "text" << SVC_ERR_IMAGE_UNREADABLE;
        QTest::newRow("60000 x 60000 declared") << "huge" << SVC_ERR_IMAGE_TOO_LARGE;
        QTest::newRow("a BMP") << "bmp" << 0;
        QTest::newRow("no such file") << "missing" << SVC_ERR_FILE_MISSING;
    }
    void picturesAreCopiedAndChecked()
    {
        QFETCH(QString, kind);
        QFETCH(int, expected);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("my ../plan.png"));
        if (kind == QLatin1String("limit") || kind == QLatin1String("over")) {
            path = WriteImage(dir.filePath(QStringLiteral("big.png")), 64, 64, "PNG");
            // Zero bytes appended after the PNG's end keep it decodable, so only the byte count
            // decides. The limit row must pass at EMAP_MAX_PICTURE_BYTES, and the over row fails
            // at one byte more.
            QVERIFY(PadTo(path, EMAP_MAX_PICTURE_BYTES + (kind == QLatin1String("over") ? 1 : 0)));
        } else if (kind == QLatin1String("empty")) {
            path = dir.filePath(QStringLiteral("empty.jpg"));
            // PadTo opens read-write, which creates the missing file and sizes it to 0. The
            // write-only open is a second way to leave an empty file.
            QVERIFY(PadTo(path, 0) || QFile(path).open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("text")) {
            path = dir.filePath(QStringLiteral("notes.png"));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a picture\n");
        } else if (kind == QLatin1String("huge")) {
            // The file is only a few bytes but its header declares 60000 × 60000, which is 3.6
            // billion pixels. The expected SVC_ERR_IMAGE_TOO_LARGE therefore has to come from the
            // declared size, not from the file size.
            path = WriteHugePng(dir.filePath(QStringLiteral("huge.png")), 60000, 60000);
        } else if (kind == QLatin1String("bmp")) {
            path = WriteImage(dir.filePath(QStringLiteral("plan.bmp")), 40, 30, "BMP");
        } else if (kind == QLatin1String("missing")) {
            path = dir.filePath(QStringLiteral("none.png"));
        }
        // The writers return an empty string when the file could not be written.
        QVERIFY(!path.isEmpty());
        CEmapPic pic;
        pic.name = QStringLiteral("Plan");
        pic.LocalFileName = path;
        QCOMPARE(Svc()->PicAddElement(pic), expected);
        std::list<CEmapPic> all;
        Svc()->PicQueryElement(all);
        // A refused picture must leave nothing listed; an accepted one is the only picture.
        QCOMPARE(all.size(), size_t(expected == 0 ? 1 : 0));
        if (expected != 0)
            return;
        // The copy has a plain name in the data folder; the chosen file is not needed again.
        QVERIFY(pic.id > (1LL << 32));
        // The stored name may not carry a path separator or "..". LocalFileName is rewritten to
        // the copy, and deleting the chosen file before reading back shows the copy stands alone.
        QVERIFY(!pic.fileName.contains(QLatin1Char('/')) && !pic.fileName.contains(QLatin1String("..")));
        QVERIFY(pic.LocalFileName != path);
        QVERIFY(QFile::remove(path));
        CEmapPic read;
        QCOMPARE(Svc()->PicGetElement(pic.id, read), 0);
        QVERIFY(QFileInfo::exists(read.LocalFileName));
        QVERIFY(!QImage(read.LocalFileName).isNull());
    }

    void deletingAPictureTakesItsMaps()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        CEmapPic pic;
        QCOMPARE(Svc()->PicGetElement(f.zonePic, pic), 0);
        EmapEvents events;
        // The second id is expected to be unknown to the service, so its entry gets
        // SVC_ERR_NOT_FOUND while the first is deleted.
        std::list<CBatchTaskResult> pics { CBatchTaskResult(f.zonePic, -1), CBatchTaskResult(0x4242424242LL, -1) };
        QCOMPARE(Svc()->PicDelElements(pics), 0);
        QCOMPARE(pics.front().result, 0);
        QCOMPARE(pics.back().result, SVC_ERR_NOT_FOUND);
        // The service's copy of the picture is removed from disk along with the record.
        QVERIFY(!QFileInfo::exists(pic.LocalFileName));
        CEmapPointBean zone;
        QCOMPARE(Svc()->EmapGetElement(f.zone, zone), SVC_ERR_NOT_FOUND);
        CEmapPointBean root;
        QCOMPARE(Svc()->EmapGetElement(f.root, root), 0);
        // The removal of the zone map is announced as one event with l0 0 and flag 1; the root map
        // itself stays.
        const auto seen = events.Take();
        QCOMPARE(seen.size(), size_t(1));
        QCOMPARE(seen[0].l0, 0LL);
        QCOMPARE(seen[0].l1, 1LL);
    }

    // An alarm on a placed channel is kept (and announced) until cleared; a
    // zone sees the alarms of everything below it.
    void alarmsOfPlacedChannels()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        const long long inZone = Add(Element(f.zone, EMAP_KIND_POINT, "Lobby Cam 3", Camera("NVR Lobby", 3)));
        EmapEvents events;
        // Two alarms on the placed camera 3 plus one on camera 9, which is on no map; only the
        // first two may produce events.
        const long long first = simctl::RaiseAlarmOn(Camera("NVR Lobby", 3), ALARM_TYPE_MOTION_START);
        const long long second = simctl::RaiseAlarmOn(Camera("NVR Lobby", 3), ALARM_TYPE_TAMPERING_START);
        simctl::RaiseAlarmOn(Camera("NVR Lobby", 9), ALARM_TYPE_MOTION_START); // on no map
        auto seen = events.Take();
        QCOMPARE(seen.size(), size_t(2));
        QCOMPARE(seen[0].type, EVENT_EMAP_ALARM);
        std::list<long long> ids;
        QCOMPARE(Svc()->EmapGetRelatedAlarm(inZone, ids), 0);
        // The newest alarm comes first.
        QCOMPARE(ids, (std::list<long long> { second, first }));
        // The zone and the root both report the two alarms, because camera 3 sits below each of
        // them; the hot spot of camera 1 reports none.
        QCOMPARE(Svc()->EmapGetRelatedAlarm(f.zone, ids), 0);
        QCOMPARE(ids.size(), size_t(2));
        QCOMPARE(Svc()->EmapGetRelatedAlarm(f.root, ids), 0);
        QCOMPARE(ids.size(), size_t(2));
        QCOMPARE(Svc()->EmapGetRelatedAlarm(f.cam1, ids), 0);
        QVERIFY(ids.empty());

        // Clearing at the zone also clears the alarms of the hot spot inside it, with one
        // EVENT_EMAP_ALARM.
        QCOMPARE(Svc()->EmapClearAlarm(f.zone), 0);
        QCOMPARE(Svc()->EmapGetRelatedAlarm(inZone, ids), 0);
        QVERIFY(ids.empty());
        seen = events.Take();
        QCOMPARE(seen.size(), size_t(1));
        QCOMPARE(seen[0].type, EVENT_EMAP_ALARM);
        QCOMPARE(Svc()->EmapClearAlarm(0x5555555555LL), SVC_ERR_NOT_FOUND);
    }

    // Views are written soon after they change, without an event, and kept
    // with the site across a restart like everything else.
    void keptWithTheSite()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        EmapEvents events;
        // The arguments are the horizontal position, vertical position and zoom, as the reads
        // after the restart check.
        QCOMPARE(Svc()->EmapModifyMapPos(f.root, 120, 80, 420), 0);
        QVERIFY(events.Take().empty());
        // The view is written some time after the call and without an event, so the test polls the
        // site file for up to 5000 ms before restarting. Restarting earlier could lose the change.
        QTRY_VERIFY_WITH_TIMEOUT(SiteFileHas("\"zoom\":420"), 5000);
        QCOMPARE(Svc()->CleanupService(), 0);
        QCOMPARE(Svc()->StartupService(), 0);
        QCOMPARE(Svc()->SessionLogin("admin", "Orvane#2026", 0), 0);
        CEmapBean map;
        QCOMPARE(Svc()->EmapGetElement(f.root, map), 0);
        QCOMPARE(map.hPos, 120);
        QCOMPARE(map.vPos, 80);
        QCOMPARE(map.zoom, 420);
        // The root keeps its four elements across the restart: the zone and the three hot spots.
        QCOMPARE(map.points.size(), size_t(4));
        CEmapPic pic;
        QCOMPARE(Svc()->PicGetElement(f.pic, pic), 0);
        QVERIFY(QFileInfo::exists(pic.LocalFileName));
        QCOMPARE(Svc()->EmapModifyMapPos(0x6666666666LL, 1, 1, 400), SVC_ERR_NOT_FOUND);
    }

    void theDemoSiteHasAFloorPlan()
    {
        // FreshSite cleared the maps, so this case resets the site again to get back the demo
        // floor plan.
        QCOMPARE(simctl::ResetSite(), 0);
        std::list<CEmapPointBean> roots;
        QCOMPARE(Svc()->EmapGetHotZone(0, roots), 0);
        QCOMPARE(roots.size(), size_t(1));
        CEmapBean ground;
        QCOMPARE(Svc()->EmapGetElement(roots.front().id, ground), 0);
        int zones = 0;
        int spots = 0;
        for (const CEmapPointBean& p : ground.points)
            ++(p.kind == EMAP_KIND_MAP ? zones : spots);
        QCOMPARE(zones, 1);
        QVERIFY(spots >= 5);
        CEmapPic pic;
        QCOMPARE(Svc()->PicGetElement(ground.linkedId, pic), 0);
        QCOMPARE(QImage(pic.LocalFileName).size(), QSize(1600, 1000));
    }

    // What a drop of a device or an organisation places; the hot spot of a channel.
    void dropSourcesAndRelatedPoint()
    {
        std::list<CDeviceBean> subs;
        QCOMPARE(Svc()->GetSubDevList(simctl::DeviceIdByName("NVR Lobby"), subs), 0);
        // NVR Lobby lists 16 sub-devices, starting with its channel 1.
        QCOMPARE(subs.size(), size_t(16));
        QCOMPARE(subs.front().id, Camera("NVR Lobby", 1));
        QCOMPARE(Svc()->GetSubDevList(simctl::DeviceIdByName("Door Controller"), subs), 0);
        QVERIFY(!subs.empty()); // no video: its doors and sensors
        QCOMPARE(Svc()->GetSubDevList(424242, subs), SVC_ERR_NOT_FOUND);

        // Organisation 2 and logical group 2 are different things.
        std::list<CCameraBean> org;
        std::list<CCameraBean> group;
        // The same number 2 with the third argument 1 or 3 must give two non-empty camera lists of
        // different sizes.
        QCOMPARE(Svc()->GroupGetCameraList(2, org, 1), 0);
        QCOMPARE(Svc()->GroupGetCameraList(2, group, 3), 0);
        QVERIFY(!org.empty());
        QVERIFY(!group.empty());
        QVERIFY(org.size() != group.size());
        std::list<CCameraBean> direct;
        // With 0 the list is smaller than with 1, as the comment on the check explains.
        QCOMPARE(Svc()->GroupGetCameraList(2, direct, 0), 0);
        QVERIFY(direct.size() < org.size()); // Main Building's cameras sit in Lobby and Floor 2

        MapFixture f;
        QVERIFY(f.Ok());
        CEmapPointBean point;
        // Finds the hot spot placed for a channel. Channel 12 has no hot spot, so it is not found.
        QCOMPARE(Svc()->EmapGetRelatedPoint(Camera("NVR Lobby", 2), point), 0);
        QCOMPARE(point.id, f.cam2);
        QCOMPARE(Svc()->EmapGetRelatedPoint(Camera("NVR Lobby", 12), point), SVC_ERR_NOT_FOUND);
    }

    // Changes need the right to edit maps; viewing and clearing alarms do not.
    void changesNeedTheEditRight()
    {
        MapFixture f;
        QVERIFY(f.Ok());
        // Logging in as the operator replaces the administrator's session for the checks that
        // follow.
        QCOMPARE(Svc()->SessionLogin("operator", "Operator#2026", 0), 0);
        CEmapPointBean cam;
        QCOMPARE(Svc()->EmapGetElement(f.cam1, cam), 0);
        cam.x = 5;
        QCOMPARE(Svc()->EmapModifyElement(cam), SVC_ERR_NO_PERMISSION);
        // Changing a map's view and clearing alarms are still allowed without the edit right.
        QCOMPARE(Svc()->EmapModifyMapPos(f.root, 1, 2, 400), 0);
        QCOMPARE(Svc()->EmapClearAlarm(f.cam1), 0);
        // Logs out so the operator's session does not remain; the next case's FreshSite logs the
        // administrator in again.
        Svc()->SessionLogout();
    }
};

ORVANE_TEST(TestEmapService);
#include "tst_emap_service.moc"
