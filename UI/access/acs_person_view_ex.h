#pragma once
// The person table: single selection; a press on a row outside its check box
// asks for that person's cards.

#include "kit/table_view_ex.h"
#include "svc_types.h"

class AcsPersonViewEx : public TableViewEx {
    Q_OBJECT

public:
    explicit AcsPersonViewEx(QWidget* parent = nullptr);

    // The person of the selected row; -1 when no row is selected.
    COMMON_ID GetSelectedId() const { return m_selectedId; }
    void SetSelectedId(COMMON_ID id) { m_selectedId = id; }

signals:
    void SelectPersonSignal(COMMON_ID id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    COMMON_ID m_selectedId = -1;
};
