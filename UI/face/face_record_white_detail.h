#pragma once
// The whitelist record page's panel: the snapshot stretched over the panel
// with the face framed, the alarm source and the time.

#include <QWidget>

#include "records_face.h"

namespace Ui {
class FaceRecordWhiteDetail;
}

class FaceRecordWhiteDetail : public QWidget {
    Q_OBJECT

public:
    explicit FaceRecordWhiteDetail(QWidget* parent = nullptr);
    ~FaceRecordWhiteDetail() override;

    void SetAlarmInfo(const CFaceAlarmLogInfo& info);

private:
    Ui::FaceRecordWhiteDetail* ui;
};
