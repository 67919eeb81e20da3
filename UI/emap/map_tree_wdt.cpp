/*
 * A channel-kind chooser over a channel tree panel. Three checkable buttons form an exclusive
 * group, and onButtonClicked maps the checked one to a device mask and a list of channel types. It
 * gives both to the tree's filter and emits the types through filter_map. Each time the widget is
 * shown, the choice returns to video.
 */
#include "emap/map_tree_wdt.h"

#include <QButtonGroup>

#include "emap/map_chn_panel.h"
#include "ui_map_tree_wdt.h"

MapTreeWdt::MapTreeWdt(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MapTreeWdt)
{
    ui->setupUi(this);
    const struct {
        QPushButton* button;
        const char* icon;
    } buttons[] = { { ui->btnVideo, ":/pic/tree_node/chn_video.png" }, { ui->btnAlarm, ":/pic/tree_node/chn_switch.png" },
        { ui->btnDoor, ":/pic/tree_node/chn_da_door.png" } };
    for (const auto& b : buttons) {
        b.button->setCheckable(true);
        b.button->setObjectName(QStringLiteral("btnBigIcon"));
        b.button->setIcon(QIcon(QLatin1String(b.icon)));
    }
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frameBtn->setObjectName(QStringLiteral("PanelCtrl"));
    buttonGroup = new QButtonGroup(this);
    buttonGroup->setExclusive(true);
    buttonGroup->addButton(ui->btnAlarm);
    buttonGroup->addButton(ui->btnDoor);
    buttonGroup->addButton(ui->btnVideo);
    // The button id passed by idClicked is ignored; only the checked state is read.
    connect(buttonGroup, &QButtonGroup::idClicked, this, &MapTreeWdt::onButtonClicked);
    ui->btnVideo->setChecked(true);
    // Alarm and door stay hidden, so the video filter is the only one reachable through these
    // buttons.
    ui->btnAlarm->hide();
    ui->btnDoor->hide();
    // This applies the initial video filter to the tree; filter_map emitted here reaches no
    // receiver yet.
    onButtonClicked(0);
}

MapTreeWdt::~MapTreeWdt()
{
    delete ui;
}

MapChnPanel* MapTreeWdt::Tree() const
{
    return ui->oTree;
}

void MapTreeWdt::SetDragEnabled(bool enable)
{
    // The same flag goes to all three drag-related tree modes.
    ui->oTree->SetTreeMode(false, enable, enable, enable);
}

void MapTreeWdt::onButtonClicked(int)
{
    QList<CHN_TYPE_E> types;
    // Video is the fallback when neither alarm nor door is checked.
    int mask = DEVICE_MASK_VIDEO;
    if (ui->btnAlarm->isChecked()) {
        types << CHANNEL_TYPE_ALARM_IN << CHANNEL_TYPE_ALARM_POINT;
        mask = DEVICE_MASK_ALARM_IO;
    } else if (ui->btnDoor->isChecked()) {
        types << CHANNEL_TYPE_DOOR;
        mask = DEVICE_MASK_DOOR;
    } else {
        types << CHANNEL_TYPE_VIDEO;
    }
    ui->oTree->SetFilter(mask, types);
    emit filter_map(types);
}

void MapTreeWdt::showEvent(QShowEvent* event)
{
    // Any earlier choice is dropped on each show.
    ui->btnVideo->setChecked(true);
    QList<CHN_TYPE_E> types { CHANNEL_TYPE_VIDEO };
    ui->oTree->SetFilter(DEVICE_MASK_VIDEO, types);
    emit filter_map(types);
    QWidget::showEvent(event);
}

#include "moc_map_tree_wdt.cpp"
