/*
 * Builds the tag-name dialog as a frameless tool window. SetTagInfo fills the read-only time and
 * the name field. OK accepts only when the name is not empty, and the caller reads the entered
 * name through GetTagName after exec returns.
 */
#include "playback/playback_custom_tag.h"

#include <QPushButton>

#include "common_util.h"
#include "kit/pop_info.h"
#include "ui_playback_custom_tag.h"

namespace {
constexpr int kNameMax = 12;
constexpr int kNameMin = 1;
} // namespace

PlaybackCustomTag::PlaybackCustomTag(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::PlaybackCustomTag)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint);
    ui->lineEdit_tagTime->setEnabled(false);
    // With these arguments the name field takes text of kNameMin to kNameMax characters.
    ui->lineEdit_tagName->SetInputType(CustomEdit::InputText, kNameMax, kNameMin);
    ui->widgetTitle->HideMaxButton();
    ui->widgetTitle->SetTitle(tr("Add Tag"));
    connect(ui->btnOK, &QPushButton::clicked, this, &PlaybackCustomTag::OnBtnOk);
    connect(ui->btnCancel, &QPushButton::clicked, this, &PlaybackCustomTag::OnCancel);
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, &PlaybackCustomTag::OnCancel);
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
}

PlaybackCustomTag::~PlaybackCustomTag()
{
    delete ui;
}

void PlaybackCustomTag::SetTagInfo(const QString& name, N_TIME_T time)
{
    ui->lineEdit_tagTime->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(time)));
    ui->lineEdit_tagName->setText(name);
}

void PlaybackCustomTag::GetTagName(QString& name) const
{
    name = ui->lineEdit_tagName->text();
}

void PlaybackCustomTag::OnBtnOk()
{
    // An empty name keeps the dialog open with a failure message, so an accepted dialog always
    // carries some name.
    if (ui->lineEdit_tagName->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Please enter the tag name.")));
        return;
    }
    accept();
}

void PlaybackCustomTag::OnCancel()
{
    // Cancel and the title bar's close button both close without accept, so the caller does not
    // see an accepted result.
    close();
}

void PlaybackCustomTag::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus moves to the name after the base show, so typing lands there each time the dialog
    // opens.
    ui->lineEdit_tagName->setFocus(Qt::OtherFocusReason);
}

#include "moc_playback_custom_tag.cpp"
