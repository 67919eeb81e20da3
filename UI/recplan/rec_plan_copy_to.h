#pragma once
// "Copy To": the cameras that may receive the shown schedule, checked in a
// tree of the online cameras on the source camera's server. The page sends
// the checked ones to the service after an accepted run.

#include <QList>

#include "kit/dialog_ex.h"
#include "svc_types.h"

class RecPlanCopyPanel;

namespace Ui {
class RecPlanCopyTo;
}

class RecPlanCopyTo : public DialogEx {
    Q_OBJECT

public:
    // The first source device chooses the server; the tree is built with it
    // before the dialog shows.
    explicit RecPlanCopyTo(const QList<DEV_ID>& sources, QWidget* parent = nullptr);
    ~RecPlanCopyTo() override;

    // The checked cameras in tree order, each once.
    void GetSelectedChns(QList<CHN_ID>& out);
    RecPlanCopyPanel* Panel() const;

private slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    Ui::RecPlanCopyTo* ui;
};
