// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/SettingsFile.h"

#include "variables/DiskCalls.h"
#include "variables/FolderSafety.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <optional>
#include <random>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sw {

DiskCalls& Disk() {
    static DiskCalls calls{::read, ::write, ::fsync, ::rename, ::readlink};
    return calls;
}

namespace {

using State = SettingsFileContents::State;
using Code = StoreProblemCode;

constexpr int kMaxLinks = 40;
// Marks the temporary copies a save writes beside the file, so that the next save can
// remove one that a killed save left behind.
constexpr std::string_view kTemporaryMark = ".sw-save-";

std::string Parent(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string Absolute(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    char buffer[PATH_MAX];
    if (!::getcwd(buffer, sizeof buffer)) return path;
    return std::string(buffer) + "/" + path;
}

// Whether a file of owner may be used by this process: its own, or any when it is root.
bool OwnedHere(uid_t owner) {
    const uid_t me = ::geteuid();
    return owner == me || me == 0;
}

// How often a resolution or a read that another program's swap of a file or link got in the
// way of is begun again before the file is reported as changed.
constexpr int kSwapRetries = 3;

// The path with its chain of links followed, checking each link on the way; a link to
// nothing gives the missing file it names, which a save then creates. st holds what the
// path names when found. A link that another program replaced between its lstat and its
// readlink makes the whole chain be followed again.
SettingsFileContents ResolveOnce(const std::string& path, struct stat& st, bool& found);

SettingsFileContents Resolve(const std::string& path, struct stat& st, bool& found) {
    for (int attempt = 0;; ++attempt) {
        SettingsFileContents contents = ResolveOnce(path, st, found);
        if (contents.state != State::Changed || attempt == kSwapRetries) return contents;
    }
}

SettingsFileContents ResolveOnce(const std::string& path, struct stat& st, bool& found) {
    SettingsFileContents contents;
    contents.path = Absolute(path);
    found = false;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        if (::lstat(contents.path.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                contents.state = State::Unreadable;
                contents.error = errno;
            }
            return contents;
        }
        if (!S_ISLNK(st.st_mode)) {
            found = true;
            return contents;
        }
        struct stat folder {};
        if (!(OwnedHere(st.st_uid) || st.st_uid == 0)) {
            contents.state = State::ForeignOwner;
            return contents;
        }
        if (::stat(Parent(contents.path).c_str(), &folder) != 0 || OthersMayChange(folder)) {
            contents.state = State::UnsafeFolder;
            return contents;
        }
        char target[PATH_MAX];
        const ssize_t n = Disk().readlink(contents.path.c_str(), target, sizeof target);
        if (n < 0 && errno == EINVAL) {
            contents.state = State::Changed; // no link any more: swapped meanwhile
            return contents;
        }
        if (n <= 0 || n == static_cast<ssize_t>(sizeof target)) {
            contents.state = State::Unreadable;
            contents.error = n < 0 ? errno : ENAMETOOLONG;
            return contents;
        }
        const std::string next(target, static_cast<std::size_t>(n));
        contents.path = next[0] == '/' ? next : Parent(contents.path) + "/" + next;
    }
    contents.state = State::Unreadable;
    contents.error = ELOOP;
    return contents;
}

// Reads the file found at contents.path, opened without following a link, so that what is
// read is the file that was resolved.
void ReadResolved(SettingsFileContents& contents, const struct stat& found) {
    if (!S_ISREG(found.st_mode)) {
        contents.state = State::NotRegular;
        return;
    }
    const int fd = ::open(contents.path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A link now where a regular file was found: swapped meanwhile.
        contents.state = errno == ENOENT ? State::Missing : errno == ELOOP ? State::Changed : State::Unreadable;
        contents.error = errno;
        return;
    }
    struct stat st {};
    contents.state = State::Read;
    if (::fstat(fd, &st) != 0) {
        contents.state = State::Unreadable;
        contents.error = errno;
    } else if (!S_ISREG(st.st_mode)) {
        contents.state = State::NotRegular;
    } else if (!OwnedHere(st.st_uid)) {
        contents.state = State::ForeignOwner;
    }
    contents.device = st.st_dev;
    contents.inode = st.st_ino;
    contents.mode = st.st_mode & 07777;
    contents.owner = st.st_uid;
    contents.group = st.st_gid;
    std::string bytes;
    while (contents.state == State::Read) {
        char buffer[1 << 14];
        const ssize_t n = Disk().read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // A read that fails halfway is no end of the file.
            contents.state = State::Unreadable;
            contents.error = errno;
        }
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > kMaxSettingsFileSize) contents.state = State::TooLarge;
    }
    ::close(fd);
    if (contents.state == State::Read) contents.bytes = std::move(bytes);
}

Code CodeOf(State state) {
    switch (state) {
    case State::Read:
    case State::Missing: return Code::None;
    case State::NotRegular: return Code::NotRegular;
    case State::TooLarge: return Code::TooLarge;
    case State::Unreadable: return Code::Unreadable;
    case State::ForeignOwner: return Code::ForeignOwner;
    case State::UnsafeFolder: return Code::UnsafeFolder;
    case State::Changed: return Code::Changed;
    }
    return Code::Unreadable;
}

// The process's umask, read without changing it (umask(2) can only set it).
mode_t CurrentUmask() {
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status)) found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found) return static_cast<mode_t>(mask);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// Creates folder and the folders above it that are missing; 0 or the error.
int MakeFolders(const std::string& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT) return errno;
    if (const std::string parent = Parent(folder); parent != folder)
        if (const int error = MakeFolders(parent); error != 0) return error;
    return ::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST ? 0 : errno;
}

// An exclusive flock on a regular lock file of this user; the kernel releases it when the
// holder ends however it ends, so no lock is ever stale. The holder removes the file as it
// lets go, and a taker checks that the file it locked is still the one at the path.
class SaveLock {
public:
    SaveLock() = default;
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock() {
        if (fd_ < 0) return;
        ::unlink(path_.c_str());
        ::close(fd_);
    }

    StoreProblem Take(const std::string& path, std::chrono::milliseconds wait, StoreProblem problem) {
        problem.other = path;
        const auto deadline = std::chrono::steady_clock::now() + wait;
        auto pause = std::chrono::milliseconds(1);
        while (true) {
            const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
            if (fd < 0) return Refused(path, errno, problem);
            struct stat held {};
            if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || !OwnedHere(held.st_uid)) {
                ::close(fd);
                problem.code = Code::LockUnusable;
                return problem;
            }
            int locked;
            while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && (errno == EWOULDBLOCK || errno == EINTR)) {
                if (std::chrono::steady_clock::now() >= deadline) break;
                std::this_thread::sleep_for(pause);
                pause = std::min(pause * 2, std::chrono::milliseconds(8));
            }
            if (locked != 0) {
                problem.code = errno == EWOULDBLOCK || errno == EINTR ? Code::Locked : Code::LockFailed;
                problem.error = problem.code == Code::LockFailed ? errno : 0;
                ::close(fd);
                return problem;
            }
            struct stat now {};
            if (::lstat(path.c_str(), &now) == 0 && now.st_dev == held.st_dev && now.st_ino == held.st_ino) {
                fd_ = fd;
                path_ = path;
                return {};
            }
            // Its holder removed it as this process waited: lock the one now there.
            ::close(fd);
        }
    }

private:
    // Why the lock file at path could not be opened (error): a lock of another user's (as
    // a save run with sudo leaves), which can be removed; a folder in which no file may be
    // made; or the system's reason.
    static StoreProblem Refused(const std::string& path, int error, StoreProblem problem) {
        struct stat there {};
        const bool exists = ::lstat(path.c_str(), &there) == 0;
        if (error == ELOOP || error == EISDIR || error == ENXIO || (exists && !OwnedHere(there.st_uid))) {
            problem.code = Code::LockUnusable;
        } else if (!exists && (error == EACCES || error == EPERM || error == EROFS)) {
            problem.code = Code::FolderNotWritable;
            problem.other = Parent(path);
            problem.error = error;
        } else {
            problem.code = Code::LockFailed;
            problem.error = error;
        }
        return problem;
    }

    int fd_ = -1;
    std::string path_;
};

// Removes the temporary copies that saves of file killed before their end left beside it;
// run under the lock, so no save that is still writing owns one.
void RemoveLeftovers(const std::string& file) {
    const std::string folder = Parent(file);
    const std::string prefix = Name(file);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.substr(0, prefix.size()) != prefix || name.find(kTemporaryMark, prefix.size()) == std::string::npos)
            continue;
        const std::string path = folder + "/" + std::string(name);
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) ::unlink(path.c_str());
    }
    ::closedir(dir);
}

// 0 when all of bytes went to fd, else the error.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = Disk().write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Whether the file at fd holds exactly bytes, as read back from the disk's copy.
bool HoldsExactly(int fd, std::string_view bytes) {
    if (::lseek(fd, 0, SEEK_SET) != 0) return false;
    std::string back(bytes.size() + 1, '\0');
    std::size_t got = 0;
    while (got < back.size()) {
        const ssize_t n = Disk().read(fd, back.data() + got, back.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return std::string_view(back).substr(0, got) == bytes;
}

// What a replacement must find at its target just before it renames: the file read, or
// no file at all.
struct Expected {
    bool present = false;
    dev_t device = 0;
    ino_t inode = 0;
};

// Code::None and the error number, or what failed.
struct Failure {
    Code code = Code::None;
    int error = 0;
};

// A new file beside target: an unnamed one (O_TMPFILE) given a name only once it is
// complete, else a named one that the next save removes if this one is killed.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target) : target_(target) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!name_.empty()) ::unlink(name_.c_str());
    }

    int Open() {
        fd_ = ::open(Parent(target_).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            // The unnamed file gets its name through /proc, which a container or a chroot
            // may lack.
            if (::access(ProcName().c_str(), F_OK) == 0) return 0;
            ::close(fd_);
            fd_ = -1;
            return CreateNamed();
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
        return CreateNamed();
    }
    int fd() const { return fd_; }

    // Gives the complete file its temporary name, for the rename; 0 or the error.
    int Name() {
        if (name_.empty()) {
            const std::string proc = ProcName();
            for (int attempt = 0; name_.empty() && attempt < 100; ++attempt) {
                const std::string name = NewName();
                if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) name_ = name;
                else if (errno != EEXIST) return errno;
            }
            if (name_.empty()) return EEXIST;
        }
        const int closed = ::close(fd_);
        fd_ = -1;
        return closed == 0 ? 0 : errno;
    }

    // Renames it over target; 0 or the error.
    int Replace() {
        if (Disk().rename(name_.c_str(), target_.c_str()) != 0) return errno;
        name_.clear();
        return 0;
    }

private:
    std::string ProcName() const { return "/proc/self/fd/" + std::to_string(fd_); }
    std::string NewName() {
        static std::mt19937_64 generator{std::random_device{}()};
        return target_ + std::string(kTemporaryMark) + std::to_string(generator() % 1'000'000'000'000);
    }
    int CreateNamed() {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = NewName();
            fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd_ >= 0) {
                name_ = name;
                return 0;
            }
            if (errno != EEXIST) return errno;
        }
        return EEXIST;
    }

    std::string target_;
    int fd_ = -1;
    std::string name_;
};

// Writes bytes into a new file beside target, checks the copy and only then renames it over
// target, so that target is always either the old file or the whole new one. old is the
// file read (its mode and owner carry over), or nothing for a file that is new.
Failure ReplaceFile(const std::string& target, std::string_view bytes, const SettingsFileContents* old,
                    const Expected& expected) {
    TemporaryFile file(target);
    if (const int error = file.Open(); error != 0)
        return {error == EACCES || error == EPERM || error == EROFS ? Code::FolderNotWritable : Code::NotWritten, error};
    // Never wider than the old file, and for a new one what the umask gives a new file.
    const mode_t mode = old ? old->mode : 0666 & ~CurrentUmask();
    if (::fchmod(file.fd(), mode) != 0) return {Code::NotWritten, errno};
    if (old && ::geteuid() == 0 && (old->owner != 0 || old->group != 0) && ::fchown(file.fd(), old->owner, old->group) != 0)
        return {Code::NotWritten, errno};
    if (const int error = WriteAll(file.fd(), bytes); error != 0) return {Code::NotWritten, error};
    if (Disk().fsync(file.fd()) != 0) return {Code::NotSynced, errno};
    if (!HoldsExactly(file.fd(), bytes)) return {Code::ReadBackFailed, 0};
    if (const int error = file.Name(); error != 0) return {Code::NotWritten, error};

    struct stat now {};
    const bool there = ::lstat(target.c_str(), &now) == 0;
    if (expected.present ? !there || now.st_dev != expected.device || now.st_ino != expected.inode : there)
        return {Code::Changed, 0};
    if (const int error = file.Replace(); error != 0) return {Code::NotReplaced, error};
    // The new name reaches the disk with the folder.
    if (const int folder = ::open(Parent(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        Disk().fsync(folder);
        ::close(folder);
    }
    return {};
}

// Whether the edited text reads back clean with every written key holding its text.
bool ReadsBack(const std::string& bytes, std::u16string_view section, const SettingsEntries& entries) {
    const IniText back(bytes);
    if (back.Damaged()) return false;
    for (const auto& [key, text] : entries)
        if (back.Value(section, key) != text) return false;
    return true;
}

} // namespace

SettingsFileContents ReadSettingsFile(const std::string& path) {
    for (int attempt = 0;; ++attempt) {
        struct stat st {};
        bool found = false;
        SettingsFileContents contents = Resolve(path, st, found);
        if (found) ReadResolved(contents, st);
        if (contents.state != State::Changed || attempt == kSwapRetries) return contents;
    }
}

std::string BackupPath(const std::string& file) { return file + ".bak"; }

StoreProblem DescribeReadProblem(const SettingsFileContents& contents, const std::string& path, bool damaged) {
    StoreProblem problem;
    problem.path = path;
    problem.code = CodeOf(contents.state);
    problem.error = contents.state == State::Unreadable ? contents.error : 0;
    if (contents.state == State::Read && damaged) {
        problem.code = Code::Damaged;
        problem.other = BackupPath(contents.path);
    }
    if (!problem) return {};
    return problem;
}

StoreProblem SaveSettingsFile(const std::string& path, const SettingsEntries& writes, const SettingsEntries& adds,
                              std::chrono::milliseconds lockWait) {
    StoreProblem problem;
    problem.path = path;
    problem.saving = true;
    const auto failed = [&](Code code, int error = 0, std::string other = {}) {
        problem.code = code;
        problem.error = error;
        problem.other = std::move(other);
        return problem;
    };

    struct stat st {};
    bool found = false;
    SettingsFileContents old = Resolve(path, st, found);
    // A file where a folder should be is the folder's problem, reported as such below.
    const bool folderIsFile = old.state == State::Unreadable && old.error == ENOTDIR;
    if (old.state != State::Missing && !folderIsFile) return failed(CodeOf(old.state), old.error);
    if (const int error = MakeFolders(Parent(old.path)); error != 0) return failed(Code::FolderMissing, error);

    SaveLock lock;
    if (StoreProblem locked = lock.Take(old.path + ".lock", lockWait, problem)) return locked;
    RemoveLeftovers(old.path);

    // Read again under the lock: what another program saved meanwhile is kept.
    if (::lstat(old.path.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) return failed(Code::Changed);
        ReadResolved(old, st);
    } else if (errno != ENOENT) {
        return failed(Code::Unreadable, errno);
    }
    if (old.state != State::Read && old.state != State::Missing) return failed(CodeOf(old.state), old.error);
    if (old.state == State::Read && (old.mode & S_IWUSR) == 0) return failed(Code::ReadOnly);

    const IniText ini(old.bytes);
    const std::u16string_view section = settings::kVariablesSection;
    SettingsEntries entries = writes;
    for (const auto& entry : adds)
        if (!ini.Value(section, entry.first)) entries.push_back(entry);
    std::string bytes = ini.Edited(section, entries);
    bool keepOld = ini.Damaged();
    if (!ReadsBack(bytes, section, entries)) {
        bytes = ini.Rewritten(section, entries);
        keepOld = old.state == State::Read;
    }
    if (old.state == State::Read && bytes == old.bytes) return {};
    if (bytes.size() > kMaxSettingsFileSize) return failed(Code::WouldBeTooLarge);

    const bool present = old.state == State::Read;
    const SettingsFileContents* previous = present ? &old : nullptr;
    if (keepOld) {
        const std::string backup = BackupPath(old.path);
        struct stat kept {};
        Expected expected;
        if (::lstat(backup.c_str(), &kept) == 0) expected = {true, kept.st_dev, kept.st_ino};
        if (const Failure f = ReplaceFile(backup, old.bytes, previous, expected); f.code != Code::None)
            return failed(Code::BackupFailed, f.error, backup);
    }
    const Failure f = ReplaceFile(old.path, bytes, previous, {present, old.device, old.inode});
    if (f.code != Code::None) return failed(f.code, f.error, f.code == Code::FolderNotWritable ? Parent(old.path) : "");
    return {};
}

} // namespace sw
