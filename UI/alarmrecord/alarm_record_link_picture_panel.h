#pragma once
// One linked-picture cell: paints its picture with a zoom of 1 to 5, shows a
// control bar on hover, goes full screen to browse every picture of the
// alarm, and saves the picture into the snapshot folder.

#include <QStringList>
#include <QWidget>

class AlarmRecordLinkPictureCtrl;
namespace Ui {
class AlarmRecordLinkPicturePanel;
}

class AlarmRecordLinkPicturePanel : public QWidget {
    Q_OBJECT
public:
    explicit AlarmRecordLinkPicturePanel(QWidget* parent = nullptr);
    ~AlarmRecordLinkPicturePanel() override;

    void SetWinId(int id) { m_iWinId = id; }
    void SetPicture(const QStringList& list, int index);
    void ClearPicture();

    bool HasPicture() const { return m_bHasPic; }
    double GetZoom() const { return m_dZoom; }
    int GetIndex() const { return m_iIndex; }
    int GetCurIndex() const { return m_iCurIndex; }
    bool IsFullScreen() const { return m_bFullScreen; }
    AlarmRecordLinkPictureCtrl* GetCtrl() const { return m_pCtrl; }

signals:
    void mousePressSignal(int winId);

public slots:
    void OnZoomInPicture();
    void OnZoomOutPicture();
    // Copies the picture into the snapshot folder; a failure is reported.
    void OnSavePicture();
    void OnFullScreen();
    void UpdateToolTips(bool fullScreen);
    void OnPrev();
    void OnNext();

private slots:
    void on_btnPrev_clicked();
    void on_btnNext_clicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceCtrl();
    void ShowPageLabel();
    // The picture side (browse buttons) or the empty side of the frame.
    void ShowPictureSide(bool picture);

    Ui::AlarmRecordLinkPicturePanel* ui;

    QStringList m_lstPicPath;
    int m_iIndex = 0;
    int m_iCurIndex = 0;
    bool m_bHasPic = false;
    double m_dZoom = 1.0;
    bool m_bFullScreen = false;
    int m_iWinId = -1;
    AlarmRecordLinkPictureCtrl* m_pCtrl;
};
