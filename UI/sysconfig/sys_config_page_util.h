#pragma once
// What the settings pages of the client configuration dialog share: their
// combo boxes and button groups (a stored value without an item stays as it
// is until the operator picks one), their notices, the Default button's
// sequence and the folder choice.

#include <functional>

#include <QList>
#include <QPair>
#include <QString>

#include "sysconfig/sys_config_record.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QWidget;

namespace sysconfigpage {

// Gives the combo box a plain list view and the items, each with its value as user data.
void FillCombo(QComboBox* box, const QList<QPair<QString, int>>& items);
// Selects the item carrying `value`; none when no item does.
void SelectData(QComboBox* box, int value);
// The value of the current item, or `stored` when there is none.
int DataOr(const QComboBox* box, int stored);
// Ticks the button of the id; none when no button has it.
void SelectId(QButtonGroup* group, int id);
// The id of the ticked button, or `stored` when none is ticked.
int CheckedIdOr(const QButtonGroup* group, int stored);

// The page's name in the dialog's tree, for notices ("Snapshot").
QString PageTitle(int configId);
void ShowInfo(const QString& text);
void ShowFailure(const QString& text);
// "text(reason)": the service code's text after a fixed text.
QString WithReason(const QString& text, int code);
// After a page loaded its record: a failed read is shown, and the page is
// left read-only, since nothing it shows came from the record.
void AfterLoad(QWidget* page, int configId, int readCode);

// The Default button: asks, resets the record, reloads the page and says so;
// a failed reset leaves the page as it was. `failed` and `saved` are the
// page's own texts. True when the defaults were restored.
bool RestoreDefaults(const std::function<int()>& reset, const std::function<void()>& reload,
    const QString& failed, const QString& saved);

template <typename Record>
bool RestoreDefaults(SysConfigRecord<Record>& record, const std::function<void()>& reload,
    const QString& failed, const QString& saved)
{
    return RestoreDefaults([&record] { return record.Reset(); }, reload, failed, saved);
}

// Folders of the snapshot and recording pages: at most this many characters
// before the trailing "/" is added.
constexpr int kMaxFolderLength = 128;
// Asks for a folder starting at the edit's text and puts the converted folder
// (with a trailing "/") into the edit; a cancelled choice changes nothing, a
// too long one is refused with a notice. True when the edit changed.
bool ChooseFolder(QWidget* page, const QString& caption, QLineEdit* edit);
// The folder text the pages store for a chosen folder, or an empty string
// when it is too long or cannot be converted.
QString FolderForStore(const QString& chosen);

} // namespace sysconfigpage
