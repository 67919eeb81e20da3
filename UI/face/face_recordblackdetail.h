#pragma once
// The blacklist record page's panel: the snapshot stretched over the panel
// with the face framed, the member's personal data and attributes, and the
// alarm's source, time and similarity.

#include <QWidget>

#include "records_face.h"

namespace Ui {
class FaceRecordBlackDetail;
}

class FaceRecordBlackDetail : public QWidget {
    Q_OBJECT

public:
    explicit FaceRecordBlackDetail(QWidget* parent = nullptr);
    ~FaceRecordBlackDetail() override;

    void SetAlarmInfo(const CFaceAlarmLogInfo& info);

private:
    Ui::FaceRecordBlackDetail* ui;
};
