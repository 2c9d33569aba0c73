// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file when it is not a plain file of ours: damaged, a FIFO or a device, behind
// a link, locked by someone else, or holding QSettings' own value forms.
#include "tests/variables/StoreFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <csignal>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using sw::UserVariables;

// lstat looks at the link itself, where stat would describe the file behind it. A path that does
// not exist gives false.
bool IsLink(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Runs body in a child process: true when the child ends by itself within the time and
// body returned true there. A body that blocks is killed, so the test fails instead of hanging.
template <class Body>
bool EndsWithinSeconds(int seconds, Body body) {
    // The child works on a copy of the memory, so whatever body changes is lost to the parent.
    // Only the exit status comes back.
    const pid_t pid = ::fork();
    // _exit leaves without running the exit handlers or flushing the output buffers inherited from
    // the test program, which would otherwise print the same text twice.
    if (pid == 0) ::_exit(body() ? 0 : 1);
    // A hundred polls of 10 ms make one second, so a limit of 10 gives 1000 polls.
    for (int i = 0; i < seconds * 100; ++i) {
        int status = 0;
        // With WNOHANG the call returns 0 while the child still runs. A child ended by a signal
        // has not exited by itself, so a crash counts as false.
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ::usleep(10000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    // The killed child has been waited for by now, so no zombie is left behind.
    return false;
}

class StoreFileKindsTest : public StoreTest {};

TEST_F(StoreFileKindsTest, DamagedFileIsKeptAsBakBeforeTheFirstSaveReplacesIt) {
    const QByteArray damaged = "[Variables]\na=1.5\nthis line is junk\nb=-2\n";
    WriteFile(damaged);
    // A fixed 0600, whatever the umask gave the new file, so that the mode of the copy can be
    // checked exactly.
    ASSERT_TRUE(QFile::setPermissions(FilePath(), QFile::ReadOwner | QFile::WriteOwner));
    UserVariables vars;
    const auto load = Load(vars);
    EXPECT_TRUE(Text(load.storeProblem).contains(FilePath() + ".bak")) << Text(load.storeProblem).toStdString();
    // The junk line costs only itself: the values before and after it are still read, although the
    // load reports a problem.
    EXPECT_EQ(vars.Get('a'), 1.5);
    EXPECT_EQ(vars.Get('b'), -2);

    vars.Set('c', 3);
    ASSERT_TRUE(Fine(Save(vars).storeProblem));
    // Byte for byte, junk line included, since the save drops that line from the file itself.
    EXPECT_EQ(ReadFileAt(FilePath() + ".bak"), damaged);
    EXPECT_EQ(ModeOf(FilePath() + ".bak"), 0600u) << "the copy is no more open than the file was";
    EXPECT_FALSE(ReadFile().contains("junk"));
    UserVariables back;
    EXPECT_TRUE(Fine(Reload(back).storeProblem));
    EXPECT_EQ(back.Get('a'), 1.5);
    EXPECT_EQ(back.Get('c'), 3);

    // The file is clean now: a later save keeps no further copy.
    ASSERT_TRUE(QFile::remove(FilePath() + ".bak"));
    vars.Set('d', 4);
    ASSERT_TRUE(Fine(Save(vars).storeProblem));
    // The first copy was removed above, so a copy found here could only come from the second save.
    EXPECT_FALSE(QFile::exists(FilePath() + ".bak"));
}

// A character device like /dev/name: as root a node of its own in dir, so that a store that
// wrongly replaced it could never replace the system's; otherwise the system's, which an
// unprivileged store cannot replace. made counts the nodes made in dir.
QString Device(const QString& dir, const char* name, unsigned minor, int& made) {
    const QString own = dir + "/" + name;
    // mknod's mode is cut by the umask, for example 0666 to 0644 under 022, so chmod sets it
    // again; the test later expects exactly 0666. Major number 1 holds Linux's memory devices,
    // with minor 3 for null, 5 for zero and 9 for urandom.
    if (::geteuid() == 0 && ::mknod(QFile::encodeName(own).constData(), S_IFCHR | 0666, makedev(1, minor)) == 0 &&
        ::chmod(QFile::encodeName(own).constData(), 0666) == 0) {
        // Counted only when both calls succeeded, as the total is compared with the directory
        // listing at the end.
        ++made;
        return own;
    }
    return QStringLiteral("/dev/") + name;
}

TEST_F(StoreFileKindsTest, FifosAndDevicesAreReportedWithoutBlockingAndLeftAlone) {
    const QString nodes = Dir() + "/nodes";
    ASSERT_TRUE(QDir().mkpath(nodes));
    const QString fifo = nodes + "/fifo";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    int made = 1; // the FIFO
    // Kept in a variable because its mode and kind are checked again after all cases have run.
    const QString null = Device(nodes, "null", 3, made);
    const struct {
        const char* name;
        QString target; // what the settings file is; a link when not empty
    } cases[] = {{"a FIFO", {}},
                 {"a link to a FIFO", fifo},
                 {"a link to /dev/zero", Device(nodes, "zero", 5, made)},
                 {"a link to /dev/urandom", Device(nodes, "urandom", 9, made)},
                 {"a link to /dev/null", null}};
    for (const auto& c : cases) {
        // Removes the link of the previous case, not the device or FIFO it points to.
        QFile::remove(FilePath());
        if (c.target.isEmpty()) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(FilePath()).constData(), 0600), 0);
        } else {
            ASSERT_TRUE(QFile::link(c.target, FilePath()));
        }
        const QString path = FilePath();
        // Opening a FIFO that has no writer can block for ever, so load and save run in a child.
        // All conditions go into the one returned bool, because a failed expectation inside the
        // child would not reach this process.
        const bool reported = EndsWithinSeconds(10, [&] {
            UserVariables vars = Filled(4);
            const auto load = LoadFrom(path, vars);
            const auto save = SaveTo(path, Filled(9));
            return Text(load.storeProblem).contains(path) && Text(load.storeProblem).contains("not a regular file") &&
                   vars.values == Filled(4).values && Text(save.storeProblem).contains(path);
        });
        EXPECT_TRUE(reported) << c.name << ": blocked, or not reported";
        // A link must still be a link afterwards, and the bare FIFO must not have become one.
        EXPECT_EQ(IsLink(FilePath()), !c.target.isEmpty()) << c.name;
        // isFile follows links, so this also catches a regular file put in place of the target.
        EXPECT_FALSE(QFileInfo(FilePath()).isFile()) << c.name << " was replaced";
    }
    EXPECT_EQ(ModeOf(null), 0666u);
    EXPECT_FALSE(QFileInfo(null).isFile());
    // QDir::System is needed for FIFOs and devices to be listed at all. As root with all nodes
    // made the count is 4, the FIFO and three devices; when the system's devices are used it is 1.
    EXPECT_EQ(QDir(nodes).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size(), made)
        << "files left beside the devices";
}

TEST_F(StoreFileKindsTest, SaveThroughALinkUpdatesTheFileItPointsToAndKeepsTheLink) {
    const QString kept = Dir() + "/dotfiles";
    ASSERT_TRUE(QDir().mkpath(kept));
    const struct {
        const char* name;
        QByteArray stored; // empty: the link points to no file yet
        mode_t mode;
    } cases[] = {{"existing file", "[Variables]\na=1.5\n", 0640}, {"no file yet", {}, 0644}};
    // Pins the mode of the file that does not exist yet: 0666 without 022 is 0644. The existing
    // file has 0640, which the umask alone would not produce, so it shows that the old mode is
    // kept.
    const mode_t mask = ::umask(022);
    for (const auto& c : cases) {
        const QString target = kept + "/" + c.name;
        if (!c.stored.isEmpty()) {
            WriteFileAt(target, c.stored);
            ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), c.mode), 0);
        }
        QFile::remove(FilePath());
        // The link text is relative and resolves against the directory holding the link, not the
        // working directory, so the save has to resolve it the same way.
        ASSERT_TRUE(QFile::link("dotfiles/" + QString::fromLatin1(c.name), FilePath()));
        UserVariables vars;
        // Also holds for the link to no file yet: a missing target loads as an absent store, not
        // as a problem.
        EXPECT_TRUE(Fine(Load(vars).storeProblem)) << c.name;
        vars.Set('b', 2);
        const auto save = Save(vars);
        EXPECT_TRUE(Fine(save.storeProblem)) << c.name << ": " << Text(save.storeProblem).toStdString();
        EXPECT_TRUE(IsLink(FilePath())) << c.name << ": the link was replaced";
        EXPECT_EQ(QFileInfo(FilePath()).symLinkTarget(), target) << c.name;
        EXPECT_TRUE(ReadFileAt(target).contains("\nb=2\n")) << c.name;
        EXPECT_EQ(ModeOf(target), c.mode) << c.name;
    }
    ::umask(mask);
    // Only the link may remain beside the dotfiles directory, which the filter leaves out; a
    // temporary or lock file would show up here.
    EXPECT_EQ(QDir(Dir()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"QM_Sumwright.conf"});
}

TEST_F(StoreFileKindsTest, SaveKeepsTheModeOfTheFileItReplacesAndGivesANewOneTheUmasksMode) {
    // An old file's mode wins over the umask: 0664 stays 0664 under 077, which would give a new
    // file 0600. Without an old file the mode is 0666 less the umask, so 002 gives 0664.
    const struct {
        mode_t old; // 0: no file before the save
        mode_t umask;
        mode_t expected;
    } cases[] = {{0640, 022, 0640}, {0600, 022, 0600}, {0664, 077, 0664}, {0, 022, 0644}, {0, 077, 0600}, {0, 002, 0664}};
    for (const auto& c : cases) {
        QFile::remove(FilePath());
        if (c.old != 0) {
            WriteFile("[Variables]\na=1\n");
            ASSERT_EQ(::chmod(QFile::encodeName(FilePath()).constData(), c.old), 0);
        }
        // Set around the save alone and put back before the next assertion, so a failed save
        // cannot leave the changed umask to later tests.
        const mode_t mask = ::umask(c.umask);
        const auto save = Save(Filled(2));
        ::umask(mask);
        ASSERT_TRUE(Fine(save.storeProblem)) << Text(save.storeProblem).toStdString();
        EXPECT_EQ(ModeOf(FilePath()), c.expected) << "old mode 0" << std::oct << c.old << ", umask 0" << c.umask;
    }
}

TEST_F(StoreFileKindsTest, ALockNobodyReleasesMakesTheSaveFailWithinSeconds) {
    const QByteArray stored = "[Variables]\na=1.5\n";
    const QString lockPath = FilePath() + ".lock";
    // Open to everybody, so that in the first two cases the lock is what stops the save and not
    // the directory.
    ASSERT_TRUE(QFile::setPermissions(Dir(), QFile::Permissions(0x7777)));
    const struct {
        const char* name;
        bool directory;    // a directory named like the lock
        bool unreadable;   // a fresh lock file nobody else can read
        bool readOnlyDir;  // a lock of a process that has ended, in a folder we cannot write
    } cases[] = {{"a directory named QM_Sumwright.conf.lock", true, false, false},
                 {"an unreadable fresh lock", false, true, false},
                 {"a stale lock in a read-only folder", false, false, true}};
    for (const auto& c : cases) {
        WriteFile(stored);
        // The previous case may have left a directory or a file under this name, so both kinds of
        // removal are tried and their results ignored.
        QDir(lockPath).removeRecursively();
        QFile::remove(lockPath);
        if (c.directory) {
            ASSERT_TRUE(QDir().mkpath(lockPath));
        }
        if (c.unreadable) {
            WriteFileAt(lockPath, "12345\nsomething\nelsewhere\n");
            ASSERT_TRUE(QFile::setPermissions(lockPath, QFile::Permissions()));
        }
        if (c.readOnlyDir) {
            // The helper has to create its lock while the directory can still be written, so this
            // comes before the change to 0555.
            std::unique_ptr<QProcess> holder(StartHelper(Dir(), {"lock-and-die", lockPath}));
            ASSERT_TRUE(holder->waitForFinished(30000));
            ASSERT_TRUE(QFile::exists(lockPath));
            // Without write permission on the directory a stale lock can be neither deleted nor
            // replaced, even though its owner is gone.
            ASSERT_TRUE(QFile::setPermissions(Dir(), QFile::Permissions(0x5555)));
        }
        // Declared outside the guarded block, so that the result can be checked once the test has
        // its own rights back.
        sw::SaveReport save;
        QElapsedTimer timer;
        {
            Unprivileged guard;
            ASSERT_TRUE(guard.ok()) << "cannot act as nobody";
            timer.start();
            save = Save(Filled(9));
        }
        const qint64 waited = timer.elapsed();
        // Restored before the checks, because the next case must be able to delete the lock and
        // write the file again.
        ASSERT_TRUE(QFile::setPermissions(Dir(), QFile::Permissions(0x7777)));
        EXPECT_TRUE(Text(save.storeProblem).contains(FilePath())) << c.name << ": " << Text(save.storeProblem).toStdString();
        // A wide margin over the roughly two seconds a save waits for a lock: the test is for
        // hanging, not for speed.
        EXPECT_LT(waited, 10000) << c.name;
        EXPECT_EQ(ReadFile(), stored) << c.name;
    }
}

TEST_F(StoreFileKindsTest, LockOfAProgramThatNoLongerRunsIsTakenOver) {
    WriteFile("[Variables]\na=1.5\n");
    const QString lockPath = FilePath() + ".lock";
    std::unique_ptr<QProcess> holder(StartHelper(Dir(), {"lock-and-die", lockPath}));
    ASSERT_TRUE(holder->waitForFinished(30000));
    ASSERT_EQ(holder->exitCode(), 0);
    // Without a leftover lock the save would succeed trivially and the test would show nothing.
    ASSERT_TRUE(QFile::exists(lockPath)) << "the helper left no lock behind";
    QElapsedTimer timer;
    timer.start();
    const auto save = Save(Filled(9));
    EXPECT_TRUE(Fine(save.storeProblem)) << Text(save.storeProblem).toStdString();
    // Just under the two seconds or so that a save waits for a lock in use, so a save that sat out
    // the wait fails here.
    EXPECT_LT(timer.elapsed(), 1900) << "the save waited for the lock";
    UserVariables back;
    Reload(back);
    EXPECT_EQ(back.values, Filled(9).values);
    EXPECT_FALSE(QFile::exists(lockPath));
}

TEST_F(StoreFileKindsTest, QtValueFormsAreNoNumbersAndAreNeverDecoded) {
    // Decoded, the first would ask QDataStream for 0x1ffffffff2 bytes.
    const QByteArray stored = "[Variables]\n"
                              "a=@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff)\n"
                              "b=@ByteArray(2.5)\n"
                              "c=2\n"
                              "d=\"@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\aQString\\xff\\xff\\xff\\xff)\"\n"
                              "f=@Rect(1 2 3 4), @Size(1 2)\n"
                              "\n[Other]\n"
                              "x=@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff)\n";
    WriteFile(stored);
    UserVariables vars;
    const auto load = Load(vars);
    // Values that are no numbers set this flag only; the file itself is well formed, so no store
    // problem goes with it.
    EXPECT_TRUE(load.nonNumeric);
    EXPECT_TRUE(Fine(load.storeProblem)) << Text(load.storeProblem).toStdString();
    EXPECT_EQ(vars.Get('a'), 0);
    // 0 and not 2.5: the number inside the wrapper must not be unpacked.
    EXPECT_EQ(vars.Get('b'), 0);
    EXPECT_EQ(vars.Get('c'), 2);

    // Only g changes after the load. The refused values now read as 0, yet the save must leave
    // their text alone instead of writing that 0 over it.
    vars.Set('g', 7);
    ASSERT_TRUE(Fine(Save(vars).storeProblem));
    const QByteArray saved = ReadFile();
    // The part compared ends with the line of f, so the lines a to f must come back unchanged and
    // in place. Together with the check on the end of the file this puts g between them and
    // [Other], inside its own section.
    EXPECT_TRUE(saved.startsWith(stored.left(stored.indexOf("\n[Other]")))) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\ng=7\n"));
    EXPECT_TRUE(saved.endsWith("[Other]\nx=@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff)\n")) << saved.toStdString();
}

} // namespace
