// Video walls in site.json ("videoWalls"): definitions, capabilities and scenes.
#include <QJsonArray>

#include "json_fields.h"
#include "records_video.h"
#include "sim_walls.h"
#include "site_data.h"

namespace sim {
namespace {

double Id(long long id)
{
    // QJsonValue holds numbers as doubles, so ids are written that way.
    return static_cast<double>(id);
}

QJsonArray Ints(const std::list<int>& values)
{
    QJsonArray a;
    for (int v : values)
        a.append(v);
    return a;
}

// Entries that are not whole numbers in the int range are dropped and reported through
// fields.Replaced.
std::list<int> IntsFrom(const QJsonObject& o, const char* key, JsonFields& fields)
{
    std::list<int> values;
    for (const QJsonValue& v : fields.Array(o, key)) {
        long long n = 0;
        if (JsonWholeNumber(v, INT_MIN, INT_MAX, n))
            values.push_back(static_cast<int>(n));
        else
            fields.Replaced(key, v, QStringLiteral("nothing"));
    }
    return values;
}

// Writes each entry as a [key, value] pair, in key order.
QJsonArray MapToJson(const std::map<long long, long long>& map)
{
    QJsonArray a;
    for (const auto& item : map)
        a.append(QJsonArray { Id(item.first), Id(item.second) });
    return a;
}

// Keys must be whole numbers from 1 to INT_MAX, and values must lie within plus or minus
// kJsonIdLimit. Any other entry is dropped and reported. A key that repeats keeps its last value.
std::map<long long, long long> MapFrom(const QJsonObject& o, const char* key, JsonFields& fields)
{
    std::map<long long, long long> map;
    for (const QJsonValue& v : fields.Array(o, key)) {
        const QJsonArray pair = v.toArray();
        long long k = 0;
        long long value = 0;
        if (pair.size() == 2 && JsonWholeNumber(pair.at(0), 1, INT_MAX, k)
            && JsonWholeNumber(pair.at(1), -kJsonIdLimit, kJsonIdLimit, value))
            map[k] = value;
        else
            fields.Replaced(key, v, QStringLiteral("nothing"));
    }
    return map;
}

QJsonObject CapToJson(const CADUCapability& c)
{
    return QJsonObject { { "windowLimit", c.windowLimit }, { "minWindowWidth", c.minWindowWidth },
        { "minWindowHeight", c.minWindowHeight }, { "ledLimit", c.ledLimit }, { "ledLines", c.ledLines },
        { "ledBytes", c.ledBytes }, { "overlap", c.overlap }, { "splitMode", c.splitMode },
        { "freeWindow", c.freeWindow }, { "openMode", c.openMode }, { "formats", Ints(c.formats) },
        { "ledFonts", Ints(c.ledFonts) }, { "ledFlags", c.ledFlags }, { "maxWalls", c.maxWalls },
        { "maxRows", c.maxRows }, { "maxColumns", c.maxColumns }, { "ledSupport", c.ledSupport },
        { "layered", c.layered }, { "maxScenes", c.maxScenes } };
}

// Absent fields read as 0, and the extra arguments bound what is accepted. A maxRows of 0 leaves
// the record unfilled, so FillDefinitionLimits later takes the limits from the device.
CADUCapability CapFrom(const QJsonObject& o, JsonFields& fields)
{
    CADUCapability c;
    c.windowLimit = fields.Int(o, "windowLimit", 0, 0);
    c.minWindowWidth = fields.Int(o, "minWindowWidth", 0, 0);
    c.minWindowHeight = fields.Int(o, "minWindowHeight", 0, 0);
    c.ledLimit = fields.Int(o, "ledLimit", 0, 0);
    c.ledLines = fields.Int(o, "ledLines", 0, 0);
    c.ledBytes = fields.Int(o, "ledBytes", 0, 0);
    c.overlap = fields.Int(o, "overlap", 0);
    c.splitMode = fields.Int(o, "splitMode", 0);
    c.freeWindow = fields.Int(o, "freeWindow", 0);
    c.openMode = fields.Int(o, "openMode", 0);
    c.formats = IntsFrom(o, "formats", fields);
    c.ledFonts = IntsFrom(o, "ledFonts", fields);
    c.ledFlags = fields.Int(o, "ledFlags", 0);
    c.maxWalls = fields.Int(o, "maxWalls", 0, 0);
    c.maxRows = fields.Int(o, "maxRows", 0, 0, 36);
    c.maxColumns = fields.Int(o, "maxColumns", 0, 0, 36);
    c.ledSupport = fields.Int(o, "ledSupport", 0);
    c.layered = fields.Int(o, "layered", 0);
    c.maxScenes = fields.Int(o, "maxScenes", 0, 0);
    return c;
}

// Writes each screen's format as a [screen, format] pair, in screen order.
QJsonArray FormatsToJson(const std::map<long long, int>& map)
{
    QJsonArray a;
    for (const auto& item : map)
        a.append(QJsonArray { Id(item.first), item.second });
    return a;
}

QJsonObject PowerToJson(const SimWall& w)
{
    // The port is written as a double so that the full unsigned range fits.
    return QJsonObject { { "protocol", w.screenCtrl.protocol }, { "port", static_cast<double>(w.screenCtrl.comPort) },
        { "address", w.screenCtrl.address }, { "onEnabled", w.timing.onEnabled },
        { "offEnabled", w.timing.offEnabled }, { "onTime", QString::fromStdString(w.timing.onTime) },
        { "offTime", QString::fromStdString(w.timing.offTime) }, { "screensOn", w.screensOn },
        { "offDueAt", Id(w.offDueAt) } };
}

void PowerFrom(const QJsonObject& o, SimWall& w, JsonFields& fields)
{
    // Reads the protocol as 0 to 2. The address defaults to 1, and screensOn defaults to 1,
    // meaning on.
    w.screenCtrl.protocol = fields.Int(o, "protocol", 0, 0, 2);
    w.screenCtrl.comPort = static_cast<unsigned int>(fields.Number(o, "port", 0, 0, UINT_MAX));
    w.screenCtrl.address = fields.Int(o, "address", 1, 0);
    w.timing.onEnabled = fields.Int(o, "onEnabled", 0, 0, 1);
    w.timing.offEnabled = fields.Int(o, "offEnabled", 0, 0, 1);
    w.timing.onTime = fields.Str(o, "onTime");
    w.timing.offTime = fields.Str(o, "offTime");
    w.screensOn = fields.Int(o, "screensOn", 1, 0, 1);
    w.offDueAt = fields.Number(o, "offDueAt", 0, 0, kJsonIdLimit);
}

QJsonObject SubToJson(const CVideoWallSceneSubWndInfo& s)
{
    return QJsonObject { { "index", s.index }, { "channel", Id(s.chnId) }, { "sourceKind", s.sourceKind },
        { "stream", s.stream }, { "status", s.playStatus }, { "taskNo", s.taskNo }, { "preset", s.preset } };
}

// Sub-windows are written in index order, the order of their map.
QJsonObject WindowToJson(const CVideoWallSceneWndBean& w)
{
    QJsonArray subs;
    for (const auto& item : w.subWnds)
        subs.append(SubToJson(item.second));
    return QJsonObject { { "id", Id(w.wndId) }, { "hidden", w.hidden }, { "number", w.wndNo },
        { "locked", w.locked }, { "name", QString::fromStdString(w.name) }, { "layout", w.layout },
        { "layer", w.layer }, { "rect", QJsonArray { w.left, w.top, w.right, w.bottom } },
        { "resource", Id(w.resId) }, { "maximized", w.maximized }, { "sequence", Id(w.seqId) },
        { "sequencePaused", w.seqPaused }, { "subWindows", subs } };
}

bool WindowFrom(const QJsonValue& v, CVideoWallSceneWndBean& w, JsonFields& fields)
{
    const QJsonObject o = v.toObject();
    // A window needs a nonzero id within plus or minus kJsonIdLimit; otherwise it returns false
    // and the caller drops the window.
    if (!JsonWholeNumber(o.value(QLatin1String("id")), -kJsonIdLimit, kJsonIdLimit, w.wndId) || w.wndId == 0)
        return false;
    w.hidden = fields.Int(o, "hidden", 0);
    w.wndNo = fields.Int(o, "number", 1, 0);
    w.locked = fields.Int(o, "locked", 0);
    w.name = fields.Str(o, "name");
    // The layout is read within VIDEO_LAYOUT_1 to VIDEO_LAYOUT_64, the same range that AddWindow
    // accepts.
    w.layout = fields.Int(o, "layout", VIDEO_LAYOUT_1, VIDEO_LAYOUT_1, VIDEO_LAYOUT_64);
    w.layer = fields.Int(o, "layer", 0);
    const QJsonArray rect = fields.Array(o, "rect");
    int* edges[] = { &w.left, &w.top, &w.right, &w.bottom };
    // A rect edge that is missing, negative or not a whole int keeps the bean's own value.
    for (int i = 0; i < 4; ++i) {
        long long n = 0;
        if (i < rect.size() && JsonWholeNumber(rect.at(i), 0, INT_MAX, n))
            *edges[i] = static_cast<int>(n);
    }
    w.resId = fields.Number(o, "resource", 0, -kJsonIdLimit, kJsonIdLimit);
    w.maximized = fields.Int(o, "maximized", 0);
    w.seqId = fields.Number(o, "sequence", 0, -kJsonIdLimit, kJsonIdLimit);
    w.seqPaused = fields.Int(o, "sequencePaused", 0);
    for (const QJsonValue& sv : fields.Array(o, "subWindows")) {
        const QJsonObject so = sv.toObject();
        CVideoWallSceneSubWndInfo s;
        // A sub-window whose index reads as negative, which is the case when it is absent, is
        // skipped. Repeated indexes keep the last entry. The map is not fitted to the layout here.
        s.index = fields.Int(so, "index", -1, 0, 63);
        if (s.index < 0)
            continue;
        s.chnId = fields.Number(so, "channel", 0, -kJsonIdLimit, kJsonIdLimit);
        s.sourceKind = fields.Int(so, "sourceKind", 0);
        s.stream = fields.Int(so, "stream", 0);
        s.playStatus = fields.Int(so, "status", WALL_PLAY_IDLE);
        s.taskNo = fields.Int(so, "taskNo", 0);
        s.preset = fields.Int(so, "preset", 0);
        w.subWnds[s.index] = s;
    }
    return true;
}

QJsonObject LedToJson(const CVideoWallLEDBean& l)
{
    return QJsonObject { { "id", Id(l.ledId) }, { "enabled", l.enabled }, { "third", l.third },
        { "rect", QJsonArray { l.left, l.top, l.right, l.bottom } }, { "backColor", static_cast<double>(l.backColor) },
        { "transparency", l.transparency }, { "font", l.font }, { "fontSize", l.fontSize },
        { "autoSize", l.autoSize }, { "fontColor", static_cast<double>(l.fontColor) },
        { "spacing", l.fontSpacing }, { "alignH", l.alignH }, { "alignV", l.alignV }, { "moveMode", l.moveMode },
        { "moveSpeed", l.moveSpeed }, { "content", QString::fromStdString(l.content) } };
}

bool LedFrom(const QJsonValue& v, CVideoWallLEDBean& l, JsonFields& fields)
{
    const QJsonObject o = v.toObject();
    // An LED area needs an id of at least 1, or it is dropped by the caller.
    if (!JsonWholeNumber(o.value(QLatin1String("id")), 1, kJsonIdLimit, l.ledId))
        return false;
    l.enabled = fields.Int(o, "enabled", 1, 0, 1);
    l.third = fields.Int(o, "third", 0);
    const QJsonArray rect = fields.Array(o, "rect");
    int* edges[] = { &l.left, &l.top, &l.right, &l.bottom };
    for (int i = 0; i < 4; ++i) {
        long long n = 0;
        if (i < rect.size() && JsonWholeNumber(rect.at(i), 0, INT_MAX, n))
            *edges[i] = static_cast<int>(n);
    }
    // Colors are read as values from 0 to 0xFFFFFF. Transparency, spacing and move speed are
    // bounded to 0..100, 1..5 and 1..10.
    l.backColor = static_cast<unsigned int>(fields.Number(o, "backColor", 0, 0, 0xFFFFFF));
    l.transparency = fields.Int(o, "transparency", 0, 0, 100);
    l.font = fields.Int(o, "font", 0);
    l.fontSize = fields.Int(o, "fontSize", LED_FONT_3X);
    l.autoSize = fields.Int(o, "autoSize", 0);
    l.fontColor = static_cast<unsigned int>(fields.Number(o, "fontColor", 0xFF0000, 0, 0xFFFFFF));
    l.fontSpacing = fields.Int(o, "spacing", 1, 1, 5);
    l.alignH = fields.Int(o, "alignH", 1);
    l.alignV = fields.Int(o, "alignV", 1);
    l.moveMode = fields.Int(o, "moveMode", 0);
    l.moveSpeed = fields.Int(o, "moveSpeed", 1, 1, 10);
    l.content = fields.Str(o, "content");
    return true;
}

// A scene's windows and LED areas.
QJsonArray WindowsToJson(const CVideoWallScene& scene)
{
    QJsonArray windows;
    for (const CVideoWallSceneWndBean& wnd : scene.windows)
        windows.append(WindowToJson(wnd));
    return windows;
}

QJsonArray LedsToJson(const CVideoWallScene& scene)
{
    QJsonArray leds;
    for (const CVideoWallLEDBean& led : scene.leds)
        leds.append(LedToJson(led));
    return leds;
}

QJsonArray ScenesToJson(const std::vector<CVideoWallScene>& scenes)
{
    QJsonArray out;
    for (const CVideoWallScene& s : scenes)
        out.append(WallSceneToJson(s));
    return out;
}

} // namespace

// The wall id is not written; whoever reads the scene back sets it.
QJsonObject WallSceneToJson(const CVideoWallScene& s)
{
    return QJsonObject { { "id", Id(s.sceneId) }, { "name", QString::fromStdString(s.name) },
        { "remark", QString::fromStdString(s.remark) }, { "windows", WindowsToJson(s) },
        { "leds", LedsToJson(s) } };
}

// A stored scene needs an id of at least 1. Its windows and LED areas without ids are dropped here
// without a note.
bool WallSceneFromJson(const QJsonValue& v, CVideoWallScene& scene, JsonFields& fields)
{
    const QJsonObject o = v.toObject();
    if (!JsonWholeNumber(o.value(QLatin1String("id")), 1, kJsonIdLimit, scene.sceneId))
        return false;
    scene.name = fields.Str(o, "name");
    scene.remark = fields.Str(o, "remark");
    for (const QJsonValue& wv : fields.Array(o, "windows")) {
        CVideoWallSceneWndBean wnd;
        if (WindowFrom(wv, wnd, fields))
            scene.windows.push_back(wnd);
    }
    for (const QJsonValue& lv : fields.Array(o, "leds")) {
        CVideoWallLEDBean led;
        if (LedFrom(lv, led, fields))
            scene.leds.push_back(led);
    }
    return true;
}

// Writes one object per wall, in id order. The current scene is flattened into the wall object,
// while stored scenes are nested under "scenes".
QJsonObject WallsToJson(const WallsData& data)
{
    QJsonArray walls;
    for (const auto& item : data.walls) {
        const SimWall& w = item.second;
        const CVideoWallInfo& i = w.info;
        walls.append(QJsonObject { { "id", Id(i.id) }, { "type", i.wallType }, { "device", Id(i.devId) },
            { "name", QString::fromStdString(i.name) }, { "columns", i.columns }, { "rows", i.rows },
            { "format", i.screenFormat }, { "bindings", MapToJson(i.bindings) },
            { "splices", MapToJson(i.splices) }, { "screenFormats", FormatsToJson(i.screenFormats) },
            { "customSize", i.customSize },
            { "sizes", QJsonArray { i.screenWidth, i.screenHeight, i.lastColumnWidth, i.lastRowHeight } },
            { "capability", CapToJson(w.cap) }, { "scene", Id(w.scene.sceneId) },
            { "sceneName", QString::fromStdString(w.scene.name) }, { "sceneSequence", Id(w.scene.seqId) },
            { "sceneSequenceKind", w.scene.seqKind }, { "windows", WindowsToJson(w.scene) },
            { "nextWindow", Id(w.nextWndId) }, { "nextTask", w.nextTaskNo }, { "leds", LedsToJson(w.scene) },
            { "nextLed", Id(w.nextLedId) }, { "groupPatrol", w.groupPatrol }, { "scenePaused", w.scenePaused },
            { "power", PowerToJson(w) }, { "scenes", ScenesToJson(w.scenes) }, { "nextScene", Id(w.nextSceneNo) },
            { "patrolWalked", Id(w.patrolWalked) }, { "patrolAnchor", Id(w.patrolAnchor) } });
    }
    return QJsonObject { { "walls", walls } };
}

void WallsFromJson(const QJsonObject& o, bool present, SiteData& site, JsonFields& fields)
{
    // Clears the walls before reading, so nothing left over from the previous site survives.
    site.walls.walls.clear();
    if (!present) {
        // A file from before the walls were kept: the demo's walls, when its devices are there.
        SeedDemoWalls(site);
        return;
    }
    for (const QJsonValue& v : fields.Array(o, "walls")) {
        const QJsonObject wo = v.toObject();
        SimWall w;
        CVideoWallInfo& i = w.info;
        // A wall without a valid id is dropped with a note. SetPlace then labels the notes that
        // follow with this wall.
        if (!JsonWholeNumber(wo.value(QLatin1String("id")), 1, kJsonIdLimit, i.id)) {
            fields.Note(QStringLiteral("a video wall without an id dropped"));
            continue;
        }
        fields.SetPlace(QStringLiteral("video wall %1").arg(i.id));
        // The type is read within the range VIDEO_WALL_TYPE_DC to VIDEO_WALL_TYPE_CARD.
        i.wallType = fields.Int(wo, "type", VIDEO_WALL_TYPE_DC, VIDEO_WALL_TYPE_DC, VIDEO_WALL_TYPE_CARD);
        i.devId = fields.Number(wo, "device", 0, 0, kJsonIdLimit);
        i.name = fields.Str(wo, "name");
        i.columns = fields.Int(wo, "columns", 1, 1, 64);
        i.rows = fields.Int(wo, "rows", 1, 1, 64);
        i.screenFormat = fields.Int(wo, "format", VIDEO_FORMAT_NONE, 0, VIDEO_FORMAT_NONE);
        i.bindings = MapFrom(wo, "bindings", fields);
        i.splices = MapFrom(wo, "splices", fields);
        // Only formats from 0 to VIDEO_FORMAT_NONE are kept; other entries are dropped without a
        // note.
        for (const auto& f : MapFrom(wo, "screenFormats", fields)) {
            if (f.second >= 0 && f.second <= VIDEO_FORMAT_NONE)
                i.screenFormats[f.first] = static_cast<int>(f.second);
        }
        i.customSize = fields.Int(wo, "customSize", 0);
        const QJsonArray sizes = fields.Array(wo, "sizes");
        int* values[] = { &i.screenWidth, &i.screenHeight, &i.lastColumnWidth, &i.lastRowHeight };
        for (int k = 0; k < 4; ++k) {
            long long n = 0;
            // Each size must be a whole number from 0 to 100000; missing or invalid sizes keep
            // their defaults.
            if (k < sizes.size() && JsonWholeNumber(sizes.at(k), 0, 100000, n))
                *values[k] = static_cast<int>(n);
        }
        w.cap = CapFrom(fields.Object(wo, "capability"), fields);
        w.scene.wallId = i.id;
        w.scene.sceneId = fields.Number(wo, "scene", 0, 0, kJsonIdLimit);
        w.scene.name = fields.Str(wo, "sceneName");
        w.scene.seqId = fields.Number(wo, "sceneSequence", 0, 0, kJsonIdLimit);
        w.scene.seqKind = fields.Int(wo, "sceneSequenceKind", 0);
        long long highest = 0;
        for (const QJsonValue& wv : fields.Array(wo, "windows")) {
            CVideoWallSceneWndBean wnd;
            if (!WindowFrom(wv, wnd, fields)) {
                fields.Note(QStringLiteral("a window without an id dropped"));
                continue;
            }
            highest = std::max(highest, wnd.wndId);
            w.scene.windows.push_back(wnd);
        }
        // Keeps nextWndId above every loaded window id: a stored nextWindow of 3 with window 7
        // loaded gives 8.
        w.nextWndId = std::max(fields.Number(wo, "nextWindow", 1, 1, kJsonIdLimit), highest + 1);
        w.nextTaskNo = fields.Int(wo, "nextTask", 1, 1);
        long long highestLed = 0;
        for (const QJsonValue& lv : fields.Array(wo, "leds")) {
            CVideoWallLEDBean led;
            if (!LedFrom(lv, led, fields)) {
                fields.Note(QStringLiteral("an LED area without an id dropped"));
                continue;
            }
            highestLed = std::max(highestLed, led.ledId);
            w.scene.leds.push_back(led);
        }
        // Keeps nextLedId above every loaded LED id in the same way.
        w.nextLedId = std::max(fields.Number(wo, "nextLed", 1, 1, kJsonIdLimit), highestLed + 1);
        w.groupPatrol = fields.Int(wo, "groupPatrol", 0, 0, 1);
        w.scenePaused = fields.Int(wo, "scenePaused", 0, 0, 1);
        PowerFrom(fields.Object(wo, "power"), w, fields);
        long long highestScene = 0;
        for (const QJsonValue& sv : fields.Array(wo, "scenes")) {
            CVideoWallScene scene;
            if (!WallSceneFromJson(sv, scene, fields)) {
                fields.Note(QStringLiteral("a stored scene without an id dropped"));
                continue;
            }
            scene.wallId = i.id;
            // The scene counter follows each stored scene id taken modulo 1000000, and nextSceneNo
            // is kept above the highest of these.
            highestScene = std::max(highestScene, scene.sceneId % 1000000);
            w.scenes.push_back(scene);
        }
        w.nextSceneNo = std::max(fields.Number(wo, "nextScene", 1, 1, kJsonIdLimit), highestScene + 1);
        w.patrolWalked = fields.Number(wo, "patrolWalked", 0, 0, kJsonIdLimit);
        w.patrolAnchor = fields.Number(wo, "patrolAnchor", 0, 0, kJsonIdLimit);
        // Limits are filled in place from the site's devices. A device missing at this point still
        // gives the fixed definition limits, but no formats.
        site.walls.walls[i.id] = w;
        FillDefinitionLimits(site, site.walls.walls[i.id]);
    }
}

} // namespace sim
