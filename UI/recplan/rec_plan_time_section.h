#pragma once
// The period editor the weekly grid opens inside its current row: the row's
// eight periods typed exactly and validated (each start before its end, no
// two overlapping), a "Copy To:" list of rows, a Delete button for holiday
// rows and, in the grid's extended mode, a resource list under each period.
// It changes no plan itself: the grid reads and writes the row through it.

#include <QStringList>
#include <QWidget>

class CPlanSection;
class QComboBox;
class TimeSection;

namespace Ui {
class RecPlanTimeSection;
}

class RecPlanTimeSection : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFields = 8;

    explicit RecPlanTimeSection(QWidget* parent = nullptr);
    ~RecPlanTimeSection() override;

    // Fills the eight fields from a row and picks each period's resource
    // (nResId -1: none; an id no entry carries keeps the current entry).
    void SetSections(const CPlanSection* row);
    // Writes the eight start and end times into a row; nothing else.
    void GetSections(CPlanSection* row) const;
    // The current text of period index's resource list; empty outside 0-7.
    QString ResourceText(int index) const;
    void SetResourceItems(const QStringList& items);
    void SetResourceVisible(bool visible);
    void SetCopyTargets(const QStringList& targets);
    void AddCopyTarget(const QString& target);
    void SetCopyEnabled(bool enabled);
    void SetDeleteVisible(bool visible);

    TimeSection* Field(int index) const;
    QComboBox* ResourceList(int index) const;
    QComboBox* CopyList() const;

signals:
    void del_row();
    void copy_to(int index);
    void sel_resource(int index);
    void edit_timesection();

public slots:
    // Validates the eight periods; edit_timesection() only when they pass.
    void OnTimeEdited();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void on_oDeleteBtn_clicked();
    void on_comboBox_activated(int index);

private:
    void ShowFailure(const QString& text) const;

    Ui::RecPlanTimeSection* ui;
    TimeSection* m_fields[kFields];
    QComboBox* m_resources[kFields];
};
