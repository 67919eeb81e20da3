#pragma once
// Stored pass-through snapshots of the face cameras: a time range and an
// optional source; tiles as many a row as the table's width holds; the
// clicked record in the panel beside the table with its whole snapshot;
// export with the pictures.

#include "face/face_record_page.h"

class QResizeEvent;

namespace Ui {
class FaceRecordPassing;
}

class FaceRecordPassing : public FaceRecordPage {
    Q_OBJECT

public:
    explicit FaceRecordPassing(QWidget* parent = nullptr);
    ~FaceRecordPassing() override;

    void BuildQueryCond(CAlarmQueryCond& cond) const override;

    qint64 SelectedId() const { return m_selectedId; }

    // Width a tile takes in the table; a table narrower than it still shows one column.
    static constexpr int kTileSpan = 246;
    static int ColumnsFor(int tableWidth);

public slots:
    void OnCellClicked(qint64 id);

private slots:
    void on_btnToday_clicked();
    void on_btnLast7Days_clicked();
    void on_btnLast1Month_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void ResetFilters() override;
    bool TimeRangeAccepted() const override;
    void OnPageShown() override;
    TilePictureMaker TilePictures() const override;
    ExportTexts GetExportTexts() const override;
    FaceRecordExportThread* MakeExportThread(
        const QString& path, const FaceRecordQuery& query, int total) const override;

private:
    void ShowRecords();
    // Rebuilds the tiles only when the table's column count changed.
    void ReflowRecords();
    void CheckQuick(QPushButton* button);

    Ui::FaceRecordPassing* ui;
    qint64 m_selectedId = -1;
};
