/*
 * Implements the slot arithmetic on raw CPlanSection arrays and parses the time strings with the
 * common utility on every read. AddPeriod and ErasePeriod edit slots in place, then call
 * NormalizePeriods, which sorts by start, moves empty slots last and merges overlapping or
 * touching neighbours, repeating until a pass changes nothing. RowSections maps grid rows onto the
 * plan's day array or its holiday list.
 */
#include "recplan/plan_periods.h"

#include <algorithm>
#include <utility>

#include "common_util.h"

namespace planperiods {

int Seconds(const std::string& text)
{
    return CCommonUtil::TimeStringToSecCount2(text);
}

bool IsEmpty(const CPlanSection& section)
{
    return Seconds(section.strStart) == 0 && Seconds(section.strEnd) == 0;
}

void SetTimes(CPlanSection& section, int start, int end)
{
    CCommonUtil::SecCountToString2(start, section.strStart);
    CCommonUtil::SecCountToString2(end, section.strEnd);
}

void Clear(CPlanSection& section)
{
    section = CPlanSection();
}

AddResult AddPeriod(int a, int b, CPlanSection* row)
{
    // The first slot that overlaps or touches [a, b) is extended; joining it with further slots is
    // left to NormalizePeriods. Example: slot 3600-7200 with span 6300-9000 becomes 3600-9000.
    for (int i = 0; i < kSlots; ++i) {
        const int s = Seconds(row[i].strStart);
        const int e = Seconds(row[i].strEnd);
        if (s <= a && e >= b)
            return AddResult::Covered;
        // An empty slot only fits here when the span starts the day.
        if (s <= a && a <= e && e < b) {
            if (IsEmpty(row[i]))
                row[i] = CPlanSection();
            SetTimes(row[i], s, b);
        } else if (a < s && s <= b && e > b) {
            SetTimes(row[i], a, e);
        } else if (s > a && e < b) {
            SetTimes(row[i], a, b);
        } else {
            continue;
        }
        NormalizePeriods(row);
        return AddResult::Added;
    }
    // No slot touched the span, so it takes the first empty slot.
    for (int i = 0; i < kSlots; ++i) {
        if (IsEmpty(row[i])) {
            row[i] = CPlanSection(); // a new period: no resource yet
            SetTimes(row[i], a, b);
            NormalizePeriods(row);
            return AddResult::Added;
        }
    }
    return AddResult::Full;
}

bool ErasePeriod(int a, int b, CPlanSection* row)
{
    bool kept = true;
    for (int i = 0; i < kSlots; ++i) {
        const int s = Seconds(row[i].strStart);
        const int e = Seconds(row[i].strEnd);
        // An empty slot (0-0) lands here whenever a is 0, which the IsEmpty check skips.
        if (s >= a && e <= b) {
            if (!IsEmpty(row[i]))
                Clear(row[i]);
        } else if (a <= s && s <= b) {
            SetTimes(row[i], b, e);
        } else if (a <= e && e <= b) {
            SetTimes(row[i], s, a);
        } else if (s < a && e > b) {
            // The free slot is searched for each split, so with one free slot a second split in
            // the same call fails.
            const auto free = std::find_if(row, row + kSlots, [](const CPlanSection& x) { return IsEmpty(x); });
            if (free == row + kSlots) {
                kept = false;
                continue;
            }
            // Both halves are the same period: the second keeps its resource.
            *free = row[i];
            SetTimes(*free, b, e);
            SetTimes(row[i], s, a);
        }
    }
    NormalizePeriods(row);
    return kept;
}

void NormalizePeriods(CPlanSection* row)
{
    bool changed = true;
    while (changed) {
        changed = false;
        for (int k = 0; k + 1 < kSlots; ++k) {
            const int s1 = Seconds(row[k].strStart);
            const int e1 = Seconds(row[k].strEnd);
            const int s2 = Seconds(row[k + 1].strStart);
            const int e2 = Seconds(row[k + 1].strEnd);
            // An end of 86400 is rewritten, so it is stored as 24:00:00 whatever text parsed to
            // it.
            if (e1 == kDaySeconds)
                CCommonUtil::SecCountToString2(kDaySeconds, row[k].strEnd);
            if (e2 == kDaySeconds)
                CCommonUtil::SecCountToString2(kDaySeconds, row[k + 1].strEnd);
            if (s2 == 0 && e2 == 0)
                continue;
            // Swaps an out-of-order pair or an empty slot ahead of a used one; the repeated passes
            // make this a bubble sort.
            if (s1 > s2 || (s1 == 0 && e1 == 0)) {
                std::swap(row[k], row[k + 1]);
                changed = true;
            } else if (s2 <= e1) {
                SetTimes(row[k], s1, std::max(e1, e2));
                Clear(row[k + 1]);
                changed = true;
            }
        }
    }
}

bool CoversSecond(const CPlanSection* row, int second)
{
    for (int i = 0; i < kSlots; ++i) {
        if (IsEmpty(row[i]))
            continue;
        // The end is exclusive: a period 0-900 covers second 0 but not second 900.
        if (Seconds(row[i].strStart) <= second && second < Seconds(row[i].strEnd))
            return true;
    }
    return false;
}

int DayElement(int row)
{
    // Row 0 (Monday) maps to element 1, row 6 (Sunday) to 7, and row 7 wraps to 0.
    return row >= 0 && row < kDayRows ? (row + 1) % kDayRows : -1;
}

CPlanSection* RowSections(CPlanBean& plan, int row)
{
    if (row < 0)
        return nullptr;
    if (row < kDayRows)
        return plan.oDays[DayElement(row)].oSections;
    // Holiday rows are found by nIndex, not by list position; row 8 matches nIndex 1.
    for (CExPlanBean& holiday : plan.listHoliday) {
        if (holiday.nIndex == row - kDayRows + 1)
            return holiday.oSections;
    }
    return nullptr;
}

const CPlanSection* RowSections(const CPlanBean& plan, int row)
{
    // The const overload calls the mutable one and returns its result as read-only.
    return RowSections(const_cast<CPlanBean&>(plan), row);
}

} // namespace planperiods
