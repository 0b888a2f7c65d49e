// An exclusive lock between processes on a lock file, given up after a short wait instead of blocking.
#pragma once
#include <chrono>
#include <string>

namespace qzr::gui {

class FileLock {
public:
    // Creates the lock file when it is missing (never through a link, never opening anything but a regular
    // file) and waits at most `patience` for the lock.
    FileLock(const std::string& path, std::chrono::milliseconds patience);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    // False when the lock file could not be had or another process kept the lock past the wait.
    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

} // namespace qzr::gui
