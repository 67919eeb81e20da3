#pragma once
// The whitelist alarms' export: laid out as the pass-through one, with its
// own header texts.

#include "face/export_record_passing_thread.h"

class ExportWRecordThread : public ExportRecordPassingThread {
    Q_OBJECT

public:
    using ExportRecordPassingThread::ExportRecordPassingThread;

protected:
    QStringList Header() const override;
};
