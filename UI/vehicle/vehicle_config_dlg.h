#pragma once
// The editor of one vehicle watch-list task: name, plate (prefix and the
// rest), period, cause, remarks and an optional photo of at most 2 MiB. OK
// stores the task and closes only when the service took it.

#include <functional>

#include <QByteArray>
#include <QString>

#include "kit/dialog_ex.h"
#include "records_vehicle.h"

class ClickedLabel;

namespace Ui {
class VehicleConfigDlg;
}

class VehicleConfigDlg : public DialogEx {
    Q_OBJECT

public:
    // -1 adds a task; any other id edits that task.
    explicit VehicleConfigDlg(qint64 taskId, QWidget* parent = nullptr);
    ~VehicleConfigDlg() override;

    // The photo file picker; tests put their own in place of the file dialog.
    static std::function<QString(QWidget*)>& FileChooser();
    // The prefix of `plate` among `prefixes`: the longest that starts it, or -1.
    static int MatchPrefix(const QString& plate, const QStringList& prefixes);

    const QByteArray& PhotoBytes() const { return m_baPic; }

private slots:
    void on_btnCancel_clicked();
    void on_picBrower_clicked();
    void on_btnOK_clicked();

private:
    void InitProvinceList();
    void InitCauseList();
    void ShowTaskInfo(const CVehicleTaskInfo& task);
    void ShowPhoto(const QByteArray& bytes);

    Ui::VehicleConfigDlg* ui;
    bool m_bAdd = true;
    qint64 m_nTaskId = -1;
    int m_nStatus = 1;
    int m_nReadError = 0; // the edited task could not be read: nothing is written back
    QByteArray m_baPic;
    ClickedLabel* m_pPicLabel = nullptr;
    // The plate as read, and how it was shown: an unedited plate goes back as it was.
    QString m_strPlate;
    QString m_strShownPrefix;
    QString m_strShownRest;
};
