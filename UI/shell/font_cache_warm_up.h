#pragma once
// fontconfig reads its configuration and the cache of every installed font
// once per process, the first time Qt measures a text: a large share of the
// time before the first window. This reads it on a thread of its own while
// the application and the site are set up. Finish() before fontconfig's first
// use on another thread (the first text laid out, or a widget made while the
// application has no font): a use that comes while the warm-up still reads
// does not wait for it, it reads everything again itself.

#include <thread>

class FontCacheWarmUp {
public:
    // Start after the signal mask is set: the thread inherits it.
    FontCacheWarmUp();
    // Waits for the thread.
    ~FontCacheWarmUp() { Finish(); }
    void Finish();
    FontCacheWarmUp(const FontCacheWarmUp&) = delete;
    FontCacheWarmUp& operator=(const FontCacheWarmUp&) = delete;

private:
    std::thread m_thread;
};
