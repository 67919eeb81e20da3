/*
 * Accepts every drag that enters, then sorts drops by the string in the drag's type property. The
 * frame's own object name means a move within this area, and either home-page area's name means a
 * move from the other area; anything else is ignored. The drop point is kept so CustomForm can
 * find the target button.
 */
#include "shell/drop_frame.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {
const char kCommonArea[] = "NormalCentralFrameBg";
const char kBasicArea[] = "BaseCentralFrameBg";
} // namespace

DropFrame::DropFrame(QWidget* parent)
    : QFrame(parent)
{
    setAcceptDrops(true);
}

void DropFrame::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void DropFrame::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data)
        return;
    const QVariant typeVar = data->property("type");
    // Tab drags carry an integer type; only the areas' names are ours.
    if (typeVar.userType() != QMetaType::QString)
        return;
    const QString type = typeVar.toString();
    bool ok = false;
    const int id = data->property("id").toInt(&ok);
    // Numbers outside the module range stop here, so the cast to PAGE_BTN_E only sees valid
    // values.
    if (!ok || id < 0 || id >= PAGE_BTN_COUNT)
        return;
    // The point is stored before either signal fires, because the slots read it through
    // LastDropPos.
    m_dropPos = event->pos();
    if (type == objectName()) {
        emit drop_start_changepos(static_cast<PAGE_BTN_E>(id));
        event->acceptProposedAction();
    } else if (type == QLatin1String(kCommonArea) || type == QLatin1String(kBasicArea)) {
        emit drop_start(static_cast<PAGE_BTN_E>(id));
        event->acceptProposedAction();
    }
}

#include "moc_drop_frame.cpp"
