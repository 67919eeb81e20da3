#pragma once
// A task event of the service, copied on its thread so that it can cross to
// the window's thread as a value.

#include <QMetaType>

#include <list>

#include "records_download.h"
#include "records_recplan.h"

struct TaskEvent {
    int kind = 0; // TASK_PAYLOAD_...
    int taskId = 0; // of a batch configuration
    std::list<long long> devIds; // kind TASK_PAYLOAD_BATCH_START
    CNewSubRecplanBean result; // kind TASK_PAYLOAD_BATCH_RESULT
    CDownloadTaskBean download; // kind TASK_PAYLOAD_DOWNLOAD
};

Q_DECLARE_METATYPE(TaskEvent)
