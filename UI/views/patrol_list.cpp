#include "views/patrol_list.h"

#include <QCoreApplication>

#include "records_video.h"

QString PatrolList::GetStreamName(int stream)
{
    switch (stream) {
    case STREAM_TYPE_MAIN:
        return QCoreApplication::translate("PatrolList", "Main");
    case STREAM_TYPE_SUB:
        return QCoreApplication::translate("PatrolList", "Sub");
    case STREAM_TYPE_THIRD:
        return QCoreApplication::translate("PatrolList", "Third");
    case STREAM_TYPE_AUTO:
        return QCoreApplication::translate("PatrolList", "Auto");
    default:
        return QString();
    }
}
