#pragma once
// The vehicle page's tab of the alarm records.

#include <QWidget>

class VehicleRecordAlarm : public QWidget {
    Q_OBJECT

public:
    explicit VehicleRecordAlarm(QWidget* parent = nullptr);

    void ResetQuery();
    int ResetCount() const { return m_nResets; }

private:
    int m_nResets = 0;
};
