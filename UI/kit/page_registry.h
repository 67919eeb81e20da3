#pragma once
// The module pages of the main window by number. Each feature folder
// registers its pages (how to build one, its tab title, the home-page button
// whose gate it shares); the main window builds every page through here and
// knows no page class, so a folder replaces its page without touching the
// shell.

#include <QString>

#include <functional>

#include "kit/page_form.h"

struct PageInfo {
    TAB_PAGE_E page = TAB_PAGE_COUNT;
    // The home-page button (PAGE_BTN_E) that opens the page: the page is
    // offered exactly when the button is.
    int button = -1;
    // The tab's title in the current language.
    std::function<QString()> title;
    // Builds the page; the registry sets its number.
    std::function<PageForm*(QWidget* parent)> create;
};

namespace pageregistry {

// Registers a page, replacing an earlier entry of its number (tests put their
// own pages in and the original back). False, logged, for an entry without a
// valid number or factory.
bool Register(const PageInfo& info);
// Takes a page's entry out (tests restoring the registry).
void Unregister(int page);
// The entry of a page; nullptr when none is registered.
const PageInfo* Find(int page);
// Builds a page and sets its number. A page nobody registered becomes an
// empty stand-in page, logged, so that the main window keeps every slot.
PageForm* Create(TAB_PAGE_E page, QWidget* parent = nullptr);
// The page's title; empty for a page nobody registered.
QString Title(int page);
// The button that opens the page; -1 for a page nobody registered.
int Button(int page);

} // namespace pageregistry

// A factory of pages of one class built with the given arguments before the parent.
template <typename Page, typename... Args>
std::function<PageForm*(QWidget*)> PageFactory(Args... args)
{
    return [=](QWidget* parent) -> PageForm* { return new Page(args..., parent); };
}

// Registers a page at start-up, from a static object of the folder.
struct PageRegistrar {
    explicit PageRegistrar(const PageInfo& info) { pageregistry::Register(info); }
};
