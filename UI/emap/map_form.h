#pragma once
// The e-map page; a stand-in until the page itself is built. It holds no map
// yet, so no channel can be located.

#include "kit/page_hooks.h"
#include "kit/placeholder_page.h"

class MapForm : public PlaceholderPage, public IMapPage {
    Q_OBJECT

public:
    explicit MapForm(QWidget* parent = nullptr);

    // Selects the map and point of the channel; false, after telling the
    // operator, when the channel is on no map.
    bool LocateChnOnMap(qint64 channel) override;
};
