#pragma once
// "Virtual LED": the LED areas of the current wall, one row each with its
// text and Edit, Delete and Disable or Enable. It makes no service call: the
// toolbar passes the requests to the canvas and hands back the new list
// after the wall's LEDs changed.

#include <QWidget>

#include <list>

#include "records_wall.h"

class QTableWidget;
namespace Ui {
class WallCtrlLed;
}

class WallCtrlLed : public QWidget {
    Q_OBJECT

public:
    explicit WallCtrlLed(QWidget* parent = nullptr);
    ~WallCtrlLed() override;

    void SetLedList(const std::list<CVideoWallLEDBean>& leds);
    void FillRow(int row, const CVideoWallLEDBean& led);

    const std::list<CVideoWallLEDBean>& LedList() const { return m_leds; }
    QTableWidget* Table() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sig_AddLed();
    void sig_EditLed(COMMON_ID ledId);
    void sig_DelLed(COMMON_ID ledId);
    // true asks to enable.
    void sig_EnableLed(COMMON_ID ledId, bool enable);

public slots:
    void OnClickEdit();
    void OnClickDelete();
    void OnClickEnable();

private:
    void FitColumns();
    // The LED of the row whose button sent the click; -1 when none.
    COMMON_ID GetClickedLedId() const;

    Ui::WallCtrlLed* ui;
    std::list<CVideoWallLEDBean> m_leds;
};
