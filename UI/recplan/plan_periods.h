#pragma once
// The arithmetic of one day's eight period slots, apart from any widget: how
// quarters join into periods, how a period is split, where a new one goes,
// the limit of eight per row; and how the grid's rows map onto a plan.
//
// A row is an array of eight CPlanSection slots. A slot whose start and end
// both count 0 seconds is empty. Sorting and merging move whole sections, so
// a period keeps its resource (nResId) and reserved word wherever it goes.

#include "records_recplan.h"

namespace planperiods {

constexpr int kDaySeconds = 86400;
constexpr int kQuarterSeconds = 900;
constexpr int kQuarters = 96;
constexpr int kSlots = CPlanDay::kSections;
constexpr int kDayRows = CPlanBean::kDays; // Monday to Sunday, then "Holiday"

int Seconds(const std::string& text);
bool IsEmpty(const CPlanSection& section);
// Writes both times from seconds ("24:00:00" for 86400).
void SetTimes(CPlanSection& section, int start, int end);
// An empty slot without resource.
void Clear(CPlanSection& section);

enum class AddResult {
    Covered, // the span was recorded already; nothing changed
    Added,
    Full // eight periods, none touching the span: nothing changed
};
// Makes the span [a, b) recorded.
AddResult AddPeriod(int a, int b, CPlanSection* row);

// Removes [a, b) from every period; false when a period would have to be split
// and no slot is free (that period stays whole, the rest is erased).
bool ErasePeriod(int a, int b, CPlanSection* row);

// Periods in slots 0, 1, 2 ... by start, none overlapping or touching, empty
// slots last.
void NormalizePeriods(CPlanSection* row);

// Whether the second lies in a period: start <= second < end.
bool CoversSecond(const CPlanSection* row, int second);

// Grid rows: 0-6 Monday to Sunday (oDays 1-7), 7 "Holiday" (oDays 0), 8 and on
// the holiday whose nIndex is row - 7. The row's eight sections, or null when
// the plan has no such row.
CPlanSection* RowSections(CPlanBean& plan, int row);
const CPlanSection* RowSections(const CPlanBean& plan, int row);
// The oDays element of a day row 0-7; -1 for other rows.
int DayElement(int row);

} // namespace planperiods
