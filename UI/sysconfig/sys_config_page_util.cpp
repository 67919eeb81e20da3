/*
 * Helpers the settings pages share: combo boxes and button groups that carry values, translated
 * notices, the Default button's ask-reset-reload sequence, and folder choice with conversion. A
 * page fills its widgets with FillCombo. It shows its record with SelectData or SelectId and reads
 * it back with DataOr or CheckedIdOr, passing the stored value so that a value with no item
 * survives a save. Each page's LoadConfig calls AfterLoad last.
 */
#include "sysconfig/sys_config_page_util.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>

#include "common/txt_err_code.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "service_manager.h"

namespace sysconfigpage {
namespace {

// The pages' names are the dialog's tree texts.
QString DlgTr(const char* text)
{
    // Translating in the "SysConfigDlg" context gives the page names and shared texts the dialog's
    // own translations.
    return QCoreApplication::translate("SysConfigDlg", text);
}

} // namespace

void FillCombo(QComboBox* box, const QList<QPair<QString, int>>& items)
{
    // The view gets the box as its parent, so it is deleted together with the box.
    box->setView(new QListView(box));
    for (const auto& item : items)
        box->addItem(item.first, item.second);
}

void SelectData(QComboBox* box, int value)
{
    // findData gives -1 when no item carries the value, and index -1 clears the selection. For
    // example, a stored 7 among items 1 to 5 shows nothing, and DataOr then returns the stored 7.
    box->setCurrentIndex(box->findData(value));
}

int DataOr(const QComboBox* box, int stored)
{
    return box->currentIndex() < 0 ? stored : box->currentData().toInt();
}

void SelectId(QButtonGroup* group, int id)
{
    if (QAbstractButton* button = group->button(id)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one button ticked; let go of it for a moment.
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    // Every button is unticked while exclusivity is off, then the group's own setting comes back.
    // A tick left from an earlier load is therefore not read back, and CheckedIdOr returns the
    // stored id.
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    group->setExclusive(exclusive);
}

int CheckedIdOr(const QButtonGroup* group, int stored)
{
    return group->checkedButton() ? group->checkedId() : stored;
}

QString PageTitle(int configId)
{
    switch (configId) {
    case SYSCONFIG_VIDEO:
        return DlgTr(QT_TRANSLATE_NOOP("SysConfigDlg", "Video"));
    case SYSCONFIG_AUDIO:
        return DlgTr(QT_TRANSLATE_NOOP("SysConfigDlg", "Audio"));
    case SYSCONFIG_SNAPSHOT:
        return DlgTr(QT_TRANSLATE_NOOP("SysConfigDlg", "Snapshot"));
    case SYSCONFIG_RECORD:
        return DlgTr(QT_TRANSLATE_NOOP("SysConfigDlg", "Recording"));
    case SYSCONFIG_STARTUP:
        return DlgTr(QT_TRANSLATE_NOOP("SysConfigDlg", "Startup"));
    case SYSCONFIG_COMM:
        return DlgTr(QT_TRANSLATE_NOOP("SysConfigDlg", "Serial Keyboard"));
    case SYSCONFIG_LOG:
        return DlgTr(QT_TRANSLATE_NOOP("SysConfigDlg", "Log"));
    case SYSCONFIG_ALARM:
        return DlgTr(QT_TRANSLATE_NOOP("SysConfigDlg", "Alarm"));
    case SYSCONFIG_SERVICE:
        return DlgTr(QT_TRANSLATE_NOOP("SysConfigDlg", "Service"));
    case SYSCONFIG_MAIL:
        return DlgTr(QT_TRANSLATE_NOOP("SysConfigDlg", "Email"));
    default:
        // A configuration id without a listed page is shown by its number.
        return QString::number(configId);
    }
}

void ShowInfo(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, text));
}

void ShowFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

QString WithReason(const QString& text, int code)
{
    return TxtErrCode::GetInstance()->WithReason(text, code);
}

void AfterLoad(QWidget* page, int configId, int readCode)
{
    // Disabling the page disables every child widget, so nothing can be edited after a failed
    // read.
    page->setEnabled(readCode == SVC_OK);
    if (readCode == SVC_OK)
        return;
    ORVANE_LOG(4, "GetSysConfig(%d) failed: %d; the page is shown read-only", configId, readCode);
    ShowFailure(DlgTr(QT_TRANSLATE_NOOP("SysConfigDlg", "%1: Failed to read client configurations.(%2)"))
                    .arg(PageTitle(configId), TxtErrCode::GetInstance()->GetErrText(readCode)));
}

bool RestoreDefaults(const std::function<int()>& reset, const std::function<void()>& reload,
    const QString& failed, const QString& saved)
{
    if (MyMessagBox::ShowMsg(MyMessagBox::MSG_YES_NO,
            QCoreApplication::translate("SysConfigDlg", "Restore values to the defaults?"))
        != QDialog::Accepted)
        return false;
    // Any nonzero code from reset is a failure; reload is skipped, so the page keeps showing what
    // it showed before.
    if (const int rc = reset()) {
        ShowFailure(WithReason(failed, rc));
        return false;
    }
    reload();
    ShowInfo(saved);
    return true;
}

QString FolderForStore(const QString& chosen)
{
    // The length is checked before the slash is added: a 128-character folder passes and becomes
    // 129 characters, while a 129-character one is refused.
    if (chosen.size() > kMaxFolderLength)
        return QString();
    QString folder = chosen;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QString converted;
    // A nonzero code from the conversion refuses the folder the same way a too long one is
    // refused, by returning an empty string.
    if (const int rc = CCommonUtil::ConvertFolderPath(folder, converted)) {
        ORVANE_LOG(4, "ConvertFolderPath(%s) failed: %d", qUtf8Printable(folder), rc);
        return QString();
    }
    return converted;
}

bool ChooseFolder(QWidget* page, const QString& caption, QLineEdit* edit)
{
    const QString chosen
        = QFileDialog::getExistingDirectory(page, caption, edit->text(), QFileDialog::ShowDirsOnly);
    // An empty answer from the dialog is a cancelled choice; the edit keeps its text.
    if (chosen.isEmpty())
        return false;
    const QString folder = FolderForStore(chosen);
    if (folder.isEmpty()) {
        ShowInfo(DlgTr(QT_TRANSLATE_NOOP("SysConfigDlg", "The path is too long. Please select a valid one.")));
        return false;
    }
    edit->setText(folder);
    return true;
}

} // namespace sysconfigpage
