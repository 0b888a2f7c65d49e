// Pack files are looked at before they are opened: a FIFO or a device could block the saver's start or react
// to being opened, so only regular files are opened, without blocking, and checked again once open.
#include "questions/pack_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qzr::questions {

namespace {
std::string cannotRead(int error) { return std::string("cannot be read: ") + std::strerror(error); }

PackFile tooLarge(size_t limit) { return {std::nullopt, "larger than " + std::to_string(limit) + " bytes", true}; }

// Why a file with this status is not read, or nothing.
std::optional<PackFile> statusProblem(const struct stat& st, size_t limit) {
    if (!S_ISREG(st.st_mode)) return PackFile{std::nullopt, "not a regular file"};
    if (static_cast<unsigned long long>(st.st_size) > limit) return tooLarge(limit);
    return std::nullopt;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads to the end, stopping past the limit, so a file that grew since its check is still caught as too large.
PackFile readAll(int fd, size_t expected, size_t limit) {
    std::string text;
    text.reserve(expected);
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {std::nullopt, cannotRead(errno)};
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
        if (text.size() > limit) return tooLarge(limit);
    }
    return {std::move(text), {}};
}
} // namespace

PackFile readPackFile(const std::string& path, size_t limit) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {std::nullopt, cannotRead(errno)};
    if (auto problem = statusProblem(st, limit)) return *problem;
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return {std::nullopt, cannotRead(errno)};
    // The name may have been pointed elsewhere between the look and the open.
    if (::fstat(fd.get(), &st) != 0) return {std::nullopt, cannotRead(errno)};
    if (auto problem = statusProblem(st, limit)) return *problem;
    return readAll(fd.get(), static_cast<size_t>(st.st_size), limit);
}

} // namespace qzr::questions
