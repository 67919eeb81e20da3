#pragma once
// Paints the rows of the recording-download list: channel and file name,
// start and end, a progress bar with the state below it, and the buttons a
// task's state offers (play, stop, resume, open folder, delete), each in its
// own column, the one under the pointer in its active look.

#include <QList>
#include <QStyledItemDelegate>

#include <memory>

class DownloadTaskItem;
class QProgressBar;

class RecordDownloadDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    RecordDownloadDelegate(QList<DownloadTaskItem*>* tasks, QObject* parent = nullptr);
    ~RecordDownloadDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The text under a task's bar ("No Recording" stands alone); empty for an
    // unknown state.
    static QString StatusText(int state);
    // The picture of a button column (4 to 7) for a task's state, its active
    // look while hovered; empty where the state offers no button.
    static QString ButtonIcon(int column, int state, bool active);
    static QString ButtonTip(int column, int state);

private:
    void PaintProgress(QPainter* painter, const QRect& rect, const DownloadTaskItem* item) const;

    QList<DownloadTaskItem*>* m_pTasks;
    // Passed to the style so that the style sheet's progress-bar rules apply;
    // made on first use.
    mutable std::unique_ptr<QProgressBar> m_pBar;
};
