#pragma once
// Stand-in for a module page that is not built yet: shows the page's title in
// the middle and keeps the page hooks the main window calls.

#include <QString>

#include "kit/page_form.h"

class QLabel;

class PlaceholderPage : public PageForm {
    Q_OBJECT

public:
    explicit PlaceholderPage(const QString& title, QWidget* parent = nullptr);

    void InitPage() override;
    void OnPageShown() override;
    void ResetPage() override;

    QString GetTitle() const;

    // How often each hook ran; the main window's tests read them.
    int GetInitCount() const { return m_nInitCount; }
    int GetShownCount() const { return m_nShownCount; }
    int GetResetCount() const { return m_nResetCount; }

protected:
    void SetTitle(const QString& title);

private:
    QLabel* m_pTitle;
    int m_nInitCount = 0;
    int m_nShownCount = 0;
    int m_nResetCount = 0;
};
