/*
 * Serves the plan list as a four-column table over a list of plan pointers owned elsewhere. Ticks
 * are kept as plan ids, not row numbers, so they survive reordering and filtering, and template
 * names are fetched lazily into a cache. Row moves from the base model are applied to the shared
 * list itself, so the owner sees the new order.
 */
#include "alarmplan/alarmconfig_plan_model.h"

#include "service_manager.h"

AlarmConfigPlanModel::AlarmConfigPlanModel(QTableView* view, QList<CAlarmPlanInfo*>* plans, QObject* parent)
    : ModelEx(view, parent)
    , m_plans(plans)
{
    // Column 0 holds the tick box and has a check mark as its header.
    m_headers << QStringLiteral("√") << tr("Name") << tr("Time Template") << tr("Status");
    connect(this, &ModelEx::changePos, this, &AlarmConfigPlanModel::OnChangePos);
}

int AlarmConfigPlanModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: an index with a parent, or a null list pointer, gives no rows.
    return parent.isValid() || !m_plans ? 0 : m_plans->size();
}

int AlarmConfigPlanModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QString AlarmConfigPlanModel::TemplateName(qint64 templateId) const
{
    // A name is fetched only on a cache miss.
    auto it = m_templateNames.constFind(templateId);
    if (it != m_templateNames.constEnd())
        return it.value();
    CPlanTemplateInfo info;
    QString name;
    // When the service call fails the name stays empty, and that empty string is cached too, so it
    // is not asked for again until DropTemplateNames.
    if (CServiceManager::GetInstance()->TempGetInfo(templateId, info) == 0) {
        name = QString::fromStdString(info.name);
        // An unnamed template goes by its number, as the schedule page calls it
        // (after the two built-in ones).
        if (name.isEmpty())
            name = tr("Template %1").arg(templateId - 2);
    }
    m_templateNames.insert(templateId, name);
    return name;
}

QVariant AlarmConfigPlanModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount() || index.column() < 0
        || index.column() >= columnCount())
        return QVariant();
    const CAlarmPlanInfo* plan = m_plans->at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 1:
            return QString::fromStdString(plan->name);
        case 2:
            return TemplateName(plan->templateId);
        case 3:
            return plan->enabled != 0 ? tr("Enabled") : tr("Disabled");
        default:
            return QString();
        }
    }
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_checkedIds.contains(plan->planId) ? Qt::Checked : Qt::Unchecked;
    // Row colours, such as the hovered row's, come from the base model.
    if (role == Qt::BackgroundRole || role == Qt::ForegroundRole)
        return ModelEx::data(index, role);
    return QVariant();
}

bool AlarmConfigPlanModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount() || index.column() != 0
        || role != Qt::CheckStateRole)
        return false;
    const qint64 id = m_plans->at(index.row())->planId;
    // Any value other than Unchecked counts as a tick.
    if (value.toInt() == Qt::Unchecked)
        m_checkedIds.removeOne(id);
    else
        m_checkedIds.append(id);
    emit dataChanged(index, index);
    return true;
}

void AlarmConfigPlanModel::ToggleCheckAll()
{
    // For example, with five rows and five ticks every tick is dropped, but with three ticks the
    // rows the filter shows are ticked.
    const bool all = m_checkedIds.size() == rowCount();
    m_checkedIds.clear();
    if (!all) {
        QTableView* view = GetView();
        for (int row = 0; row < rowCount(); ++row) {
            // Without a view no row counts as hidden, so every row is ticked.
            if (!view || !view->isRowHidden(row))
                m_checkedIds.append(m_plans->at(row)->planId);
        }
    }
    Refresh();
}

void AlarmConfigPlanModel::OnChangePos(int a, int b)
{
    // Out-of-range positions are ignored, so a bad move leaves the list as it was.
    if (a >= 0 && b >= 0 && a < m_plans->size() && b < m_plans->size())
        m_plans->swapItemsAt(a, b);
}

bool AlarmConfigPlanModel::ApplyRowOrder(const QVector<int>& order)
{
    // The shared list is reordered in place, so the owning widget sees the new order.
    PermuteRows(*m_plans, order);
    return true;
}

#include "moc_alarmconfig_plan_model.cpp"
