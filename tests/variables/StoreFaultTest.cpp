// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/variables/StoreFixture.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <random>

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

TEST_F(StoreFaultTest, ReadOnlyConfigDirectoryFailsTheSaveAndKeepsTheFile) {
    WriteFile(kStored);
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
    EXPECT_TRUE(load.storeProblem.isEmpty()) << load.storeProblem.toStdString();
    EXPECT_FALSE(save.storeProblem.isEmpty()) << "the failed save went unreported";
    EXPECT_TRUE(save.storeProblem.contains(FilePath())) << save.storeProblem.toStdString();
    EXPECT_EQ(ReadFile(), kStored);
}

TEST_F(StoreFaultTest, FileWithoutPermissionsIsReportedOnLoadAndSave) {
    WriteFile(kStored);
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
    EXPECT_FALSE(load.storeProblem.isEmpty());
    EXPECT_FALSE(load.nonNumeric) << "an unreadable store is not a bad value";
    EXPECT_EQ(vars.values, Filled(4).values) << "nothing was read, so nothing may change";
    EXPECT_FALSE(save.storeProblem.isEmpty());
    EXPECT_EQ(ReadFile(), kStored);
}

TEST_F(StoreFaultTest, DirectoryInPlaceOfTheFileIsReported) {
    ASSERT_TRUE(QDir().mkpath(FilePath()));
    UserVariables vars = Filled(4);
    const auto load = Load(vars);
    EXPECT_FALSE(load.storeProblem.isEmpty());
    EXPECT_EQ(vars.values, Filled(4).values);
    EXPECT_FALSE(Save(Filled(9)).storeProblem.isEmpty());
    EXPECT_TRUE(QFileInfo(FilePath()).isDir());
}

TEST_F(StoreFaultTest, BinaryJunkIsReportedAndTheNextSaveWritesACleanFile) {
    std::mt19937 gen(20261222);
    QByteArray junk(4096, '\0');
    for (char& c : junk) c = static_cast<char>(gen());
    WriteFile(junk);

    UserVariables vars = Filled(4);
    const auto load = Load(vars);
    EXPECT_FALSE(load.storeProblem.isEmpty()) << "a damaged file passed for an empty one";
    EXPECT_EQ(vars.values, Filled(4).values) << "keys missing from a damaged file must not read as 0";

    const auto save = Save(Filled(2));
    EXPECT_TRUE(save.storeProblem.isEmpty()) << save.storeProblem.toStdString();
    UserVariables back;
    const auto reload = Reload(back);
    EXPECT_TRUE(reload.storeProblem.isEmpty()) << reload.storeProblem.toStdString();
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
    EXPECT_TRUE(load.storeProblem.isEmpty()) << load.storeProblem.toStdString();
    ExpectStoredValues(vars);
    vars.Set('c', 4);
    ASSERT_TRUE(Save(vars).storeProblem.isEmpty());
    EXPECT_TRUE(ReadFile().contains(full.sliced(head.size() - 3))) << "the unread text stays";
    EXPECT_TRUE(ReadFile().contains("\nc=4\n"));

    // One byte more: nothing is taken from it, and no save replaces it.
    const QByteArray over = full + "\n";
    WriteFile(over);
    UserVariables kept = Filled(4);
    load = Load(kept);
    EXPECT_FALSE(load.storeProblem.isEmpty());
    EXPECT_TRUE(load.storeProblem.contains(FilePath()) && load.storeProblem.contains("1 MiB"))
        << load.storeProblem.toStdString();
    EXPECT_EQ(kept.values, Filled(4).values);
    const auto save = Save(Filled(5));
    EXPECT_TRUE(save.storeProblem.contains(FilePath())) << save.storeProblem.toStdString();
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
    // The save needs a page for the lock and two for the new file; with three it succeeds.
    for (int freePages : {0, 1, 2, 3}) {
        TmpfsMount disk(Dir() + QStringLiteral("/disk%1").arg(freePages));
        if (!disk.mounted) GTEST_SKIP() << "mounting a small tmpfs needs root; full-disk save not tested";
        const QString path = disk.path + QStringLiteral("/QM_Sumwright.conf");
        WriteFileAt(path, stored);
        FillUp(disk.path, freePages);

        const auto save = SaveTo(path, Filled(0.25));
        UserVariables back;
        const auto load = LoadFrom(path, back);
        EXPECT_TRUE(load.storeProblem.isEmpty()) << freePages << " free pages: " << load.storeProblem.toStdString();
        EXPECT_FALSE(load.nonNumeric) << freePages << " free pages";
        if (freePages < 3) {
            EXPECT_FALSE(save.storeProblem.isEmpty()) << freePages << " free pages: failure went unreported";
            EXPECT_EQ(ReadFileAt(path), stored) << freePages << " free pages";
            ExpectStoredValues(back);
        } else {
            EXPECT_TRUE(save.storeProblem.isEmpty()) << save.storeProblem.toStdString();
            EXPECT_EQ(back.values, Filled(0.25).values) << "the full-disk cases test the disk, not the fixture";
        }
        const QStringList left = QDir(disk.path).entryList({QStringLiteral("QM_Sumwright*")}, QDir::Files | QDir::Hidden);
        EXPECT_EQ(left, QStringList{QStringLiteral("QM_Sumwright.conf")}) << "temporary or lock files left behind";
    }
}

TEST_F(StoreFaultTest, TwoProcessesSavingAtOnceLeaveOneCompleteSave) {
    std::unique_ptr<QProcess> first(StartHelper(Dir(), {"save-loop", "1000", "100"}));
    std::unique_ptr<QProcess> second(StartHelper(Dir(), {"save-loop", "2000", "100"}));
    for (QProcess* p : {first.get(), second.get()}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    UserVariables vars;
    const auto load = Reload(vars);
    EXPECT_TRUE(load.storeProblem.isEmpty()) << load.storeProblem.toStdString();
    EXPECT_FALSE(load.nonNumeric);
    // Every save writes all 25 keys under the file lock, so the last one stands whole.
    const double last = vars.values[0];
    EXPECT_TRUE(last == 1099 || last == 2099) << last;
    EXPECT_EQ(vars.values, Filled(last).values);
    const QStringList left = QDir(Dir()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList{QStringLiteral("QM_Sumwright.conf")});
}

TEST_F(StoreFaultTest, DefaultStoreIsQmSumwrightConfUnderXdgConfigHome) {
    const QString home = Dir() + QStringLiteral("/config");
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

} // namespace
