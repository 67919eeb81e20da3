#pragma once
// The fisheye mode window of a pane grid: the camera's mount (ceiling, wall,
// desktop) and the dewarped display mode of the selected fisheye pane, as
// picture buttons. The grid owns one, binds it to a pane and forwards each
// choice to the pane, which applies it; the window calls no library itself.

#include <QDialog>
#include <QMetaType>
#include <QPoint>

#include "records_video.h"

class QPushButton;

namespace Ui {
class CFisheyeEx;
}

Q_DECLARE_METATYPE(FISHEYE_FIX_MODE_E)
Q_DECLARE_METATYPE(FISHEYE_PTZ_MODE_E)

class CFisheyeEx : public QDialog {
    Q_OBJECT

public:
    explicit CFisheyeEx(QWidget* parent = nullptr);
    ~CFisheyeEx() override;

    // The library's modes of the pane; restyles the buttons, emits nothing.
    void SetFisheyeMode(int mount, int mode);
    void SetPane(int paneIndex, const QString& title);
    int GetMount() const { return m_nMount; }
    int GetMode() const { return m_nMode; }
    int GetHighlightedMode() const { return m_nHighlighted; }
    QString GetTitle() const { return m_strTitle; }
    // The button of a display mode; null for the values without one (5, 6).
    QPushButton* ModeButton(int mode) const;
    QPushButton* MountButton(int mount) const;

    // The grid's open flag and the pane the window serves.
    bool m_bOpen = false;
    int m_nPaneIndex = -1;

signals:
    void fisheye_fixptzmode(int paneIndex, FISHEYE_FIX_MODE_E mount, FISHEYE_PTZ_MODE_E mode, bool on);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void on_btnCeil_clicked();
    void on_btnWall_clicked();
    void on_btnTable_clicked();
    void on_btnOriginal_clicked();
    void on_btn180_clicked();
    void on_btn360_1PTZ_clicked();
    void on_btn360_6PTZ_clicked();
    void on_btnFish_3PTZ_clicked();
    void on_btnFish_LEFT_4PTZ_clicked();
    void on_btnFish_8PTZ_clicked();
    void on_btnPanorama_clicked();
    void on_btnPr_3PTZ_clicked();
    void on_btnPr_4PTZ_clicked();
    void on_btnPr_8PTZ_clicked();
    void on_btnClose_clicked();

private:
    void ChooseMount(int mount);
    void ChooseMode(int mode);
    void StyleMounts();
    void StyleModes(int mode);
    void ShowModeSet();
    bool InTitleBar(const QPoint& pos) const;

    Ui::CFisheyeEx* ui;
    int m_nMount = FISHEYE_FIX_CEILING;
    int m_nMode = FISHEYE_PTZ_ORIGINAL;
    int m_nHighlighted = FISHEYE_PTZ_ORIGINAL;
    QString m_strTitle = QStringLiteral(" ");
    QPoint m_dragPoint;
};
