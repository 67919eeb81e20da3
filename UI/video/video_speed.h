#pragma once
// The speed pop-up of local-file playback: a vertical five-step slider
// (1x to 16x). It hides itself when it loses activation.

#include <QWidget>

namespace Ui {
class VideoSpeed;
}

class VideoSpeed : public QWidget {
    Q_OBJECT

public:
    explicit VideoSpeed(QWidget* parent = nullptr);
    ~VideoSpeed() override;

    // Position 0 to 4.
    void SetSliderValue(int position);
    int GetSliderValue() const;
    QString GetLabelText() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void on_verticalSlider_valueChanged(int value);

signals:
    void setPlaySpeed(int speed);

private:
    Ui::VideoSpeed* ui;
};
