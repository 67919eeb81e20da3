#pragma once
// The named-tag dialog: the tag's time and a name of 1 to 64 characters;
// also used to rename a tag.

#include "kit/dialog_ex.h"
#include "svc_types.h"

class QLabel;
class QLineEdit;

class PlaybackCustomTag : public DialogEx {
    Q_OBJECT

public:
    explicit PlaybackCustomTag(QWidget* parent = nullptr);

    void SetTagInfo(const QString& name, N_TIME_T time);
    QString GetTagName() const;

public slots:
    void accept() override;

private:
    QLabel* m_pTime = nullptr;
    QLineEdit* m_pName = nullptr;
};
