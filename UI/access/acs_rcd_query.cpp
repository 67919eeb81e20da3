/*
 * Helpers for the record tab and the export: paging arithmetic, quick date ranges, the service
 * query built from the filter, and the text of each record for CSV.
 */
#include "access/acs_rcd_query.h"

#include "access/accessctrl_rcdform.h"
#include "alarmrecord/alarm_vocabulary.h"
#include "common/local_time_text.h"
#include "common/txt_rc.h"
#include "records_alarm.h"

namespace acsrcd {

int PageCount(int total, int pageSize)
{
    if (pageSize <= 0 || total <= 0)
        return 1;
    // Ceiling division in long long to avoid overflow: a total of 45 at size 20 gives (45+19)/20 =
    // 3; no records still count as 1 page.
    return static_cast<int>((static_cast<long long>(total) + pageSize - 1) / pageSize);
}

PageRequest RequestOf(int page, int pageSize, int total)
{
    PageRequest request;
    const int pages = PageCount(total, pageSize);
    // The page is clamped to 1..pages, and the offset is capped at INT_MAX.
    page = qBound(1, page, pages);
    request.offset = static_cast<int>(qMin<long long>(static_cast<long long>(pageSize) * (page - 1), INT_MAX));
    // The last page asks for the remainder; a total of 0 gives page 1 of 1 with count 0.
    request.count = page == pages ? qMax(0, total - request.offset) : pageSize;
    return request;
}

QDate QuickRangeStart(const QDate& today, QuickRange range)
{
    switch (range) {
    case LAST_7_DAYS:
        // The 30-day range is counted in days; the 3-month range uses calendar months.
        return today.addDays(-7);
    case LAST_30_DAYS:
        return today.addDays(-30);
    case LAST_3_MONTHS:
        return today.addMonths(-3);
    }
    // Reached only for a value outside the three cases.
    return today;
}

namespace {

void Append(CAcsLogQueryInfo& query, int field, int compare, const QString& value)
{
    CAcsLogQueryCond cond;
    cond.nField = field;
    cond.nCompare = compare;
    cond.strValue = value.toUtf8().toStdString();
    query.conds.push_back(cond);
}

QString Seconds(const QDateTime& time)
{
    // Whole seconds since the epoch, with milliseconds dropped.
    return QString::number(time.toMSecsSinceEpoch() / 1000);
}

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

} // namespace

CAcsLogQueryInfo BuildQuery(const Filter& filter, int count)
{
    CAcsLogQueryInfo query;
    query.nCount = count;
    query.nOffset = 0;
    // An invalid time adds no condition, leaving that end of the range open.
    if (filter.start.isValid())
        Append(query, ACS_LOG_FIELD_TIME, ACS_LOG_CMP_NOT_BEFORE, Seconds(filter.start));
    if (filter.end.isValid())
        Append(query, ACS_LOG_FIELD_TIME, ACS_LOG_CMP_NOT_AFTER, Seconds(filter.end));
    // Texts go as LIKE texts: what is typed is searched for as it is.
    if (!filter.doorName.isEmpty())
        Append(query, ACS_LOG_FIELD_DOOR_NAME, ACS_LOG_CMP_CONTAINS, TxtRc::LikeText(filter.doorName));
    if (!filter.personName.isEmpty())
        Append(query, ACS_LOG_FIELD_PERSON_NAME, ACS_LOG_CMP_CONTAINS, TxtRc::LikeText(filter.personName));
    if (!filter.cardNo.isEmpty())
        Append(query, ACS_LOG_FIELD_CARD_NO, ACS_LOG_CMP_CONTAINS, TxtRc::LikeText(filter.cardNo));
    // nCondCount is kept equal to the number of conditions pushed.
    query.nCondCount = static_cast<int>(query.conds.size());
    return query;
}

QStringList RecordTexts(const CAcsLog& log)
{
    // A one-off maker, so nothing is cached between calls.
    return RecordTextMaker().Texts(log);
}

QStringList RecordTextMaker::Texts(const CAcsLog& log)
{
    // Type names are cached per event code; insert returns the iterator to the new entry.
    auto typeName = m_typeNames.constFind(log.nEventCode);
    if (typeName == m_typeNames.constEnd())
        typeName = m_typeNames.insert(
            log.nEventCode, AlarmVocabulary::GetAlarmTypeName(0, ALARM_TYPE_DOOR_ACCESS, log.nEventCode));
    // The titles are translated once per maker, on first use.
    if (m_periodTitle.isNull()) {
        m_periodTitle = AccessCtrlRcdForm::tr("Period:");
        m_locksTitle = AccessCtrlRcdForm::tr("Locks:");
    }
    // Ten texts, in the same order as the export header.
    return { Utf8(log.strDoorName), QString::number(log.nDoorNo), Utf8(log.strPersonName), *typeName,
        localtimetext::DateTime(log.nEventTime), Utf8(log.strCardNo), Utf8(log.strTelephone), Utf8(log.strCompany),
        Utf8(log.strDepartment),
        AccessCtrlRcdForm::GetAuthorizationText(log.strAuthPeriod, log.strAuthLocks, m_periodTitle, m_locksTitle) };
}

} // namespace acsrcd
