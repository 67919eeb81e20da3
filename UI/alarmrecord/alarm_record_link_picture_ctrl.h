#pragma once
// The control bar of a linked-picture cell: zoom, browse, save and full
// screen buttons and the page label; the cell drives it.

#include <QWidget>

class QLabel;
class QPushButton;
namespace Ui {
class AlarmRecordLinkPictureCtrl;
}

class AlarmRecordLinkPictureCtrl : public QWidget {
    Q_OBJECT
public:
    explicit AlarmRecordLinkPictureCtrl(QWidget* parent = nullptr);
    ~AlarmRecordLinkPictureCtrl() override;

    // The buttons' look for a cell shown normally (24 px) or full screen (40 px).
    // Until then they get the normal look when the bar is first styled.
    void ApplySheets(bool fullScreen);

    QPushButton* ZoomIn() const;
    QPushButton* ZoomOut() const;
    QPushButton* Prev() const;
    QLabel* PageLabel() const;
    QPushButton* Next() const;
    QPushButton* Save() const;
    QPushButton* FullScreen() const;

protected:
    bool event(QEvent* event) override;

private:
    Ui::AlarmRecordLinkPictureCtrl* ui;
    bool m_bSheetsApplied = false;
};
