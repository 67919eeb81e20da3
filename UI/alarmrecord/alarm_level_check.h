#pragma once
// One alarm level as a check box with the level's name and a 12-pixel square
// in its colour.

#include <QWidget>

class CustomCheck;
class QFrame;

class AlarmLevelCheck : public QWidget {
    Q_OBJECT
public:
    AlarmLevelCheck(int level, QWidget* parent = nullptr);

    int GetLevel() const { return m_nLevel; }
    bool isChecked() const;
    // Emits no clicked().
    void setChecked(bool checked);

signals:
    // The operator clicked the box.
    void clicked();

private:
    int m_nLevel;
    CustomCheck* m_pCheck;
    QFrame* m_pFrame;
};
