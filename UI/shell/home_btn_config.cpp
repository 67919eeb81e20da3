/*
 * Turns the two saved underscore-joined strings into the Common and Basic button lists and back,
 * and reads or writes them in one group of config.ini. Arrange parses Common first, so a button
 * named in both texts stays in Common. It then places each button the texts miss in its default
 * area and finally filters both lists through the gate. Write goes through
 * wholefile::WriteSettings and logs when the file cannot be written.
 */
#include "shell/home_btn_config.h"

#include <QSettings>

#include "service_manager.h"
#include "common/whole_file.h"

namespace {
const char kCommonKey[] = "Common_btn";
const char kBaseKey[] = "Base_btn";
} // namespace

HomeBtnConfig::Area HomeBtnConfig::DefaultArea(int button)
{
    // Buttons in neither group get AREA_NONE, so Arrange adds them only when a saved text names
    // them.
    switch (button) {
    case PAGE_BTN_LIVE:
    case PAGE_BTN_PLAYBACK:
    case PAGE_BTN_WALL:
    case PAGE_BTN_ALARM_RECORD:
    case PAGE_BTN_AUDIO:
    case PAGE_BTN_PASSENGER:
    case PAGE_BTN_DEVICE:
        return AREA_COMMON;
    case PAGE_BTN_EMAP:
    case PAGE_BTN_VIEW:
    case PAGE_BTN_ALARM_CFG:
    case PAGE_BTN_SYSCFG:
    case PAGE_BTN_SEQUENCE:
    case PAGE_BTN_USER:
    case PAGE_BTN_RECPLAN:
    case PAGE_BTN_LOG:
        return AREA_BASIC;
    default:
        return AREA_NONE;
    }
}

QList<int> HomeBtnConfig::ParseList(const QString& text, const QList<int>& taken)
{
    QList<int> list;
    // Empty parts fail toInt and are dropped. For example "3_ 3_x_4" gives [3, 4]: the second 3
    // repeats and "x" is not a number.
    const QStringList parts = text.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok, 10);
        // Button 0 is no module of its own: a 0 here only ever came from a
        // damaged entry, so it is dropped like any other junk.
        if (!ok || value <= PAGE_BTN_HOME || value >= PAGE_BTN_COUNT)
            continue;
        if (list.contains(value) || taken.contains(value))
            continue;
        list.append(value);
    }
    return list;
}

QString HomeBtnConfig::JoinList(const QList<int>& buttons)
{
    QStringList parts;
    parts.reserve(buttons.size());
    for (int b : buttons)
        parts << QString::number(b);
    return parts.join(QLatin1Char('_'));
}

HomeBtnLists HomeBtnConfig::Arrange(
    const QString& commonText, const QString& baseText, const ModuleGate& gate)
{
    HomeBtnLists saved;
    if (!commonText.isEmpty())
        saved.common = ParseList(commonText);
    // Parsed against the Common list, so a button saved in both areas ends up in Common only.
    if (!baseText.isEmpty())
        saved.basic = ParseList(baseText, saved.common);
    // Missing buttons are appended after the saved ones in enum order; with both texts empty, each
    // list is just its defaulted buttons in enum order.
    for (int v = PAGE_BTN_LIVE; v < PAGE_BTN_COUNT; ++v) {
        if (saved.common.contains(v) || saved.basic.contains(v))
            continue;
        const Area area = DefaultArea(v);
        if (area == AREA_COMMON)
            saved.common.append(v);
        else if (area == AREA_BASIC)
            saved.basic.append(v);
    }

    HomeBtnLists allowed;
    if (!gate)
        return allowed;
    for (int v : qAsConst(saved.basic)) {
        if (gate(v))
            allowed.basic.append(v);
    }
    for (int v : qAsConst(saved.common)) {
        if (gate(v))
            allowed.common.append(v);
    }
    return allowed;
}

QString HomeBtnConfig::FilePath()
{
    // The data path is concatenated directly, so it must already end with a separator.
    return QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("config.ini");
}

void HomeBtnConfig::Read(const QString& group, QString* commonText, QString* baseText)
{
    // A missing file, group or key reads as an empty string, which Arrange treats as nothing
    // saved.
    QSettings ini(FilePath(), QSettings::IniFormat);
    ini.beginGroup(group);
    if (commonText)
        *commonText = ini.value(QLatin1String(kCommonKey)).toString();
    if (baseText)
        *baseText = ini.value(QLatin1String(kBaseKey)).toString();
    ini.endGroup();
}

bool HomeBtnConfig::Write(const QString& group, const HomeBtnLists& lists)
{
    QString error;
    const bool written = wholefile::WriteSettings(FilePath(), [&](QSettings& ini) {
        ini.beginGroup(group);
        ini.setValue(QLatin1String(kCommonKey), JoinList(lists.common));
        ini.setValue(QLatin1String(kBaseKey), JoinList(lists.basic));
        ini.endGroup();
    }, &error);
    if (!written)
        ORVANE_LOG(4, "Cannot write the home page arrangement to %s: %s", qPrintable(FilePath()), qPrintable(error));
    return written;
}
