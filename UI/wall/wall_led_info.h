#pragma once
// "LED Configuration": creates or changes one LED area of a wall. The canvas
// that opens it converts coordinates, checks the area and works out the
// automatic size through the signals; the dialog itself writes the LED.

#include <QColor>
#include <QRect>

#include "kit/dialog_ex.h"
#include "records_wall.h"

namespace Ui {
class WallLedInfo;
}

class WallLedInfo : public DialogEx {
    Q_OBJECT

public:
    explicit WallLedInfo(QWidget* parent = nullptr);
    ~WallLedInfo() override;

    // Called once, with the signals connected, before exec().
    void SetLedInfo(qint64& wallId, CVideoWallLEDBean& led, CADUCapability& cap, qint32& wallWidth,
        qint32& wallHeight);

    // The record as the last press of OK wrote it.
    const CVideoWallLEDBean& Record() const { return m_led; }
    // Empty (invalid) when the colour dialog was cancelled.
    static QColor PickColor();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sig_AreaChanged(QRect& oArea);
    void convert_pos_2_pixel(const QRect& pos, QRect& pixels);
    void convert_pixel_2_pos(const QRect& pixels, QRect& pos);
    void sign_CalcAutoSize(CVideoWallLEDBean& oBean);
    void sign_CheckLedArea(COMMON_ID ledId, QRect& area, bool& ok);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void setMovingSpeedValue(int value);
    void setBackParencyValue(int value);
    void on_btnFontColor_clicked();
    void on_btnBackColor_clicked();
    void OnCoordTextChanged();
    void OnStartXEditFinished();
    void OnStartYEditFinished();

private:
    bool CoordsComplete() const;
    QRect PixelArea() const;

    Ui::WallLedInfo* ui;
    CVideoWallLEDBean m_led;
    CADUCapability m_cap;
    qint64 m_wallId = 0;
    qint32 m_wallWidth = 0;
    qint32 m_wallHeight = 0;
};
