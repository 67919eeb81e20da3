#pragma once

#include <QThread>

// Detects the local network's NAT type for a service area (a blocking service
// call) and reports the code, 1 when the detection itself failed.
class GetNatTypeThread : public QThread {
    Q_OBJECT

public:
    explicit GetNatTypeThread(int area);

signals:
    void nat_type(int type);

protected:
    void run() override;

private:
    int m_area;
};
