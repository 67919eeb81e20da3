#pragma once
// The access control page: door control ("Manual Control"), the entry and
// exit records and personnel management, each offered as a tab only to a
// user holding its permission (17, 16, 18). No menu of the main window opens
// it; it registers under its own key.

#include "kit/page_form.h"

class AccessCtrlChnForm;
class AccessCtrlPersonForm;
class AccessCtrlRcdForm;

namespace Ui {
class AccessCtrlForm;
}

// The page's key in the page registry.
constexpr int kAccessCtrlPageKey = 25;

class AccessCtrlForm : public PageForm {
    Q_OBJECT

public:
    explicit AccessCtrlForm(QWidget* parent = nullptr);
    ~AccessCtrlForm() override;

    // Rebuilds the tabs for the logged-in user's rights and empties the
    // records and personnel tabs.
    void InitPage() override;
    void OnPageShown() override;

    AccessCtrlChnForm* GetChnForm() const { return m_pChnForm; }
    AccessCtrlRcdForm* GetRcdForm() const { return m_pRcdForm; }
    AccessCtrlPersonForm* GetPersonForm() const { return m_pPersonForm; }

private:
    Ui::AccessCtrlForm* ui;
    AccessCtrlChnForm* m_pChnForm;
    AccessCtrlRcdForm* m_pRcdForm;
    AccessCtrlPersonForm* m_pPersonForm;
};
