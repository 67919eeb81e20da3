/*
 * Declares the whitelist record page as a FaceRecordPage that fills in the base's virtual hooks
 * for its query, filters, tiles and export. Its own slots react to its form's quick time-range
 * buttons, its filter toggles and a clicked tile's record id.
 */
#pragma once
// Stored whitelist alarms: filters by time and source; eight face tiles a
// row; the clicked record in the panel; export.

#include "face/face_record_page.h"

namespace Ui {
class FaceRecordWhite;
}

class FaceRecordWhite : public FaceRecordPage {
    Q_OBJECT

public:
    explicit FaceRecordWhite(QWidget* parent = nullptr);
    ~FaceRecordWhite() override;

    void BuildQueryCond(CAlarmQueryCond& cond) const override;

    static constexpr int kColumns = 8;

public slots:
    void OnCellClicked(qint64 id);

private slots:
    void setTimeEnabled_slot();
    void setDevNameEnabled_slot();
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

    Ui::FaceRecordWhite* ui;
};
