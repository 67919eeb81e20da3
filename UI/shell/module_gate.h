#pragma once
// Which module button and page the logged-in user is offered: a UI
// capability of the service library, then a user permission. The questions
// are passed in so that the rule can be checked on its own.

#include <functional>

namespace modulegate {

using Query = std::function<bool(int)>;

// Button (PAGE_BTN_E) 0 to 15; anything else is refused and logged.
bool IsButtonAllowed(int button, const Query& capability, const Query& permission);
// Page (TAB_PAGE_E) 0 to 17, through the button that opens it (the home page's
// own, the registered pages' from the page registry).
bool IsTabPageAllowed(int page, const Query& capability, const Query& permission);
// The button that opens a page; -1 for none.
int ButtonOfPage(int page);

} // namespace modulegate
