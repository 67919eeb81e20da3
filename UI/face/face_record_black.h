#pragma once
// Stored blacklist alarms: filters by time, name, source, date of birth,
// gender and ID number; four tiles a row (face and library photo); the
// clicked record in the panel; export with the member's data.

#include "face/face_record_page.h"

namespace Ui {
class FaceRecordBlack;
}

class FaceRecordBlack : public FaceRecordPage {
    Q_OBJECT

public:
    explicit FaceRecordBlack(QWidget* parent = nullptr);
    ~FaceRecordBlack() override;

    void BuildQueryCond(CAlarmQueryCond& cond) const override;

    static constexpr int kColumns = 4;

public slots:
    void OnCellClicked(qint64 id);

private slots:
    void setTimeEnabled_slot();
    void setNameEnabled_slot();
    void setDevNameEnabled_slot();
    void setBirthEnabled_slot();
    void setGenderEnabled_slot();
    void setIdEnabled_slot();
    void on_btnToday_clicked();
    void on_btnLast7Days_clicked();
    void on_btnLast1Month_clicked();

protected:
    void ResetFilters() override;
    bool TimeRangeAccepted() const override;
    void OnPageShown() override;
    TilePictureMaker TilePictures() const override;
    ExportTexts GetExportTexts() const override;
    FaceRecordExportThread* MakeExportThread(
        const QString& path, const FaceRecordQuery& query, int total) const override;

private:
    void ShowRecords();
    void InitConnections();

    Ui::FaceRecordBlack* ui;
};
