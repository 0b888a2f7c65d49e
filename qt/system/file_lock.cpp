// flock on a lock file, tried without blocking until the patience runs out.
#include "system/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

namespace qzr::gui {

FileLock::FileLock(const std::string& path, std::chrono::milliseconds patience) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return; // opening a device may have effects
    fd_ = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return;
    // Another saver holds the lock for the few microseconds of one count; a longer hold is a stuck or
    // hostile process, and the screen must not stop for it. A blocking flock cannot be given a time limit,
    // so the lock is tried often: one that is free now and then is had long before the patience runs out.
    const auto end = std::chrono::steady_clock::now() + patience;
    while (!(held_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_); // closing releases the lock
}

} // namespace qzr::gui
