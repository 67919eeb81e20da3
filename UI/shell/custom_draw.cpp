/*
 * Paints a light grey frame with one of four resource icons centred on its top edge, chosen by
 * m_nType through IconPath. Any other type draws only the frame.
 */
#include "shell/custom_draw.h"

#include <QPainter>
#include <QPixmap>

CustomDraw::CustomDraw(QWidget* parent)
    : QWidget(parent)
{
}

CustomDraw::~CustomDraw() = default;

QString CustomDraw::IconPath() const
{
    return IconPath(m_nType);
}

QString CustomDraw::IconPath(int type)
{
    switch (type) {
    case KIND_QQ:
        return QStringLiteral(":/pic/service/custom_qq.png");
    case KIND_WECHAT:
        return QStringLiteral(":/pic/service/custom_wechat.png");
    case KIND_HOTLINE:
        return QStringLiteral(":/pic/service/custom_hotline.png");
    case KIND_SUPPORT:
        return QStringLiteral(":/pic/service/custom_support.png");
    default:
        return QString();
    }
}

void CustomDraw::paintEvent(QPaintEvent*)
{
    const QString path = IconPath();
    const QPixmap icon = path.isEmpty() ? QPixmap() : QPixmap(path);
    QPainter painter(this);
    painter.setPen(QColor(0xee, 0xee, 0xee));
    // Subtracting one keeps the right and bottom lines inside the widget.
    const int w = width() - 1;
    const int h = height() - 1;
    // The top line runs through the icon's middle; for example, a 40 px icon puts it at y 20, and
    // with no icon it lies at y 0.
    const int top = icon.height() / 2;
    painter.drawLine(0, top, w, top);
    painter.drawLine(w, top, w, h);
    painter.drawLine(w, h, 0, h);
    painter.drawLine(0, h, 0, top);
    if (!icon.isNull())
        painter.drawPixmap(w / 2 - icon.width() / 2, 0, icon);
}

#include "moc_custom_draw.cpp"
