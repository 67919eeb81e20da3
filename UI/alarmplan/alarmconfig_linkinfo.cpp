/*
 * Edits a plan's basic information. SetPlanInfo reloads the template box from the service and
 * fills the fields; GetPlanInfo reads them back. The alarm content shows named placeholders, and
 * ConvertTokens turns them into numbered ones and back. The expression menu lists only the
 * placeholders not yet in the text and is rebuilt on every change. OnTriggered and
 * OnSoundTextChanged keep the content within its limit without cutting a placeholder, and service
 * failures are shown as pop-up messages.
 */
#include "alarmplan/alarmconfig_linkinfo.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>

#include <list>

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "records_alarmplan.h"
#include "service_manager.h"
#include "ui_alarmconfig_linkinfo.h"

namespace {

// The usual character limit of the alarm content. A longer loaded text raises the limit only until
// the text shrinks.
constexpr int kContentLength = 128;

void ShowFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

} // namespace

namespace {

// Lines of a template's description shown before it scrolls.
constexpr int kTemplateDescLines = 3;

// A template's description takes a few lines under the template; a template
// without one leaves no empty box in the step.
void ShowTemplateDescription(QTextEdit* box, const QString& text)
{
    box->setPlainText(text);
    // A description of only whitespace counts as empty and hides the box.
    box->setVisible(!text.trimmed().isEmpty());
}

} // namespace

AlarmConfigLinkInfo::AlarmConfigLinkInfo(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigLinkInfo)
    , m_soundGroup(new QButtonGroup)
    , m_expressionMenu(nullptr)
{
    ui->setupUi(this);
    ui->oNameEdit->SetInputType(CustomEdit::InputText, 64, 1);
    ui->oDescEdit->SetLength(128, 0);
    ui->checkEnable->setText(tr("Enable Alarm Plan"));
    ui->btnExpression->setObjectName(QStringLiteral("btnStep"));
    // Frame width and document margin apply at both top and bottom, hence the factor of two, so
    // three whole lines fit inside the box.
    const int margins = 2 * (ui->oTempDesc->frameWidth() + qRound(ui->oTempDesc->document()->documentMargin()));
    ui->oTempDesc->setMaximumHeight(kTemplateDescLines * ui->oTempDesc->fontMetrics().lineSpacing() + margins);
    ui->oTempDesc->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    ShowTemplateDescription(ui->oTempDesc, QString());
    // The fields keep together at the top; the room left stays below them.
    ui->verticalLayout_2->addStretch(1);
    // Exclusive: checking one sound button unchecks the other. GetPlanInfo reads only
    // btnEnableSound.
    m_soundGroup->setExclusive(true);
    m_soundGroup->addButton(ui->btnEnableSound);
    m_soundGroup->addButton(ui->btnDisableSound);
    // Cached for RefreshExpressionMenu, which runs on every text change.
    m_tokenNames = TokenNames();
    ui->oSoundTextEdit->setPlaceholderText(tr("Please enter text or select expression"));
    m_expressionMenu = new QMenu;
    ui->btnExpression->setMenu(m_expressionMenu);
    connect(ui->oSoundTextEdit, &QLineEdit::textChanged, this, &AlarmConfigLinkInfo::OnSoundTextChanged);
    connect(m_expressionMenu, &QMenu::triggered, this, &AlarmConfigLinkInfo::OnTriggered);
    RefreshExpressionMenu();
}

AlarmConfigLinkInfo::~AlarmConfigLinkInfo()
{
    delete m_expressionMenu;
    delete m_soundGroup;
    delete ui;
}

QMap<int, QString> AlarmConfigLinkInfo::TokenNames()
{
    QMap<int, QString> names;
    names.insert(0, tr("Organization"));
    names.insert(1, tr("Device"));
    names.insert(2, tr("Alarm Source"));
    names.insert(3, tr("Alarm Time"));
    names.insert(4, tr("Alarm Type"));
    return names;
}

QString AlarmConfigLinkInfo::ShownToken(int key)
{
    // A key outside 0 to 4 gives "${}", because QMap::value returns an empty string for a missing
    // key.
    return QStringLiteral("${") + TokenNames().value(key) + QLatin1Char('}');
}

QString AlarmConfigLinkInfo::StoredToken(int key)
{
    return QStringLiteral("${") + QString::number(key) + QLatin1Char('}');
}

// Example: toStored turns "At ${Device}" into "At ${1}", and the reverse turns it back. Matching
// is exact and case sensitive, so a name typed in another case stays plain text.
void AlarmConfigLinkInfo::ConvertTokens(bool toStored, QString& text)
{
    const QMap<int, QString> names = TokenNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        const QString shown = QStringLiteral("${") + it.value() + QLatin1Char('}');
        const QString stored = StoredToken(it.key());
        if (toStored)
            text.replace(shown, stored, Qt::CaseSensitive);
        else
            text.replace(stored, shown, Qt::CaseSensitive);
    }
}

QString AlarmConfigLinkInfo::FitLength(const QString& text, int maxLength)
{
    if (text.length() <= maxLength)
        return text;
    // A negative maxLength is treated as 0, giving an empty string.
    QString cut = text.left(qMax(0, maxLength));
    // '$' cannot be typed, so every one opens a placeholder.
    const int open = cut.lastIndexOf(QLatin1Char('$'));
    if (open >= 0 && cut.indexOf(QLatin1Char('}'), open) < 0)
        cut.truncate(open);
    else if (!cut.isEmpty() && cut.at(cut.length() - 1).isHighSurrogate())
        cut.chop(1);
    return cut;
}

void AlarmConfigLinkInfo::LoadTemplates()
{
    ui->cbxTemplate->clear();
    std::list<CPlanTemplateInfo> templates;
    // On failure the box stays empty and the message is shown. SetPlanInfo then selects -1 and the
    // description is hidden.
    if (const int rc = CServiceManager::GetInstance()->TemplateGetAll(templates)) {
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // Each item carries its template id as data; SetPlanInfo matches it and GetPlanInfo reads it.
    for (const CPlanTemplateInfo& t : templates)
        ui->cbxTemplate->addItem(QString::fromStdString(t.name), QVariant(static_cast<qlonglong>(t.templateId)));
}

void AlarmConfigLinkInfo::SetPlanInfo(const CAlarmPlanInfo& info)
{
    LoadTemplates();
    // UniqueConnection, because SetPlanInfo may run more than once. Repeat calls add no second
    // connection, so one pick calls OnActiveTemplate once.
    connect(ui->cbxTemplate, QOverload<int>::of(&QComboBox::activated), this, &AlarmConfigLinkInfo::OnActiveTemplate,
        Qt::UniqueConnection);
    ui->oNameEdit->setText(QString::fromStdString(info.name));
    ui->oDescEdit->setPlainText(QString::fromStdString(info.remarks));
    ui->checkEnable->setChecked(info.enabled != 0);
    (info.soundOn != 0 ? ui->btnEnableSound : ui->btnDisableSound)->setChecked(true);

    // Names in another language may make the shown text longer than the edit
    // takes: keep it whole, the operator can only shorten it.
    QString text = QString::fromStdString(info.soundText);
    ConvertTokens(false, text);
    // Example: a stored text that converts to 140 characters raises the limit to 140 instead of
    // 128, so it loads whole.
    ui->oSoundTextEdit->setMaxLength(qMax(kContentLength, text.length()));
    ui->oSoundTextEdit->setText(text);
    ui->oSoundTextEdit->setCursorPosition(0); // show its start
    RefreshExpressionMenu();

    // Starts at 0, so a template id that is not listed selects the first entry. With no entries at
    // all, -1 is selected below.
    int index = 0;
    for (int i = 0; i < ui->cbxTemplate->count(); ++i) {
        if (ui->cbxTemplate->itemData(i).toLongLong() == info.templateId) {
            index = i;
            break;
        }
    }
    ui->cbxTemplate->setCurrentIndex(ui->cbxTemplate->count() > 0 ? index : -1);
    // Called directly, because setCurrentIndex does not emit activated; only a user's pick does.
    OnActiveTemplate();
}

void AlarmConfigLinkInfo::GetPlanInfo(CAlarmPlanInfo& info) const
{
    info.soundOn = ui->btnEnableSound->isChecked() ? 1 : 0;
    info.enabled = ui->checkEnable->isChecked() ? 1 : 0;
    const int index = ui->cbxTemplate->currentIndex();
    // -1 when nothing is selected, as after ClearTemplate or when the templates could not be read.
    info.templateId = index >= 0 ? ui->cbxTemplate->itemData(index).toLongLong() : -1;
    info.name = ui->oNameEdit->text().toStdString();
    info.remarks = ui->oDescEdit->GetText().toStdString();
    QString text = ui->oSoundTextEdit->text();
    // Named placeholders are stored as numbered ones, so the saved text does not depend on the
    // language.
    ConvertTokens(true, text);
    info.soundText = text.toStdString();
}

bool AlarmConfigLinkInfo::CheckInput()
{
    if (!ui->oNameEdit->text().isEmpty())
        return true;
    ShowFailure(tr("Please enter alarm plan name."));
    return false;
}

bool AlarmConfigLinkInfo::IsNameUsed(long long planId)
{
    CAlarmPlanInfo probe;
    probe.planId = planId;
    probe.name = ui->oNameEdit->text().toStdString();
    const int rc = CServiceManager::GetInstance()->CheckAlarmNameExit(probe);
    // Any nonzero code counts as "used", and the library's text for that code is shown.
    if (rc == 0)
        return false;
    ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
    return true;
}

int AlarmConfigLinkInfo::GetTemplateIndex() const
{
    return ui->cbxTemplate->currentIndex();
}

void AlarmConfigLinkInfo::ClearTemplate()
{
    ui->cbxTemplate->setCurrentIndex(-1);
    ShowTemplateDescription(ui->oTempDesc, QString());
}

void AlarmConfigLinkInfo::OnActiveTemplate()
{
    const int index = ui->cbxTemplate->currentIndex();
    if (index < 0) {
        ShowTemplateDescription(ui->oTempDesc, QString());
        return;
    }
    CPlanTemplateInfo info;
    const int rc = CServiceManager::GetInstance()->TempGetInfo(ui->cbxTemplate->itemData(index).toLongLong(), info);
    if (rc != 0) {
        // The text shown belongs to the template chosen before.
        ShowTemplateDescription(ui->oTempDesc, QString());
        ShowFailure(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    ShowTemplateDescription(ui->oTempDesc, QString::fromStdString(info.description));
}

void AlarmConfigLinkInfo::OnSoundTextChanged()
{
    // A long loaded text lowers the limit as it shrinks, back to the usual one.
    const int length = ui->oSoundTextEdit->text().length();
    // Example: with a limit of 140, shortening the text to 135 sets the limit to 135. At 120 the
    // limit becomes 128, after which the condition no longer holds.
    if (ui->oSoundTextEdit->maxLength() > kContentLength && length < ui->oSoundTextEdit->maxLength())
        ui->oSoundTextEdit->setMaxLength(qMax(kContentLength, length));
    // Rebuilt so that a placeholder typed or deleted by hand joins or leaves the menu.
    RefreshExpressionMenu();
}

void AlarmConfigLinkInfo::OnTriggered(QAction* action)
{
    if (!action) {
        ORVANE_LOG(4, "action is null");
        return;
    }
    SoundTextEdit* edit = ui->oSoundTextEdit;
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    // The action text is the shown placeholder itself, as RefreshExpressionMenu adds it.
    const QString token = action->text();
    // A placeholder that does not fit is not inserted; the tail may be cut, never a placeholder.
    if (cursor + token.length() > edit->maxLength())
        return;
    // If text after the cursor pushes the total past the limit, FitLength cuts from the end and
    // drops a placeholder there whole. setText also fires textChanged, which removes the inserted
    // placeholder from the menu.
    edit->setText(FitLength(text.left(cursor) + token + text.mid(cursor), edit->maxLength()));
}

void AlarmConfigLinkInfo::RefreshExpressionMenu()
{
    m_expressionMenu->clear();
    const QString text = ui->oSoundTextEdit->text();
    // Goes through the names in key order, so the menu order stays fixed.
    for (auto it = m_tokenNames.cbegin(); it != m_tokenNames.cend(); ++it) {
        const QString shown = QStringLiteral("${") + it.value() + QLatin1Char('}');
        if (!text.contains(shown, Qt::CaseSensitive))
            m_expressionMenu->addAction(shown);
    }
}

#include "moc_alarmconfig_linkinfo.cpp"
