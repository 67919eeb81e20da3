#pragma once
// Pages of the test's own in the page registry: they count the hooks the main
// window calls and keep a live screen's view, whatever page a folder
// registers. The registry's own entries come back when the fixture goes.

#include <array>

#include "kit/login_session.h"
#include "kit/page_hooks.h"
#include "kit/page_registry.h"

class CountingPage : public PageForm {
    Q_OBJECT

public:
    explicit CountingPage(QWidget* parent = nullptr)
        : PageForm(parent)
    {
        // As the pages with favourites panels listen.
        connect(LoginSession::GetInstance(), &LoginSession::hide_collect, this, [this](bool visible) {
            collectShown = visible ? 1 : 0;
            // The login's state as the page's per-login hook would find it.
            collectBeforeInit = initCount == 0;
        });
    }

    void InitPage() override { ++initCount; }
    void OnPageShown() override { ++shownCount; }
    void ResetPage() override { ++resetCount; }

    int initCount = 0;
    int shownCount = 0;
    int resetCount = 0;
    // The favourites state the login sent: -1 none, 0 hidden, 1 shown.
    int collectShown = -1;
    bool collectBeforeInit = false;
    std::list<CHN_ID> history;
    int currentTab = -1;
    qint64 locatedChannel = 0;
    bool locateAnswer = false;
};

class CountingLivePage : public CountingPage, public ILiveScreenPage {
    Q_OBJECT

public:
    CountingLivePage(int screen, QWidget* parent)
        : CountingPage(parent)
        , m_nScreen(screen)
    {
    }
    int GetScreenId() const override { return m_nScreen; }
    void GetCurView(CViewBean& view) const override { view = m_view; }
    void OnPlayView(CViewBean& view) override { m_view = view; }
    void RecoverHistory(std::list<CHN_ID>& channels) override { history = channels; }

private:
    int m_nScreen;
    CViewBean m_view;
};

class CountingAlarmPage : public CountingPage, public IAlarmRecordPage {
    Q_OBJECT

public:
    using CountingPage::CountingPage;
    void SetCurrentTab(int tab) override { currentTab = tab; }
};

class CountingMapPage : public CountingPage, public IMapPage {
    Q_OBJECT

public:
    using CountingPage::CountingPage;
    bool LocateChnOnMap(qint64 channel) override
    {
        locatedChannel = channel;
        return locateAnswer;
    }
};

class CountingPages {
public:
    CountingPages()
    {
        for (int id = TAB_PAGE_LIVE1; id < TAB_PAGE_COUNT; ++id) {
            const PageInfo* info = pageregistry::Find(id);
            if (!info)
                continue;
            m_saved[id] = *info;
            PageInfo counting = *info;
            counting.create = [id](QWidget* parent) -> PageForm* {
                // Live pages keep their screens: 0, 2, 3, 4.
                if (id <= TAB_PAGE_LIVE4)
                    return new CountingLivePage(id == TAB_PAGE_LIVE1 ? 0 : id, parent);
                if (id == TAB_PAGE_ALARM_RECORD)
                    return new CountingAlarmPage(parent);
                if (id == TAB_PAGE_EMAP)
                    return new CountingMapPage(parent);
                return new CountingPage(parent);
            };
            pageregistry::Register(counting);
        }
    }
    ~CountingPages()
    {
        for (const PageInfo& info : m_saved) {
            if (info.create)
                pageregistry::Register(info);
        }
    }
    CountingPages(const CountingPages&) = delete;
    CountingPages& operator=(const CountingPages&) = delete;

    // The page the main window built, as the test's own.
    static CountingPage* Of(PageForm* page) { return qobject_cast<CountingPage*>(page); }

private:
    std::array<PageInfo, TAB_PAGE_COUNT> m_saved;
};
