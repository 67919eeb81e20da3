/*
 * Table of module pages indexed by TAB_PAGE_E and built when first asked for. Get builds a missing
 * page with the builder, readies it with the preparer and, while a login is under way, runs its
 * InitPage at once. BeginLogin runs InitPage on the pages built so far. m_nBuilding stops a page
 * from being built twice by re-entry.
 */
#include "shell/page_table.h"

#include <utility>

namespace {

bool IsValidPage(int page)
{
    return page >= 0 && page < TAB_PAGE_COUNT;
}

} // namespace

PageTable::PageTable(Builder build, Preparer prepare)
    : m_build(std::move(build))
    , m_prepare(std::move(prepare))
    , m_pages(TAB_PAGE_COUNT, nullptr)
{
}

void PageTable::Put(TAB_PAGE_E page, PageForm* form)
{
    if (IsValidPage(page))
        m_pages[page] = form;
}

PageForm* PageTable::Get(int page)
{
    if (!IsValidPage(page))
        return nullptr;
    // A page asked for again while its own builder runs gets its still-empty slot, which is null,
    // instead of a second build.
    if (m_pages[page] || page == m_nBuilding)
        return m_pages[page];
    // Saving and restoring the outer value lets one builder build other pages in turn. For
    // example, building 3 asks for 5, so m_nBuilding goes 3, then 5, then back to 3.
    const int outer = m_nBuilding;
    m_nBuilding = page;
    PageForm* form = m_build(static_cast<TAB_PAGE_E>(page));
    m_nBuilding = outer;
    // A null result leaves the slot empty, so a later Get tries building again.
    m_pages[page] = form;
    if (!form)
        return nullptr;
    if (m_prepare)
        m_prepare(form, m_bLoggedIn);
    if (m_bLoggedIn)
        form->InitPage();
    return form;
}

PageForm* PageTable::Find(int page) const
{
    return IsValidPage(page) ? m_pages[page] : nullptr;
}

QVector<PageForm*> PageTable::Built() const
{
    QVector<PageForm*> built;
    for (PageForm* form : m_pages) {
        if (form)
            built.append(form);
    }
    return built;
}

void PageTable::BeginLogin()
{
    // Set first: a page built by another page's hook gets its own call when built.
    m_bLoggedIn = true;
    for (PageForm* form : Built())
        form->InitPage();
}

void PageTable::EndLogin()
{
    m_bLoggedIn = false;
}

void PageTable::DeleteFrom(TAB_PAGE_E first)
{
    // qMax clamps a negative start to 0, and deleting an empty slot's null pointer does nothing.
    for (int id = qMax(0, int(first)); id < TAB_PAGE_COUNT; ++id) {
        delete m_pages[id];
        m_pages[id] = nullptr;
    }
}
