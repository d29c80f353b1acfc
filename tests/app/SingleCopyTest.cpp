// One running copy of the program per data folder, tried with real processes: a second copy on
// the folder says so and ends without writing a file; the lock of a killed copy is taken over.
#include "support/TestProgramDir.h"

#include "platform/FolderLock.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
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
    ProgramCopy(const QString& executableDir, const QString& userDataDir) {
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(QStringLiteral(PROGRAM_COPY), {executableDir, userDataDir});
    }
    ~ProgramCopy() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(30000);
        }
    }
    // Waits until the main window is on screen (true) or the copy has ended (false).
    bool waitUntilRunning() {
        while (!output_.contains("running\n")) {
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
    EXPECT_EQ(second.output(),
              QStringLiteral("box: Ballcaster XP 2012 is already running with the data in %1.\n").arg(folder))
        << "one message, and no main window";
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
              QStringLiteral("box: Cannot create %1: the program keeps its data there and cannot "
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
