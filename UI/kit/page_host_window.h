#pragma once
// A window that shows one page no menu opens, built by its key through the
// page registry, and calls its hooks as the main window's tab bar would:
// InitPage after every login, OnPageShown each time the window shows the
// page, ResetPage when the window closes. Notifications and questions are
// placed over it, as over the main window. The developer's page host and the
// end-to-end tests of such pages run pages in it.

#include "kit/waitingdlg.h"

class PageForm;
class QCloseEvent;
class QShowEvent;

class PageHostWindow : public WaitTaskWidget {
    Q_OBJECT

public:
    // Builds the page of the key; GetPage() is null when nobody registered it.
    explicit PageHostWindow(int key, QWidget* parent = nullptr);
    ~PageHostWindow() override;

    PageForm* GetPage() const { return m_pPage; }
    int GetKey() const { return m_nKey; }

    // A user logged in: the page's per-user preparation.
    void OnLogin();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int m_nKey;
    PageForm* m_pPage = nullptr;
};
