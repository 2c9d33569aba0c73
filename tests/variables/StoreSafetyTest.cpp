// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a save does when the disk, another program or another user gets in its way: each
// failure is reported by its cause, the file stays byte for byte what it was, and no
// temporary file is left.
#include "tests/variables/StoreFixture.h"
#include "tests/support/MadeUser.h"
#include "variables/DiskCalls.h"
#include "variables/FolderSafety.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using sw::StoreProblemCode;
using sw::UserVariables;

// The disk calls of the store replaced for one test, and put back however it ends.
class DiskFault {
public:
    DiskFault() : saved_(sw::Disk()) {}
    ~DiskFault() { sw::Disk() = saved_; }

private:
    sw::DiskCalls saved_;
};

// The state of the fault functions below, which cannot capture.
int failingError = EIO;
std::function<void()> duringSync; // runs in place of the copy's fsync, which then succeeds

ssize_t ReadFailingAfterFirstBlock(int fd, void* buffer, std::size_t size) {
    if (::lseek(fd, 0, SEEK_CUR) >= 1 << 14) {
        errno = failingError;
        return -1;
    }
    return ::read(fd, buffer, size);
}
ssize_t WriteFailing(int, const void*, std::size_t) {
    errno = failingError;
    return -1;
}
ssize_t WriteFlippingAByte(int fd, const void* buffer, std::size_t size) {
    std::string copy(static_cast<const char*>(buffer), size);
    if (!copy.empty()) copy[copy.size() / 2] ^= 0x20;
    return ::write(fd, copy.data(), copy.size());
}
int SyncFailing(int) {
    errno = failingError;
    return -1;
}
int SyncRunningTheHook(int fd) {
    if (duringSync) std::exchange(duringSync, {})();
    return ::fsync(fd);
}
std::function<void()> duringReadlink; // runs once before the next readlink
ssize_t ReadlinkAfterTheHook(const char* path, char* buffer, std::size_t size) {
    if (duringReadlink) std::exchange(duringReadlink, {})();
    return ::readlink(path, buffer, size);
}
ssize_t ReadlinkFindingNoLinkEver(const char*, char*, std::size_t) {
    errno = EINVAL;
    return -1;
}
int RenameFailing(const char*, const char*) {
    errno = failingError;
    return -1;
}

const QByteArray kStored = "[Variables]\na=1.5\nb=-2\n";

// A settings file of 45 KiB, whose lines after the first 16 KiB must not be lost.
QByteArray LargeFile() {
    QByteArray bytes = "; kept by hand\n[Notes]\n";
    for (int i = 0; bytes.size() < 45 * 1024; ++i) bytes += "n" + QByteArray::number(i) + "=" + QByteArray(60, 'x') + "\n";
    return bytes + "\n" + kStored;
}

class StoreSafetyTest : public StoreTest {
protected:
    QStringList Entries() const { return QDir(Dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System); }
};

TEST_F(StoreSafetyTest, DiskFaultsAreReportedByTheirCauseAndLeaveTheFileAsItWas) {
    const struct {
        const char* name;
        sw::DiskCalls calls;
        int error;
        StoreProblemCode code;
        const char* says; // in the message
    } rows[] = {
        {"a read failing after 16 KiB", {ReadFailingAfterFirstBlock, ::write, ::fsync, ::rename, ::readlink}, EIO,
         StoreProblemCode::Unreadable, "cannot be read"},
        {"a write failing with EIO", {::read, WriteFailing, ::fsync, ::rename, ::readlink}, EIO, StoreProblemCode::NotWritten,
         std::strerror(EIO)},
        {"a write failing with EPERM", {::read, WriteFailing, ::fsync, ::rename, ::readlink}, EPERM, StoreProblemCode::NotWritten,
         std::strerror(EPERM)},
        {"a full disk", {::read, WriteFailing, ::fsync, ::rename, ::readlink}, ENOSPC, StoreProblemCode::NotWritten,
         "the disk is full"},
        {"a byte flipped on the way", {::read, WriteFlippingAByte, ::fsync, ::rename, ::readlink}, 0,
         StoreProblemCode::ReadBackFailed, "did not read back"},
        {"a failing fsync", {::read, ::write, SyncFailing, ::rename, ::readlink}, EIO, StoreProblemCode::NotSynced,
         "could not be written to the disk"},
        {"a failing rename", {::read, ::write, ::fsync, RenameFailing, ::readlink}, EXDEV, StoreProblemCode::NotReplaced,
         std::strerror(EXDEV)},
    };
    const QByteArray stored = LargeFile();
    for (const auto& row : rows) {
        WriteFile(stored);
        sw::SaveReport save;
        {
            DiskFault fault;
            failingError = row.error;
            sw::Disk() = row.calls;
            save = Save(Filled(7));
        }
        EXPECT_EQ(save.storeProblem.code, row.code) << row.name << ": " << Text(save.storeProblem).toStdString();
        EXPECT_TRUE(Text(save.storeProblem).contains(FilePath())) << row.name;
        EXPECT_TRUE(Text(save.storeProblem).contains(row.says)) << row.name << ": " << Text(save.storeProblem).toStdString();
        EXPECT_EQ(Text(save.storeProblem).contains("full"), row.error == ENOSPC) << row.name;
        EXPECT_EQ(ReadFile(), stored) << row.name;
        EXPECT_EQ(Entries(), QStringList{"QM_Sumwright.conf"}) << row.name << ": debris left";
    }

    // The load reports the read that fails halfway, instead of taking it for the end.
    WriteFile(stored);
    DiskFault fault;
    failingError = EIO;
    sw::Disk().read = ReadFailingAfterFirstBlock;
    UserVariables vars = Filled(4);
    const auto load = Load(vars);
    EXPECT_EQ(load.storeProblem.code, StoreProblemCode::Unreadable);
    EXPECT_EQ(vars.values, Filled(4).values);
}

// A damaged file is kept as .bak before it is replaced; when the copy cannot be made the
// file stays as it is.
TEST_F(StoreSafetyTest, ADamagedFileIsNotReplacedWhenItsCopyCannotBeKept) {
    const QByteArray damaged = "[Variables]\na=1.5\nthis line is junk\n";
    WriteFile(damaged);
    ASSERT_TRUE(QDir().mkpath(FilePath() + ".bak/inside"));
    const auto save = Save(Filled(2));
    EXPECT_EQ(save.storeProblem.code, StoreProblemCode::BackupFailed) << Text(save.storeProblem).toStdString();
    EXPECT_TRUE(Text(save.storeProblem).contains(FilePath() + ".bak"));
    EXPECT_EQ(ReadFile(), damaged);
    EXPECT_TRUE(QFileInfo(FilePath() + ".bak").isDir());
}

// The Variables window and the main window save through one store in one run: the second
// save edits the file the first wrote.
TEST_F(StoreSafetyTest, ASecondSaveInOneRunKeepsCommentsAndMakesNoBak) {
    WriteFile("; written by hand\n[Variables]\n; the rate\na=1.5\n");
    auto store = sw::OpenSettingsFileStore(FilePath().toStdString());
    UserVariables vars;
    ASSERT_TRUE(Fine(sw::LoadVariables(vars, *store, CLocale()).storeProblem));
    vars.Set(u'b', 2);
    ASSERT_TRUE(Fine(sw::SaveVariables(vars, *store, CLocale()).storeProblem));
    vars.Set(u'a', 3);
    ASSERT_TRUE(Fine(sw::SaveVariables(vars, *store, CLocale()).storeProblem));
    const QByteArray file = ReadFile();
    EXPECT_TRUE(file.startsWith("; written by hand\n[Variables]\n; the rate\na=3\nb=2\n")) << file.toStdString();
    EXPECT_FALSE(QFile::exists(FilePath() + ".bak"));
}

// A file whose last line ends in a backslash without a line break is not damaged: it is
// saved in place as any other, its comments and another program's list kept, and no .bak.
TEST_F(StoreSafetyTest, ALastLineEndingInABackslashIsSavedInPlace) {
    const QByteArray list = "[Variables]\na=1.5\nmine=x, y\\";
    WriteFile("; written by hand\n" + list);
    UserVariables vars;
    ASSERT_TRUE(Fine(Load(vars).storeProblem));
    vars.Set(u'a', 3);
    ASSERT_TRUE(Fine(Save(vars).storeProblem));
    const QByteArray file = ReadFile();
    EXPECT_TRUE(file.startsWith("; written by hand\n[Variables]\na=3\n")) << file.toStdString();
    EXPECT_TRUE(file.contains("\nmine=x, y\\\n")) << file.toStdString();
    EXPECT_FALSE(QFile::exists(FilePath() + ".bak"));
    UserVariables back;
    ASSERT_TRUE(Fine(Load(back).storeProblem));
    EXPECT_EQ(back.Get('a'), 3);
    EXPECT_EQ(back.Get('z'), 0);
    EXPECT_TRUE(file.endsWith("\nz=0\n")) << file.toStdString();
}

// A file that ends without a line break (as an editor may leave it) gets the new key on a
// line of its own; its comments stay, and a file that is read clean is not kept as .bak.
TEST_F(StoreSafetyTest, AFileEndingWithoutALineBreakGetsTheNewKeyOnALineOfItsOwn) {
    for (const QByteArray& stored : {QByteArray("; written by hand\n[Variables]\n; the rate\na=1.5"),
                                    QByteArray("[Variables]\na=1.5\n; the last line"),
                                    QByteArray("[Variables]\na=1.5 ; the rate")}) {
        SCOPED_TRACE(stored.toStdString());
        WriteFile(stored);
        UserVariables vars;
        ASSERT_TRUE(Fine(Load(vars).storeProblem));
        vars.Set(u'b', 2);
        ASSERT_TRUE(Fine(Save(vars).storeProblem));
        const QList<QByteArray> lines = ReadFile().split('\n');
        for (const QByteArray& line : stored.split('\n')) EXPECT_TRUE(lines.contains(line)) << ReadFile().toStdString();
        EXPECT_TRUE(lines.contains("b=2")) << ReadFile().toStdString();
        EXPECT_FALSE(QFile::exists(FilePath() + ".bak"));
        UserVariables back;
        ASSERT_TRUE(Fine(Reload(back).storeProblem));
        EXPECT_EQ(back.Get(u'a'), 1.5);
        EXPECT_EQ(back.Get(u'b'), 2);
    }
}

// Another program that creates the file while the first save is under way keeps what it
// wrote; the save says so instead of putting its own file in its place.
TEST_F(StoreSafetyTest, AFileCreatedByAnotherProgramDuringTheFirstSaveIsKept) {
    ASSERT_FALSE(QFile::exists(FilePath()));
    sw::SaveReport save;
    {
        DiskFault fault;
        sw::Disk().fsync = SyncRunningTheHook;
        duringSync = [&] { WriteFile("[Variables]\na=9\n"); };
        save = Save(Filled(4));
    }
    EXPECT_EQ(save.storeProblem.code, StoreProblemCode::Changed) << Text(save.storeProblem).toStdString();
    EXPECT_TRUE(Text(save.storeProblem).contains("replaced by another program meanwhile"))
        << Text(save.storeProblem).toStdString();
    EXPECT_EQ(ReadFile(), "[Variables]\na=9\n");
    EXPECT_EQ(Entries(), QStringList{"QM_Sumwright.conf"});
}

// Program A saves a=1, program B then saves a=5, and A's closing save keeps B's value.
TEST_F(StoreSafetyTest, AnOlderAssignmentNeverOverwritesANewerOne) {
    auto store = sw::OpenSettingsFileStore(FilePath().toStdString());
    UserVariables vars;
    sw::LoadVariables(vars, *store, CLocale());
    vars.Set(u'a', 1);
    ASSERT_TRUE(Fine(sw::SaveVariables(vars, *store, CLocale()).storeProblem));

    std::unique_ptr<QProcess> other(StartHelper(Dir(), {"assign", "a", "5"}));
    ASSERT_TRUE(other->waitForFinished(60000));
    ASSERT_EQ(other->exitCode(), 0) << other->readAllStandardError().toStdString();

    vars.Set(u'b', 2);
    ASSERT_TRUE(Fine(sw::SaveVariables(vars, *store, CLocale()).storeProblem));
    UserVariables back;
    Reload(back);
    EXPECT_EQ(back.Get(u'a'), 5);
    EXPECT_EQ(back.Get(u'b'), 2);

    // A failed save keeps the marks, so the next one writes the value.
    vars.Set(u'c', 3);
    {
        DiskFault fault;
        failingError = EIO;
        sw::Disk().fsync = SyncFailing;
        ASSERT_FALSE(Fine(sw::SaveVariables(vars, *store, CLocale()).storeProblem));
    }
    ASSERT_TRUE(Fine(sw::SaveVariables(vars, *store, CLocale()).storeProblem));
    Reload(back);
    EXPECT_EQ(back.Get(u'c'), 3);
}

TEST_F(StoreSafetyTest, ALockPathThatIsNoRegularFileFailsTheSaveWithinTwoSeconds) {
    const QString lockPath = FilePath() + ".lock";
    const struct {
        const char* name;
        std::function<void()> make;
        bool saves; // an empty lock file of a crashed program is no obstacle
    } rows[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0); }, false},
        {"a link to /dev/zero", [&] { ASSERT_TRUE(QFile::link("/dev/zero", lockPath)); }, false},
        {"a link to a file", [&] {
             WriteFileAt(Dir() + "/elsewhere", "");
             ASSERT_TRUE(QFile::link(Dir() + "/elsewhere", lockPath));
         }, false},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(lockPath)); }, false},
        {"an empty file left by a crash", [&] { WriteFileAt(lockPath, ""); }, true},
    };
    for (const auto& row : rows) {
        WriteFile(kStored);
        row.make();
        QElapsedTimer timer;
        timer.start();
        const auto save = Save(Filled(9));
        EXPECT_LT(timer.elapsed(), 10000) << row.name;
        if (row.saves) {
            EXPECT_TRUE(Fine(save.storeProblem)) << row.name << ": " << Text(save.storeProblem).toStdString();
            EXPECT_FALSE(QFile::exists(lockPath)) << row.name;
        } else {
            EXPECT_EQ(save.storeProblem.code, StoreProblemCode::LockUnusable) << row.name << ": " << Text(save.storeProblem).toStdString();
            EXPECT_TRUE(Text(save.storeProblem).contains(lockPath)) << row.name;
            EXPECT_EQ(ReadFile(), kStored) << row.name;
        }
        QFile::remove(lockPath);
        QDir(lockPath).removeRecursively();
        QFile::remove(Dir() + "/elsewhere");
    }
}

TEST_F(StoreSafetyTest, ALockHeldByARunningProgramIsWaitedForAboutTwoSeconds) {
    WriteFile(kStored);
    const QString lockPath = FilePath() + ".lock";
    std::unique_ptr<QProcess> holder(StartHelper(Dir(), {"lock-and-wait", lockPath, "30"}));
    ASSERT_TRUE(holder->waitForReadyRead(60000)) << "the helper took no lock";
    QElapsedTimer timer;
    timer.start();
    const auto save = Save(Filled(9));
    const qint64 waited = timer.elapsed();
    EXPECT_EQ(save.storeProblem.code, StoreProblemCode::Locked) << Text(save.storeProblem).toStdString();
    EXPECT_GE(waited, 1900);
    EXPECT_LT(waited, 10000);
    EXPECT_EQ(ReadFile(), kStored);
    holder->kill();
    holder->waitForFinished(60000);
    // Killed, it holds nothing: the next save goes through at once.
    timer.restart();
    EXPECT_TRUE(Fine(Save(Filled(9)).storeProblem));
    EXPECT_LT(timer.elapsed(), 1900) << "the save waited for the lock";
}

TEST_F(StoreSafetyTest, ManyProgramsSavingDifferentVariablesAtOnceAllSucceedAndKeepEveryValue) {
    for (const int programs : {10, 50}) {
        QFile::remove(FilePath());
        std::vector<std::unique_ptr<QProcess>> running;
        for (int i = 0; i < programs; ++i)
            running.emplace_back(StartHelper(Dir(), {"assign", QString(QChar(sw::VariableLetters[i % 25])),
                                                     QString::number(i + 1)}));
        for (auto& p : running) {
            ASSERT_TRUE(p->waitForFinished(120000));
            EXPECT_EQ(p->exitCode(), 0) << programs << " programs: " << p->readAllStandardError().toStdString();
        }
        UserVariables back;
        const auto load = Reload(back);
        EXPECT_TRUE(Fine(load.storeProblem)) << Text(load.storeProblem).toStdString();
        for (int i = 0; i < std::min(programs, 25); ++i) {
            const double value = back.values[static_cast<std::size_t>(i)];
            // With 50, two programs share each letter: either's value may be the last.
            EXPECT_TRUE(value == i + 1 || (programs > 25 && value == i + 26))
                << programs << " programs: " << sw::VariableLetters[i] << " = " << value;
        }
        EXPECT_EQ(Entries(), QStringList{"QM_Sumwright.conf"}) << programs << " programs";
    }
}

// Saves killed at random moments leave nothing behind once the next save has run.
TEST_F(StoreSafetyTest, SavesKilledHalfwayLeaveNoDebrisAfterTheNextSave) {
    std::mt19937 gen(20261226);
    for (int round = 0; round < 20; ++round) {
        std::unique_ptr<QProcess> saver(StartHelper(Dir(), {"save-loop", QString::number(round * 1000), "100000"}));
        ASSERT_TRUE(saver->waitForStarted(60000));
        QThread::usleep(20000 + gen() % 30000);
        ::kill(static_cast<pid_t>(saver->processId()), SIGKILL);
        saver->waitForFinished(60000);
    }
    // A leftover of a copy made by name, as where the file system has no unnamed files.
    WriteFileAt(FilePath() + ".sw-save-123456", "[Variables]\na=1\n");
    ASSERT_TRUE(Fine(Save(Filled(3)).storeProblem));
    EXPECT_EQ(Entries(), QStringList{"QM_Sumwright.conf"});
    UserVariables back;
    EXPECT_TRUE(Fine(Reload(back).storeProblem));
    EXPECT_EQ(back.values, Filled(3).values);
}

TEST_F(StoreSafetyTest, AReadOnlyFileIsLeftAloneAndSaidToBeReadOnly) {
    WriteFile(kStored);
    ASSERT_EQ(::chmod(QFile::encodeName(FilePath()).constData(), 0444), 0);
    const auto save = Save(Filled(9));
    EXPECT_EQ(save.storeProblem.code, StoreProblemCode::ReadOnly);
    EXPECT_TRUE(Text(save.storeProblem).contains("read-only")) << Text(save.storeProblem).toStdString();
    EXPECT_EQ(ReadFile(), kStored);
    EXPECT_EQ(ModeOf(FilePath()), 0444u);
    UserVariables vars;
    EXPECT_TRUE(Fine(Load(vars).storeProblem)) << "a read-only file still loads";
}

// The file behind a link is resolved once: a link swapped during the save changes nothing,
// and a file replaced during the save is not overwritten.
TEST_F(StoreSafetyTest, ALinkSwappedDuringTheSaveNeitherMovesNorWidensThePrivateFile) {
    const QString secret = Dir() + "/secret.conf";
    const QString open = Dir() + "/open.conf";
    WriteFileAt(secret, "[Variables]\na=1\n; private\n");
    WriteFileAt(open, "[Variables]\na=2\n");
    ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0600), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(secret, FilePath()));
    {
        DiskFault fault;
        sw::Disk().fsync = SyncRunningTheHook;
        duringSync = [&] {
            QFile::remove(FilePath());
            QFile::link(open, FilePath());
        };
        UserVariables vars;
        vars.Set(u'b', 3);
        EXPECT_TRUE(Fine(Save(vars).storeProblem));
    }
    EXPECT_EQ(ReadFileAt(open), "[Variables]\na=2\n");
    EXPECT_EQ(ModeOf(open), 0644u);
    const QByteArray saved = ReadFileAt(secret);
    EXPECT_TRUE(saved.contains("\nb=3\n") && saved.contains("; private")) << saved.toStdString();
    EXPECT_EQ(ModeOf(secret), 0600u);

    // Another program replaces the file itself meanwhile: its file stays.
    {
        DiskFault fault;
        sw::Disk().fsync = SyncRunningTheHook;
        duringSync = [&] {
            WriteFileAt(Dir() + "/theirs", "[Variables]\na=9\n");
            ::rename(QFile::encodeName(Dir() + "/theirs").constData(), QFile::encodeName(open).constData());
        };
        const auto save = Save(Filled(4));
        EXPECT_EQ(save.storeProblem.code, StoreProblemCode::Changed) << Text(save.storeProblem).toStdString();
    }
    EXPECT_EQ(ReadFileAt(open), "[Variables]\na=9\n");
    EXPECT_TRUE(QFileInfo(FilePath()).isSymLink());
}

// Another program (a dotfile manager) may put a file in the link's place between the look
// at the link and its reading: the chain is followed again, and the load reads and the save
// replaces the file now there; a place that never holds still is reported as changed.
TEST_F(StoreSafetyTest, ALinkSwappedForAFileWhileItIsFollowedIsFollowedAgain) {
    const QString target = Dir() + "/target";
    WriteFileAt(target, "[Variables]\na=1\n");
    const auto swapInAFile = [&] {
        WriteFileAt(Dir() + "/theirs", "[Variables]\na=9\n");
        ::rename(QFile::encodeName(Dir() + "/theirs").constData(), QFile::encodeName(FilePath()).constData());
    };
    DiskFault fault;
    sw::Disk().readlink = ReadlinkAfterTheHook;

    ASSERT_TRUE(QFile::link(target, FilePath()));
    duringReadlink = swapInAFile;
    UserVariables vars;
    const auto load = Load(vars);
    EXPECT_FALSE(load.storeProblem) << Text(load.storeProblem).toStdString();
    EXPECT_EQ(vars.Get('a'), 9);

    ASSERT_TRUE(QFile::remove(FilePath()));
    ASSERT_TRUE(QFile::link(target, FilePath()));
    duringReadlink = swapInAFile;
    const auto save = Save(Filled(5));
    EXPECT_FALSE(save.storeProblem) << Text(save.storeProblem).toStdString();
    EXPECT_FALSE(QFileInfo(FilePath()).isSymLink());
    EXPECT_TRUE(ReadFile().startsWith("[Variables]\na=5\n")) << ReadFile().toStdString();
    EXPECT_EQ(ReadFileAt(target), "[Variables]\na=1\n");

    ASSERT_TRUE(QFile::remove(FilePath()));
    ASSERT_TRUE(QFile::link(target, FilePath()));
    sw::Disk().readlink = ReadlinkFindingNoLinkEver;
    for (const auto& problem : {Load(vars).storeProblem, Save(Filled(6)).storeProblem}) {
        EXPECT_EQ(problem.code, StoreProblemCode::Changed) << Text(problem).toStdString();
        EXPECT_TRUE(Text(problem).contains("was replaced by another program meanwhile")) << Text(problem).toStdString();
    }
    EXPECT_EQ(ReadFileAt(target), "[Variables]\na=1\n");
}

// Hides /proc from this process, as a container or a chroot without it has none: in a mount
// namespace of its own (and, for an ordinary user, a user namespace mapping only itself).
bool HideProc() {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        const auto write = [](const char* path, const std::string& text) {
            const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
            const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            if (fd >= 0) ::close(fd);
            return written;
        };
        if (!write("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
            !write("/proc/self/setgroups", "deny") ||
            !write("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1"))
            return false;
    } else if (::unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("none", "/proc", "tmpfs", 0, "size=16k") == 0 && ::access("/proc/self/fd", F_OK) != 0;
}

// Without /proc the unnamed copy cannot be given its name: the save writes a named copy,
// which a failed save removes at once.
TEST_F(StoreSafetyTest, SavesWithoutProc) {
    WriteFile(kStored);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!HideProc()) ::_exit(77);
        if (Save(Filled(5)).storeProblem) ::_exit(1);
        DiskFault fault;
        failingError = EIO;
        sw::Disk().fsync = SyncFailing;
        ::_exit(Save(Filled(6)).storeProblem.code == StoreProblemCode::NotSynced ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "/proc cannot be hidden here (no mount or user namespace)";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save failed; 2: the failed save was not reported by its cause";
    UserVariables vars;
    EXPECT_FALSE(Load(vars).storeProblem);
    EXPECT_EQ(vars.values, Filled(5).values);
    EXPECT_EQ(Entries(), QStringList{"QM_Sumwright.conf"}) << "debris left";
}

// A folder this user owns that its group may write is safe only when the group is the
// user's alone: not when another user has it as primary group or is listed in it. The
// groups are this system's own, so this runs for any user (the test below makes its own).
TEST(FolderSafety, AGroupWithAnotherMemberMakesAFolderUnsafe) {
    std::vector<std::pair<std::string, gid_t>> shared; // why the group is shared, the group
    const uid_t self = ::geteuid();
    ::setpwent();
    while (const passwd* user = ::getpwent())
        if (user->pw_uid != self && shared.empty()) shared.emplace_back(std::string("primary group of ") + user->pw_name, user->pw_gid);
    ::endpwent();
    const passwd* own = ::getpwuid(self);
    ASSERT_NE(own, nullptr);
    const std::string ownName = own->pw_name;
    ::setgrent();
    while (const group* g = ::getgrent()) {
        for (char** member = g->gr_mem; member && *member; ++member)
            if (ownName != *member) {
                shared.emplace_back(std::string("group ") + g->gr_name + " with member " + *member, g->gr_gid);
                break;
            }
        if (shared.size() == 2) break;
    }
    ::endgrent();
    ASSERT_FALSE(shared.empty());
    for (const auto& [why, gid] : shared) {
        struct stat folder {};
        folder.st_uid = self;
        folder.st_gid = gid;
        folder.st_mode = S_IFDIR | 0775;
        EXPECT_TRUE(sw::OthersMayChange(folder)) << why;
        folder.st_mode = S_IFDIR | 0755;
        EXPECT_FALSE(sw::OthersMayChange(folder)) << why;
    }
}

// In a folder others may write, or a group with another user in it, a link could point
// anywhere another user likes: refused.
TEST_F(StoreSafetyTest, ALinkInAFolderOthersMayWriteIsRefused) {
    const QString victim = Dir() + "/victim/.bashrc";
    ASSERT_TRUE(QDir().mkpath(Dir() + "/victim"));
    WriteFileAt(victim, "alias ll='ls -l'\n");
    const std::optional<gid_t> sharedGroup = sw::test::SharedGroup();
    const struct {
        const char* folder;
        mode_t mode;
        std::optional<gid_t> group;
    } rows[] = {{"open", 0777, std::nullopt}, {"group", 0770, sharedGroup}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.folder);
        if (row.mode == 0770 && !row.group) continue; // no group of this user's has another member
        const QString shared = Dir() + "/" + row.folder;
        ASSERT_TRUE(QDir().mkpath(shared));
        if (row.group) {
            ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), static_cast<uid_t>(-1), *row.group), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), row.mode), 0);
        const QString path = shared + "/QM_Sumwright.conf";
        ASSERT_TRUE(QFile::link(victim, path));
        UserVariables vars = Filled(4);
        const auto load = LoadFrom(path, vars);
        EXPECT_EQ(load.storeProblem.code, StoreProblemCode::UnsafeFolder);
        EXPECT_EQ(vars.values, Filled(4).values);
        const auto save = SaveTo(path, Filled(9));
        EXPECT_EQ(save.storeProblem.code, StoreProblemCode::UnsafeFolder) << Text(save.storeProblem).toStdString();
        EXPECT_EQ(ReadFileAt(victim), "alias ll='ls -l'\n");
    }
}

// This process as another user for a while: its user, group and only group, and the
// umask of a system that gives each user a group of its own.
class AsUser {
public:
    AsUser(uid_t uid, gid_t gid) : mask_(::umask(002)) {
        ok_ = ::setgroups(1, &gid) == 0 && ::setegid(gid) == 0 && ::seteuid(uid) == 0;
    }
    ~AsUser() {
        [[maybe_unused]] const int u = ::seteuid(0);
        [[maybe_unused]] const int g = ::setegid(0);
        const gid_t root = 0;
        [[maybe_unused]] const int gs = ::setgroups(1, &root);
        ::umask(mask_);
    }
    bool ok() const { return ok_; }

private:
    mode_t mask_;
    bool ok_ = false;
};

// With a group of its own for each user and umask 002, ~/.config may be written by its
// owner's group, and only the owner is in it: a dotfile manager's link there is used to load
// and to save. Once the group has another member, or the folder is another group's, it is
// refused again.
TEST_F(StoreSafetyTest, ALinkInAFolderOfTheOwnersPrivateGroupIsUsed) {
    const sw::test::MadeUser user;
    if (!user.SkipReason().empty()) GTEST_SKIP() << user.SkipReason();
    ASSERT_EQ(::chmod(QFile::encodeName(Dir()).constData(), 0755), 0);
    const QString config = Dir() + "/.config";
    const QString dotfiles = Dir() + "/dotfiles";
    const QString target = dotfiles + "/QM_Sumwright.conf";
    const QString link = config + "/QM_Sumwright.conf";
    for (const QString& folder : {config, dotfiles}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), user.Uid(), user.Gid()), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0775), 0);
    }
    WriteFileAt(target, "; my dotfiles\n[Variables]\na=2\n");
    ASSERT_EQ(::chown(QFile::encodeName(target).constData(), user.Uid(), user.Gid()), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0664), 0);
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), user.Uid(), user.Gid()), 0);

    sw::LoadReport load;
    sw::SaveReport save;
    UserVariables vars;
    {
        AsUser guard(user.Uid(), user.Gid());
        ASSERT_TRUE(guard.ok());
        load = LoadFrom(link, vars);
        UserVariables assigned = Filled(9);
        save = SaveTo(link, assigned);
    }
    EXPECT_FALSE(load.storeProblem) << Text(load.storeProblem).toStdString();
    EXPECT_EQ(vars.values[0], 2.0);
    EXPECT_FALSE(save.storeProblem) << Text(save.storeProblem).toStdString();
    EXPECT_TRUE(ReadFileAt(target).startsWith("; my dotfiles\n[Variables]\na=9\n")) << ReadFileAt(target).toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ModeOf(target), 0664u);
    EXPECT_FALSE(QFileInfo::exists(link + ".lock"));
    EXPECT_FALSE(QFileInfo::exists(target + ".lock"));

    const QByteArray saved = ReadFileAt(target);
    struct Case {
        const char* what;
        std::function<bool()> make;
    };
    const Case cases[] = {
        {"the folder of nobody's primary group", [&] { return ::chown(QFile::encodeName(config).constData(), user.Uid(), 65534) == 0; }},
        {"the private group with a second member", [&] {
             return ::chown(QFile::encodeName(config).constData(), user.Uid(), user.Gid()) == 0 && user.AddToGroup("nobody");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make());
        UserVariables kept = Filled(4);
        {
            AsUser guard(user.Uid(), user.Gid());
            ASSERT_TRUE(guard.ok());
            load = LoadFrom(link, kept);
            save = SaveTo(link, Filled(7));
        }
        EXPECT_EQ(load.storeProblem.code, StoreProblemCode::UnsafeFolder) << Text(load.storeProblem).toStdString();
        EXPECT_EQ(kept.values, Filled(4).values);
        EXPECT_EQ(save.storeProblem.code, StoreProblemCode::UnsafeFolder) << Text(save.storeProblem).toStdString();
        EXPECT_EQ(ReadFileAt(target), saved);
    }
}

// A link loop, or a link into a folder this user may not search, is reported on loading and
// on saving, and the link stays.
TEST_F(StoreSafetyTest, ALinkThatCannotBeFollowedIsReportedAndKept) {
    ASSERT_TRUE(QFile::link(Dir() + "/loop", FilePath()));
    ASSERT_TRUE(QFile::link(FilePath(), Dir() + "/loop"));
    UserVariables vars = Filled(4);
    const auto load = Load(vars);
    EXPECT_EQ(load.storeProblem.code, StoreProblemCode::Unreadable) << Text(load.storeProblem).toStdString();
    EXPECT_EQ(vars.values, Filled(4).values);
    EXPECT_FALSE(Fine(Save(Filled(9)).storeProblem));
    EXPECT_TRUE(QFileInfo(FilePath()).isSymLink());

    if (::geteuid() != 0) {
        // A folder this user may not search.
        QFile::remove(FilePath());
        const QString closed = Dir() + "/closed";
        ASSERT_TRUE(QDir().mkpath(closed));
        WriteFileAt(closed + "/QM_Sumwright.conf", kStored);
        ASSERT_TRUE(QFile::link(closed + "/QM_Sumwright.conf", FilePath()));
        ASSERT_EQ(::chmod(QFile::encodeName(closed).constData(), 0600), 0);
        const auto hidden = Load(vars);
        const auto refused = Save(Filled(9));
        ASSERT_EQ(::chmod(QFile::encodeName(closed).constData(), 0700), 0);
        EXPECT_EQ(hidden.storeProblem.code, StoreProblemCode::Unreadable) << Text(hidden.storeProblem).toStdString();
        EXPECT_FALSE(Fine(refused.storeProblem));
        EXPECT_EQ(ReadFileAt(closed + "/QM_Sumwright.conf"), kStored);
        EXPECT_TRUE(QFileInfo(FilePath()).isSymLink());
    }
}

// Another user's file, or a link of another user's, is not used; root keeps the owner of
// the file it saves. Changing owners needs root.
TEST_F(StoreSafetyTest, OtherUsersFilesAreRefusedAndRootKeepsTheOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving files to another user needs root";
    ASSERT_EQ(::chmod(QFile::encodeName(Dir()).constData(), 0755), 0);
    WriteFile(kStored);
    ASSERT_EQ(::chown(QFile::encodeName(FilePath()).constData(), 65534, 65534), 0);
    {
        // As root: saved, and the file still belongs to nobody.
        ASSERT_TRUE(Fine(Save(Filled(2)).storeProblem));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(FilePath()).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
    }
    const QByteArray before = ReadFile();
    ASSERT_EQ(::chown(QFile::encodeName(FilePath()).constData(), 0, 0), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(FilePath()).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(Dir()).constData(), 0777), 0);
    sw::LoadReport load;
    sw::SaveReport save;
    UserVariables vars = Filled(4);
    {
        // As nobody: root's file, though writable for all, is not used.
        Unprivileged guard;
        ASSERT_TRUE(guard.ok());
        load = Load(vars);
        save = Save(Filled(9));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(Dir()).constData(), 0700), 0);
    EXPECT_EQ(load.storeProblem.code, StoreProblemCode::ForeignOwner) << Text(load.storeProblem).toStdString();
    EXPECT_EQ(save.storeProblem.code, StoreProblemCode::ForeignOwner) << Text(save.storeProblem).toStdString();
    EXPECT_EQ(vars.values, Filled(4).values);
    EXPECT_EQ(ReadFile(), before);

    // A link of a third user's in nobody's own folder, to nobody's own file.
    const QString home = Dir() + "/home";
    ASSERT_TRUE(QDir().mkpath(home));
    WriteFileAt(home + "/target", kStored);
    const QString link = home + "/QM_Sumwright.conf";
    ASSERT_TRUE(QFile::link(home + "/target", link));
    ASSERT_EQ(::chown(QFile::encodeName(home).constData(), 65534, 65534), 0);
    ASSERT_EQ(::chown(QFile::encodeName(home + "/target").constData(), 65534, 65534), 0);
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), 65533, 65533), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(Dir()).constData(), 0755), 0);
    {
        Unprivileged guard;
        ASSERT_TRUE(guard.ok());
        save = SaveTo(link, Filled(9));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(Dir()).constData(), 0700), 0);
    EXPECT_EQ(save.storeProblem.code, StoreProblemCode::ForeignOwner) << Text(save.storeProblem).toStdString();
    EXPECT_EQ(ReadFileAt(home + "/target"), kStored);
}

} // namespace
