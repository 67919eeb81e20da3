/*
 * Runs a modal dialog that edits one keyboard camera entry. SetInfo fills it from the entry and
 * the service. OK checks the number against the other entries' numbers, then emits the edited
 * entry through sendCurrentCamInfo before accepting. The camera cannot be changed: the name field
 * is disabled, and the camera id is carried over from SetInfo.
 */
#include "group/keyboard_cam_modify_dlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include "group/group_widgets.h"
#include "kit/custom_edit.h"
#include "service_manager.h"

KeyboardCamModifyDlg::KeyboardCamModifyDlg(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("KeyboardCamModifyDlg"));
    resize(318, 194);
    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(30);
    auto* grid = new QGridLayout();
    auto* numberLabel = new QLabel(tr("Keyboard No."), this);
    numberLabel->setObjectName(QStringLiteral("label"));
    m_pNumber = new CustomEdit(this);
    m_pNumber->setObjectName(QStringLiteral("keyboardCode"));
    auto* nameLabel = new QLabel(tr("Name"), this);
    nameLabel->setObjectName(QStringLiteral("label_2"));
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QStringLiteral("camName"));
    m_pName->setEnabled(false);
    auto* streamLabel = new QLabel(tr("Stream Type"), this);
    streamLabel->setObjectName(QStringLiteral("label_3"));
    m_pStreams = new QComboBox(this);
    m_pStreams->setObjectName(QStringLiteral("cbxStreamType"));
    grid->addWidget(numberLabel, 0, 0);
    grid->addWidget(m_pNumber, 0, 1);
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(m_pName, 1, 1);
    grid->addWidget(streamLabel, 2, 0);
    grid->addWidget(m_pStreams, 2, 1);
    layout->addLayout(grid, 1);
    layout->addLayout(GroupWidgets::OkCancelRow(this, &m_pOk, &m_pCancel));
    // Binds on_btnOK_clicked and on_btnCancel_clicked to the buttons OkCancelRow named btnOK and
    // btnCancel. Renaming them afterwards keeps the connections already made.
    QMetaObject::connectSlotsByName(this);

    m_pNumber->SetRange(NETKB_CAMERA_NUMBER_MAX, NETKB_CAMERA_NUMBER_MIN);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Edit Item"));
    m_pCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pOk->setObjectName(QStringLiteral("btnPublic"));
    m_pName->setObjectName(QStringLiteral("editPublic"));
    m_pStreams->setView(new QListView(m_pStreams));
}

void KeyboardCamModifyDlg::SetInfo(const CNetKBCameraInfo& entry, const QList<int>& takenNumbers)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    m_pNumber->setText(QString::number(entry.number));
    m_cameraId = entry.cameraId;
    m_taken = takenNumbers;
    m_startNumber = entry.number;
    CCameraBean camera;
    // A failed lookup is only logged, and the dialog still opens.
    if (const int rc = svc->GroupGetCamera(entry.cameraId, camera))
        ORVANE_LOG(3, "GroupGetCamera(%lld) failed: %d", entry.cameraId, rc);
    m_pName->setText(QString::fromStdString(camera.name));
    // Stays 0 if the query fails, which leaves Main Stream as the only choice.
    int streams = 0;
    if (const int rc = svc->DevGetMaxStreamNum(CCameraBean::ElementOf(entry.cameraId), &streams))
        ORVANE_LOG(3, "DevGetMaxStreamNum(%lld) failed: %d", entry.cameraId, rc);
    m_pStreams->clear();
    m_pStreams->addItem(tr("Main Stream"));
    // A count of 2 adds Sub Stream, and 3 adds Sub and Third. Any other count, 0 included, leaves
    // Main Stream alone.
    if (streams == 2 || streams == 3)
        m_pStreams->addItem(tr("Sub Stream"));
    if (streams == 3)
        m_pStreams->addItem(tr("Third Stream"));
    // After the clear, index 0 is current, so a stored type outside the list leaves Main Stream
    // selected.
    if (entry.streamType >= 0 && entry.streamType < m_pStreams->count())
        m_pStreams->setCurrentIndex(entry.streamType);
}

void KeyboardCamModifyDlg::on_btnOK_clicked()
{
    // Checked before toInt, which would turn empty text into 0.
    if (m_pNumber->text().isEmpty()) {
        GroupWidgets::Inform(tr("Please enter a keyboard number."));
        return;
    }
    const int number = m_pNumber->text().toInt();
    // The entry's own starting number passes even though it is in m_taken. For example, with start
    // 5 and taken {3, 5}, 5 is accepted and 3 is refused.
    if (number != m_startNumber && m_taken.contains(number)) {
        GroupWidgets::Inform(tr("The keyboard number already exists. Please try again."));
        return;
    }
    CNetKBCameraInfo entry;
    entry.number = number;
    // The combo index is stored as the stream type: 0 main, 1 sub, 2 third.
    entry.streamType = m_pStreams->currentIndex();
    entry.cameraId = m_cameraId;
    // Emitted before accept, so the receiver already holds the entry when exec returns Accepted.
    emit sendCurrentCamInfo(entry);
    accept();
}

void KeyboardCamModifyDlg::on_btnCancel_clicked()
{
    // Callers treat any result other than Accepted as a cancel.
    close();
}

#include "moc_keyboard_cam_modify_dlg.cpp"
