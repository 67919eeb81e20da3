#include "kit/page_registry.h"

#include <array>

#include "kit/placeholder_page.h"
#include "service_manager.h"

namespace {

// Filled from static objects before main(): built on first use.
std::array<PageInfo, TAB_PAGE_COUNT>& Entries()
{
    static std::array<PageInfo, TAB_PAGE_COUNT> entries;
    return entries;
}

bool IsValidPage(int page)
{
    return page >= 0 && page < TAB_PAGE_COUNT;
}

} // namespace

namespace pageregistry {

bool Register(const PageInfo& info)
{
    if (!IsValidPage(info.page) || !info.create) {
        // Static registration runs before the service can log.
        qWarning("Page registration refused: page %d", static_cast<int>(info.page));
        return false;
    }
    Entries()[info.page] = info;
    return true;
}

void Unregister(int page)
{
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

} // namespace pageregistry
