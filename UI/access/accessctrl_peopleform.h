#pragma once
// The "Personnel Management" tab: the access-control persons in a checkable
// table, added, edited and deleted through the person dialog, and the cards
// of the selected person, assigned through the card dialog and deleted.
// Person and card changes made elsewhere (event group 17) show without a
// reload.

#include <QList>
#include <QString>
#include <QWidget>

#include "observer.h"
#include "records_access.h"
#include "records_event.h"
#include "svc_types.h"

class AcsPersonModelEx;

namespace Ui {
class AccessCtrlPersonForm;
}

class AccessCtrlPersonForm : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit AccessCtrlPersonForm(QWidget* parent = nullptr);
    ~AccessCtrlPersonForm() override;

    // Drops the lists: no ticks, no cards, no selection.
    void ResetForm();
    // Reads the persons again after a change of this tab's own.
    void RefreshPersonList();
    // "Male" for a non-zero gender, "Female" for 0.
    static QString GetGenderText(int gender);

    // Library thread: hands the event's type, change and ids to the UI thread.
    void OnServiceEvent(CEventBean* event) override;

    AcsPersonModelEx* GetModel() const { return m_pModel; }

signals:
    void EventReportSignal(int type, int change, qint64 personId);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onPersonViewHeaderClicked(int column);
    void on_btnAdd_clicked();
    void on_btnModify_clicked();
    void on_btnDelete_clicked();
    void on_btnBind_clicked();
    void EventReportSlot(int type, int change, qint64 personId);
    void onFilter(const QString& strFilter);
    void SelectPersonSlot(COMMON_ID id);
    void DeleteCardSlot();

private:
    void LoadPersons();
    // The model shows the tab's list again; selection and cards are dropped.
    void RefreshShown();
    void AfterPersonChange();
    void ShowFailure(const QString& text);

    Ui::AccessCtrlPersonForm* ui;
    AcsPersonModelEx* m_pModel = nullptr;
    QList<CAcsPerson> m_persons;
    QString m_strFilter;
};
