/*
 * Turns a numeric operation-log description id into the message format for the current
 * user-interface language. The table below pairs each id with its English source text.
 * QT_TRANSLATE_NOOP marks those texts for the translation tools without translating anything at
 * static initialisation. One lazily created TxtLogStr runs Build() to translate every entry
 * through tr() into a map keyed by id, and GetLogText() serves lookups from that map. Invalidate()
 * only raises a flag; the next GetInstance() sees it and rebuilds the same map in place.
 */
#include "common/txt_log_str.h"

namespace {

// One table row. The id is written out in each entry rather than taken from the row's position, so
// Build() keys the map by this field and the order of the rows does not decide which id a text
// gets.
struct LogFormat {
    // Used unchanged as the key in m_formats; the ids in the table run from 0 to 121 with no gap
    // or repeat.
    int id;
    // Untranslated source text, pointing at a string literal. It is translated only when Build()
    // passes it to tr(), whose class context is the same "TxtLogStr" that the macro records.
    const char* text;
};

// Translated in the context "TxtLogStr". Several ids share a text, and a few
// formats end in a space: both are the system's own.
const LogFormat kLogFormats[] = {
    { 0, QT_TRANSLATE_NOOP("TxtLogStr", "User %1 login, result: succeeded") },
    { 1, QT_TRANSLATE_NOOP("TxtLogStr", "User %1 login, result: failed, cause: incorrect password (%2)") },
    { 2, QT_TRANSLATE_NOOP("TxtLogStr", "User %1 logout, result: succeeded") },
    { 3, QT_TRANSLATE_NOOP("TxtLogStr", "add device(%1)(%2)") },
    { 4, QT_TRANSLATE_NOOP("TxtLogStr", "edit device(%1)(%2)") },
    { 5, QT_TRANSLATE_NOOP("TxtLogStr", "delete device(%1)(%2)") },
    { 6, QT_TRANSLATE_NOOP("TxtLogStr", "add group(%1)") },
    { 7, QT_TRANSLATE_NOOP("TxtLogStr", "modify group(%1)") },
    { 8, QT_TRANSLATE_NOOP("TxtLogStr", "delete group(%1)") },
    { 9, QT_TRANSLATE_NOOP("TxtLogStr", "add user(%1)(%2)") },
    { 10, QT_TRANSLATE_NOOP("TxtLogStr", "delete user(%1)(%2)") },
    { 11, QT_TRANSLATE_NOOP("TxtLogStr", "edit user(%1)(%2)") },
    { 12, QT_TRANSLATE_NOOP("TxtLogStr", "alarm-triggered storage(%1)") },
    { 13, QT_TRANSLATE_NOOP("TxtLogStr", "alarm-triggered live view") },
    { 14, QT_TRANSLATE_NOOP("TxtLogStr", "alarm-triggered preset(%1)") },
    { 15, QT_TRANSLATE_NOOP("TxtLogStr", "alarm-triggered alarm output(%1)") },
    { 16, QT_TRANSLATE_NOOP("TxtLogStr", "alarm-triggered sending email(%1)") },
    { 17, QT_TRANSLATE_NOOP("TxtLogStr", "add alarm-triggered recording") },
    { 18, QT_TRANSLATE_NOOP("TxtLogStr", "delete alarm-triggered recording") },
    { 19, QT_TRANSLATE_NOOP("TxtLogStr", "add alarm record") },
    { 20, QT_TRANSLATE_NOOP("TxtLogStr", "acknowledge alarm") },
    { 21, QT_TRANSLATE_NOOP("TxtLogStr", "add %1 alarm-triggered %2 live view configuration") },
    { 22, QT_TRANSLATE_NOOP("TxtLogStr", "delete %1 alarm-triggered %2 live view configuration") },
    { 23, QT_TRANSLATE_NOOP("TxtLogStr", "modify %1 alarm-triggered %2 live view configuration") },
    { 24, QT_TRANSLATE_NOOP("TxtLogStr", "add %1 alarm-triggered %2 preset configuration") },
    { 25, QT_TRANSLATE_NOOP("TxtLogStr", "delete %1 alarm-triggered %2 preset configuration") },
    { 26, QT_TRANSLATE_NOOP("TxtLogStr", "modify %1 alarm-triggered %2 preset configuration") },
    { 27, QT_TRANSLATE_NOOP("TxtLogStr", "add %1 alarm-triggered %2 record configuration") },
    { 28, QT_TRANSLATE_NOOP("TxtLogStr", "delete %1 alarm-triggered %2 record configuration") },
    { 29, QT_TRANSLATE_NOOP("TxtLogStr", "modify %1 alarm-triggered %2 record configuration") },
    { 30, QT_TRANSLATE_NOOP("TxtLogStr", "add %1 alarm-triggered %2 alarm output configuration") },
    { 31, QT_TRANSLATE_NOOP("TxtLogStr", "delete %1 alarm-triggered %2 alarm output configuration") },
    { 32, QT_TRANSLATE_NOOP("TxtLogStr", "modify %1 alarm-triggered %2 alarm output configuration") },
    { 33, QT_TRANSLATE_NOOP("TxtLogStr", "add %1 alarm-triggered sending email configuration") },
    { 34, QT_TRANSLATE_NOOP("TxtLogStr", "delete %1 alarm-triggered sending email configuration") },
    { 35, QT_TRANSLATE_NOOP("TxtLogStr", "modify %1 alarm-triggered sending email configuration") },
    { 36, QT_TRANSLATE_NOOP("TxtLogStr", "add Storage Device(%1)") },
    { 37, QT_TRANSLATE_NOOP("TxtLogStr", "delete Storage Device(%1)") },
    { 38, QT_TRANSLATE_NOOP("TxtLogStr", "modify Storage Device(%1)") },
    { 39, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration items(%1)(%2)") },
    { 40, QT_TRANSLATE_NOOP("TxtLogStr", "save system configuration") },
    { 41, QT_TRANSLATE_NOOP("TxtLogStr", "add video records(%1)") },
    { 42, QT_TRANSLATE_NOOP("TxtLogStr", "start live view(%1)") },
    { 43, QT_TRANSLATE_NOOP("TxtLogStr", "start reqMode(%1)") },
    { 44, QT_TRANSLATE_NOOP("TxtLogStr", "stop live view") },
    { 45, QT_TRANSLATE_NOOP("TxtLogStr", "start playback(%1)(start time:%2 %3, end time:%4 %5)") },
    { 46, QT_TRANSLATE_NOOP("TxtLogStr", "stop playback") },
    { 47, QT_TRANSLATE_NOOP("TxtLogStr", "play file(%1)") },
    { 48, QT_TRANSLATE_NOOP("TxtLogStr", "stop playing file") },
    { 49, QT_TRANSLATE_NOOP("TxtLogStr", "pause play") },
    { 50, QT_TRANSLATE_NOOP("TxtLogStr", "start downloading recording(%1)") },
    { 51, QT_TRANSLATE_NOOP("TxtLogStr", "stop downloading recording") },
    { 52, QT_TRANSLATE_NOOP("TxtLogStr", "snapshot(%1)") },
    { 53, QT_TRANSLATE_NOOP("TxtLogStr", "start local recording(%1)") },
    { 54, QT_TRANSLATE_NOOP("TxtLogStr", "stop local recording") },
    { 55, QT_TRANSLATE_NOOP("TxtLogStr", "start remote recording(%1)") },
    { 56, QT_TRANSLATE_NOOP("TxtLogStr", "stop remote recording") },
    { 57, QT_TRANSLATE_NOOP("TxtLogStr", "start voice broadcast(%1)") },
    { 58, QT_TRANSLATE_NOOP("TxtLogStr", "stop voice broadcast(%1)") },
    { 59, QT_TRANSLATE_NOOP("TxtLogStr", "start two-way audio(%1)") },
    { 60, QT_TRANSLATE_NOOP("TxtLogStr", "stop two-way audio(%1)") },
    { 61, QT_TRANSLATE_NOOP("TxtLogStr", "set preset(%2) for device[%1]") },
    { 62, QT_TRANSLATE_NOOP("TxtLogStr", "delete preset(%2) for device[%1]") },
    { 63, QT_TRANSLATE_NOOP("TxtLogStr", "activate preset (%2) for device [%1]") },
    { 64, QT_TRANSLATE_NOOP("TxtLogStr", "set home position(%2) for device[%1] ") },
    { 65, QT_TRANSLATE_NOOP("TxtLogStr", "cancel home position") },
    { 66, QT_TRANSLATE_NOOP("TxtLogStr", "set patrol route(%2) for device[%1]") },
    { 67, QT_TRANSLATE_NOOP("TxtLogStr", "delete patrol route(%2) for device[%1]") },
    { 68, QT_TRANSLATE_NOOP("TxtLogStr", "start recording patrol route(%2) for device[%1] ") },
    { 69, QT_TRANSLATE_NOOP("TxtLogStr", "stop recording patrol route(%2) for device[%1] ") },
    { 70, QT_TRANSLATE_NOOP("TxtLogStr", "start patrol route(%2) for device[%1] ") },
    { 71, QT_TRANSLATE_NOOP("TxtLogStr", "stop patrol route(%2) for device[%1] ") },
    { 72, QT_TRANSLATE_NOOP("TxtLogStr", "set patrol plan of device[%1]") },
    { 73, QT_TRANSLATE_NOOP("TxtLogStr", "start patrol plan of device[%1]") },
    { 74, QT_TRANSLATE_NOOP("TxtLogStr", "stop patrol plan of device[%1]") },
    { 75, QT_TRANSLATE_NOOP("TxtLogStr", "set System Time(%2) for device[%1]") },
    { 76, QT_TRANSLATE_NOOP("TxtLogStr", "set NTP Server(%2) for device[%1] ") },
    { 77, QT_TRANSLATE_NOOP("TxtLogStr", "configure storage resource(%1) for camera(%2)") },
    { 78, QT_TRANSLATE_NOOP("TxtLogStr", "delete storage resource(%1) of camera(%2)") },
    { 79, QT_TRANSLATE_NOOP("TxtLogStr", "configure recording plan(%1) of camera(%2)") },
    { 80, QT_TRANSLATE_NOOP("TxtLogStr", "delete recording schedule(%1) of camera(%2)") },
    { 81, QT_TRANSLATE_NOOP("TxtLogStr", "add schedule template(%1)") },
    { 82, QT_TRANSLATE_NOOP("TxtLogStr", "modify schedule template(%1)") },
    { 83, QT_TRANSLATE_NOOP("TxtLogStr", "delete schedule template(%1)") },
    { 84, QT_TRANSLATE_NOOP("TxtLogStr", "add video wall(%1)") },
    { 85, QT_TRANSLATE_NOOP("TxtLogStr", "delete video wall(%1)") },
    { 86, QT_TRANSLATE_NOOP("TxtLogStr", "modify video wall(%1)") },
    { 87, QT_TRANSLATE_NOOP("TxtLogStr", "bind video wall(%1) channel") },
    { 88, QT_TRANSLATE_NOOP("TxtLogStr", "unbind video wall(%1) channel") },
    { 89, QT_TRANSLATE_NOOP("TxtLogStr", "set layout of video wall(%1)") },
    { 90, QT_TRANSLATE_NOOP("TxtLogStr", "start live view(%1)") },
    { 91, QT_TRANSLATE_NOOP("TxtLogStr", "stop live view(%1)") },
    { 92, QT_TRANSLATE_NOOP("TxtLogStr", "add e-map(%1)") },
    { 93, QT_TRANSLATE_NOOP("TxtLogStr", "delete e-map(%1)") },
    { 94, QT_TRANSLATE_NOOP("TxtLogStr", "modify e-map(%1)") },
    { 95, QT_TRANSLATE_NOOP("TxtLogStr", "add hot spot (%1)") },
    { 96, QT_TRANSLATE_NOOP("TxtLogStr", "delete hot spot(%1)") },
    { 97, QT_TRANSLATE_NOOP("TxtLogStr", "modify hot spot(%1)") },
    { 98, QT_TRANSLATE_NOOP("TxtLogStr", "clear hot spot(%1) alarm") },
    { 99, QT_TRANSLATE_NOOP("TxtLogStr", "add hot zone(%1)") },
    { 100, QT_TRANSLATE_NOOP("TxtLogStr", "delete hot zone(%1)") },
    { 101, QT_TRANSLATE_NOOP("TxtLogStr", "modify hot zone(%1)") },
    { 102, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Video)") },
    { 103, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Audio)") },
    { 104, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Picture)") },
    { 105, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Recording)") },
    { 106, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Startup)") },
    { 107, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Serial Port)") },
    { 108, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Log)") },
    { 109, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Alarm)") },
    { 110, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Service)") },
    { 111, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Email)") },
    { 112, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (File Management)") },
    { 113, QT_TRANSLATE_NOOP("TxtLogStr", "modify the system configuration (Language)") },
    { 114, QT_TRANSLATE_NOOP("TxtLogStr", "add %1 alarm-triggered %2 playing on video wall configuration") },
    { 115,
        QT_TRANSLATE_NOOP("TxtLogStr", "delete %1 alarm-triggered %2 playing on video wall configuration") },
    { 116,
        QT_TRANSLATE_NOOP("TxtLogStr", "modify %1 alarm-triggered %2 playing on video wall configuration") },
    { 117, QT_TRANSLATE_NOOP("TxtLogStr", "alarm triggered playing on video wall(%1)") },
    { 118, QT_TRANSLATE_NOOP("TxtLogStr", "add %1 alarm-triggered %2 playing on video wall configuration") },
    { 119,
        QT_TRANSLATE_NOOP("TxtLogStr", "delete %1 alarm-triggered %2 playing on video wall configuration") },
    { 120,
        QT_TRANSLATE_NOOP("TxtLogStr", "modify %1 alarm-triggered %2 playing on video wall configuration") },
    { 121, QT_TRANSLATE_NOOP("TxtLogStr", "alarm triggered playing on video wall(%1)") },
};

// The one shared instance, created by the first GetInstance() call; GetInstance() only replaces a
// null value, so every later call returns this same pointer.
TxtLogStr* s_instance = nullptr;
// Raised by Invalidate() and lowered by every GetInstance() call, whether that call rebuilt the
// formats, built them for the first time, or found them current.
bool s_stale = false;

} // namespace

// Private, so instances come only from GetInstance(); the formats are filled right away so the
// first caller never reads an empty map.
TxtLogStr::TxtLogStr()
{
    Build();
}

TxtLogStr::~TxtLogStr() = default;

// Rebuilds the map in the language of the translators installed at this moment, since tr() looks
// the text up at each call. E.g. after another language's translator is installed, Invalidate()
// followed by GetInstance() makes GetLogText(0) return the login format in that language.
void TxtLogStr::Build()
{
    // Emptied first so the map ends up holding exactly the table's ids and nothing left from an
    // earlier build.
    m_formats.clear();
    // QMap::insert replaces the value of an existing key, so a repeated id would keep the text of
    // its last row.
    for (const LogFormat& entry : kLogFormats)
        m_formats.insert(entry.id, tr(entry.text));
}

// Three cases: no instance yet, so one is made and its constructor builds the formats; an instance
// marked stale, so Build() runs on it again; or a current instance returned unchanged. The pointer
// is the same in the last two cases, which lets callers keep it across a language change.
TxtLogStr* TxtLogStr::GetInstance()
{
    if (!s_instance) {
        s_instance = new TxtLogStr;
    } else if (s_stale) {
        s_instance->Build();
    }
    // Cleared in all three cases: a first build already used the current language, so an
    // Invalidate() made before any instance existed needs no second build.
    s_stale = false;
    return s_instance;
}

// Does no translation itself. Several calls before the next GetInstance() still lead to a single
// rebuild, and a call made while no instance exists is absorbed by the first construction.
void TxtLogStr::Invalidate()
{
    s_stale = true;
}

// Reads the map without looking at the stale flag, so a call on a kept pointer after Invalidate()
// but before the next GetInstance() still returns the old language's text.
QString TxtLogStr::GetLogText(int id) const
{
    // QMap::value yields a default-constructed QString for a missing key, e.g. id 122 or -1. The
    // format comes back with its placeholders unfilled: for id 61, .arg("Cam1").arg("P3") fills %1
    // first and gives "set preset(P3) for device[Cam1]".
    return m_formats.value(id);
}

#include "moc_txt_log_str.cpp"
