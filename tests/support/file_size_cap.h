#pragma once
// A full disk without root: while a FileSizeCap lives, no file of this
// process grows past `bytes` (a write across the cap comes back short, one
// beyond it fails with EFBIG instead of the signal). Pipes, and so the test's
// own output under ctest, are not capped.

#include <csignal>
#include <sys/resource.h>

class FileSizeCap {
public:
    explicit FileSizeCap(long long bytes)
    {
        m_ok = ::getrlimit(RLIMIT_FSIZE, &m_before) == 0;
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit capped = m_before;
        capped.rlim_cur = static_cast<rlim_t>(bytes);
        m_ok = m_ok && ::setrlimit(RLIMIT_FSIZE, &capped) == 0;
    }
    ~FileSizeCap()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

    bool IsActive() const { return m_ok; }

private:
    rlimit m_before {};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_ok = false;
};
