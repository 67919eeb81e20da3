#pragma once
// The strip of buttons along the bottom of a pane with the stream's bit rate
// and resolution on the right. The pane shows it on hover while video runs;
// which buttons show, and their check states, the pane's status bean sets.
// Owns the speaker and two-way audio volume pop-ups and the speed pop-up.

#include <QWidget>

#include "svc_types.h"

class QTimer;
class VideoSpeed;
class VideoVolume;

namespace Ui {
class VideoPlayCtrl;
}

class VideoPlayCtrl : public QWidget {
    Q_OBJECT

public:
    // Local-file speed codes of the library and their labels ("1" ... "16").
    static constexpr int kSpeedCount = 5;
    static const int kSpeedCodes[kSpeedCount];

    VideoPlayCtrl(N_HWND hWnd, QWidget* parent = nullptr);
    ~VideoPlayCtrl() override;

    // The pane reaches the buttons directly.
    Ui::VideoPlayCtrl* Form() const { return ui; }

    void ShowBar();
    void HideBar();
    bool IsBarHidden() const { return m_bHidden; }
    // Shows a speed code on the speed button and the speed pop-up's slider.
    void ShowPlaySpeed(int speed);
    QString GetCamInfoText() const;

    VideoVolume* GetSpeakerPopup() const { return m_pSpeakerVolume; }
    VideoVolume* GetIntercomPopup() const { return m_pIntercomVolume; }
    VideoSpeed* GetSpeedPopup() const { return m_pSpeed; }

public slots:
    void on_btnSpeed_clicked();
    void OnSoundClicked(bool checked);
    void OnIntercomClicked(bool checked);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnUpdateCamInfo();

signals:
    void set_intercom(bool on);
    void set_sound(bool on);
    void setPlaySpeed(int speed);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PlaceAbove(QWidget* popup, const QWidget* button);

    Ui::VideoPlayCtrl* ui;
    VideoVolume* m_pSpeakerVolume;
    VideoVolume* m_pIntercomVolume;
    VideoSpeed* m_pSpeed;
    QTimer* m_pTimer;
    N_HWND m_hWnd;
    bool m_bHidden = true;
};
