// CCommonUtil: times of the cloud tables.
#include "common_util.h"

#include <QDateTime>

std::string CCommonUtil::GetLocalTimeString(int seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
}
