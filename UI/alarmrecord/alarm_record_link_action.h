#pragma once
// The linked-action area beside the alarm tables: a tab widget with the one
// tab "Image" (the alarm's pictures), relaying the picture key and result.

#include <QWidget>

class AlarmRecordLinkPicture;
class QTabWidget;

class AlarmRecordLinkAction : public QWidget {
    Q_OBJECT
public:
    explicit AlarmRecordLinkAction(QWidget* parent = nullptr);

    AlarmRecordLinkPicture* GetPictureTab() const { return m_pPicture; }

signals:
    void openPictureSignal(qint64 source, qint64 time, qint64 type);
    void openPictureResultSignal(qint64 source, qint64 time, qint64 type, bool hasPicture);
    void ResetCtrlSignal();

private:
    QTabWidget* m_pTabs;
    AlarmRecordLinkPicture* m_pPicture;
};
