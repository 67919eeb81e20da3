#pragma once
// The channel tree for placing, under a row of channel-kind buttons (only
// Video is offered); the chosen kind also filters the canvas's hot spots.

#include <QList>
#include <QWidget>

#include "emap/emap_defs.h"

class MapChnPanel;
class QButtonGroup;

namespace Ui {
class MapTreeWdt;
}

class MapTreeWdt : public QWidget {
    Q_OBJECT

public:
    explicit MapTreeWdt(QWidget* parent = nullptr);
    ~MapTreeWdt() override;

    // Drags (offline channels and devices and groups too) while a root map exists.
    void SetDragEnabled(bool enable);
    MapChnPanel* Tree() const;

signals:
    void filter_map(QList<CHN_TYPE_E>& types);

private slots:
    void onButtonClicked(int id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::MapTreeWdt* ui;
    QButtonGroup* buttonGroup;
};
