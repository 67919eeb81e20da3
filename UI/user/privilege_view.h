#pragma once
// The permission table's view: a click on a row shows its trees
// (switch_row); a click on the tick box also says the tick changed
// (click_check), after the tick has been toggled.

#include <QModelIndex>
#include <QTableView>

class PrivilegeView : public QTableView {
    Q_OBJECT

public:
    explicit PrivilegeView(QWidget* parent = nullptr);

    void SetTickEnabled(bool enabled) { m_tickFlag = enabled; }

signals:
    void switch_row(QModelIndex index);
    void click_check(QModelIndex index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_tickFlag = true;
};
