#include "pinyin_manager.h"

#include <QFile>

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "service_manager.h"

PinyinManager* PinyinManager::s_instance = nullptr;
std::future<void> PinyinManager::s_loading;
std::atomic<PinyinManager*> PinyinManager::s_loaded {nullptr};

namespace {

constexpr int kUnitCount = 0x10000;
constexpr std::string_view kTag = "kMandarin";

int Sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

// The code point of a "U+XXXX" field's hex digits; false when there are none or any is not hex.
bool ParseCodePoint(std::string_view hex, quint32& codePoint)
{
    if (hex.empty() || hex.size() > 8)
        return false;
    quint32 value = 0;
    for (const char c : hex) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        value = value * 16 + quint32(digit);
    }
    codePoint = value;
    return true;
}

// Tone marks of the four tones to their plain vowel; ü keeps its dots. Other marks stay.
QString FoldTones(QString reading)
{
    // clang-format off
    for (QChar& c : reading) {
        switch (c.unicode()) {
        case 0x0101: case 0x00E1: case 0x01CE: case 0x00E0: c = QLatin1Char('a'); break;
        case 0x014D: case 0x00F3: case 0x01D2: case 0x00F2: c = QLatin1Char('o'); break;
        case 0x0113: case 0x00E9: case 0x011B: case 0x00E8: c = QLatin1Char('e'); break;
        case 0x012B: case 0x00ED: case 0x01D0: case 0x00EC: c = QLatin1Char('i'); break;
        case 0x016B: case 0x00FA: case 0x01D4: case 0x00F9: c = QLatin1Char('u'); break;
        case 0x01D6: case 0x01D8: case 0x01DA: case 0x01DC: c = QChar(0x00FC); break;
        default: break;
        }
    }
    // clang-format on
    return reading;
}

} // namespace

PinyinManager* PinyinManager::GetInstance()
{
    if (!s_instance)
        s_instance = s_loading.valid() ? TakeLoaded() : new PinyinManager(DefaultReadingsPath());
    return s_instance;
}

void PinyinManager::LoadInBackground()
{
    if (s_instance || s_loading.valid())
        return;
    const QString path = DefaultReadingsPath();
    // Built whole before it is stored; held by a static from then on, like
    // the instance, also in a client that leaves before it is used.
    s_loading = std::async(std::launch::async, [path] { s_loaded.store(new PinyinManager(path)); });
}

PinyinManager* PinyinManager::TakeLoaded()
{
    s_loading.get();
    return s_loaded.exchange(nullptr);
}

void PinyinManager::DelInstance()
{
    // A table still being read is waited for, then freed with the rest.
    if (s_loading.valid())
        s_instance = TakeLoaded();
    delete s_instance;
    s_instance = nullptr;
}

QString PinyinManager::DefaultReadingsPath()
{
    return CCommonUtil::GetModulePath() + QStringLiteral("res/Unihan_Mandarin.txt");
}

PinyinManager::PinyinManager(const QString& readingsPath)
    : m_table(kUnitCount, 0)
{
    Load(readingsPath);
}

void PinyinManager::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ORVANE_LOG(4, QStringLiteral("Open file [%1] failed").arg(path));
        return;
    }
    // Mapped where the file system allows it: no copy of the table.
    QByteArray content;
    std::string_view text;
    const qint64 size = file.size();
    const uchar* mapped = size > 0 && size < std::numeric_limits<int>::max() ? file.map(0, size) : nullptr;
    if (mapped) {
        text = std::string_view(reinterpret_cast<const char*>(mapped), size_t(size));
    } else {
        content = file.readAll();
        text = std::string_view(content.constData(), size_t(content.size()));
    }

    // Readings repeat a lot: decode and fold each distinct field once.
    std::unordered_map<std::string_view, quint32> rawIndex;
    rawIndex.reserve(4096);
    QHash<QString, quint32> foldedIndex;
    QVector<QString> folded;
    std::vector<quint32> unitToFolded(kUnitCount, 0); // 0 none, else 1 + index into folded

    size_t pos = 0;
    while (pos < text.size()) {
        // Lines end in LF, CR LF or a lone CR; the empty line inside CR LF is skipped below.
        size_t end = pos;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.size() < kTag.size() || line.front() == '#')
            continue;

        bool haveTag = false;
        bool haveCodePoint = false;
        quint32 codePoint = 0;
        std::string_view reading;
        size_t fieldPos = 0;
        while (fieldPos <= line.size()) {
            size_t tab = line.find('\t', fieldPos);
            if (tab == std::string_view::npos)
                tab = line.size();
            const std::string_view field = line.substr(fieldPos, tab - fieldPos);
            fieldPos = tab + 1;
            if (field.empty())
                continue;
            if (field.substr(0, 2) == "U+")
                haveCodePoint = ParseCodePoint(field.substr(2), codePoint);
            else if (field == kTag)
                haveTag = true;
            else
                reading = field;
        }
        // A malformed line must not claim code point 0 or give a character an empty reading;
        // a line that only mentions the tag in another field's text is not a reading. Code
        // points past the Basic Multilingual Plane have no code unit of their own: skipped.
        if (!haveTag || !haveCodePoint || codePoint > 0xFFFF || reading.empty())
            continue;

        quint32 index;
        const auto rawIt = rawIndex.find(reading);
        if (rawIt != rawIndex.end()) {
            index = rawIt->second;
        } else {
            const QString value = FoldTones(QString::fromUtf8(reading.data(), int(reading.size())));
            const auto foldedIt = foldedIndex.constFind(value);
            if (foldedIt != foldedIndex.constEnd()) {
                index = *foldedIt;
            } else {
                index = quint32(folded.size());
                folded.append(value);
                foldedIndex.insert(value, index);
            }
            rawIndex.emplace(reading, index);
        }
        unitToFolded[codePoint] = index + 1;
    }
    file.close();

    // Rank the distinct readings in code-unit order so that a character compare is an integer compare.
    std::vector<quint32> order(size_t(folded.size()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = quint32(i);
    std::sort(order.begin(), order.end(),
        [&folded](quint32 l, quint32 r) { return folded[int(l)] < folded[int(r)]; });
    std::vector<quint32> rank(order.size());
    m_readings.reserve(folded.size());
    for (size_t i = 0; i < order.size(); ++i) {
        rank[order[i]] = quint32(i);
        m_readings.append(folded[int(order[i])]);
    }
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (unitToFolded[unit])
            m_table[unit] = rank[unitToFolded[unit] - 1] + 1;
    }
    if (m_readings.isEmpty())
        ORVANE_LOG(4, QStringLiteral("No reading loaded from [%1]").arg(path));
}

void PinyinManager::GetPinyin(const QString& text, QList<PinyinItem>& pinyin)
{
    const QString key = text.toLower();
    const auto it = m_cache.constFind(key);
    if (it != m_cache.constEnd()) {
        pinyin = *it;
        return;
    }
    pinyin.clear();
    pinyin.reserve(key.size());
    for (const QChar c : key) {
        const quint32 r = m_table[c.unicode()];
        if (r)
            pinyin.append(PinyinItem { true, m_readings[int(r - 1)] });
        else
            pinyin.append(PinyinItem { false, QString(c) });
    }
    m_cache.insert(key, pinyin);
}

void PinyinManager::AppendReadingKeys(const QString& text, std::vector<quint32>& keys) const
{
    // A unit with a reading sorts after every unit without one, by the
    // reading's rank; one without sorts by its own value. Readings are ranked
    // in the order of their texts, so this is the order of CompareItem.
    constexpr quint32 kReadingBase = 0x10000;
    const auto append = [this, &keys](ushort unit) {
        const quint32 r = m_table[unit];
        keys.push_back(r ? kReadingBase + (r - 1) : quint32(unit));
    };
    const QChar* p = text.constData();
    const int n = text.size();
    bool ascii = true;
    for (int i = 0; i < n && ascii; ++i)
        ascii = p[i].unicode() < 0x80;
    if (ascii) {
        // Lower-casing ASCII changes neither length nor other units.
        for (int i = 0; i < n; ++i) {
            const ushort u = p[i].unicode();
            append(u >= 'A' && u <= 'Z' ? ushort(u + ('a' - 'A')) : u);
        }
        return;
    }
    for (const QChar c : text.toLower())
        append(c.unicode());
}

int PinyinManager::CompareKeys(const quint32* a, int aSize, const quint32* b, int bSize)
{
    const int n = std::min(aSize, bSize);
    for (int i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return aSize < bSize ? -1 : (aSize > bSize ? 1 : 0);
}

int PinyinManager::CompareChar(QChar x, QChar y) const
{
    const quint32 rx = m_table[x.unicode()];
    const quint32 ry = m_table[y.unicode()];
    if (rx && ry)
        return rx < ry ? -1 : (rx > ry ? 1 : 0);
    if (rx)
        return 1;
    if (ry)
        return -1;
    return x < y ? -1 : (x > y ? 1 : 0);
}

int PinyinManager::Compare(const QString& a, const QString& b) const
{
    const int n = std::min(a.size(), b.size());
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    for (int i = 0; i < n; ++i) {
        if (pa[i] == pb[i])
            continue;
        const int r = CompareChar(pa[i].toLower(), pb[i].toLower());
        if (r)
            return r;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int PinyinManager::CompareItem(const PinyinItem& a, const PinyinItem& b)
{
    if (a.hasReading != b.hasReading)
        return a.hasReading ? 1 : -1;
    return Sign(QString::compare(a.text, b.text, Qt::CaseSensitive));
}

int PinyinManager::ComparePinyin(const QList<PinyinItem>& a, const QList<PinyinItem>& b)
{
    const int n = std::min(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        const int r = CompareItem(a.at(i), b.at(i));
        if (r)
            return r;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

QString PinyinManager::Reading(QChar c) const
{
    const quint32 r = m_table[c.unicode()];
    return r ? m_readings[int(r - 1)] : QString();
}

int PinyinManager::ReadingCount() const
{
    return int(std::count_if(m_table.begin(), m_table.end(), [](quint32 r) { return r != 0; }));
}
