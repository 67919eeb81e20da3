#pragma once
// The CSV member file: the template's header line and the reading of member
// rows. Cells are separated by commas without quoting; columns are found by
// their names, in the current language or untranslated.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <list>

#include "records_face.h"

namespace facecsv {

// Template columns (FaceLibForm::GetTemplateColText).
enum Column { ColName = 0, ColGender, ColBirth, ColCountry, ColProvince, ColCity, ColIdType, ColIdNo, ColImage,
    ColumnCount };

// The header line of the template: columns 0-7, the enabled attributes, the image path, LF.
QString TemplateLine(const std::list<CCustomProperty>& properties);
// Writes the template; false when the file cannot be written.
bool SaveTemplate(const QString& path, const std::list<CCustomProperty>& properties);

// Where each template column stands in a header (-1: missing). A column's
// untranslated name is accepted as well as its name in the current language.
struct Header {
    int columns[ColumnCount];
    QStringList cells;
    int IndexOf(const QString& name) const;
};
Header ReadHeader(const QString& line);

// A member row into a record; the code of the first failing check (2103 an
// empty ID number, 2097 a photo beyond the bound, 6 a photo that is missing,
// no regular file or cannot be read), 0 when the row is complete. Relative
// image paths resolve against `baseDir`; nothing but a regular file is opened.
int ReadRow(const Header& header, const QString& line, const std::list<CCustomProperty>& properties,
    const QString& baseDir, CFaceInfo& info);

} // namespace facecsv
