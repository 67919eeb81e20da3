/*
 * Turns each CLogBean of the page the form holds into three cells: time, user and a description
 * built from the record's text id and up to two parameters. The model does not own the record
 * list. It reads and reorders the list the form passes in, so a swap from changePos or a new row
 * order from the base model rearranges the form's records themselves. Descriptions are built anew
 * on each display request, never stored.
 */
#include "user/log_model.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

#include "common/txt_err_code.h"
#include "common/txt_log_str.h"
#include "user/user_info.h"

namespace {

constexpr int kPlaybackTextId = 45;

// Log fields are std::string; fromStdString reads them as UTF-8.
QString Utf8(const std::string& s)
{
    return QString::fromStdString(s);
}

// Fills a log text's placeholders in one pass, the lowest-numbered first, so
// that an argument holding "%1" stays as it is; a placeholder without an
// argument is left empty rather than shown raw.
QString FillLogArgs(const QString& text, const QStringList& args)
{
    // Collects each distinct placeholder digit present, so argument slots follow the digits
    // actually used: a text holding %2 and %5 maps %2 to args[0] and %5 to args[1]. Only one digit
    // is read, so "%12" is %1 followed by a literal '2'.
    QList<QChar> numbers;
    for (int i = 0; i + 1 < text.size(); ++i) {
        const QChar digit = text.at(i + 1);
        if (text.at(i) == QLatin1Char('%') && digit >= QLatin1Char('1') && digit <= QLatin1Char('9')
            && !numbers.contains(digit))
            numbers.append(digit);
    }
    // Sorting makes the lowest-numbered placeholder take the first argument, whatever order the
    // placeholders appear in.
    std::sort(numbers.begin(), numbers.end());
    QString out;
    out.reserve(text.size() + 32);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A '%' followed by a character that was not collected, such as '%0', gives -1 and is
        // copied unchanged.
        const int slot = c == QLatin1Char('%') && i + 1 < text.size() ? numbers.indexOf(text.at(i + 1)) : -1;
        if (slot < 0) {
            out += c;
            continue;
        }
        // QStringList::value returns an empty string past the end, so a placeholder without an
        // argument comes out empty; ++i skips its digit.
        out += args.value(slot);
        ++i;
    }
    return out;
}

// Text 45: "name/<mark>start/<mark>end", the times in seconds since 1970.
bool PlaybackArgs(const QString& param, QString& text)
{
    // With "cam/x100/x200" the parts are cam, x100 and x200; mid(1) drops each time's
    // one-character mark, giving 100 and 200. On any failure text is left untouched, so the caller
    // can still fill it with the first parameter alone.
    const QStringList parts = param.split(QLatin1Char('/'));
    if (parts.size() < 3)
        return false;
    bool okStart = false;
    bool okEnd = false;
    const qlonglong start = parts.at(1).mid(1).toLongLong(&okStart);
    const qlonglong end = parts.at(2).mid(1).toLongLong(&okEnd);
    if (!okStart || !okEnd)
        return false;
    const QDateTime from = QDateTime::fromSecsSinceEpoch(start);
    const QDateTime to = QDateTime::fromSecsSinceEpoch(end);
    // Dates and times use the system locale; the five arguments fill the placeholders in order:
    // name, start date, start time, end date, end time.
    const QLocale locale = QLocale::system();
    text = FillLogArgs(text,
        { parts.at(0), locale.toString(from.date(), QLocale::ShortFormat),
            locale.toString(from.time(), QLocale::LongFormat), locale.toString(to.date(), QLocale::ShortFormat),
            locale.toString(to.time(), QLocale::LongFormat) });
    return true;
}

} // namespace

LogModel::LogModel(QTableView* view, QList<CLogBean>* records, QObject* parent)
    : ModelEx(view, parent)
    , m_records(records)
{
    // The model is read-only for records; only the base model's row moves touch the list.
    SetCheckable(false);
    m_headers << tr("Log Time") << tr("Username") << tr("Log Description");
    connect(this, &ModelEx::changePos, this, &LogModel::OnChangePos);
}

int LogModel::rowCount(const QModelIndex& parent) const
{
    // A missing list or any parent index gives no rows, as the table is flat.
    return parent.isValid() || !m_records ? 0 : m_records->size();
}

int LogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QString LogModel::Description(const CLogBean& r)
{
    QString text = TxtLogStr::GetInstance()->GetLogText(r.logTextId);
    const QString p1 = Utf8(r.logParam1);
    const QString p2 = Utf8(r.logParam2);
    // Three ways to fill the text: module 4 turns the second parameter into a level name;
    // otherwise a non-empty second parameter gives two arguments; otherwise text 45 with a
    // parsable first parameter gets the five playback arguments, and anything else the first
    // parameter alone.
    if (r.logModule == 4) {
        // User management names the level in its second argument.
        text = FillLogArgs(text, { p1, UserInfo::GetUserLevelName(p2.toInt()) });
    } else if (!p2.isEmpty()) {
        text = FillLogArgs(text, { p1, p2 });
    } else if (p1.isEmpty() || r.logTextId != kPlaybackTextId || !PlaybackArgs(p1, text)) {
        text = FillLogArgs(text, { p1 });
    }
    // Only log types 1 and 2 are wrapped in the user-and-result sentence; a result of 0 reads as
    // success, any other as its reason and number.
    if (r.logType != 1 && r.logType != 2)
        return text;
    if (r.logResult == 0)
        return tr("User %1 %2, operation result: succeeded").arg(Utf8(r.logUser), text);
    return tr("User %1 %2, operation result: failed, reason:%3(%4)")
        .arg(Utf8(r.logUser), text, TxtErrCode::GetInstance()->GetErrReason(r.logResult),
            QString::number(r.logResult));
}

QVariant LogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= rowCount())
        return QVariant();
    // Roles other than display are left to the base model.
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const CLogBean& r = m_records->at(index.row());
    switch (index.column()) {
    case 0:
        return Utf8(r.logTime);
    case 1:
        return Utf8(r.logUser);
    case 2:
        return Description(r);
    default:
        return QVariant();
    }
}

bool LogModel::setData(const QModelIndex& index, const QVariant&, int)
{
    // Accepts any valid index without storing anything; cell text comes only from the records.
    return index.isValid() && index.row() >= 0 && index.column() >= 0;
}

void LogModel::OnChangePos(int first, int second)
{
    // A swap is done only when both positions lie inside the list; any other request is ignored.
    if (first >= 0 && second >= 0 && first < m_records->size() && second < m_records->size())
        m_records->swapItemsAt(first, second);
}

bool LogModel::ApplyRowOrder(const QVector<int>& order)
{
    // The new order is applied to the form's list itself; the result is true for every order.
    PermuteRows(*m_records, order);
    return true;
}

#include "moc_log_model.cpp"
