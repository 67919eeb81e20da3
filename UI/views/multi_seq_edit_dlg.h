#pragma once
// The interval of a sequence display of views: 5 to 300 seconds, 5 at first.

#include "kit/dialog_ex.h"

class CustomEdit;

class MultiSeqEditDlg : public DialogEx {
    Q_OBJECT

public:
    static constexpr int kMinInterval = 5;
    static constexpr int kMaxInterval = 300;

    explicit MultiSeqEditDlg(QWidget* parent = nullptr);

    // Always within 5-300 seconds; an emptied field counts as the least.
    int GetInterval() const;
    CustomEdit* GetEdit() const { return m_pInterval; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    CustomEdit* m_pInterval = nullptr;
};
