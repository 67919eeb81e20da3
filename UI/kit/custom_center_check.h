#pragma once

#include <QWidget>

class QCheckBox;
class QHBoxLayout;

// A check box centred in its widget, for table cells. The layout is the first
// child object and the box the second: table code finds the box that way.
class CustomCenterCheck : public QWidget {
    Q_OBJECT
public:
    explicit CustomCenterCheck(QWidget* parent = nullptr);
    ~CustomCenterCheck() override;

    void setChecked(bool checked);
    bool isChecked() const;
    void setTristate(bool tristate = true);
    bool isTristate() const;
    void setCheckState(Qt::CheckState state);
    Qt::CheckState checkState() const;
    void setCheckMinimumSize(int width, int height);
    void setCheckMaximumSize(int width, int height);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();
    void clicked(bool checked);
    void toggled(bool checked);

private:
    QHBoxLayout* m_layout;
    QCheckBox* m_checkBox;
};
