#pragma once
// The linked-action area beside the alarm tables: a tab widget with the one
// tab "Image" (the alarm's pictures, placed when the area is first shown),
// relaying the picture key and result.

#include <QWidget>

class AlarmRecordLinkPicture;
namespace Ui {
class AlarmRecordLinkAction;
}

class AlarmRecordLinkAction : public QWidget {
    Q_OBJECT
public:
    explicit AlarmRecordLinkAction(QWidget* parent = nullptr);
    ~AlarmRecordLinkAction() override;

    AlarmRecordLinkPicture* GetPictureTab() const { return m_pPicture; }

protected:
    void showEvent(QShowEvent* event) override;

signals:
    void openPictureSignal(qint64 source, qint64 time, qint64 type);
    void openPictureResultSignal(qint64 source, qint64 time, qint64 type, bool hasPicture);
    void ResetCtrlSignal();

private:
    Ui::AlarmRecordLinkAction* ui;
    AlarmRecordLinkPicture* m_pPicture;
};
