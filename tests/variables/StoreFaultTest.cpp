// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/variables/StoreFixture.h"
#include "variables/Settings.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <sys/mount.h>
#include <unistd.h>

namespace {

using sw::UserVariables;

const QByteArray kStored = "[Variables]\na=1.5\nb=-2\nz=1E+20\n";

void ExpectStoredValues(const UserVariables& vars) {
    EXPECT_EQ(vars.Get('a'), 1.5);
    EXPECT_EQ(vars.Get('b'), -2);
    EXPECT_EQ(vars.Get('z'), 1e20);
}

class StoreFaultTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // "nobody" has to reach the directory.
        QFile::setPermissions(Dir(), QFile::Permissions(0x7755));
    }
    void SetFileMode(QFile::Permissions p) const { ASSERT_TRUE(QFile::setPermissions(FilePath(), p)); }
    void SetDirMode(QFile::Permissions p) const { ASSERT_TRUE(QFile::setPermissions(Dir(), p)); }
};

constexpr QFile::Permissions kAll = QFile::Permissions(0x7777);
constexpr QFile::Permissions kReadExecute = QFile::Permissions(0x5555);

// As root the guarded code acts as nobody, whose file it must be: another user's is refused.
void GiveToNobody(const QString& path) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }
}

TEST_F(StoreFaultTest, ReadOnlyConfigDirectoryFailsTheSaveAndKeepsTheFile) {
    WriteFile(kStored);
    GiveToNobody(FilePath());
    SetFileMode(kAll);
    SetDirMode(kReadExecute);
    sw::LoadReport load;
    sw::SaveReport save;
    {
        Unprivileged guard;
        ASSERT_TRUE(guard.ok()) << "cannot act as nobody";
        UserVariables vars;
        load = Load(vars);
        ExpectStoredValues(vars);
        save = Save(Filled(9));
    }
    SetDirMode(kAll);
    EXPECT_TRUE(Fine(load.storeProblem)) << Text(load.storeProblem).toStdString();
    // The folder is named as the cause, not the lock that cannot be made in it.
    EXPECT_EQ(save.storeProblem.code, sw::StoreProblemCode::FolderNotWritable) << Text(save.storeProblem).toStdString();
    EXPECT_TRUE(Text(save.storeProblem).contains(FilePath())) << Text(save.storeProblem).toStdString();
    EXPECT_TRUE(Text(save.storeProblem).contains("its folder \"" + Dir() + "\" may not be written (" +
                                                 std::strerror(EACCES) + ")"))
        << Text(save.storeProblem).toStdString();
    EXPECT_EQ(ReadFile(), kStored);
}

// A save run with sudo leaves a lock of root's in the user's folder: the message says to
// remove it.
TEST_F(StoreFaultTest, ALockOfAnotherUsersIsNamedWithTheAdviceToRemoveIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "a lock file of another user's needs root to make";
    WriteFile(kStored);
    GiveToNobody(FilePath());
    GiveToNobody(Dir());
    const QString lockPath = FilePath() + ".lock";
    WriteFileAt(lockPath, "");
    ASSERT_TRUE(QFile::setPermissions(lockPath, QFile::ReadOwner | QFile::WriteOwner));
    sw::SaveReport save;
    {
        Unprivileged guard;
        ASSERT_TRUE(guard.ok()) << "cannot act as nobody";
        save = Save(Filled(9));
    }
    EXPECT_EQ(save.storeProblem.code, sw::StoreProblemCode::LockUnusable) << Text(save.storeProblem).toStdString();
    EXPECT_TRUE(Text(save.storeProblem).contains("\"" + lockPath + "\" is not a regular file of this user. Remove it"))
        << Text(save.storeProblem).toStdString();
    EXPECT_EQ(ReadFile(), kStored);
}

TEST_F(StoreFaultTest, FileWithoutPermissionsIsReportedOnLoadAndSave) {
    WriteFile(kStored);
    GiveToNobody(FilePath());
    SetDirMode(kAll);
    SetFileMode(QFile::Permissions());
    sw::LoadReport load;
    sw::SaveReport save;
    UserVariables vars = Filled(4);
    {
        Unprivileged guard;
        ASSERT_TRUE(guard.ok()) << "cannot act as nobody";
        load = Load(vars);
        save = Save(Filled(9));
    }
    SetFileMode(QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_FALSE(Fine(load.storeProblem));
    EXPECT_FALSE(load.nonNumeric) << "an unreadable store is not a bad value";
    EXPECT_EQ(vars.values, Filled(4).values) << "nothing was read, so nothing may change";
    EXPECT_FALSE(Fine(save.storeProblem));
    EXPECT_EQ(ReadFile(), kStored);
}

TEST_F(StoreFaultTest, DirectoryInPlaceOfTheFileIsReported) {
    ASSERT_TRUE(QDir().mkpath(FilePath()));
    UserVariables vars = Filled(4);
    const auto load = Load(vars);
    EXPECT_FALSE(Fine(load.storeProblem));
    EXPECT_EQ(vars.values, Filled(4).values);
    EXPECT_FALSE(Fine(Save(Filled(9)).storeProblem));
    EXPECT_TRUE(QFileInfo(FilePath()).isDir());
}

TEST_F(StoreFaultTest, BinaryJunkIsReportedAndTheNextSaveWritesACleanFile) {
    std::mt19937 gen(20261222);
    QByteArray junk(4096, '\0');
    for (char& c : junk) c = static_cast<char>(gen());
    WriteFile(junk);

    UserVariables vars = Filled(4);
    const auto load = Load(vars);
    EXPECT_FALSE(Fine(load.storeProblem)) << "a damaged file passed for an empty one";
    EXPECT_EQ(vars.values, Filled(4).values) << "keys missing from a damaged file must not read as 0";

    const auto save = Save(Filled(2));
    EXPECT_TRUE(Fine(save.storeProblem)) << Text(save.storeProblem).toStdString();
    UserVariables back;
    const auto reload = Reload(back);
    EXPECT_TRUE(Fine(reload.storeProblem)) << Text(reload.storeProblem).toStdString();
    EXPECT_FALSE(reload.nonNumeric);
    EXPECT_EQ(back.values, Filled(2).values);
}

TEST_F(StoreFaultTest, FileUpTo1MiBIsReadAndALargerOneIsDamagedAndNeverRewritten) {
    // 1 MiB exactly, with a value far too long to be a number.
    const QByteArray head = "[Variables]\na=1.5\nz=1E+20\nb=";
    const QByteArray full = head + QByteArray((1 << 20) - head.size() - 1, '7') + "\n";
    ASSERT_EQ(full.size(), 1 << 20);
    WriteFile(full);
    UserVariables vars;
    vars.values[sw::VariableIndex(u'b')] = -2;
    auto load = Load(vars);
    EXPECT_TRUE(load.nonNumeric);
    EXPECT_TRUE(Fine(load.storeProblem)) << Text(load.storeProblem).toStdString();
    ExpectStoredValues(vars);
    // The save would add keys and pass the limit, so that no later load could read the file:
    // refused, and the file stays as it was.
    vars.Set('c', 4);
    const auto grown = Save(vars);
    EXPECT_EQ(grown.storeProblem.code, sw::StoreProblemCode::WouldBeTooLarge) << Text(grown.storeProblem).toStdString();
    EXPECT_TRUE(Text(grown.storeProblem).contains(FilePath()));
    EXPECT_EQ(ReadFile(), full);
    // A save that stays within the limit goes through: b's long text replaced by a short one.
    UserVariables shorter;
    shorter.Set('b', 4);
    ASSERT_TRUE(Fine(Save(shorter).storeProblem));
    UserVariables back;
    EXPECT_TRUE(Fine(Reload(back).storeProblem));
    EXPECT_EQ(back.Get('b'), 4);
    EXPECT_EQ(back.Get('a'), 1.5);

    // One byte more: nothing is taken from it, and no save replaces it.
    const QByteArray over = full + "\n";
    WriteFile(over);
    UserVariables kept = Filled(4);
    load = Load(kept);
    EXPECT_FALSE(Fine(load.storeProblem));
    EXPECT_TRUE(Text(load.storeProblem).contains(FilePath()) && Text(load.storeProblem).contains("1 MiB"))
        << Text(load.storeProblem).toStdString();
    EXPECT_EQ(kept.values, Filled(4).values);
    const auto save = Save(Filled(5));
    EXPECT_TRUE(Text(save.storeProblem).contains(FilePath())) << Text(save.storeProblem).toStdString();
    EXPECT_EQ(ReadFile(), over);
    EXPECT_FALSE(QFile::exists(FilePath() + ".bak"));
}

// Unmounts the small file system however the test ends.
struct TmpfsMount {
    QString path;
    bool mounted = false;
    explicit TmpfsMount(const QString& p) : path(p) {
        QDir().mkpath(path);
        mounted = mount("tmpfs", path.toLocal8Bit().constData(), "tmpfs", 0, "size=32k") == 0;
    }
    ~TmpfsMount() {
        if (mounted) umount2(path.toLocal8Bit().constData(), MNT_DETACH);
    }
};

// Fills the file system with 4 KiB files until it is full, then frees freePages of them.
void FillUp(const QString& dir, int freePages) {
    QStringList fillers;
    for (int i = 0; i < 64; ++i) {
        const QString name = dir + QStringLiteral("/filler%1").arg(i);
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) break;
        const bool full = f.write(QByteArray(4096, 'x')) != 4096;
        f.close();
        if (full) {
            QFile::remove(name);
            break;
        }
        fillers << name;
    }
    for (int i = 0; i < freePages && !fillers.isEmpty(); ++i) QFile::remove(fillers.takeLast());
}

TEST_F(StoreFaultTest, FullDiskDuringTheSaveKeepsThePreviousFileLargerThanAPage) {
    // A file of two pages, so that a disk with room for one holds only part of the new one.
    QByteArray stored = "[Notes]\ntext=" + QByteArray(6000, 'n') + "\n\n" + kStored;
    for (char letter : sw::VariableLetters)
        if (letter > 'b' && letter < 'z') stored += QByteArray(1, letter) + "=0\n";
    // The save needs two pages for the new file (the lock file stays empty); with two it succeeds.
    for (int freePages : {0, 1, 2}) {
        TmpfsMount disk(Dir() + QStringLiteral("/disk%1").arg(freePages));
        if (!disk.mounted) GTEST_SKIP() << "mounting a small tmpfs needs root; full-disk save not tested";
        const QString path = disk.path + QStringLiteral("/QM_Sumwright.conf");
        WriteFileAt(path, stored);
        FillUp(disk.path, freePages);

        const auto save = SaveTo(path, Filled(0.25));
        UserVariables back;
        const auto load = LoadFrom(path, back);
        EXPECT_TRUE(Fine(load.storeProblem)) << freePages << " free pages: " << Text(load.storeProblem).toStdString();
        EXPECT_FALSE(load.nonNumeric) << freePages << " free pages";
        if (freePages < 2) {
            EXPECT_FALSE(Fine(save.storeProblem)) << freePages << " free pages: failure went unreported";
            EXPECT_EQ(ReadFileAt(path), stored) << freePages << " free pages";
            ExpectStoredValues(back);
        } else {
            EXPECT_TRUE(Fine(save.storeProblem)) << Text(save.storeProblem).toStdString();
            EXPECT_EQ(back.values, Filled(0.25).values) << "the full-disk cases test the disk, not the fixture";
        }
        const QStringList left = QDir(disk.path).entryList({QStringLiteral("QM_Sumwright*")}, QDir::Files | QDir::Hidden);
        EXPECT_EQ(left, QStringList{QStringLiteral("QM_Sumwright.conf")}) << "temporary or lock files left behind";
    }
}

TEST_F(StoreFaultTest, TwoProcessesSavingAtOnceLeaveOneCompleteSave) {
    std::unique_ptr<QProcess> first(StartHelper(Dir(), {"save-loop", "1000", "100"}));
    std::unique_ptr<QProcess> second(StartHelper(Dir(), {"save-loop", "2000", "100"}));
    // A save gives up after waiting about two seconds for the other's lock. On a machine
    // too busy to let the other program finish a save in that time, one of the two may stop
    // so; the other then goes on to its last save, which stands last.
    std::vector<double> lastSaved; // the last value of each program that made all its saves
    const struct {
        QProcess* program;
        double last;
    } programs[] = {{first.get(), 1099}, {second.get(), 2099}};
    for (const auto& p : programs) {
        ASSERT_TRUE(p.program->waitForFinished(120000));
        EXPECT_EQ(p.program->exitStatus(), QProcess::NormalExit);
        const std::string errors = p.program->readAllStandardError().toStdString();
        if (p.program->exitCode() == 0) lastSaved.push_back(p.last);
        else EXPECT_NE(errors.find("is locked by another program"), std::string::npos) << errors;
    }
    ASSERT_FALSE(lastSaved.empty()) << "neither program made all its saves";
    UserVariables vars;
    const auto load = Reload(vars);
    EXPECT_TRUE(Fine(load.storeProblem)) << Text(load.storeProblem).toStdString();
    EXPECT_FALSE(load.nonNumeric);
    // Every save writes all 25 keys under the file lock, so the last one stands whole.
    const double last = vars.values[0];
    EXPECT_NE(std::find(lastSaved.begin(), lastSaved.end(), last), lastSaved.end()) << last;
    EXPECT_EQ(vars.values, Filled(last).values);
    const QStringList left = QDir(Dir()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList{QStringLiteral("QM_Sumwright.conf")});
}

// The first save makes the settings folder and every missing folder above it.
TEST_F(StoreFaultTest, DefaultStoreIsQmSumwrightConfUnderXdgConfigHome) {
    const QString home = Dir() + QStringLiteral("/not/yet/config");
    std::unique_ptr<QProcess> save(StartHelper(home, {"save-loop", "5", "1"}));
    ASSERT_TRUE(save->waitForFinished(30000));
    EXPECT_EQ(save->exitCode(), 0) << save->readAllStandardError().toStdString();
    QFile file(home + QStringLiteral("/QM_Sumwright.conf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no file at " << file.fileName().toStdString();
    EXPECT_TRUE(file.readAll().startsWith("[Variables]\na=5\nb=5\n"));
    EXPECT_EQ(QDir(home).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("QM_Sumwright.conf")});

    std::unique_ptr<QProcess> load(StartHelper(home, {"load"}));
    ASSERT_TRUE(load->waitForFinished(30000));
    const QByteArray out = load->readAllStandardOutput();
    EXPECT_TRUE(out.startsWith("a=5\nb=5\n")) << out.toStdString();
    EXPECT_FALSE(out.contains("problem")) << out.toStdString();
}

TEST_F(StoreFaultTest, ConfigDirectoryThatCannotBeCreatedIsReported) {
    WriteFile(kStored); // a plain file where a directory would have to be made
    std::unique_ptr<QProcess> save(StartHelper(FilePath() + QStringLiteral("/config"), {"save-loop", "5", "1"}));
    ASSERT_TRUE(save->waitForFinished(30000));
    EXPECT_EQ(save->exitCode(), 1);
    EXPECT_TRUE(save->readAllStandardError().contains("cannot be written"));
    EXPECT_EQ(ReadFile(), kStored);
}

// The settings folder's name comes from the environment: a control character in it shows
// in caret form in the message (at a terminal it would act, an escape sequence setting the
// title or the colours).
TEST_F(StoreFaultTest, AControlCharacterInTheFilesPathShowsInCaretFormInTheMessage) {
    const QString folder = Dir() + QStringLiteral("/a\x1b]0;owned\x07");
    WriteFileAt(folder, ""); // a plain file where the folder should be
    const sw::SaveReport save = SaveTo(folder + QStringLiteral("/QM_Sumwright.conf"), Filled(9));
    const QString text = Text(save.storeProblem);
    EXPECT_TRUE(text.contains("\"" + Dir() + "/a^[]0;owned^G/QM_Sumwright.conf\"")) << text.toStdString();
    EXPECT_FALSE(text.contains(QChar(0x1b)) || text.contains(QChar(0x07))) << text.toStdString();
}

// XDG_CONFIG_HOME counts only as an absolute path; a relative one is ignored, as the XDG
// folders are defined, and the settings go to ~/.config.
TEST_F(StoreFaultTest, ARelativeXdgConfigHomeIsIgnored) {
    const auto saved = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> config = saved("XDG_CONFIG_HOME"), home = saved("HOME");
    const std::string ownHome = Dir().toStdString() + "/home";
    ::setenv("HOME", ownHome.c_str(), 1);
    const struct {
        const char* xdgConfigHome;
        std::string folder;
    } rows[] = {{"/elsewhere/config", "/elsewhere/config"},
                {"relative/config", ownHome + "/.config"},
                {"./config", ownHome + "/.config"},
                {"", ownHome + "/.config"}};
    for (const auto& row : rows) {
        ::setenv("XDG_CONFIG_HOME", row.xdgConfigHome, 1);
        EXPECT_EQ(sw::UserConfigFolder(), row.folder) << "XDG_CONFIG_HOME=" << row.xdgConfigHome;
        EXPECT_EQ(sw::VariablesFilePath(), row.folder + "/QM_Sumwright.conf") << "XDG_CONFIG_HOME=" << row.xdgConfigHome;
    }
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    };
    restore("XDG_CONFIG_HOME", config);
    restore("HOME", home);
}

} // namespace
