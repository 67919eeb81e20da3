#include "playback/playback_custom_tag.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "kit/pop_info.h"

namespace {
constexpr int kMaxName = 64;
} // namespace

PlaybackCustomTag::PlaybackCustomTag(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("PlaybackCustomTag"));
    setWindowTitle(tr("Custom Tag"));
    auto* form = new QFormLayout(this);
    m_pTime = new QLabel(this);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QStringLiteral("lineEdit_TagName"));
    m_pName->setMaxLength(kMaxName);
    form->addRow(tr("Time"), m_pTime);
    form->addRow(tr("Tag Name"), m_pName);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &PlaybackCustomTag::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void PlaybackCustomTag::SetTagInfo(const QString& name, N_TIME_T time)
{
    m_pName->setText(name);
    m_pTime->setText(QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
}

QString PlaybackCustomTag::GetTagName() const
{
    return m_pName->text().trimmed();
}

void PlaybackCustomTag::accept()
{
    if (GetTagName().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, tr("The name cannot be empty.")));
        return;
    }
    DialogEx::accept();
}
