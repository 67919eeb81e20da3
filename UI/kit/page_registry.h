#pragma once
// The module pages by number. Each feature folder registers its pages (how
// to build one, its tab title, the home-page button whose gate it shares);
// the main window builds every page through here and knows no page class, so
// a folder replaces its page without touching the shell.
//
// Pages that no menu of the main window opens register under a key of their
// own instead of a page number (keys and page numbers are separate spaces):
// hosts such as the developer's page host build them by key.

#include <QString>

#include <functional>
#include <vector>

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
    // A page no menu opens: its key (>= 0), with `page` left at TAB_PAGE_COUNT
    // and no button. -1 for the main window's pages.
    int key = -1;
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

// Pages no menu opens, by key. Register takes them too (an entry with a key).
// The entry of a key; nullptr when none is registered.
const PageInfo* FindKey(int key);
void UnregisterKey(int key);
// The registered keys, ascending.
std::vector<int> Keys();
// Builds the page of a key; nullptr, logged, when nobody registered the key
// or its factory built nothing. The page keeps the number TAB_PAGE_COUNT: it
// is none of the main window's.
PageForm* CreateKey(int key, QWidget* parent = nullptr);
// The title of a key's page; empty for a key nobody registered.
QString KeyTitle(int key);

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
