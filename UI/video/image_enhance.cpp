/*
 * Edits the brightness, contrast, saturation and sharpness of one channel. The constructor reads
 * the current values from the library, fills the four sliders and fields, and only then connects
 * them, so opening sends nothing. A slider change, a finished field edit or the default button
 * updates m_values and calls StartApply, which queues a copy and lets one pool task at a time
 * apply the queue in order, off the GUI thread. The queue is shared with that task, so it outlives
 * the dialog.
 */
#include "video/image_enhance.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QMutex>
#include <QtConcurrent>

#include <algorithm>
#include <deque>
#include <utility>

#include "service_manager.h"
#include "ui_image_enhance.h"

void ApplyImageEnhance(CHN_ID& channel, CImageEnhanceInfo& values)
{
    const int rc = CServiceManager::GetInstance()->SetImageEnhanceInfo(channel, values);
    // A failed write is only logged; the dialog keeps showing the values.
    if (rc != SVC_OK)
        ORVANE_LOG(4, "SetImageEnhanceInfo of channel %lld failed: %d", channel, rc);
}

namespace {

// Whole numbers 0 to 255; more cannot be typed (a plain QIntValidator lets
// "300" through while it is being typed).
class ByteValidator : public QIntValidator {
public:
    explicit ByteValidator(QObject* parent)
        : QIntValidator(0, 255, parent)
    {
    }
    State validate(QString& input, int& pos) const override
    {
        const State state = QIntValidator::validate(input, pos);
        // An empty field stays Intermediate here, so it can be cleared while typing, and it reads
        // as 0 when applied.
        return state == Intermediate && input.toInt() > top() ? Invalid : state;
    }
};

} // namespace

// Values waiting to be applied, in order; one pool task at a time drains them.
struct ImageEnhance::ApplyQueue {
    QMutex mutex;
    std::deque<std::pair<CHN_ID, CImageEnhanceInfo>> pending;
    // True while a pool task is draining; guarded by the mutex like the other fields.
    bool draining = false;
    int unfinished = 0;

    static void Drain(const std::shared_ptr<ApplyQueue>& queue)
    {
        for (;;) {
            std::pair<CHN_ID, CImageEnhanceInfo> next;
            {
                QMutexLocker lock(&queue->mutex);
                if (queue->pending.empty()) {
                    // Cleared under the same lock as the emptiness check, so an entry queued by
                    // StartApply is either seen by this task or starts a new one.
                    queue->draining = false;
                    return;
                }
                next = queue->pending.front();
                queue->pending.pop_front();
            }
            // Applied outside the lock so StartApply is not blocked during the library call; the
            // count drops only after the apply ends.
            ApplyImageEnhance(next.first, next.second);
            QMutexLocker lock(&queue->mutex);
            --queue->unfinished;
        }
    }
};

ImageEnhance::ImageEnhance(CHN_ID channel, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::ImageEnhance)
    , m_nChannel(channel)
    , m_queue(std::make_shared<ApplyQueue>())
{
    ui->setupUi(this);
    SetMaxEnabled(false);
    m_sliders[0] = ui->BrightnessSlider;
    m_sliders[1] = ui->ContrastSlider;
    m_sliders[2] = ui->SaturationSlider;
    m_sliders[3] = ui->SharpnessSlider;
    m_fields[0] = ui->Brightness_value;
    m_fields[1] = ui->Contrast_value;
    m_fields[2] = ui->Saturation_value;
    m_fields[3] = ui->Sharpness_value;
    ui->downframe->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    ui->btnClose->setObjectName(QStringLiteral("btnCancel"));
    ui->btndefaultvalue->setObjectName(QStringLiteral("btnFirst"));
    for (QSlider* slider : m_sliders)
        slider->setObjectName(QStringLiteral("sliderPublic"));

    // A failed read shows the record's defaults; nothing is written back
    // unless the operator changes a value.
    const int rc = CServiceManager::GetInstance()->GetImageEnhanceInfo(m_nChannel, m_values);
    if (rc != SVC_OK)
        ORVANE_LOG(4, "GetImageEnhanceInfo of channel %lld failed: %d", m_nChannel, rc);
    const int values[4] = { m_values.brightness, m_values.contrast, m_values.saturation, m_values.sharpness };
    for (int i = 0; i < 4; ++i) {
        m_sliders[i]->setValue(values[i]);
        m_fields[i]->setText(QString::number(values[i]));
        m_fields[i]->setValidator(new ByteValidator(this));
        m_fields[i]->installEventFilter(this);
        // Without tracking, a drag emits valueChanged only on release, so one apply goes out per
        // drag.
        m_sliders[i]->setTracking(false);
        m_sliders[i]->setFocusPolicy(Qt::NoFocus);
    }
    // Connected after the initial setValue calls, so loading the values triggers no apply.
    ConnectValues();
    SetToolTip();
}

ImageEnhance::~ImageEnhance()
{
    delete ui;
}

int ImageEnhance::PendingApplies() const
{
    QMutexLocker lock(&m_queue->mutex);
    return m_queue->unfinished;
}

void ImageEnhance::ConnectValues()
{
    for (int i = 0; i < 4; ++i) {
        connect(m_fields[i], &QLineEdit::editingFinished, this, &ImageEnhance::SetImageValue);
        connect(m_sliders[i], &QSlider::valueChanged, this, &ImageEnhance::SetImageEnhanceInfo);
    }
}

void ImageEnhance::DisconnectValues()
{
    for (int i = 0; i < 4; ++i) {
        disconnect(m_fields[i], &QLineEdit::editingFinished, this, &ImageEnhance::SetImageValue);
        disconnect(m_sliders[i], &QSlider::valueChanged, this, &ImageEnhance::SetImageEnhanceInfo);
    }
}

void ImageEnhance::SetToolTip()
{
    for (QSlider* slider : m_sliders)
        slider->setToolTip(QString::number(slider->value()));
}

void ImageEnhance::StartApply()
{
    bool start = false;
    {
        QMutexLocker lock(&m_queue->mutex);
        // The pair copies m_values, so later edits do not change a queued entry.
        m_queue->pending.emplace_back(m_nChannel, m_values);
        ++m_queue->unfinished;
        // A new task starts only when none is draining; otherwise the running one picks this entry
        // up.
        start = !m_queue->draining;
        m_queue->draining = true;
    }
    if (start) {
        std::shared_ptr<ApplyQueue> queue = m_queue;
        // The lambda holds its own shared pointer, so the queue lives until the drain ends even if
        // the dialog is gone.
        QtConcurrent::run([queue] { ApplyQueue::Drain(queue); });
    }
}

void ImageEnhance::SetImageEnhanceInfo()
{
    SetToolTip();
    m_values.brightness = m_sliders[0]->value();
    m_values.contrast = m_sliders[1]->value();
    m_values.saturation = m_sliders[2]->value();
    m_values.sharpness = m_sliders[3]->value();
    for (int i = 0; i < 4; ++i)
        m_fields[i]->setText(QString::number(m_sliders[i]->value()));
    StartApply();
}

void ImageEnhance::SetImageValue()
{
    // All four fields are read before any slider moves: a slider's change
    // rewrites the fields, which would undo edits not yet read.
    int values[4];
    for (int i = 0; i < 4; ++i)
        values[i] = m_fields[i]->text().toInt();
    for (int i = 0; i < 4; ++i) {
        // Blocked so the four moves do not each apply; SetImageEnhanceInfo applies once, and a
        // value outside a slider's range is clamped and written back to its field.
        const QSignalBlocker quiet(m_sliders[i]);
        m_sliders[i]->setValue(values[i]);
    }
    SetImageEnhanceInfo();
}

bool ImageEnhance::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only Return or Enter in one of the four fields is handled; returning true keeps the key
        // from reaching the field or the dialog.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter)
            && std::find(std::begin(m_fields), std::end(m_fields), watched) != std::end(m_fields)) {
            SetImageValue();
            for (QLineEdit* field : m_fields)
                field->clearFocus();
            return true;
        }
    }
    return DialogEx::eventFilter(watched, event);
}

void ImageEnhance::on_btndefaultvalue_clicked()
{
    // Disconnected so the four setValue calls do not each apply; one StartApply sends the
    // defaults, then the signals are connected again.
    DisconnectValues();
    for (int i = 0; i < 4; ++i) {
        m_sliders[i]->setValue(kDefaultValue);
        m_fields[i]->setText(QString::number(kDefaultValue));
        m_sliders[i]->setToolTip(QString::number(kDefaultValue));
    }
    m_values.brightness = kDefaultValue;
    m_values.contrast = kDefaultValue;
    m_values.saturation = kDefaultValue;
    m_values.sharpness = kDefaultValue;
    StartApply();
    ConnectValues();
}

void ImageEnhance::on_btnClose_clicked()
{
    reject();
}

#include "moc_image_enhance.cpp"
