#pragma once
// The main window's module pages, each built when first asked for: a start
// builds none of them before the login, and a login pays only for the pages
// it opens. A page gets the per-login hook once per login wherever it is
// built: at the login's start when it exists by then, else right after it is
// built.

#include <QVector>

#include <functional>

#include "kit/page_form.h"

class PageTable {
public:
    // Builds the page of a number (never null: the registry stands a page in
    // for one nobody registered).
    using Builder = std::function<PageForm*(TAB_PAGE_E page)>;
    // Readies a page just built, before its per-login hook; the flag tells
    // whether a login is under way.
    using Preparer = std::function<void(PageForm* page, bool loggedIn)>;

    PageTable(Builder build, Preparer prepare);
    PageTable(const PageTable&) = delete;
    PageTable& operator=(const PageTable&) = delete;

    // A page the owner built itself (the home page).
    void Put(TAB_PAGE_E page, PageForm* form);
    // The page, built now when it is not yet; null for a number out of range
    // or for a page asked for from inside its own construction.
    PageForm* Get(int page);
    // The page when it is built; null otherwise.
    PageForm* Find(int page) const;
    // The built pages in page order.
    QVector<PageForm*> Built() const;

    // A login starts: every built page gets the per-login hook, and every page
    // built until EndLogin gets it when built.
    void BeginLogin();
    void EndLogin();
    bool IsLoggedIn() const { return m_bLoggedIn; }

    // Deletes the built pages from the number on (the owner's children go
    // with the owner) and empties their slots.
    void DeleteFrom(TAB_PAGE_E first);

private:
    Builder m_build;
    Preparer m_prepare;
    QVector<PageForm*> m_pages;
    // The page being built: asking for it again must not build a second one.
    int m_nBuilding = TAB_PAGE_COUNT;
    bool m_bLoggedIn = false;
};
