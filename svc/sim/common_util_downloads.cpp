// CCommonUtil helpers of downloaded recordings.
#include "common_util.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

// "Gate_<14 digits>_<14 digits>(2).mp4" gives "Gate". A name that does not match is returned
// unchanged, so plain names pass through.
std::string CCommonUtil::GetRecordFileChnName(const std::string& fileName)
{
    // "<channel>_<begin>_<end>[(n)][.ext]", as the downloads name their files.
    static const QRegularExpression kSpan(
        QStringLiteral("^(.*)_\\d{14}_\\d{14}(\\(\\d+\\))?(\\.[^./\\\\]*)?$"));
    const QString name = QString::fromLocal8Bit(fileName.c_str());
    const QRegularExpressionMatch match = kSpan.match(name);
    if (!match.hasMatch())
        return fileName;
    return match.captured(1).toLocal8Bit().toStdString();
}

int CCommonUtil::FindFileExists(const std::string& path)
{
    if (path.empty())
        return 0;
    // Returns 1 for an existing file or folder.
    return QFileInfo::exists(QFile::decodeName(path.c_str())) ? 1 : 0;
}
