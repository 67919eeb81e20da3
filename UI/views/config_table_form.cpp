#include "views/config_table_form.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

#include "kit/custom_icon_btn.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "kit/search_edit.h"
#include "kit/table_view_ex.h"
#include "views/views_popups.h"

namespace {

struct ButtonSpec {
    const char* name;
    const char* text;
    const char* icon; // ":/pic/button/<icon>_normal.png" and "_active.png"
};

} // namespace

ConfigTableForm::ConfigTableForm(const Setup& setup, QWidget* parent)
    : PageForm(parent)
    , m_setup(setup)
{
    BuildForm();
}

ConfigTableForm::~ConfigTableForm()
{
    if (m_bAttached)
        CServiceManager::GetInstance()->DetachServiceEvent(this, static_cast<tagEventGroup>(m_setup.eventGroup));
    m_pTable->setModel(nullptr);
    delete m_pModel;
}

void ConfigTableForm::BuildForm()
{
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 5, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PanelBackgroud"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);
    layout->setSpacing(10);
    layout->setContentsMargins(10, 0, 10, 0);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);

    const ButtonSpec buttons[] = {
        { "btnAdd", QT_TR_NOOP("Add"), "add" },
        { "btnEdit", QT_TR_NOOP("Edit"), "edit" },
        { "btnDel", QT_TR_NOOP("Delete"), "del" },
        { "btnEnable", QT_TR_NOOP("Enable"), "enable" },
        { "btnDisable", QT_TR_NOOP("Disable"), "disable" },
    };
    const int count = m_setup.enableButtons ? 5 : 3;
    for (int i = 0; i < count; ++i) {
        auto* button = new CustomIconBtn(frame);
        button->setObjectName(QLatin1String(buttons[i].name));
        button->setText(tr(buttons[i].text));
        button->setFixedHeight(30);
        button->setIconSize(QSize(24, 24));
        button->SetIcons(QStringLiteral(":/pic/button/%1_normal.png").arg(QLatin1String(buttons[i].icon)),
            QStringLiteral(":/pic/button/%1_active.png").arg(QLatin1String(buttons[i].icon)), QString());
        row->addWidget(button);
        switch (i) {
        case 0:
            connect(button, &QPushButton::clicked, this, &ConfigTableForm::OnAdd);
            break;
        case 1:
            connect(button, &QPushButton::clicked, this, &ConfigTableForm::OnEdit);
            break;
        case 2:
            connect(button, &QPushButton::clicked, this, &ConfigTableForm::OnDelete);
            break;
        default:
            connect(button, &QPushButton::clicked, this, [this, i] { OnEnable(i == 3 ? 1 : 0); });
        }
    }
    row->addStretch();
    m_pSearch = new SearchEdit(frame);
    m_pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    m_pSearch->setFixedWidth(140);
    row->addWidget(m_pSearch);
    m_pTable = new TableViewEx(frame);
    m_pTable->setObjectName(QStringLiteral("oTableView"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    m_pTable->setSortingEnabled(false);
    layout->addWidget(m_pTable);
}

void ConfigTableForm::Start(ConfigTableModel* model, const QList<int>& widths)
{
    m_pModel = model;
    m_pTable->setModel(m_pModel);
    for (int column = 0; column < widths.size(); ++column)
        m_pTable->setColumnWidth(column, widths.at(column));
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    connect(m_pTable, &QTableView::entered, this, [this](const QModelIndex& index) { m_pModel->SetHoverRow(index.row()); });
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &ConfigTableForm::OnHeaderPressed);
    connect(m_pSearch, &SearchEdit::input_changed, this, [this](const QString& keyword) { m_pModel->FilterRows(keyword); });
    connect(this, &ConfigTableForm::report_event, this, &ConfigTableForm::Reload, Qt::QueuedConnection);
    Reload();
    m_bAttached = CServiceManager::GetInstance()->AttachServiceEvent(
                      this, static_cast<tagEventGroup>(m_setup.eventGroup))
        == SVC_OK;
}

void ConfigTableForm::OnServiceEvent(CEventBean* event)
{
    if (event && event->type == m_setup.eventType)
        emit report_event();
}

void ConfigTableForm::Reload()
{
    QList<ConfigRow> rows;
    if (const int rc = QueryRows(rows)) {
        // What the table shows stays, checks included, until a reload succeeds.
        viewsui::ShowCode(rc);
        return;
    }
    const int scroll = m_pTable->verticalScrollBar()->value();
    m_pModel->SetRows(rows);
    m_pTable->verticalScrollBar()->setValue(scroll);
}

void ConfigTableForm::OnHeaderPressed(int column)
{
    if (column == 0)
        m_pModel->CheckAll();
}

void ConfigTableForm::OnAdd()
{
    OpenEditor(-1);
}

void ConfigTableForm::OnEdit()
{
    const QList<qint64>& checked = m_pModel->CheckedIds();
    if (checked.size() != 1) {
        viewsui::ShowFailure(tr("Please select one item."));
        return;
    }
    OpenEditor(checked.first());
}

bool ConfigTableForm::TakeBatch(std::list<CBatchTaskResult>& batch)
{
    const QList<qint64>& checked = m_pModel->CheckedIds();
    if (checked.isEmpty()) {
        viewsui::ShowFailure(tr("Please select at least one item."));
        return false;
    }
    for (qint64 id : checked)
        batch.emplace_back(id, 0);
    return true;
}

void ConfigTableForm::ReportBatch(int rc, const std::list<CBatchTaskResult>& batch)
{
    if (rc != SVC_OK)
        viewsui::ShowCode(rc);
    else
        PopInfo::GetInstance()->ShowBatchResult(batch, false);
}

void ConfigTableForm::OnDelete()
{
    std::list<CBatchTaskResult> batch;
    if (!TakeBatch(batch))
        return;
    if (MyMessagBox::ShowMsg(1, tr("Deleting the item(s) may affect existing services. Continue?")) != 1)
        return;
    ReportBatch(DeleteBatch(batch), batch);
    m_pModel->CheckedIds().clear();
    m_pTable->viewport()->update();
}

void ConfigTableForm::OnEnable(int enable)
{
    std::list<CBatchTaskResult> batch;
    if (TakeBatch(batch))
        ReportBatch(EnableBatch(enable, batch), batch);
}

int ConfigTableForm::EnableBatch(int, std::list<CBatchTaskResult>&)
{
    return SVC_ERR_NOT_SUPPORTED;
}
