#pragma once
// The "Video Settings" dialog of a pane: brightness, contrast, saturation and
// sharpness of one channel's picture, 0 to 255, applied as they change.
// Applies run on the thread pool one after the other, in the order they were
// made, so the last values set are the ones that stay; the dialog does not
// wait for them when it closes.

#include <QString>

#include <memory>

#include "kit/dialog_ex.h"
#include "records_picture.h"
#include "svc_types.h"

class QLineEdit;
class QSlider;

namespace Ui {
class ImageEnhance;
}

// Applies the values to the channel through the library; logs a failure.
void ApplyImageEnhance(CHN_ID& channel, CImageEnhanceInfo& values);

class ImageEnhance : public DialogEx {
    Q_OBJECT

public:
    static constexpr int kDefaultValue = 128;

    ImageEnhance(CHN_ID channel, QWidget* parent = nullptr);
    ~ImageEnhance() override;

    CImageEnhanceInfo GetValues() const { return m_values; }
    // Applies started and not finished yet.
    int PendingApplies() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void SetImageEnhanceInfo();
    void SetImageValue();
    void SetToolTip();
    void on_btndefaultvalue_clicked();
    void on_btnClose_clicked();

private:
    struct ApplyQueue;

    void ConnectValues();
    void DisconnectValues();
    void StartApply();

    Ui::ImageEnhance* ui;
    CHN_ID m_nChannel;
    CImageEnhanceInfo m_values;
    QSlider* m_sliders[4];
    QLineEdit* m_fields[4];
    // Shared with the pool's task, which may outlive the dialog.
    std::shared_ptr<ApplyQueue> m_queue;
};
