/*
 * Opens, writes and replaces files through POSIX descriptors, and makes the folders that hold
 * them. Both open functions take a descriptor first and then check what lies behind it, so the
 * check and the later use concern the same file even if the name changes meanwhile. Failures
 * travel as a false or -1 plus a text: the open functions give the bare reason, and write and
 * replace put the file name in front.
 */
#include "engine/core/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

namespace engine {

namespace {

// Applied only when a file is created; one that already exists keeps the mode it has.
constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;

bool isLink(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

std::string describe(const std::string& path, int error)
{
    // O_NOFOLLOW reports a link at the name as ELOOP, O_EXCL as EEXIST.
    if (error == ELOOP || (error == EEXIST && isLink(path)))
        return "it is a symbolic link (the game does not write through links)";
    return std::strerror(error);
}

// Refuses anything but a plain file behind `fd` (closing it); true when it may be used.
bool plainFile(int fd, const std::string& path, std::string& error)
{
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        error = describe(path, errno);
        return false;
    }
    if (S_ISREG(info.st_mode)) return true;
    error = "not a plain file";
    return false;
}

bool writeAll(int fd, const std::string& bytes)
{
    // One write may take only part of the data: if 4 of 10 bytes go out, the next round starts at
    // offset 4 with 6 left. A call interrupted by a signal is simply tried again.
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

namespace PrivateFile {

int openForWriting(const std::string& path, Mode mode, std::string& error)
{
    // Non-blocking only while opening: a pipe planted at the name must not hang the game.
    const int base = O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | (mode == Mode::kAppend ? O_APPEND : 0);
    int fd = -1;
    // Tries the existing file first, without O_CREAT; only ENOENT leads on to the exclusive
    // creation below. If another process makes the file between the two calls, O_EXCL fails with
    // EEXIST.
    if (mode != Mode::kCreateNew) fd = ::open(path.c_str(), base);
    if (fd < 0 && (mode == Mode::kCreateNew || errno == ENOENT))
        fd = ::open(path.c_str(), base | O_CREAT | O_EXCL, kFileMode);
    if (fd < 0) {
        error = describe(path, errno);
        return -1;
    }
    // plainFile only judges the descriptor, so closing it after a refusal falls to this function.
    if (!plainFile(fd, path, error)) {
        ::close(fd);
        return -1;
    }
    int flags = fcntl(fd, F_GETFL);
    // Emptying waits until the file has passed the check, which is why O_TRUNC is not among the
    // open flags.
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        (mode == Mode::kReplace && ftruncate(fd, 0) != 0)) {
        error = describe(path, errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

int openForReading(const std::string& path, std::string& error)
{
    // Without O_NONBLOCK, opening a pipe that has no writer would wait here and never reach the
    // check that refuses it.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = errno == ELOOP ? "it is a symbolic link" : describe(path, errno);
        return -1;
    }
    if (!plainFile(fd, path, error)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool write(const std::string& path, const std::string& bytes, Mode mode, std::string& error)
{
    int fd = openForWriting(path, mode, error);
    bool ok = fd >= 0 && writeAll(fd, bytes);
    if (fd >= 0 && !ok) error = describe(path, errno);
    // The close comes first in the condition so that it runs after a failed write too. Some file
    // systems report a write error only at close, so its failure counts, but it does not overwrite
    // an earlier reason.
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        error = describe(path, errno);
        ok = false;
    }
    if (!ok) error = path + ": " + error;
    return ok;
}

bool replace(const std::string& path, const std::function<bool(int fd)>& writeContent, std::string& error)
{
    const std::string temporary = path + ".new";
    // Whatever is at the temporary name (a file left by a kill, or a link) goes as a name.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        error = temporary + ": " + describe(temporary, errno);
        return false;
    }
    int fd = openForWriting(temporary, Mode::kCreateNew, error);
    if (fd < 0) {
        error = temporary + ": " + error;
        return false;
    }
    // Cleared so that a callback which returns false without a failed system call gets the general
    // text below, not a stale reason.
    errno = 0;
    bool ok = writeContent(fd);
    if (!ok) error = temporary + ": " + (errno != 0 ? describe(temporary, errno) : std::string("cannot be written"));
    if (::close(fd) != 0 && ok) {
        error = temporary + ": " + describe(temporary, errno);
        ok = false;
    }
    // Reached only after a complete write and a successful close; on any earlier failure the file
    // at `path` is still the old one.
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = path + ": " + describe(path, errno);
        ok = false;
    }
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

bool replace(const std::string& path, const std::string& bytes, std::string& error)
{
    return replace(
        path, [&bytes](int fd) { return writeAll(fd, bytes); }, error);
}

bool makeFolders(const std::string& folder, std::string& error)
{
    namespace fs = std::filesystem;
    if (folder.empty()) return true;
    fs::path whole = fs::path(folder).lexically_normal();
    fs::path made;
    for (const fs::path& part : whole) {
        // Grows the path one part at a time: "/a/b" is tried as "/", "/a" and "/a/b", so each
        // parent exists before its child.
        made /= part;
        if (::mkdir(made.c_str(), kFolderMode) == 0 || errno == EEXIST) continue;
        // Some systems answer another error for a folder that is there (a browser's file
        // system for its root): a folder that exists is all that is asked.
        struct stat there {};
        if (::stat(made.c_str(), &there) == 0 && S_ISDIR(there.st_mode)) continue;
        error = "cannot make the folder " + made.string() + ": " + describe(made.string(), errno);
        return false;
    }
    struct stat info {};
    // EEXIST above is also the answer for a plain file of that name, so the end result is checked
    // here. stat follows links, so a link to a folder passes.
    if (::stat(whole.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = whole.string() + " is not a folder";
        return false;
    }
    return true;
}

bool makeOwnFolder(const std::string& folder, std::string& error)
{
    if (!makeFolders(folder, error)) return false;
    // With a trailing slash lstat would follow the link and report the folder behind it, so
    // "saves/" is checked as "saves". A lone "/" is kept.
    std::string name = folder;
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    struct stat info {};
    if (::lstat(name.c_str(), &info) != 0) {
        error = name + ": " + describe(name, errno);
        return false;
    }
    if (S_ISLNK(info.st_mode)) {
        error = "the folder " + name + " is a symbolic link (the game keeps its files only in a folder of its own)";
        return false;
    }
    return true;
}

}  // namespace PrivateFile

}  // namespace engine
