// A process that can open no more files, without root or a mount: while an object of this class lives, the process
// may open `spare` more files at a time, and the next open fails with EMFILE. Every user meets this limit, root
// included, so a write whose last step opens one file more than the steps before it fails there and nowhere else.
// The limit bounds the numbers of new descriptors: it is set at the number past the `spare`-th one still free.
#pragma once

#include <cstdlib>
#include <dirent.h>
#include <set>
#include <sys/resource.h>

class OpenFileLimit
{
public:
    explicit OpenFileLimit(int spare)
    {
        std::set<int> open;
        if (::getrlimit(RLIMIT_NOFILE, &m_saved) != 0 || !openDescriptors(&open))
            return;
        int free = 0;
        int limit = 0;
        for (;; ++limit) {
            if (open.count(limit) == 0 && ++free > spare)
                break;
        }
        rlimit limited = m_saved;
        limited.rlim_cur = static_cast<rlim_t>(limit);
        m_active = limited.rlim_cur <= m_saved.rlim_max && ::setrlimit(RLIMIT_NOFILE, &limited) == 0;
    }
    ~OpenFileLimit()
    {
        if (m_active)
            ::setrlimit(RLIMIT_NOFILE, &m_saved);
    }
    OpenFileLimit(const OpenFileLimit &) = delete;
    OpenFileLimit &operator=(const OpenFileLimit &) = delete;

    // False when the limit could not be set (no /proc to count the open files): the test should then skip.
    bool active() const { return m_active; }

private:
    static bool openDescriptors(std::set<int> *open)
    {
        DIR *dir = ::opendir("/proc/self/fd");
        if (!dir)
            return false;
        // The listing's own descriptor is closed below: it is not counted.
        const int own = ::dirfd(dir);
        while (const dirent *entry = ::readdir(dir)) {
            if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
                continue;
            const int fd = std::atoi(entry->d_name);
            if (fd != own)
                open->insert(fd);
        }
        ::closedir(dir);
        return true;
    }

    rlimit m_saved{};
    bool m_active = false;
};
