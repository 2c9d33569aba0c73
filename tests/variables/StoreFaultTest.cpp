// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StoreFixture.h"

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

// Permission bits do not stop root, so as root the guarded code runs with the effective
// ids of "nobody"; the real ids stay root, which lets the destructor switch back.
class Unprivileged {
public:
    Unprivileged() : wasRoot_(geteuid() == 0) {
        if (wasRoot_) ok_ = setegid(65534) == 0 && seteuid(65534) == 0;
    }
    ~Unprivileged() {
        if (wasRoot_) {
            [[maybe_unused]] const int u = seteuid(0);
            [[maybe_unused]] const int g = setegid(0);
        }
    }
    bool ok() const { return ok_; }

private:
    bool wasRoot_;
    bool ok_ = true;
};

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

TEST_F(StoreFaultTest, MegabyteValueIsNoNumberAndTheOtherKeysLoad) {
    WriteFile("[Variables]\na=1.5\nb=" + QByteArray(1 << 20, '7') + "\nz=1E+20\n");
    UserVariables vars;
    vars.Set('b', -2);
    const auto load = Load(vars);
    EXPECT_TRUE(load.nonNumeric);
    EXPECT_TRUE(load.storeProblem.isEmpty());
    ExpectStoredValues(vars);

    ASSERT_TRUE(Save(vars).storeProblem.isEmpty());
    EXPECT_LT(ReadFile().size(), 1000);
    UserVariables back;
    EXPECT_FALSE(Reload(back).nonNumeric);
    ExpectStoredValues(back);
}

// Unmounts the small file system however the test ends.
struct TmpfsMount {
    QString path;
    bool mounted = false;
    explicit TmpfsMount(const QString& p) : path(p) {
        QDir().mkpath(path);
        mounted = mount("tmpfs", path.toLocal8Bit().constData(), "tmpfs", 0, "size=16k") == 0;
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

TEST_F(StoreFaultTest, FullDiskDuringTheSaveKeepsThePreviousFile) {
    // The save needs a page each for the lock file, the copy, the copy's lock and QSettings'
    // own temporary file; whichever runs out, the save fails. The last is the one QSettings
    // does not notice itself.
    for (int freePages : {0, 1, 2, 3}) {
        TmpfsMount disk(Dir() + QStringLiteral("/disk%1").arg(freePages));
        if (!disk.mounted) GTEST_SKIP() << "mounting a small tmpfs needs root; full-disk save not tested";
        UseDir(disk.path);
        QFile file(disk.path + QStringLiteral("/QM_Sumwright.conf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kStored);
        file.close();
        FillUp(disk.path, freePages);

        const auto save = Save(Filled(1.0 / 3));
        EXPECT_FALSE(save.storeProblem.isEmpty()) << freePages << " free pages: failure went unreported";

        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), kStored) << freePages << " free pages";
        file.close();
        const QStringList left = QDir(disk.path).entryList({QStringLiteral("QM_Sumwright*")}, QDir::Files | QDir::Hidden);
        EXPECT_EQ(left, QStringList{QStringLiteral("QM_Sumwright.conf")}) << "temporary or lock files left behind";
        UseDir(Dir());
    }
}

QProcess* StartHelper(const QString& configHome, const QStringList& args) {
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p->setProcessEnvironment(env);
    p->start(QStringLiteral(SW_STORE_HELPER), args);
    return p;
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
