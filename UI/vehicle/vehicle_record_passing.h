#pragma once
// The vehicle page's tab of the passing records.

#include <QWidget>

class VehicleRecordPassing : public QWidget {
    Q_OBJECT

public:
    explicit VehicleRecordPassing(QWidget* parent = nullptr);

    void ResetQuery();
    int ResetCount() const { return m_nResets; }

private:
    int m_nResets = 0;
};
