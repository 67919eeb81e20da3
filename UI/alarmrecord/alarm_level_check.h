#pragma once
// One alarm level as a check box with the level's name and a 12-pixel square
// in its colour.

#include <QWidget>

namespace Ui {
class AlarmLevelCheck;
}

class AlarmLevelCheck : public QWidget {
    Q_OBJECT
public:
    AlarmLevelCheck(int level, QWidget* parent = nullptr);
    ~AlarmLevelCheck() override;

    int GetLevel() const { return m_nLevel; }
    bool isChecked() const;
    // Emits no clicked().
    void setChecked(bool checked);

signals:
    // The operator clicked the box.
    void clicked();

protected:
    bool event(QEvent* event) override;

private:
    Ui::AlarmLevelCheck* ui;
    int m_nLevel;
    bool m_bSquareStyled = false;
};
