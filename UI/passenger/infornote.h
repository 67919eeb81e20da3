#pragma once
// The hover note of the report chart: the time of the unit under the pointer
// and its counts. It lets mouse moves through to the chart under it.

#include <QFrame>

class QLabel;

namespace Ui {
class CInfornote;
}

class CInfornote : public QFrame {
    Q_OBJECT

public:
    explicit CInfornote(QWidget* parent = nullptr);
    ~CInfornote() override;

    void SetAxisText(const QString& text);
    // Each shows its label.
    void SetEnterText(const QString& text);
    void SetLeaveText(const QString& text);
    void SetCountVisible(bool visible);

    QString AxisText() const;
    QLabel* EnterLabel() const;
    QLabel* LeaveLabel() const;

private:
    Ui::CInfornote* ui;
};
