/*
 * Shows a list of source items it does not own, reading names through a cache that signals when
 * names go stale, after which the source column is repainted. Check marks are held as item keys
 * rather than row numbers, so they follow their rows through sorting. The filter never removes
 * rows: it hides them in the view, and check-all only ticks rows still shown.
 */
#include "alarmplan/alarm_src_model.h"

#include "alarmplan/alarm_source_names.h"
#include "alarmrecord/alarm_vocabulary.h"

AlarmSrcModel::AlarmSrcModel(QTableView* view, QList<CAlarmSrcItem*>* rows, QObject* parent)
    : ModelEx(view, parent)
    , m_rows(rows)
    , m_names(new AlarmSourceNames(this))
{
    m_headers << QStringLiteral("\u221A") << tr("No.") << tr("Alarm Source") << tr("Alarm Type");
    if (view) {
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    // Direct, so the rows are swapped before the emit in ModelEx returns.
    connect(this, &ModelEx::changePos, this, &AlarmSrcModel::OnChangePos, Qt::DirectConnection);
    connect(m_names, &AlarmSourceNames::names_changed, this, [this] { RepaintColumn(ColSource); });
}

int AlarmSrcModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_rows)
        return 0;
    return m_rows->size();
}

int AlarmSrcModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AlarmSrcModel::data(const QModelIndex& index, int role) const
{
    // rowCount() is 0 when there is no list, so the at() below is never reached without one.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= rowCount())
        return QVariant();
    const CAlarmSrcItem* item = m_rows->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == ColCheck)
        return m_checkedKeys.contains(item->key) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case ColCheck:
            return QString();
        case ColNumber:
            // The number is the position, so it stays 1 to n after sorting.
            return QString::number(index.row() + 1);
        case ColSource:
            return m_names->Name(item->source);
        case ColType:
            return AlarmVocabulary::GetAlarmTypeName(1, item->source.alarmType, item->source.subType);
        default:
            return QVariant();
        }
    }
    return ModelEx::data(index, role);
}

bool AlarmSrcModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != ColCheck || !index.isValid()
        || index.row() >= rowCount())
        return false;
    const int key = m_rows->at(index.row())->key;
    // Unchecked is 0; any other value appends the key even if present, and removeAll then drops
    // every copy.
    if (value == QVariant(0))
        m_checkedKeys.removeAll(key);
    else
        m_checkedKeys.append(key);
    emit dataChanged(index, index);
    return true;
}

void AlarmSrcModel::CheckAll()
{
    if (m_checkedKeys.size() != rowCount()) {
        m_checkedKeys.clear();
        QTableView* view = GetView();
        for (int r = 0; r < rowCount(); ++r) {
            if (!view || !view->isRowHidden(r))
                m_checkedKeys.append(m_rows->at(r)->key);
        }
    } else {
        m_checkedKeys.clear();
    }
    // Repaint the marks only: a reset would show the rows the filter bar hides.
    RepaintColumn(ColCheck);
}

void AlarmSrcModel::OnChangePos(int first, int second)
{
    // Indexes outside the list are ignored.
    if (!m_rows || first < 0 || second < 0 || first >= m_rows->size() || second >= m_rows->size())
        return;
    m_rows->swapItemsAt(first, second);
}

bool AlarmSrcModel::ApplyRowOrder(const QVector<int>& order)
{
    // One permutation instead of a swap per inversion; the result is the same.
    if (!m_rows || order.size() != m_rows->size())
        return false;
    PermuteRows(*m_rows, order);
    return true;
}

void AlarmSrcModel::RepaintColumn(int column)
{
    // An empty model has no cells to repaint, so nothing is emitted.
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

void AlarmSrcModel::SetRowFilter(const QSet<long long>& types, const QString& keyword)
{
    m_filterTypes = types;
    FilterRows(keyword);
}

void AlarmSrcModel::FilterRows(QString keyword)
{
    // Stored before the view check, so the keyword is kept even without a view.
    StoreFilterKeyword(keyword);
    QTableView* view = GetView();
    if (!view)
        return;
    for (int r = 0; r < rowCount(); ++r) {
        // A row must pass the type set first; the keyword is then sought in each column's display
        // text, the number column included, so the keyword 3 shows row 3.
        bool show = m_filterTypes.isEmpty() || m_filterTypes.contains(m_rows->at(r)->source.alarmType);
        if (show && !keyword.isEmpty()) {
            show = false;
            for (int c = 0; c < ColumnCount && !show; ++c)
                show = data(index(r, c)).toString().contains(keyword, Qt::CaseInsensitive);
        }
        // Only rows whose hidden state changes are touched.
        if (view->isRowHidden(r) == show)
            view->setRowHidden(r, !show);
    }
}

#include "moc_alarm_src_model.cpp"
