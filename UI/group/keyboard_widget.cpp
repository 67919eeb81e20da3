/*
 * Stacks the keyboard camera page above the wall page in a column with no margins and one pixel
 * between them. Both pages are children of this widget, which keeps pointers to them for its
 * getters.
 */
#include "group/keyboard_widget.h"

#include <QVBoxLayout>

#include "group/keyboard_camera_cfg.h"
#include "group/keyboard_rt_wall_cfg.h"

KeyboardWidget::KeyboardWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("KeyboardWidget"));
    resize(648, 483);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(1);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pCameras = new KeyboardCameraCfg(this);
    m_pCameras->setObjectName(QStringLiteral("cameraInfo"));
    m_pWalls = new KeyboardRTWallCfg(this);
    m_pWalls->setObjectName(QStringLiteral("qvwallInfo"));
    layout->addWidget(m_pCameras);
    layout->addWidget(m_pWalls);
}

#include "moc_keyboard_widget.cpp"
