// The settings file on disk: a guarded read and an atomic replace, with POSIX calls that never block.
#include "system/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qzr::gui {

namespace {
std::string kindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "is a symbolic link";
    if (S_ISFIFO(mode)) return "is a named pipe";
    if (S_ISDIR(mode)) return "is a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
    if (S_ISSOCK(mode)) return "is a socket";
    return "is not a regular file";
}

std::string tooLarge(off_t limit) { return "is larger than " + std::to_string(limit / 1024) + " KiB"; }

FileRead refused(std::string why) {
    FileRead r;
    r.state = FileRead::State::Refused;
    r.why = std::move(why);
    return r;
}

FileRead refusedByErrno(const char* what) { return refused(std::string(what) + " (" + std::strerror(errno) + ")"); }

// Reads at most `limit` + 1 bytes, so a file that grew past the limit since it was measured is noticed.
bool readAtMost(int fd, off_t limit, std::string& bytes) {
    char buf[8192];
    while (static_cast<off_t>(bytes.size()) <= limit) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    return true;
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string errnoText() { return std::strerror(errno); }
} // namespace

FileRead readRegularFile(const std::string& path, off_t limit) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? FileRead{} : refusedByErrno("cannot be read");
    if (!S_ISREG(st.st_mode)) return refused(kindOf(st.st_mode));
    if (st.st_size > limit) return refused(tooLarge(limit));
    // Checked again on the open file: the name may have been swapped since the look above.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return FileRead{};
        if (errno == ELOOP) return refused(kindOf(S_IFLNK));
        return refusedByErrno("cannot be read");
    }
    FileRead r;
    r.state = FileRead::State::Read;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) r = refused(kindOf(st.st_mode));
    else if (!readAtMost(fd, limit, r.bytes)) r = refusedByErrno("cannot be read");
    else if (static_cast<off_t>(r.bytes.size()) > limit) r = refused(tooLarge(limit));
    else r.mode = st.st_mode & 07777;
    ::close(fd);
    return r;
}

std::string replaceFile(const std::string& path, const std::string& bytes, mode_t mode) {
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return errnoText();
    // No fsync: the new text is in the file system when rename returns, which a killed saver cannot undo,
    // and the screen must not wait on a busy disk for the rare power cut.
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes);
    std::string why = ok ? "" : errnoText();
    if (::close(fd) != 0 && ok) ok = false, why = errnoText();
    struct stat st;
    if (ok && ::lstat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) ok = false, why = "it " + kindOf(st.st_mode) + " now"; // swapped since it was read
        // Its owner wants it kept as it is, or it is not ours to change (the rename alone would allow it).
        else if (!(st.st_mode & S_IWUSR) || ::access(path.c_str(), W_OK) != 0) ok = false, why = "it is read-only";
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false, why = errnoText();
    if (!ok) ::unlink(temp.c_str());
    return why;
}

} // namespace qzr::gui
