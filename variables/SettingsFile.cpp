// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variables/SettingsFile.h"

#include "variables/IniText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#include <cerrno>
#include <optional>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sw {
namespace {

constexpr auto kSection = "Variables";
constexpr int kLockWaitMs = 2000;
constexpr int kMaxLinks = 40;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// The path with its chain of symbolic links followed; a link to nothing gives the missing
// file it names, which a save then creates.
QString FollowLinks(const QString& path) {
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat st {};
        if (::lstat(Native(current).constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(Native(current).constData(), target.data(), static_cast<std::size_t>(target.size()));
        if (n <= 0) return current;
        target.truncate(n);
        current = QDir::cleanPath(QFileInfo(current).dir().absoluteFilePath(QFile::decodeName(target)));
    }
    return current;
}

QString CannotSave(const QString& path, const QString& why) {
    return QStringLiteral("The variables could not be saved: the settings file \"%1\" %2.").arg(path, why);
}

QString LockProblem(const QString& path, const QLockFile& lock) {
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return CannotSave(path, QStringLiteral("is locked by another program (\"%1.lock\")").arg(path));
    case QLockFile::PermissionError:
        return CannotSave(path, QStringLiteral("cannot be written (the folder is not writable)"));
    default:
        return CannotSave(path, QStringLiteral("cannot be locked (\"%1.lock\")").arg(path));
    }
}

// The process's umask, read without changing it (umask(2) can only set it).
mode_t CurrentUmask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("Umask:")) return static_cast<mode_t>(line.mid(6).trimmed().toUInt(nullptr, 8));
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

bool WriteAll(int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// Whether the file at fd holds exactly bytes, as read back from the disk's copy.
bool HoldsExactly(int fd, const QByteArray& bytes) {
    if (::lseek(fd, 0, SEEK_SET) != 0) return false;
    QByteArray back(bytes.size() + 1, '\0');
    qsizetype got = 0;
    while (got < back.size()) {
        const ssize_t n = ::read(fd, back.data() + got, static_cast<std::size_t>(back.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += n;
    }
    back.truncate(got);
    return back == bytes;
}

// Writes bytes into a new file beside target, checks the copy and only then renames it over
// target, so that target is always either the old file or the whole new one. mode is the
// old file's, or none for a file that is new.
QString ReplaceFile(const QString& path, const QString& target, const QByteArray& bytes, std::optional<mode_t> mode) {
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = Native(target) + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return CannotSave(path, QStringLiteral("cannot be written (the folder is not writable or the disk is full)"));
    // Never wider than the old file, and for a new one what the umask gives a new file.
    const mode_t wanted = mode ? *mode & 07777 : 0666 & ~CurrentUmask();
    const bool complete = ::fchmod(fd, wanted) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool checked = complete && HoldsExactly(fd, bytes);
    const bool closed = ::close(fd) == 0;
    if (!complete || !checked || !closed) {
        ::unlink(temporary.constData());
        return CannotSave(path, QStringLiteral("cannot be written (the disk is full)"));
    }
    // rename(2) replaces target in one step; QFile::rename refuses an existing target.
    if (std::rename(temporary.constData(), Native(target).constData()) != 0) {
        ::unlink(temporary.constData());
        return CannotSave(path, QStringLiteral("cannot be replaced"));
    }
    return {};
}

// Whether the edited text reads back clean with every written key holding its text.
bool ReadsBack(const QByteArray& bytes, const QString& section, const QList<std::pair<QString, QString>>& entries) {
    const IniText back(bytes);
    if (back.Damaged()) return false;
    for (const auto& [key, text] : entries)
        if (back.Value(section, key) != text) return false;
    return true;
}

} // namespace

SettingsFileContents ReadSettingsFile(const QString& path) {
    SettingsFileContents contents;
    contents.path = FollowLinks(path);
    using State = SettingsFileContents::State;

    // stat first, so that a FIFO or a device is never opened; the check on the open file
    // covers a swap in between, and O_NONBLOCK keeps even that open from waiting.
    struct stat st {};
    if (::stat(Native(path).constData(), &st) != 0) {
        contents.state = errno == ENOENT ? State::Missing : State::Unreadable;
        return contents;
    }
    if (!S_ISREG(st.st_mode)) {
        contents.state = State::NotRegular;
        return contents;
    }
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        contents.state = errno == ENOENT ? State::Missing : State::Unreadable;
        return contents;
    }
    contents.state = State::Read;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) contents.state = State::NotRegular;
    QByteArray bytes;
    while (contents.state == State::Read) {
        char buffer[1 << 14];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) contents.state = State::Unreadable;
        if (n <= 0) break;
        bytes.append(buffer, n);
        if (bytes.size() > kMaxSettingsFileSize) contents.state = State::TooLarge;
    }
    ::close(fd);
    if (contents.state == State::Read) contents.bytes = std::move(bytes);
    return contents;
}

QString BackupPath(const QString& file) { return file + QStringLiteral(".bak"); }

QString DescribeReadProblem(const SettingsFileContents& contents, const QString& path, bool damaged) {
    using State = SettingsFileContents::State;
    switch (contents.state) {
    case State::Missing:
        return {};
    case State::Read:
        if (!damaged) return {};
        return QStringLiteral("The settings file \"%1\" is damaged; only the values that could be read were loaded. "
                              "Before the values are next saved, the damaged file is kept as \"%2\".")
            .arg(path, BackupPath(contents.path));
    case State::NotRegular:
        return QStringLiteral("The variables could not be loaded: the settings file \"%1\" is not a regular file.").arg(path);
    case State::TooLarge:
        return QStringLiteral("The settings file \"%1\" is damaged: it is larger than 1 MiB. No values were loaded from "
                              "it, and it is not replaced.")
            .arg(path);
    case State::Unreadable:
        break;
    }
    return QStringLiteral("The variables could not be loaded: the settings file \"%1\" cannot be read.").arg(path);
}

QString SaveSettingsFile(const QString& path, const QList<std::pair<QString, QString>>& writes,
                         const QList<std::pair<QString, QString>>& adds) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return CannotSave(path, QStringLiteral("cannot be written (its folder cannot be created)"));

    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs)) return LockProblem(path, lock);

    using State = SettingsFileContents::State;
    const SettingsFileContents old = ReadSettingsFile(path);
    switch (old.state) {
    case State::Read:
    case State::Missing:
        break;
    case State::NotRegular:
        return CannotSave(path, QStringLiteral("is not a regular file"));
    case State::TooLarge:
        return CannotSave(path, QStringLiteral("is larger than 1 MiB and is kept as it is"));
    case State::Unreadable:
        return CannotSave(path, QStringLiteral("cannot be read"));
    }

    const IniText ini(old.bytes);
    const QString section = QString::fromLatin1(kSection);
    QList<std::pair<QString, QString>> entries = writes;
    for (const auto& entry : adds)
        if (!ini.Value(section, entry.first)) entries.append(entry);
    QByteArray bytes = ini.Edited(section, entries);
    bool keepOld = ini.Damaged();
    if (!ReadsBack(bytes, section, entries)) {
        bytes = ini.Rewritten(section, entries);
        keepOld = old.state == State::Read;
    }
    if (old.state == State::Read && bytes == old.bytes) return {};

    std::optional<mode_t> mode;
    struct stat st {};
    if (old.state == State::Read && ::stat(Native(old.path).constData(), &st) == 0) mode = st.st_mode;

    if (keepOld) {
        const QString backup = BackupPath(old.path);
        if (const QString problem = ReplaceFile(path, backup, old.bytes, mode); !problem.isEmpty())
            return CannotSave(path, QStringLiteral("is damaged, and no copy of it could be kept as \"%1\"").arg(backup));
    }
    return ReplaceFile(path, old.path, bytes, mode);
}

} // namespace sw
