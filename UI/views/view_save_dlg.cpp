/*
 * Implements the Save View dialog. Two exclusive radio buttons choose between saving into the
 * current view and "Save As", and the name field is enabled only for "Save As". SetCurView sets
 * the starting choice, on_btnOK_clicked rejects an empty "Save As" name, and GetSaveAsName reports
 * the choice afterwards.
 */
#include "views/view_save_dlg.h"
#include "ui_view_save_dlg.h"

#include <QButtonGroup>
#include <QRadioButton>

#include "kit/custom_edit.h"
#include "views/views_popups.h"

ViewSaveDlg::ViewSaveDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::ViewSaveDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The style sheet draws the buttons by these names; the slots are already joined.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    m_pSave = ui->btnSave;
    m_pSaveAs = ui->btnSaveAs;
    m_pName = ui->oViewName;
    // Text input limited to kMaxNameLength characters.
    m_pName->SetInputType(CustomEdit::InputText, kMaxNameLength, 1);

    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    m_pGroup->addButton(m_pSave);
    m_pGroup->addButton(m_pSaveAs);
    // The name field's enabled state follows the "Save As" button from here on.
    connect(m_pSaveAs, &QRadioButton::toggled, m_pName, &QWidget::setEnabled);
    m_pSave->setChecked(true);
    m_pName->setEnabled(false);
}

ViewSaveDlg::~ViewSaveDlg()
{
    delete m_pGroup;
    delete ui;
}

void ViewSaveDlg::SetCurView(qint64 id, const QString& name)
{
    // Without a current view, "Save" is disabled and "Save As" is forced on, with the name field
    // enabled.
    if (id <= 0) {
        m_pSave->setEnabled(false);
        m_pSaveAs->setChecked(true);
        m_pName->setEnabled(true);
        return;
    }
    m_pSave->setText(tr("Save (%1)").arg(name));
    m_pSave->setChecked(true);
    m_pName->setEnabled(false);
}

bool ViewSaveDlg::GetSaveAsName(QString& name) const
{
    // Returns false and leaves name unchanged when "Save" is chosen.
    if (!m_pSaveAs->isChecked())
        return false;
    name = m_pName->text();
    return true;
}

void ViewSaveDlg::on_btnOK_clicked()
{
    // Only an empty name under "Save As" keeps the dialog open.
    if (m_pSaveAs->isChecked() && m_pName->text().isEmpty()) {
        viewsui::ShowFailure(tr("The name cannot be empty."));
        return;
    }
    accept();
}

void ViewSaveDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_view_save_dlg.cpp"
