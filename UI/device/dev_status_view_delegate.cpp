/*
 * Paints the status window's cells. Each cell gets a dark bottom rule and its model background,
 * then column-specific content: an expander with an indented name, plain text, an online icon, or
 * a recording or disk state mapped through StateText. Columns outside the model's known set go to
 * the default delegate.
 */
#include "device/dev_status_view_delegate.h"

#include <QPainter>
#include <QPixmap>

#include "device/encode_dev_status_model_ex.h"

DevStatusViewDelegate::DevStatusViewDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QString DevStatusViewDelegate::StateText(const QString& value, QString* icon)
{
    // The model values "true", "false" and "NA" map to an icon and a translated word or "--"; any
    // other value is shown unchanged with no icon.
    if (value == QLatin1String("true")) {
        *icon = QStringLiteral(":/pic/status/recording.png");
        return tr("Yes");
    }
    if (value == QLatin1String("false")) {
        *icon = QStringLiteral(":/pic/status/not_recording.png");
        return tr("No");
    }
    if (value == QLatin1String("NA")) {
        *icon = QStringLiteral(":/pic/status/not_recording.png");
        return QStringLiteral("--");
    }
    // An empty icon tells paint to draw no pixmap and not indent the text.
    icon->clear();
    return value;
}

void DevStatusViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    const bool device = index.data(EncodeDevStatusModelEx::RoleIsDevice).toBool();
    painter->save();
    painter->setPen(QColor(0x26, 0x30, 0x40));
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    // The fill is one pixel shorter than the cell, so the line drawn above stays visible.
    painter->fillRect(QRect(r.left(), r.top(), r.width(), r.height() - 1),
        index.data(Qt::BackgroundRole).value<QColor>());
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    // Centres a 15-pixel icon vertically; a cell from top 0 to bottom 29 gives 0 + (29 - 15) / 2 =
    // 7.
    const int iconY = r.top() + (r.bottom() - r.top() - 15) / 2;
    const auto text = [&](int left, const QString& s) {
        painter->drawText(QRect(left, r.top(), r.right() - left + 1, r.height()), Qt::AlignLeft | Qt::AlignVCenter, s);
    };
    switch (index.column()) {
    case EncodeDevStatusModelEx::ColName: {
        // 0 draws no expander, 2 the fold pixmap, and any other nonzero value the unfold pixmap.
        const int expander = index.data(EncodeDevStatusModelEx::RoleExpander).toInt();
        if (expander != 0)
            painter->drawPixmap(r.left(), r.top() + (r.bottom() - r.top() - 19) / 2,
                QPixmap(expander == 2 ? QStringLiteral(":/pic/tree/tree_fold.png")
                                      : QStringLiteral(":/pic/tree/tree_unfold.png")));
        // Camera rows indent 45 px against 25 for device rows, placing cameras visually under
        // their device.
        text(r.left() + (device ? 25 : 45), index.data().toString());
        break;
    }
    case EncodeDevStatusModelEx::ColType:
    case EncodeDevStatusModelEx::ColAddress:
        text(r.left(), index.data().toString());
        break;
    case EncodeDevStatusModelEx::ColStatus: {
        const bool online = index.data().toBool();
        painter->drawPixmap(r.left(), iconY,
            QPixmap(online ? QStringLiteral(":/pic/status/online.png") : QStringLiteral(":/pic/status/offline.png")));
        text(r.left() + 20, online ? tr("Online") : tr("Offline"));
        break;
    }
    case EncodeDevStatusModelEx::ColRecording:
    case EncodeDevStatusModelEx::ColDisk: {
        QString icon;
        const QString shown = StateText(index.data().toString(), &icon);
        // shown is empty only when the model value itself is empty, so no icon is drawn then.
        if (!icon.isEmpty() && !shown.isEmpty())
            painter->drawPixmap(r.left(), iconY, QPixmap(icon));
        text(r.left() + (icon.isEmpty() ? 0 : 20), shown);
        break;
    }
    default:
        // Restored before the base paint so the base gets the painter as it came in; every other
        // branch restores at the end.
        painter->restore();
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->restore();
}

#include "moc_dev_status_view_delegate.cpp"
