#pragma once
// The cloud device tab of device management: the cloud account's own and
// shared devices come with the cloud device management; until then the tab
// says what it will hold.

#include <QWidget>

class DevCloud : public QWidget {
    Q_OBJECT

public:
    explicit DevCloud(QWidget* parent = nullptr);

    // The tab gates nothing yet.
    void UpdatePermission() {}
};
