// A full disk without root or a mount: while an object of this class lives, no file of the process may grow past the
// given size. A write that would is cut short or fails with EFBIG, as on a full disk; SIGXFSZ, which would otherwise
// end the process, is ignored meanwhile. Keep the scope to the write under test: the limit applies to every file of
// the process, a log on disk included.
#pragma once

#include <csignal>
#include <sys/resource.h>

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_active = ::getrlimit(RLIMIT_FSIZE, &m_saved) == 0;
        if (m_active) {
            rlimit limited = m_saved;
            limited.rlim_cur = bytes;
            m_active = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
        }
    }
    ~FileSizeLimit()
    {
        if (m_active)
            ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // False when the limit could not be set (the test should then skip).
    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    bool m_active = false;
    void (*m_savedHandler)(int) = SIG_DFL;
};
