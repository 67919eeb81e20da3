#pragma once
// Where the paging buttons of a record page lead: first, previous, next and
// last page from the page box's page, never outside 1 .. page count.

#include <QtGlobal>

namespace recordpaging {

enum Step { FIRST, PREVIOUS, NEXT, LAST };

// The page the step leads to, or 0 when it leads nowhere (previous on the
// first page, next on the last).
inline int StepTo(Step step, int page, int pageCount)
{
    pageCount = qMax(1, pageCount);
    switch (step) {
    case FIRST:
        return 1;
    case PREVIOUS:
        return page >= 2 ? qMin(page - 1, pageCount) : 0;
    case NEXT:
        return page < pageCount ? qMax(page + 1, 1) : 0;
    case LAST:
        return pageCount;
    }
    return 0;
}

} // namespace recordpaging
