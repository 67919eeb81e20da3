#pragma once
// The network keyboard tab of device management: the keyboards with their
// camera and wall relations belong to the keyboard management; until then
// the tab says what it will hold.

#include <QWidget>

class KeyboardWidget : public QWidget {
    Q_OBJECT

public:
    explicit KeyboardWidget(QWidget* parent = nullptr);
};
