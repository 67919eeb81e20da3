#pragma once
// The named-tag dialog: the tag's time, read-only, and a name of 1 to 12
// characters. The page opens it to add a tag, the right panel to rename one;
// the caller adds or renames the tag with the name it returns.

#include <QDialog>

#include "svc_types.h"

namespace Ui {
class PlaybackCustomTag;
}

class PlaybackCustomTag : public QDialog {
    Q_OBJECT

public:
    explicit PlaybackCustomTag(QWidget* parent = nullptr);
    ~PlaybackCustomTag() override;

    void SetTagInfo(const QString& name, N_TIME_T time);
    void GetTagName(QString& name) const;

public slots:
    void OnBtnOk();
    void OnCancel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::PlaybackCustomTag* ui;
};
