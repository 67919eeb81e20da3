/*
 * Edits one time period in four line edits and converts between them and a CPlanSection's
 * "HH:MM:SS" strings. SetTimes splits the stored texts into the fields, GetTimes writes them back
 * zero-padded, and GetTimeValues turns them into milliseconds. Hour 24 marks the end of the day:
 * it is read from "23:59:59", written as "24:00:00", and forces its minute field to "00" whenever
 * it is typed. Validators cap the fields while typing, and each finished edit pads its field
 * before re-emitting editingFinished.
 */
#include "recplan/time_section.h"

#include <QIntValidator>
#include <QTime>

#include "records_recplan.h"
#include "ui_time_section.h"

namespace {
// The hour text that SetPart, TimeText, Milliseconds and OnTimeChanged compare against to spot the
// end of the day.
const QString kEndOfDayHour = QStringLiteral("24");
// A non-empty style sheet doubles as the invalid flag, because IsInvalid only checks whether one
// is set.
const char* const kInvalidStyle = ".QFrame{color: #ff0000;}";

// No number above the field's top can be typed (QIntValidator lets "75" pass
// as a start of 0-59); a field left empty counts as 0, so that leaving it pads
// it to "00".
class FieldValidator : public QIntValidator {
public:
    FieldValidator(int top, QObject* parent)
        : QIntValidator(0, top, parent)
    {
    }
    State validate(QString& input, int& pos) const override
    {
        const State state = QIntValidator::validate(input, pos);
        bool number = false;
        const int value = input.toInt(&number);
        // Example with top 59: if the base reports "75" as Intermediate, it parses to 75, which is
        // above 59, so it becomes Invalid and the keystroke is refused. "5" stays Intermediate.
        return state == Intermediate && number && value > top() ? Invalid : state;
    }
    void fixup(QString& input) const override
    {
        // An empty field is not acceptable, and turning it into "0" lets it be accepted on
        // leaving, after which PadField shows "00".
        if (input.isEmpty())
            input = QStringLiteral("0");
    }
};
} // namespace

TimeSection::TimeSection(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::TimeSection)
{
    ui->setupUi(this);
    // One validator is shared by both hour fields and one by both minute fields. The hour top of
    // 24 admits the end-of-day marker.
    auto* hours = new FieldValidator(24, this);
    auto* minutes = new FieldValidator(59, this);
    ui->oStartH->setValidator(hours);
    ui->oEndH->setValidator(hours);
    ui->oStartM->setValidator(minutes);
    ui->oEndM->setValidator(minutes);

    connect(ui->oStartH, &QLineEdit::editingFinished, this, &TimeSection::OnStartHEditFinished);
    connect(ui->oStartM, &QLineEdit::editingFinished, this, &TimeSection::OnStartMEditFinished);
    connect(ui->oEndH, &QLineEdit::editingFinished, this, &TimeSection::OnEndHEditFinished);
    connect(ui->oEndM, &QLineEdit::editingFinished, this, &TimeSection::OnEndMEditFinished);
    // Any text change in any field runs OnTimeChanged, so typing 24 in either hour resets its
    // minute at once. The shared object name gives all four fields one style selector.
    for (QLineEdit* field : { ui->oStartH, ui->oStartM, ui->oEndH, ui->oEndM }) {
        connect(field, &QLineEdit::textChanged, this, &TimeSection::OnTimeChanged);
        field->setObjectName(QStringLiteral("TimeSectionEdit"));
    }
}

TimeSection::~TimeSection()
{
    delete ui;
}

QLineEdit* TimeSection::StartHour() const
{
    return ui->oStartH;
}

QLineEdit* TimeSection::StartMinute() const
{
    return ui->oStartM;
}

QLineEdit* TimeSection::EndHour() const
{
    return ui->oEndH;
}

QLineEdit* TimeSection::EndMinute() const
{
    return ui->oEndM;
}

void TimeSection::SetPart(const std::string& text, QLineEdit* hour, QLineEdit* minute)
{
    QString h = QStringLiteral("00");
    QString m = QStringLiteral("00");
    // What lies before the first ":" and between it and the next; no list
    // of parts, since a drag shows every row at every quarter.
    const size_t first = text.find(':');
    // Example: "23:59:59" shows as 24 and 00, "08:30:00" as 08 and 30, and a text with no colon as
    // 00 and 00.
    if (text == "23:59:59") {
        h = kEndOfDayHour;
    } else if (first != std::string::npos) {
        const size_t second = text.find(':', first + 1);
        h = QString::fromUtf8(text.data(), static_cast<int>(first));
        // Without a second colon the minute runs to the end of the text, so "08:30" yields 30.
        const size_t end = second == std::string::npos ? text.size() : second;
        m = QString::fromUtf8(text.data() + first + 1, static_cast<int>(end - first - 1));
    }
    // The grid refreshes the fields at every step of a drag: unchanged ones stay untouched.
    if (hour->text() != h)
        hour->setText(h);
    if (minute->text() != m)
        minute->setText(m);
}

void TimeSection::SetTimes(const CPlanSection& section)
{
    // Clears the red frame before the new times are shown.
    SetInvalid(false);
    SetPart(section.strStart, ui->oStartH, ui->oStartM);
    SetPart(section.strEnd, ui->oEndH, ui->oEndM);
}

// Two digits each, whatever was typed: the library reads nothing else.
QString TimeSection::TimeText(const QLineEdit* hour, const QLineEdit* minute)
{
    if (hour->text() == kEndOfDayHour)
        return QStringLiteral("24:00:00");
    // Example: fields "7" and "5" give "07:05:00", and a non-numeric text reads as 0.
    return QStringLiteral("%1:%2:00")
        .arg(hour->text().toInt(), 2, 10, QLatin1Char('0'))
        .arg(minute->text().toInt(), 2, 10, QLatin1Char('0'));
}

void TimeSection::GetTimes(CPlanSection& section) const
{
    section.strStart = TimeText(ui->oStartH, ui->oStartM).toUtf8().toStdString();
    section.strEnd = TimeText(ui->oEndH, ui->oEndM).toUtf8().toStdString();
}

int TimeSection::Milliseconds(const QLineEdit* hour, const QLineEdit* minute)
{
    // The 24 marker maps to 23:59:59, which is 86,399,000 ms, and so stays inside QTime's valid
    // range.
    if (hour->text() == kEndOfDayHour)
        return QTime(23, 59, 59).msecsSinceStartOfDay();
    const QTime time(hour->text().toInt(), minute->text().toInt(), 0);
    // A pair QTime rejects, such as hour 25, yields -1.
    return time.isValid() ? time.msecsSinceStartOfDay() : -1;
}

void TimeSection::GetTimeValues(int& start, int& end) const
{
    start = Milliseconds(ui->oStartH, ui->oStartM);
    end = Milliseconds(ui->oEndH, ui->oEndM);
}

void TimeSection::SetInvalid(bool on)
{
    // A new style sheet polishes the field again: only when the look changes.
    if (on != IsInvalid())
        setStyleSheet(on ? QString::fromLatin1(kInvalidStyle) : QString());
}

bool TimeSection::IsInvalid() const
{
    return !styleSheet().isEmpty();
}

void TimeSection::PadField(QLineEdit* field)
{
    // A non-numeric text reads as 0 and is replaced by "00".
    const int n = field->text().toInt();
    if (n < 1)
        field->setText(QStringLiteral("00"));
    else if (n <= 9)
        field->setText(QStringLiteral("0%1").arg(n));
}

void TimeSection::OnStartHEditFinished()
{
    PadField(ui->oStartH);
    emit editingFinished();
}

void TimeSection::OnStartMEditFinished()
{
    PadField(ui->oStartM);
    emit editingFinished();
}

void TimeSection::OnEndHEditFinished()
{
    PadField(ui->oEndH);
    emit editingFinished();
}

void TimeSection::OnEndMEditFinished()
{
    PadField(ui->oEndM);
    emit editingFinished();
}

void TimeSection::OnTimeChanged()
{
    // Hour 24 pins its minute to "00", so a time such as 24:30 can never stand.
    if (ui->oStartH->text() == kEndOfDayHour)
        ui->oStartM->setText(QStringLiteral("00"));
    if (ui->oEndH->text() == kEndOfDayHour)
        ui->oEndM->setText(QStringLiteral("00"));
}

#include "moc_time_section.cpp"
