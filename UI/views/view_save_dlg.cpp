#include "views/view_save_dlg.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "kit/custom_edit.h"
#include "views/views_dialog_form.h"
#include "views/views_popups.h"

ViewSaveDlg::ViewSaveDlg(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("ViewSaveDlg"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Save View"));
    resize(346, 231);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(22, 30, 22, 22);
    auto* inner = new QVBoxLayout;
    inner->setSpacing(15);
    inner->setContentsMargins(0, 15, 0, 0);
    m_pSave = new QRadioButton(tr("Save"), this);
    m_pSave->setObjectName(QStringLiteral("btnSave"));
    m_pSaveAs = new QRadioButton(tr("Save As"), this);
    m_pSaveAs->setObjectName(QStringLiteral("btnSaveAs"));
    inner->addWidget(m_pSave);
    inner->addWidget(m_pSaveAs);
    auto* row = new QHBoxLayout;
    row->addSpacing(15);
    row->addWidget(new QLabel(tr("Name"), this));
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("oViewName"));
    m_pName->setFixedWidth(200);
    m_pName->SetInputType(CustomEdit::InputText, kMaxNameLength, 1);
    row->addWidget(m_pName);
    row->addStretch();
    inner->addLayout(row);
    outer->addLayout(inner);
    outer->addStretch();
    const viewsui::OkCancel buttons = viewsui::AddOkCancelRow(outer, this);
    buttons.ok->setText(tr("OK"));
    buttons.cancel->setText(tr("Cancel"));
    connect(buttons.ok, &QPushButton::clicked, this, &ViewSaveDlg::on_btnOK_clicked);
    connect(buttons.cancel, &QPushButton::clicked, this, &ViewSaveDlg::on_btnCancel_clicked);

    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    m_pGroup->addButton(m_pSave);
    m_pGroup->addButton(m_pSaveAs);
    connect(m_pSaveAs, &QRadioButton::toggled, m_pName, &QWidget::setEnabled);
    m_pSave->setChecked(true);
    m_pName->setEnabled(false);
}

void ViewSaveDlg::SetCurView(qint64 id, const QString& name)
{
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
    if (!m_pSaveAs->isChecked())
        return false;
    name = m_pName->text();
    return true;
}

void ViewSaveDlg::on_btnOK_clicked()
{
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
