/*
 * Paints each cell of the download task table, starting with the base item. From the task at the
 * same row of the given list it then draws the channel and file names, the start and end times, a
 * progress bar with its status, or a button picture chosen by column, task state and hover, and
 * finally a bottom edge line. The static helpers map a state to status text, picture and tooltip;
 * ButtonTip gives a tip only where ButtonIcon gives a picture, so tips match the painted buttons.
 * Rows past the end of the list get only the base painting.
 */
#include "download/record_download_delegate.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QProgressBar>
#include <QStyleOptionProgressBar>

#include "common_util.h"
#include "download/download_info_model.h"
#include "download/download_task_item.h"
#include "kit/kit_resources.h"

namespace {

constexpr int kIcon = 31; // the button pictures' size
const QColor kEdge(0xB6, 0xBA, 0xBD);

QString TimeText(long long time)
{
    return QString::fromStdString(CCommonUtil::GetLocalTimeString(time));
}

// One line kept whole where it can be: a font up to a quarter smaller
// before the text is cut short.
void DrawFitted(QPainter* painter, const QRect& rect, const QString& text)
{
    QFont font = painter->font();
    // A font set in pixels reports a point size of -1, so the size and the step follow whichever
    // unit is set.
    const bool points = font.pointSizeF() > 0;
    const qreal size = points ? font.pointSizeF() : font.pixelSize();
    const qreal step = points ? 0.5 : 1.0;
    // Tries sizes down to three quarters: a 14 pixel font tries 14 to 11, and a 12 point font
    // tries 12 to 9 by halves. If none fits, the smallest size tried stays and the text is elided.
    for (qreal s = size; s >= size * 0.75; s -= step) {
        if (points)
            font.setPointSizeF(s);
        else
            font.setPixelSize(qRound(s));
        if (QFontMetrics(font).horizontalAdvance(text) <= rect.width())
            break;
    }
    // Saved and restored so the smaller font does not carry into later drawing.
    painter->save();
    painter->setFont(font);
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
        QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width()));
    painter->restore();
}

} // namespace

RecordDownloadDelegate::RecordDownloadDelegate(QList<DownloadTaskItem*>* tasks, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_pTasks(tasks)
{
}

RecordDownloadDelegate::~RecordDownloadDelegate() = default;

// An unknown state gives empty text, which PaintProgress takes as nothing to draw.
QString RecordDownloadDelegate::StatusText(int state)
{
    switch (state) {
    case DOWNLOAD_STATE_DOWNLOADING:
        return tr("Downloading");
    case DOWNLOAD_STATE_FINISHED:
        return tr("Finished");
    case DOWNLOAD_STATE_STOPPED:
        return tr("Stopped");
    case DOWNLOAD_STATE_WAITING:
        return tr("Waiting");
    case DOWNLOAD_STATE_NO_RECORDING:
        return tr("No Recording");
    default:
        return QString();
    }
}

// Empty where the column has no button for the state: the play column only when stopped, the
// operate column only when finished, stopped or running; folder and delete always have one.
QString RecordDownloadDelegate::ButtonIcon(int column, int state, bool active)
{
    QString name;
    switch (column) {
    case DownloadInfoModel::COL_PLAY:
        if (state == DOWNLOAD_STATE_STOPPED)
            name = active ? QStringLiteral(":/pic/bigbtn/download_play_active.png")
                          : QStringLiteral(":/pic/bigbtn/download_play_normal.png");
        break;
    case DownloadInfoModel::COL_OPERATE:
        if (state == DOWNLOAD_STATE_FINISHED)
            name = active ? QStringLiteral(":/pic/bigbtn/download_play_active.png")
                          : QStringLiteral(":/pic/bigbtn/download_play_normal.png");
        else if (state == DOWNLOAD_STATE_STOPPED)
            name = active ? QStringLiteral(":/pic/bigbtn/reload_hover.png") : QStringLiteral(":/pic/bigbtn/reload.png");
        else if (DownloadTaskItem::IsRunningState(state))
            name = active ? QStringLiteral(":/pic/bigbtn/download_stop_active.png")
                          : QStringLiteral(":/pic/bigbtn/download_stop_normal.png");
        break;
    case DownloadInfoModel::COL_FOLDER:
        name = active ? QStringLiteral(":/pic/bigbtn/open_folder_active.png")
                      : QStringLiteral(":/pic/bigbtn/open_folder_normal.png");
        break;
    case DownloadInfoModel::COL_DELETE:
        name = active ? QStringLiteral(":/pic/bigbtn/download_del_active.png")
                      : QStringLiteral(":/pic/bigbtn/download_del_normal.png");
        break;
    default:
        break;
    }
    return name;
}

QString RecordDownloadDelegate::ButtonTip(int column, int state)
{
    if (ButtonIcon(column, state, false).isEmpty())
        return QString();
    switch (column) {
    case DownloadInfoModel::COL_PLAY:
        return tr("Play");
    case DownloadInfoModel::COL_OPERATE:
        // Follows the same order as the operate pictures; states without a picture already
        // returned empty above.
        return state == DOWNLOAD_STATE_FINISHED ? tr("Play")
            : state == DOWNLOAD_STATE_STOPPED   ? tr("Resume")
                                                : tr("Stop");
    case DownloadInfoModel::COL_FOLDER:
        return tr("Open Folder");
    case DownloadInfoModel::COL_DELETE:
        return tr("Delete");
    default:
        return QString();
    }
}

void RecordDownloadDelegate::PaintProgress(QPainter* painter, const QRect& r, const DownloadTaskItem* item) const
{
    const int state = item->m_task.state;
    // A task with no recording gets only its status text, lower in the cell, and no bar.
    if (state == DOWNLOAD_STATE_NO_RECORDING) {
        painter->drawText(QRect(QPoint(r.left(), r.top() + 12), r.bottomRight()),
            Qt::AlignCenter | Qt::TextSingleLine, StatusText(state));
        return;
    }
    if (StatusText(state).isEmpty())
        return;
    // The bar is made once on first use and never shown; it only lends its object name and style
    // to the drawn progress bar.
    if (!m_pBar) {
        m_pBar = std::make_unique<QProgressBar>();
        m_pBar->setObjectName(QStringLiteral("DownloadProgress"));
    }
    QStyleOptionProgressBar bar;
    bar.initFrom(m_pBar.get());
    bar.rect = QRect(QPoint(r.left(), r.top() + 5), QPoint(r.right(), r.top() + 22));
    bar.minimum = 0;
    bar.maximum = 100;
    // Clamped so a report of 130 draws 100% and -5 draws 0%.
    bar.progress = qBound(0, item->m_task.progress, 100);
    bar.text = QStringLiteral("%1%").arg(bar.progress);
    bar.textVisible = true;
    bar.textAlignment = Qt::AlignCenter;
    // White text in every colour group keeps the percentage white when the window is inactive.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        bar.palette.setColor(group, QPalette::Text, Qt::white);
    QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter, m_pBar.get());
    painter->drawText(QRect(QPoint(r.left(), r.top() + 24), r.bottomRight()), Qt::AlignCenter | Qt::TextSingleLine,
        StatusText(state));
}

void RecordDownloadDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    // No focus frame is drawn on a pressed cell.
    opt.state &= ~QStyle::State_HasFocus;
    const QVariant background = index.data(Qt::BackgroundRole);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    // The model's text colour also serves as the selected text colour, so selection does not
    // recolour it.
    if (foreground.canConvert<QColor>()) {
        for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
            opt.palette.setBrush(group, QPalette::HighlightedText, foreground.value<QColor>());
    }
    QStyledItemDelegate::paint(painter, opt, index);
    // The model may have more rows than the task list; those keep only the base painting.
    if (index.row() < 0 || index.row() >= m_pTasks->size())
        return;
    const DownloadTaskItem* item = m_pTasks->at(index.row());
    const QRect& r = option.rect;
    painter->save();
    painter->setPen(Qt::white);
    switch (index.column()) {
    case DownloadInfoModel::COL_NAME: {
        painter->drawText(QRect(QPoint(r.left(), r.top() + 5), QPoint(r.right(), r.top() + 25)),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, item->ChannelName());
        const QString file = option.fontMetrics.elidedText(item->FileName(), Qt::ElideRight, r.width() - 10);
        painter->drawText(QRect(QPoint(r.left(), r.top() + 25), r.bottomRight()),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, file);
        break;
    }
    case DownloadInfoModel::COL_TIME:
        DrawFitted(painter, QRect(QPoint(r.left(), r.top() + 5), QPoint(r.right() - 4, r.top() + 25)),
            tr("Start Time:") + TimeText(item->m_task.beginTime));
        DrawFitted(painter, QRect(QPoint(r.left(), r.top() + 25), QPoint(r.right() - 4, r.bottom())),
            tr("End Time:") + TimeText(item->m_task.endTime));
        break;
    case DownloadInfoModel::COL_PROGRESS:
        PaintProgress(painter, r, item);
        break;
    case DownloadInfoModel::COL_PLAY:
    case DownloadInfoModel::COL_OPERATE:
    case DownloadInfoModel::COL_FOLDER:
    case DownloadInfoModel::COL_DELETE: {
        // Button pictures are drawn only in cells that the model gives a background.
        if (!background.isValid())
            break;
        const QString icon = ButtonIcon(index.column(), item->m_task.state, option.state & QStyle::State_MouseOver);
        if (icon.isEmpty())
            break;
        // Centred: a cell from 0 to 99 gives x = (99 - 31) / 2 = 34; play moves 5 to the right,
        // and delete is pinned 8 from the left.
        int x = r.left() + (r.right() - r.left() - kIcon) / 2;
        if (index.column() == DownloadInfoModel::COL_PLAY)
            x += 5;
        else if (index.column() == DownloadInfoModel::COL_DELETE)
            x = r.left() + 8;
        painter->drawPixmap(x, r.top() + (r.bottom() - r.top() - kIcon) / 2, CompiledPicture(icon));
        break;
    }
    default:
        break;
    }
    // The edge is drawn after the contents so nothing covers it; restore then resets the pen.
    painter->setPen(kEdge);
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
}

#include "moc_record_download_delegate.cpp"
