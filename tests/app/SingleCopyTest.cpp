// One running copy of the program per data folder, tried with real processes: a second copy on
// the folder says so and ends without writing a file, also while the first still packs a save it
// gave up on; the lock of a killed copy is taken over; a folder that cannot be written and a file
// system without locks are said in a box that stands over every window.
#include "support/SmallDisk.h"
#include "support/TestProgramDir.h"

#include "platform/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <sys/file.h>

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <map>

namespace {

// Every file under a folder with its bytes and its last change.
std::map<QString, std::pair<std::string, QDateTime>> Snapshot(const QString& folder) {
    std::map<QString, std::pair<std::string, QDateTime>> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = {ReadBytes(path), it.fileInfo().lastModified()};
    }
    return files;
}

// A copy of the program running on a folder, ended with kill -9 when the test is done with it.
class ProgramCopy {
public:
    ProgramCopy(const QString& executableDir, const QString& userDataDir, const QStringList& options = {}) {
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(QStringLiteral(PROGRAM_COPY), QStringList{executableDir, userDataDir} + options);
    }
    ~ProgramCopy() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(30000);
        }
    }
    // Waits until the main window is on screen (true) or the copy has ended (false).
    bool waitUntilRunning() { return waitFor("running\n"); }
    // Waits until the copy has printed `line` (true) or has ended (false).
    bool waitFor(const char* line) {
        while (!output_.contains(line)) {
            if (!process_.waitForReadyRead(120000))
                return false;
            output_ += process_.readAllStandardOutput();
        }
        return true;
    }
    // Waits for the copy to end by itself; its exit code, or -1 when it did not end normally.
    int waitForEnd() {
        if (!process_.waitForFinished(120000))
            return -1;
        output_ += process_.readAllStandardOutput();
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    void kill() {
        process_.kill();
        process_.waitForFinished(30000);
    }
    bool running() const { return process_.state() == QProcess::Running; }
    QString output() const { return QString::fromUtf8(output_); }

private:
    QProcess process_;
    QByteArray output_;
};

QString AlreadyRunning(const QString& folder) {
    return QStringLiteral("box on top: Ballcaster XP 2012 is already running with the data in %1.\n")
        .arg(folder);
}

int NoLocks(int, int) {
    errno = ENOLCK;
    return -1;
}

} // namespace

TEST(SingleCopy, ASecondCopyOnTheSameFolderEndsWithoutWritingAndAKilledCopysLockIsTakenOver) {
    TestProgramDir dir;
    QTemporaryDir user; // not used: the program folder runs in place
    const QString folder = dir.path().chopped(1);

    ProgramCopy first(folder, user.path());
    ASSERT_TRUE(first.waitUntilRunning()) << first.output().toStdString();
    const auto before = Snapshot(folder);

    ProgramCopy second(folder, user.path());
    EXPECT_EQ(second.waitForEnd(), 0);
    EXPECT_EQ(second.output(), AlreadyRunning(folder)) << "one message, on top, and no main window";
    EXPECT_TRUE(Snapshot(folder) == before) << "the second copy wrote nothing";
    EXPECT_TRUE(QDir(user.path()).isEmpty());
    EXPECT_TRUE(first.running());

    first.kill();
    ProgramCopy next(folder, user.path());
    EXPECT_TRUE(next.waitUntilRunning())
        << "the lock of the killed copy is taken over: " << next.output().toStdString();
    EXPECT_FALSE(next.output().contains(QStringLiteral("box:"))) << next.output().toStdString();
}

TEST(SingleCopy, ACopyThatFindsNoWritableFolderSaysSoOnceAndEnds) {
    QTemporaryDir installed; // no Data folder: the program does not run in place
    QTemporaryDir scratch;
    WriteBytes(scratch.filePath(QStringLiteral("file")), "not a folder");
    const QString userData = scratch.filePath(QStringLiteral("file/Ballcaster"));

    ProgramCopy copy(installed.path(), userData);
    EXPECT_EQ(copy.waitForEnd(), 0);
    EXPECT_EQ(copy.output(),
              QStringLiteral("box on top: Cannot create %1: the program keeps its data there and cannot "
                             "run without it.\n")
                  .arg(userData));
}

TEST(SingleCopy, TheLockIsHeldOnlyWhileItsHolderLives) {
    QTemporaryDir folder;
    {
        FolderLock first(folder.path());
        EXPECT_EQ(first.result(), FolderLock::Result::Taken);
        FolderLock second(folder.path());
        EXPECT_EQ(second.result(), FolderLock::Result::HeldElsewhere);
    }
    FolderLock again(folder.path());
    EXPECT_EQ(again.result(), FolderLock::Result::Taken);
}

// A save given up while its workbook was being packed goes on packing after the main window has
// closed: the folder stays held until the packing has ended, and only then can another copy start.
TEST(SingleCopy, TheFolderIsHeldUntilAGivenUpPackingHasEnded) {
    TestProgramDir dir;
    QTemporaryDir user;
    QTemporaryDir saves;
    const QString folder = dir.path().chopped(1);

    ProgramCopy first(folder, user.path(), {QStringLiteral("--abort-packing"), saves.path()});
    ASSERT_TRUE(first.waitFor("closed\n")) << first.output().toStdString();
    // The first copy's last writes of its close are done once its files stand still.
    auto before = Snapshot(folder);
    for (auto now = before;; before = now) {
        QThread::msleep(500);
        now = Snapshot(folder);
        if (now == before)
            break;
    }

    ProgramCopy second(folder, user.path());
    EXPECT_EQ(second.waitForEnd(), 0);
    EXPECT_EQ(second.output(), AlreadyRunning(folder)) << "the first copy still writes";
    EXPECT_TRUE(Snapshot(folder) == before) << "the second copy wrote nothing";
    EXPECT_TRUE(first.running()) << "the packing is still held";

    WriteBytes(saves.filePath(QStringLiteral("go")), "");
    EXPECT_EQ(first.waitForEnd(), 0);
    EXPECT_EQ(first.output(), QStringLiteral("running\nclosed\n"));
    EXPECT_EQ(QDir(saves.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("go")})
        << "the packing removed its scratch file and put no workbook in place";

    ProgramCopy next(folder, user.path());
    EXPECT_TRUE(next.waitUntilRunning())
        << "the folder is free once the packing has ended: " << next.output().toStdString();
    EXPECT_FALSE(next.output().contains(QStringLiteral("box"))) << next.output().toStdString();
}

// On a file system that gives no locks the copy says so once, over every window, and runs.
TEST(SingleCopy, WithoutLocksTheCopySaysOnceThatItRunsUnguardedAndRuns) {
    TestProgramDir dir;
    QTemporaryDir user;
    const QString folder = dir.path().chopped(1);

    ProgramCopy copy(folder, user.path(), {QStringLiteral("--no-locks")});
    ASSERT_TRUE(copy.waitUntilRunning()) << copy.output().toStdString();
    EXPECT_EQ(
        copy.output(),
        QStringLiteral("box on top: The file system of %1 gives no locks (%2): this copy runs without guard "
                       "against a second copy on the same data. Run one copy at a time.\nrunning\n")
            .arg(folder, QString::fromLocal8Bit(std::strerror(ENOLCK))));
}

// A data folder that exists but cannot be written is refused with the system's reason, before
// anything is laid out in it.
TEST(SingleCopy, AFolderThatCannotBeWrittenIsSaidWithItsReason) {
    QTemporaryDir installed; // no Data folder: the program does not run in place
    QTemporaryDir scratch;
    const QString userData = scratch.filePath(QStringLiteral("Ballcaster"));
    SmallDisk disk(userData, 256);
    if (!disk.mounted() || !disk.MakeReadOnly())
        GTEST_SKIP() << "mounting a file system needs root";

    ProgramCopy copy(installed.path(), userData);
    EXPECT_EQ(copy.waitForEnd(), 0);
    EXPECT_EQ(copy.output(),
              QStringLiteral("box on top: %1 cannot be written (%2): the program keeps its data there and "
                             "cannot run without it.\n")
                  .arg(userData, QString::fromLocal8Bit(std::strerror(EROFS))));
    EXPECT_TRUE(QDir(userData).isEmpty());
}

TEST(SingleCopy, TheLockSaysWhatStoodInItsWay) {
    QTemporaryDir scratch;
    WriteBytes(scratch.filePath(QStringLiteral("file")), "not a folder");
    const QString readOnly = scratch.filePath(QStringLiteral("read-only"));
    SmallDisk disk(readOnly, 256);
    const bool mounted = disk.mounted() && disk.MakeReadOnly();

    {
        FolderLock missing(scratch.filePath(QStringLiteral("file/data")));
        EXPECT_EQ(missing.result(), FolderLock::Result::NoFolder);
    }
    if (mounted) {
        FolderLock lock(readOnly);
        EXPECT_EQ(lock.result(), FolderLock::Result::NotWritable);
        EXPECT_EQ(lock.reason(), QString::fromLocal8Bit(std::strerror(EROFS)));
    }
    {
        folderLockCall = NoLocks;
        FolderLock lock(scratch.path());
        folderLockCall = ::flock;
        EXPECT_EQ(lock.result(), FolderLock::Result::Unguarded);
        EXPECT_EQ(lock.reason(), QString::fromLocal8Bit(std::strerror(ENOLCK)));
        FolderLock next(scratch.path());
        EXPECT_EQ(next.result(), FolderLock::Result::Taken) << "an unguarded copy holds nothing";
    }
}
