/*
 * Two widgets work together here. CalendarPlayback is a QCalendarWidget that paints each cell from
 * a stored month result. CustomCalendar wraps it with its own title bar and a page of twelve
 * buttons. btnYear's digits and btnMonth's translated name act as the calendar's state, and
 * GetCurrentPage parses them back, so OnCurCalendarPageChanged keeps them in step with the grid.
 * m_currentPage decides what previous, next and the twelve buttons do, and each page button's text
 * is the value it picks. m_showType decides whether a day click is reported, whether it closes the
 * widget, and when selected_datetime is emitted.
 */
#include "kit/custom_calendar.h"

#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "common/common_def.h"
#include "ui_custom_calendar.h"

// ---------------------------------------------------------------------------
// CalendarPlayback

CalendarPlayback::CalendarPlayback(QWidget* parent)
    : QCalendarWidget(parent)
{
    // The owning calendar pages the grid with its own title bar.
    const QList<QToolButton*> buttons = findChildren<QToolButton*>();
    // Matches the internal object names Qt gives its paging buttons. Any other tool button inside
    // the widget is left alone.
    for (QToolButton* button : buttons) {
        const QString name = button->objectName();
        if (name == QLatin1String("qt_calendar_prevmonth") || name == QLatin1String("qt_calendar_nextmonth")
            || name == QLatin1String("qt_calendar_monthbutton")
            || name == QLatin1String("qt_calendar_yearbutton"))
            button->hide();
    }
    // Uses the same range as CustomCalendar, so the grid cannot page past the years that the title
    // bar and the year pages cover.
    setMaximumDate(CustomCalendar::MaximumDate());
    setMinimumDate(CustomCalendar::MinimumDate());
    // The weekday row comes from CustomCalendar's own labels above the grid, which are filled in
    // its constructor.
    setHorizontalHeaderFormat(QCalendarWidget::NoHorizontalHeader);
}

CalendarPlayback::~CalendarPlayback() = default;

void CalendarPlayback::SetRecMonthResult(const CRecMonthResult& oRecMonthResult)
{
    // updateCells repaints every cell, so marks from the previous result disappear at once.
    m_recMonthResult = oRecMonthResult;
    updateCells();
}

void CalendarPlayback::ClearRecMonthResult()
{
    m_recMonthResult = CRecMonthResult();
    updateCells();
}

QColor CalendarPlayback::MarkColor(const QDate& date) const
{
    // Marks apply only to days of the result's own month and year. Days from neighbouring months
    // in the grid's first and last rows stay unmarked even when their day numbers have a status.
    // Any status other than 1 or 2 falls through to the background.
    if (date.month() == m_recMonthResult.month && date.year() == m_recMonthResult.year) {
        switch (m_recMonthResult.DayStatus(date.day())) {
        case 1:
            return THEME_COLORS[14 - 1];
        case 2:
            return THEME_COLORS[15 - 1];
        default:
            break;
        }
    }
    return THEME_COLORS[13 - 1];
}

void CalendarPlayback::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    painter->save();
    // The whole cell gets the background first. The square inset by one pixel then gets the mark,
    // which leaves a one-pixel background border between neighbouring cells.
    painter->fillRect(rect, QBrush(THEME_COLORS[13 - 1]));

    const QRect inner = rect.adjusted(1, 1, -1, -1);
    painter->fillRect(inner, QBrush(MarkColor(date)));
    // The selected day is outlined with a 2-pixel pen over its mark rather than refilled, so its
    // mark stays visible.
    if (date == selectedDate()) {
        painter->setPen(QPen(THEME_COLORS[12 - 1], 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(inner);
    }

    // Days spilling in from other months get a second text colour. Today's number is drawn bold
    // with the default font.
    painter->setPen(QPen(date.month() == monthShown() ? THEME_COLORS[11 - 1] : THEME_COLORS[10 - 1]));
    QFont font;
    font.setWeight(date == QDate::currentDate() ? QFont::Bold : QFont::Normal);
    painter->setFont(font);
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    // Restoring undoes the pen, brush and font, so the next cell QCalendarWidget paints starts
    // from its own painter state.
    painter->restore();
}

// ---------------------------------------------------------------------------
// CustomCalendar

CustomCalendar::CustomCalendar(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CustomCalendar)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_MouseTracking);

    // GetMonthByName looks btnMonth's text up in this list. The list must therefore be filled
    // before the first OnCurCalendarPageChanged below writes that text.
    m_monthNames << tr("Jan") << tr("Feb") << tr("Mar") << tr("Apr") << tr("May") << tr("Jun") << tr("Jul")
                 << tr("Aug") << tr("Sep") << tr("Oct") << tr("Nov") << tr("Dec");
    m_showType = 0;
    m_currentPage = DayPage;

    // Fills the title bar from the grid's initial page. This runs before any connection exists, so
    // this currentpage_changed reaches no one.
    const QDate today = ui->calendarWidget->selectedDate();
    OnCurCalendarPageChanged(today.year(), today.month());

    connect(ui->btnPre, &QPushButton::clicked, this, &CustomCalendar::OnBtnPreClicked);
    connect(ui->btnNext, &QPushButton::clicked, this, &CustomCalendar::OnBtnNextClicked);
    connect(ui->calendarWidget, &QCalendarWidget::currentPageChanged, this,
        &CustomCalendar::OnCurCalendarPageChanged);
    connect(ui->calendarWidget, &QCalendarWidget::selectionChanged, this,
        &CustomCalendar::OnCalendarSelectionChanged);
    connect(ui->calendarWidget, &QCalendarWidget::clicked, this, &CustomCalendar::OnCalendarDateClicked);
    connect(ui->btnYear, &QPushButton::clicked, this, &CustomCalendar::OnBtnYearClick);
    connect(ui->btnMonth, &QPushButton::clicked, this, &CustomCalendar::OnBtnMonthClick);
    connect(ui->btnOk, &QPushButton::clicked, this, &CustomCalendar::OnBtnOkClick);
    connect(ui->btn_1, &QPushButton::clicked, this, &CustomCalendar::OnBtn1Click);
    connect(ui->btn_2, &QPushButton::clicked, this, &CustomCalendar::OnBtn2Click);
    connect(ui->btn_3, &QPushButton::clicked, this, &CustomCalendar::OnBtn3Click);
    connect(ui->btn_4, &QPushButton::clicked, this, &CustomCalendar::OnBtn4Click);
    connect(ui->btn_5, &QPushButton::clicked, this, &CustomCalendar::OnBtn5Click);
    connect(ui->btn_6, &QPushButton::clicked, this, &CustomCalendar::OnBtn6Click);
    connect(ui->btn_7, &QPushButton::clicked, this, &CustomCalendar::OnBtn7Click);
    connect(ui->btn_8, &QPushButton::clicked, this, &CustomCalendar::OnBtn8Click);
    connect(ui->btn_9, &QPushButton::clicked, this, &CustomCalendar::OnBtn9Click);
    connect(ui->btn_10, &QPushButton::clicked, this, &CustomCalendar::OnBtn10Click);
    connect(ui->btn_11, &QPushButton::clicked, this, &CustomCalendar::OnBtn11Click);
    connect(ui->btn_12, &QPushButton::clicked, this, &CustomCalendar::OnBtn12Click);

    ui->btnPre->setObjectName(QStringLiteral("btnMonthPrevious"));
    ui->btnNext->setObjectName(QStringLiteral("btnMonthNext"));
    ui->btnYear->setObjectName(QStringLiteral("btnYearInCalendar"));
    ui->btnMonth->setObjectName(QStringLiteral("btnMonthInCalendar"));
    ui->oFrameWeek->setObjectName(QStringLiteral("oFrameWeekInCalendar"));
    ui->oFrameDateTitle->setObjectName(QStringLiteral("oFrameYearMonthInCalendar"));
    ui->oFrameCalender->setObjectName(QStringLiteral("oFrameCalender"));
    ui->frameMonthYear->setObjectName(QStringLiteral("PanelBackgroud5"));
    ui->frameTime->setObjectName(QStringLiteral("PanelBackground8"));
    for (QPushButton* button : PageButtons())
        button->setObjectName(QStringLiteral("BtnCustomDate"));

    // Week-day header in the grid's order, which starts at the locale's first day.
    const QStringList dayNames { tr("Mon"), tr("Tue"), tr("Wed"), tr("Thu"), tr("Fri"), tr("Sat"),
        tr("Sun") };
    // Qt::DayOfWeek runs from 1 (Monday) to 7 (Sunday), so (first - 1 + i) % 7 indexes dayNames
    // with Monday as 0. With Sunday first (7), label 0 gets index 6, "Sun", and label 1 gets index
    // 0, "Mon". The array is taken in widget order, whatever the label names say.
    const int first = ui->calendarWidget->firstDayOfWeek();
    QLabel* const labels[] = { ui->label_sun, ui->label_mon, ui->label_tue, ui->label_wed, ui->label_thu,
        ui->label_fri, ui->label_sat };
    for (int i = 0; i < 7; ++i) {
        labels[i]->setText(dayNames.at((first - 1 + i) % 7));
        labels[i]->setStyleSheet(QStringLiteral("QLabel{color: #FFFFFF;}"));
    }

    // Both stay hidden until SetShowType or a title-bar button asks for them, so the widget opens
    // on the day grid.
    ui->frameTime->hide();
    ui->frameMonthYear->hide();
}

CustomCalendar::~CustomCalendar()
{
    delete ui;
}

QList<QPushButton*> CustomCalendar::PageButtons() const
{
    // Order matters: button i shows month name i on the month page and year kMinYear + 12 * page +
    // i on a year page.
    return { ui->btn_1, ui->btn_2, ui->btn_3, ui->btn_4, ui->btn_5, ui->btn_6, ui->btn_7, ui->btn_8,
        ui->btn_9, ui->btn_10, ui->btn_11, ui->btn_12 };
}

void CustomCalendar::SetShowType(int showType)
{
    // Always starts over on the day page. Type 3 swaps the grid for month names and type 2 adds
    // the time bar; any other value, 0 and 1 included, shows only the grid.
    m_showType = showType;
    ui->frameMonth->show();
    ui->frameMonthYear->hide();
    ui->frameTime->hide();
    m_currentPage = DayPage;
    if (showType == 3) {
        m_currentPage = MonthPage;
        ui->frameMonth->hide();
        ui->frameMonthYear->show();
        ShowMonthNames();
    } else if (showType == 2) {
        ui->frameTime->show();
    }
}

void CustomCalendar::SetTimeFormat(int format)
{
    switch (format) {
    case 1:
        ui->timeEdit->setDisplayFormat(QStringLiteral("HH:mm"));
        break;
    case 2:
        ui->timeEdit->setDisplayFormat(QStringLiteral("HH"));
        break;
    default:
        ui->timeEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        break;
    }
}

void CustomCalendar::SetDateTime(const QDateTime& dateTime)
{
    // An invalid date leaves the grid untouched. A valid one is clamped into range, so 1999-05-03
    // becomes 2001-01-01. The page is set before the selection so the grid shows the selected
    // month.
    QDate date = dateTime.date();
    if (date.isValid()) {
        date = qBound(MinimumDate(), date, MaximumDate());
        ui->calendarWidget->setCurrentPage(date.year(), date.month());
        ui->calendarWidget->setSelectedDate(date);
    }
    // The time is applied on its own, so a valid time still reaches timeEdit when the date is
    // invalid.
    if (dateTime.time().isValid())
        ui->timeEdit->setTime(dateTime.time());
}

void CustomCalendar::SetDateTimeChecked(const QDateTime& dateTime)
{
    const int year = dateTime.date().year();
    // isValid is tested first because an invalid date's year means nothing. The whole value is
    // replaced, time included: 1990-06-01 12:30 becomes today at 00:00:00.
    if (!dateTime.date().isValid() || year < kMinYear || year > kMaxYear)
        SetDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 0, 0)));
    else
        SetDateTime(dateTime);
}

QDate CustomCalendar::GetSelectedDate() const
{
    return ui->calendarWidget->selectedDate();
}

void CustomCalendar::GetCurrentPage(int* lYear, int* lMonth) const
{
    // Reads the title bar, not the grid. While a month page is showing, previous and next change
    // only btnYear, so this can differ from the grid's page. Text that is not a number gives year
    // 0.
    if (lYear)
        *lYear = ui->btnYear->text().toInt();
    if (lMonth)
        *lMonth = GetMonthByName(ui->btnMonth->text());
}

void CustomCalendar::SetRecMonthResult(const CRecMonthResult& oRecMonthResult)
{
    ui->calendarWidget->SetRecMonthResult(oRecMonthResult);
}

void CustomCalendar::ClearRecMonthResult()
{
    ui->calendarWidget->ClearRecMonthResult();
}

void CustomCalendar::SetTimeFrameVisible(bool visible)
{
    ui->frameTime->setVisible(visible);
}

bool CustomCalendar::CanGoPreviousMonth(int year, int month)
{
    // Only January of kMinYear or earlier is blocked: (2001, 2) may go back, (2001, 1) may not.
    // IsLastMonth is the mirror check at December of kMaxYear.
    return !(month == 1 && year <= kMinYear);
}

bool CustomCalendar::IsLastMonth(int year, int month)
{
    return month == 12 && year >= kMaxYear;
}

int CustomCalendar::GetYearPage(int year)
{
    // There are three pages of twelve years. Page 0 is 2001 to 2012, page 1 is 2013 to 2024 and
    // page 2 is 2025 to 2036; any later year also gives 2. For example, 2024 is not above 2024, so
    // it gives 1.
    if (year > kMinYear + 23)
        return 2;
    if (year > kMinYear + 11)
        return 1;
    if (year >= kMinYear)
        return 0;
    ORVANE_LOG(4, "Invalid year [%d]", year);
    return 0;
}

int CustomCalendar::GetMonthByName(const QString& text) const
{
    // Unknown text, such as an empty label, is logged and gives January rather than failing.
    const int index = m_monthNames.indexOf(text);
    if (index >= 0)
        return index + 1;
    ORVANE_LOG(3, QStringLiteral("Invalid month [%1]").arg(text));
    return 1;
}

void CustomCalendar::ShowYearPage(int page)
{
    // A page out of range is logged and leaves the buttons as they were. The previous and next
    // buttons rely on this on the first and last pages, where they ask for -1 or 3.
    if (page < 0 || page > 2) {
        ORVANE_LOG(3, "Invalid year page [%d]", page);
        return;
    }
    const QList<QPushButton*> buttons = PageButtons();
    // Page 1, for example, labels the buttons 2013 to 2024.
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setText(QString::number(kMinYear + 12 * page + i));
}

void CustomCalendar::ShowMonthNames()
{
    const QList<QPushButton*> buttons = PageButtons();
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setText(m_monthNames.at(i));
}

void CustomCalendar::OnBtnPreClicked()
{
    // On the day page the grid is paged, and it updates the title bar through currentPageChanged.
    // On the month page only the title-bar year steps; the grid follows once a month is picked. On
    // the year page btn_1 holds the page's first year, which locates the page.
    switch (m_currentPage) {
    case DayPage: {
        int year = 0;
        int month = 0;
        GetCurrentPage(&year, &month);
        if (CanGoPreviousMonth(year, month))
            ui->calendarWidget->showPreviousMonth();
        break;
    }
    case MonthPage: {
        const int year = ui->btnYear->text().toInt();
        if (year > kMinYear)
            ui->btnYear->setText(QString::number(year - 1));
        break;
    }
    case YearPage:
        ShowYearPage(GetYearPage(ui->btn_1->text().toInt()) - 1);
        break;
    default:
        break;
    }
}

void CustomCalendar::OnBtnNextClicked()
{
    // Mirrors OnBtnPreClicked. On the last year page the request for page 3 is refused by
    // ShowYearPage.
    switch (m_currentPage) {
    case DayPage: {
        int year = 0;
        int month = 0;
        GetCurrentPage(&year, &month);
        if (!IsLastMonth(year, month))
            ui->calendarWidget->showNextMonth();
        break;
    }
    case MonthPage: {
        // The month page stays inside the grid's range, like the other pages.
        const int year = ui->btnYear->text().toInt();
        if (year < kMaxYear)
            ui->btnYear->setText(QString::number(year + 1));
        break;
    }
    case YearPage:
        ShowYearPage(GetYearPage(ui->btn_1->text().toInt()) + 1);
        break;
    default:
        break;
    }
}

void CustomCalendar::OnCurCalendarPageChanged(int year, int month)
{
    ui->btnYear->setText(QString::number(year));
    // value() gives an empty string for a month outside 1 to 12 instead of asserting.
    ui->btnMonth->setText(m_monthNames.value(month - 1));
    emit currentpage_changed(year, month);
}

void CustomCalendar::OnCalendarSelectionChanged()
{
    emit selection_changed(ui->calendarWidget->selectedDate());
}

void CustomCalendar::OnCalendarDateClicked(QDate date)
{
    // Type 2 confirms through OK, so a day click there only moves the selection. Types 1 and 3
    // close after reporting the day; type 0 reports it and stays open.
    if (m_showType == 2)
        return;
    emit calendar_clicked(date);
    if (m_showType == 1 || m_showType == 3)
        hide();
}

void CustomCalendar::OnBtnYearClick()
{
    m_currentPage = YearPage;
    ui->frameMonth->hide();
    ui->frameMonthYear->show();
    // Opens the year page that holds the title-bar year: 2015 shows 2013 to 2024.
    ShowYearPage(GetYearPage(ui->btnYear->text().toInt()));
}

void CustomCalendar::OnBtnMonthClick()
{
    m_currentPage = MonthPage;
    ui->frameMonth->hide();
    ui->frameMonthYear->show();
    ShowMonthNames();
}

void CustomCalendar::OnBtnOkClick()
{
    // Joins the grid's selected date with timeEdit's time as local time. Only OK emits this value.
    const QDateTime chosen(ui->calendarWidget->selectedDate(), ui->timeEdit->time(), Qt::LocalTime);
    emit selected_datetime(chosen);
    hide();
}

void CustomCalendar::OnPageButtonClicked(const QString& text)
{
    // Ignoring empty text means a button without a label changes nothing.
    if (text.isEmpty())
        return;
    // On the month page the text is a month name; on a year page it is a year, and the month stays
    // as it was.
    if (m_currentPage == MonthPage)
        ui->btnMonth->setText(text);
    else
        ui->btnYear->setText(text);
    ui->frameMonthYear->hide();
    ui->frameMonth->show();
    m_currentPage = DayPage;

    // Both values are read back from the title bar, so a year stepped on the month page takes
    // effect here. The grid's selected date is not moved.
    const int year = ui->btnYear->text().toInt();
    const int month = GetMonthByName(ui->btnMonth->text());
    ui->calendarWidget->setCurrentPage(year, month);

    // A month picker reports the first of the picked month at midnight and closes. Other types
    // simply return to the grid.
    if (m_showType == 3) {
        emit selected_datetime(QDateTime(QDate(year, month, 1), QTime(0, 0, 0, 0)));
        hide();
    }
}

// Each handler forwards its own button's current text, so the label on screen decides what is
// picked.
void CustomCalendar::OnBtn1Click()
{
    OnPageButtonClicked(ui->btn_1->text());
}
void CustomCalendar::OnBtn2Click()
{
    OnPageButtonClicked(ui->btn_2->text());
}
void CustomCalendar::OnBtn3Click()
{
    OnPageButtonClicked(ui->btn_3->text());
}
void CustomCalendar::OnBtn4Click()
{
    OnPageButtonClicked(ui->btn_4->text());
}
void CustomCalendar::OnBtn5Click()
{
    OnPageButtonClicked(ui->btn_5->text());
}
void CustomCalendar::OnBtn6Click()
{
    OnPageButtonClicked(ui->btn_6->text());
}
void CustomCalendar::OnBtn7Click()
{
    OnPageButtonClicked(ui->btn_7->text());
}
void CustomCalendar::OnBtn8Click()
{
    OnPageButtonClicked(ui->btn_8->text());
}
void CustomCalendar::OnBtn9Click()
{
    OnPageButtonClicked(ui->btn_9->text());
}
void CustomCalendar::OnBtn10Click()
{
    OnPageButtonClicked(ui->btn_10->text());
}
void CustomCalendar::OnBtn11Click()
{
    OnPageButtonClicked(ui->btn_11->text());
}
void CustomCalendar::OnBtn12Click()
{
    OnPageButtonClicked(ui->btn_12->text());
}

#include "moc_custom_calendar.cpp"
