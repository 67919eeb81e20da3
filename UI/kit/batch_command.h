#pragma once
// A command sent to the channels ticked (or clicked) in a table: refused when
// there is none, the service's failure or each channel's result shown, then
// the table read again once the clicked button is out of its signal.

#include <QCoreApplication>
#include <QList>

#include <functional>
#include <list>

#include "records_device.h"
#include "svc_types.h"

class QObject;

class BatchCommand {
    Q_DECLARE_TR_FUNCTIONS(BatchCommand)

public:
    // The call that carries out the command on every result's channel and
    // fills in each result.
    using Send = std::function<int(std::list<CBatchTaskResult>&)>;

    // `showSuccess`: a command that succeeded on every channel says so too.
    // `reread` runs queued on `context`, and not at all once it is gone.
    static void Run(QObject* context, const QList<CHN_ID>& ids, const Send& send, bool showSuccess,
        const std::function<void()>& reread);
};
