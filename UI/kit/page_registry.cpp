/*
 * Keeps two tables of page entries: a fixed array indexed by page number and a map by key. Each is
 * a function-local static, so registrations from static objects in other files find it already
 * built. Register routes an entry by whether its key is -1. Lookups by number treat an entry
 * without a factory as absent. Create falls back to a placeholder page, so every number yields a
 * page.
 */
#include "kit/page_registry.h"

#include <array>
#include <map>

#include "kit/placeholder_page.h"
#include "service_manager.h"

namespace {

// Filled from static objects before main(): built on first use.
std::array<PageInfo, TAB_PAGE_COUNT>& Entries()
{
    static std::array<PageInfo, TAB_PAGE_COUNT> entries;
    return entries;
}

// Pages no menu opens, by key.
std::map<int, PageInfo>& KeyEntries()
{
    static std::map<int, PageInfo> entries;
    return entries;
}

bool IsValidPage(int page)
{
    return page >= 0 && page < TAB_PAGE_COUNT;
}

// An entry with a key names no page number and no button.
bool IsValidKeyEntry(const PageInfo& info)
{
    return info.key >= 0 && info.page == TAB_PAGE_COUNT && info.button < 0;
}

} // namespace

namespace pageregistry {

bool Register(const PageInfo& info)
{
    // Key -1 means a numbered page. Any other key must be non-negative, with page left at
    // TAB_PAGE_COUNT and button -1. For example, key 3 with page 5 is refused.
    const bool keyed = info.key != -1;
    if (!info.create || (keyed ? !IsValidKeyEntry(info) : !IsValidPage(info.page))) {
        // Static registration runs before the service can log.
        qWarning("Page registration refused: page %d, key %d", static_cast<int>(info.page), info.key);
        return false;
    }
    // A repeated number or key overwrites the earlier entry.
    if (keyed)
        KeyEntries()[info.key] = info;
    else
        Entries()[info.page] = info;
    return true;
}

void Unregister(int page)
{
    // A default PageInfo has no factory, which Find then treats as unregistered.
    if (IsValidPage(page))
        Entries()[page] = PageInfo();
}

const PageInfo* Find(int page)
{
    if (!IsValidPage(page) || !Entries()[page].create)
        return nullptr;
    return &Entries()[page];
}

PageForm* Create(TAB_PAGE_E page, QWidget* parent)
{
    PageForm* form = nullptr;
    if (const PageInfo* info = Find(page)) {
        form = info->create(parent);
        if (!form)
            ORVANE_LOG(4, "The factory of page %d built nothing", static_cast<int>(page));
    } else {
        ORVANE_LOG(4, "No folder registered page %d", static_cast<int>(page));
    }
    // A missing entry and a factory returning null both end here, so the result is never null and
    // carries the page number.
    if (!form)
        form = new PlaceholderPage(Title(page), parent);
    form->m_pageId = page;
    return form;
}

QString Title(int page)
{
    const PageInfo* info = Find(page);
    return info && info->title ? info->title() : QString();
}

int Button(int page)
{
    const PageInfo* info = Find(page);
    return info ? info->button : -1;
}

const PageInfo* FindKey(int key)
{
    const auto it = KeyEntries().find(key);
    return it == KeyEntries().end() ? nullptr : &it->second;
}

void UnregisterKey(int key)
{
    KeyEntries().erase(key);
}

std::vector<int> Keys()
{
    std::vector<int> keys;
    for (const auto& entry : KeyEntries())
        keys.push_back(entry.first);
    return keys;
}

PageForm* CreateKey(int key, QWidget* parent)
{
    const PageInfo* info = FindKey(key);
    if (!info) {
        ORVANE_LOG(4, "No folder registered the page of key %d", key);
        return nullptr;
    }
    PageForm* form = info->create(parent);
    if (!form)
        ORVANE_LOG(4, "The factory of the page of key %d built nothing", key);
    return form;
}

QString KeyTitle(int key)
{
    const PageInfo* info = FindKey(key);
    return info && info->title ? info->title() : QString();
}

} // namespace pageregistry
