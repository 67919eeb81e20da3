/*
 * Edits one wall entry's keyboard number. SetInfo fills the number field and a disabled wall
 * field, and keeps the wall id, the starting number and the numbers in use. OK refuses an empty
 * field, refuses a number held by another entry, then emits sendCurrentWallInfo with the wall id
 * and the new number and accepts.
 */
#include "group/keyboard_rt_wall_mod_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "group/group_widgets.h"
#include "group/rt_wall_info_model_ex.h"
#include "kit/custom_edit.h"

KeyboardRTWallModDlg::KeyboardRTWallModDlg(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("KeyboardRTWallModDlg"));
    resize(317, 140);
    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(30);
    auto* grid = new QGridLayout();
    auto* numberLabel = new QLabel(tr("Keyboard No."), this);
    numberLabel->setObjectName(QStringLiteral("label"));
    m_pNumber = new CustomEdit(this);
    m_pNumber->setObjectName(QStringLiteral("keyboardCode"));
    auto* wallLabel = new QLabel(tr("QV Video Wall"), this);
    wallLabel->setObjectName(QStringLiteral("label_2"));
    m_pWall = new QLineEdit(this);
    m_pWall->setObjectName(QStringLiteral("RTWallName"));
    m_pWall->setEnabled(false);
    grid->addWidget(numberLabel, 0, 0);
    grid->addWidget(m_pNumber, 0, 1);
    grid->addWidget(wallLabel, 1, 0);
    grid->addWidget(m_pWall, 1, 1);
    layout->addLayout(grid, 1);
    layout->addLayout(GroupWidgets::OkCancelRow(this, &m_pOk, &m_pCancel));
    // Slots bind to the names the buttons carry now. The renaming below does not undo that.
    QMetaObject::connectSlotsByName(this);

    m_pNumber->SetRange(NETKB_WALL_NUMBER_MAX, NETKB_WALL_NUMBER_MIN);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Edit Item"));
    m_pCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pOk->setObjectName(QStringLiteral("btnPublic"));
    m_pWall->setObjectName(QStringLiteral("editPublic"));
}

void KeyboardRTWallModDlg::SetInfo(const CNetKBRTWallInfo& entry, const QList<int>& takenNumbers)
{
    m_pNumber->setText(QString::number(entry.number));
    // WallText asks the service for the names, so a wall it cannot find shows empty parts.
    m_pWall->setText(RTWallInfoModelEx::WallText(entry.wallId));
    // Includes the entry's own number, which on_btnOK_clicked exempts.
    m_taken = takenNumbers;
    m_wallId = entry.wallId;
    m_startNumber = entry.number;
}

void KeyboardRTWallModDlg::on_btnOK_clicked()
{
    // Empty text is refused before toInt, which would turn it into 0.
    if (m_pNumber->text().isEmpty()) {
        GroupWidgets::Inform(tr("Please input a keyboard number."));
        return;
    }
    // toInt yields 0 for text it cannot parse.
    const int number = m_pNumber->text().toInt();
    // The entry's own number is no conflict: confirming it unchanged is allowed.
    if (number != m_startNumber && m_taken.contains(number)) {
        GroupWidgets::Inform(tr("The keyboard number already exists. Please try again."));
        return;
    }
    // Built fresh, with only wallId and number set.
    CNetKBRTWallInfo entry;
    entry.wallId = m_wallId;
    entry.number = number;
    // Emitted before accept, so a receiver has the entry by the time exec returns Accepted.
    emit sendCurrentWallInfo(entry);
    accept();
}

void KeyboardRTWallModDlg::on_btnCancel_clicked()
{
    // Nothing is emitted, and exec does not return Accepted.
    close();
}

#include "moc_keyboard_rt_wall_mod_dlg.cpp"
