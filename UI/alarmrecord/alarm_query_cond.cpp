/*
 * Turns the history's filter values into condition items for the record query, one Add for each
 * filter that is set. The numbers of every query are written as text through one stream formatter,
 * which also prints each text.
 */
#include "alarmrecord/alarm_query_cond.h"

#include <iostream>
#include <sstream>

namespace {

template <typename T> std::string Format(T value)
{
    std::ostringstream out;
    out << value;
    std::cout << out.str() << std::endl;
    return out.str();
}

template <typename List> std::string JoinNumbers(const List& values)
{
    QString text;
    for (const auto& value : values)
        text += QString::number(value) + QLatin1Char(',');
    // Drops the last comma: {3, 7} gives "3,7", and an empty list gives an empty text.
    text.chop(1);
    return text.toUtf8().toStdString();
}

void Add(CAlarmQueryCond& cond, int field, int oper, const std::string& value)
{
    CAlarmQueryCondItem item;
    item.field = field;
    item.oper = oper;
    item.value = value;
    cond.items.push_back(item);
}

} // namespace

std::string NumberToStdString(long long value)
{
    return Format(value);
}

std::string NumberToStdString(int value)
{
    return Format(value);
}

std::string NumberToStdString(unsigned int value)
{
    return Format(value);
}

void BuildAlarmQueryCond(const AlarmFilterValues& values, int count, CAlarmQueryCond& cond)
{
    if (values.bySource && !values.source.isEmpty())
        Add(cond, ALARM_FIELD_SOURCE, QUERY_OP_TEXT_MATCH, values.source.toUtf8().toStdString());
    if (values.byType) {
        // Either way the item is a type list: one type is written alone, a group's types are
        // joined with commas.
        if (values.types.size() == 1)
            Add(cond, ALARM_FIELD_TYPE, QUERY_OP_IN_LIST, NumberToStdString(values.types.first()));
        else
            Add(cond, ALARM_FIELD_TYPE, QUERY_OP_IN_LIST, JoinNumbers(values.types));
    }
    if (values.bySubType && !values.subTypes.isEmpty()) {
        QList<int> low;
        // Sub-type ids are narrowed to int before joining.
        for (qint64 id : values.subTypes)
            low.append(static_cast<int>(id));
        Add(cond, ALARM_FIELD_SUB_TYPE, QUERY_OP_IN_LIST, JoinNumbers(low));
    }
    if (values.byStatus)
        Add(cond, ALARM_FIELD_CHECK_STATUS, QUERY_OP_EQUAL, NumberToStdString(values.status));
    // Set only when not every level is ticked, so a missing level item means all levels.
    if (values.byLevel)
        Add(cond, ALARM_FIELD_LEVEL, QUERY_OP_IN_LIST, JoinNumbers(values.levels));
    if (values.byTime) {
        // A time range is two items on the same field, the start and then the end.
        Add(cond, ALARM_FIELD_TIME, QUERY_OP_TIME_FROM, NumberToStdString(values.from));
        Add(cond, ALARM_FIELD_TIME, QUERY_OP_TIME_TO, NumberToStdString(values.to));
    }
    if (values.byUser)
        Add(cond, ALARM_FIELD_CHECK_USER, QUERY_OP_EQUAL, values.user.toUtf8().toStdString());
    // The closing item always comes last, even with no filter set. The query starts at record 0
    // and asks for count records.
    Add(cond, ALARM_FIELD_TIME, QUERY_OP_END, std::string());
    cond.count = count;
    cond.start = 0;
}
