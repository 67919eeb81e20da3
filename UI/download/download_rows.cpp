/*
 * Helpers the download tables share to fill a row's recording cells and size its columns.
 * SetRecordCells builds every cell with ByFileItem::Make, so each cell keeps its raw value for
 * reading back. ChannelName, TimeText and LengthText produce the text that is shown.
 */
#include "download/download_rows.h"

#include <QFontMetrics>
#include <QWidget>

#include "common/txt_rc.h"
#include "download/by_file_item.h"
#include "kit/custom_table_wdt.h"
#include "kit/table_view_ex.h"
#include "service_manager.h"

namespace downloadrows {

namespace {
// A channel name wider than this is cut rather than pushing the rest away.
constexpr int kDownloadTextColumnMax = 360;
} // namespace

void WidenToTexts(CustomTableWdt* table)
{
    // Widens columns 1 through the last, leaving the check column at its set width.
    WidenColumnsToTexts(table, 1, table->columnCount() - 1, kDownloadTextColumnMax);
}

QString ChannelName(CHN_ID chnId)
{
    CChannelBean chn;
    if (const int rc = CServiceManager::GetInstance()->GetChnInfo(chnId, chn)) {
        ORVANE_LOG(3, "GetChnInfo(%lld) failed: %d; listed without a name", chnId, rc);
        return QString();
    }
    return QString::fromStdString(chn.name);
}

QString TimeText(N_TIME_T time)
{
    return QString::fromStdString(CCommonUtil::GetLocalTimeString(time));
}

int TimeColumnWidth(const QWidget* table, int width)
{
    // Room for the cell's margins beside the text.
    const int needed = table->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 00:00:00")) + 16;
    // With a width of 140 and a time text measuring 150 pixels, the result is 166.
    return qMax(width, needed);
}

QString LengthText(long long seconds)
{
    // A negative length, where the end comes before the start, shows as zero.
    seconds = qMax(0LL, seconds);
    if (seconds <= 86400) {
        std::string text;
        CCommonUtil::SecCountToString2(static_cast<int>(seconds), text);
        return QString::fromStdString(text);
    }
    // Beyond a day the hours go past 24: 90061 seconds gives "25:01:01".
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void SetRecordCells(CustomTableWdt* table, int row, int first, const CRecordBean& record, const QString& channelName)
{
    table->setItem(row, first, ByFileItem::Make(record.chnId, channelName));
    table->setItem(row, first + 1, ByFileItem::Make(record.beginTime, TimeText(record.beginTime)));
    table->setItem(row, first + 2, ByFileItem::Make(record.endTime, TimeText(record.endTime)));
    // The length in seconds is stored as the cell's value and shown through LengthText.
    const long long length = record.endTime - record.beginTime;
    table->setItem(row, first + 3, ByFileItem::Make(length, LengthText(length)));
    table->setItem(row, first + 4, ByFileItem::Make(record.recordType, TxtRc::GetRecordTypeName(record.recordType)));
}

} // namespace downloadrows
