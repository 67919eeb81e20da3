/*
 * Writes the CSV member template and reads member rows back. SaveTemplate encodes TemplateLine's
 * header in the locale's codec and commits it through a QSaveFile. On import, ReadHeader maps each
 * template column to its cell index once, then ReadRow takes that Header for each data line, fills
 * a CFaceInfo and loads its photo. Column names match in the current language, untranslated, or in
 * any language whose lang_*.qm file sits beside the program.
 */
#include "face/face_member_csv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>
#include <QTranslator>
#include <QVector>

#include <sys/stat.h>

#include "face/face_lib_form.h"
#include "service_manager.h"
#include "common/whole_file.h"

namespace facecsv {
namespace {

// The untranslated column names, accepted whatever the language.
const char* const kSourceNames[ColumnCount] = { QT_TRANSLATE_NOOP("FaceLibForm", "Name"),
    QT_TRANSLATE_NOOP("FaceLibForm", "Gender (0-Male 1-Female)"),
    QT_TRANSLATE_NOOP("FaceLibForm", "Date of Birth (yyyy/M/d)"), QT_TRANSLATE_NOOP("FaceLibForm", "Country"),
    QT_TRANSLATE_NOOP("FaceLibForm", "Province"), QT_TRANSLATE_NOOP("FaceLibForm", "City"),
    QT_TRANSLATE_NOOP("FaceLibForm", "ID Type (0-ID 1-Passport 2-Driver's License)"),
    QT_TRANSLATE_NOOP("FaceLibForm", "ID No."), QT_TRANSLATE_NOOP("FaceLibForm", "Image Path") };

constexpr qint64 kMaxPhotoBytes = FACE_MAX_PHOTO_BYTES;

// Out-of-range indexes, including -1 for a missing column, give an empty string.
QString Cell(const QStringList& cells, int index)
{
    return index >= 0 && index < cells.size() ? cells.at(index) : QString();
}

// Every shipped language's name of each column, read once from the
// translation files beside the program: a template written in one language
// imports in any other.
const QVector<QStringList>& ShippedNames()
{
    // The lambda runs once, on the first call; later calls return the same lists, so translation
    // files added afterwards are not seen.
    static const QVector<QStringList> names = [] {
        QVector<QStringList> all(ColumnCount);
        const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/lang"));
        for (const QString& file : folder.entryList({ QStringLiteral("lang_*.qm") }, QDir::Files)) {
            QTranslator translator;
            // A file that fails to load is skipped, and a column whose translation comes back
            // empty gets no name from it.
            if (!translator.load(folder.filePath(file)))
                continue;
            for (int col = 0; col < ColumnCount; ++col) {
                const QString name = translator.translate("FaceLibForm", kSourceNames[col]);
                if (!name.isEmpty())
                    all[col] << name;
            }
        }
        return all;
    }();
    return names;
}

bool IsRegularFile(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

// With one enabled attribute named Height, the line is the eight fixed names in the current
// language, then Height, then the image column name, each followed by a comma except the last,
// which ends with LF.
QString TemplateLine(const std::list<CCustomProperty>& properties)
{
    QString line;
    for (int col = ColName; col <= ColIdNo; ++col)
        line += FaceLibForm::GetTemplateColText(col) + QLatin1Char(',');
    for (const CCustomProperty& p : properties) {
        if (p.enabled != 0)
            line += QString::fromStdString(p.name) + QLatin1Char(',');
    }
    line += FaceLibForm::GetTemplateColText(ColImage) + QLatin1Char('\n');
    return line;
}

bool SaveTemplate(const QString& path, const std::list<CCustomProperty>& properties)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = QTextCodec::codecForLocale()->fromUnicode(TemplateLine(properties));
    // On a failed write the temporary is abandoned, so a file already at path stays as it was.
    if (!wholefile::Write(file, bytes)) {
        file.cancelWriting();
        return false;
    }
    return wholefile::Commit(file);
}

int Header::IndexOf(const QString& name) const
{
    // Exact, case-sensitive match on the first occurrence; cells are not trimmed.
    return cells.indexOf(name);
}

// For the header Name,ID No.,Image Path the name, ID number and image columns get 0, 1 and 2, and
// every other column gets -1.
Header ReadHeader(const QString& line)
{
    Header header;
    header.cells = line.split(QLatin1Char(','));
    for (int col = 0; col < ColumnCount; ++col) {
        int at = header.IndexOf(FaceLibForm::GetTemplateColText(col));
        if (at < 0)
            at = header.IndexOf(QLatin1String(kSourceNames[col]));
        // The break is checked before each lookup, so shipped names are tried only while the
        // column is still unfound.
        for (const QString& name : ShippedNames().at(col)) {
            if (at >= 0)
                break;
            at = header.IndexOf(name);
        }
        header.columns[col] = at;
    }
    return header;
}

int ReadRow(const Header& header, const QString& line, const std::list<CCustomProperty>& properties,
    const QString& baseDir, CFaceInfo& info)
{
    const QStringList cells = line.split(QLatin1Char(','));
    // A column missing from the header or the row is skipped: the record keeps its default.
    const auto has = [&](int col) { return header.columns[col] >= 0 && header.columns[col] < cells.size(); };
    const auto cell = [&](int col) { return Cell(cells, header.columns[col]); };
    if (has(ColName))
        info.name = cell(ColName).toStdString();
    if (has(ColGender))
        info.gender = cell(ColGender) == QLatin1String("0") ? 1 : 0;
    if (has(ColBirth))
        info.birthDate = cell(ColBirth).toStdString();
    if (has(ColCountry))
        info.country = cell(ColCountry).toStdString();
    if (has(ColProvince))
        info.province = cell(ColProvince).toStdString();
    if (has(ColCity))
        info.city = cell(ColCity).toStdString();
    if (has(ColIdType))
        info.idType = cell(ColIdType).toInt();
    if (has(ColIdNo))
        info.idNumber = cell(ColIdNo).toStdString();
    for (const CCustomProperty& p : properties) {
        if (p.enabled != 1)
            continue;
        // Attributes are found by their name among the header cells; only properties whose enabled
        // value is 1 are read.
        const int at = header.IndexOf(QString::fromStdString(p.name));
        if (at >= 0 && at < cells.size())
            info.customValues.emplace(p.id, cells.at(at).toStdString());
    }
    // The fields above stay filled even when a check below fails.
    if (info.idNumber.empty())
        return SVC_ERR_FACE_ID_EMPTY;
    const QString image = cell(ColImage);
    // A relative cell such as pics/a.jpg with baseDir /data/import becomes
    // /data/import/pics/a.jpg; an absolute or empty cell is kept as written.
    const QString path = image.isEmpty() || QDir::isAbsolutePath(image) ? image : QDir(baseDir).filePath(image);
    info.photoFileName = CCommonUtil::GetFileName(image).toStdString();
    // Only a regular file is opened: a directory or a named pipe would never answer.
    if (path.isEmpty() || !IsRegularFile(path))
        return SVC_ERR_IO;
    // The size is checked before opening, and the read below asks for one byte beyond the bound,
    // so a file that grew in between is still caught.
    if (QFileInfo(path).size() > kMaxPhotoBytes)
        return SVC_ERR_IMAGE_TOO_LARGE;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SVC_ERR_IO;
    info.photoData = file.read(kMaxPhotoBytes + 1);
    if (info.photoData.size() > kMaxPhotoBytes)
        return SVC_ERR_IMAGE_TOO_LARGE; // grew while being read
    return 0;
}

} // namespace facecsv
