// One running copy of the program per data folder, tried with real processes: a second copy on
// the folder says so and ends without writing a file, also while the first still packs a save it
// gave up on (it is then told that the first is closing); the lock of a killed copy is taken over;
// a folder that cannot be written and a file system without locks are said in a box that stands
// over every window, and on a file system without locks the program runs and saves. A damaged main
// database is said once, with what the user can do, and the copy ends.
#include "support/DamagedDatabase.h"
#include "support/SmallDisk.h"
#include "support/TestProgramDir.h"

#include "platform/Database.h"
#include "platform/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <sys/file.h>
#include <unistd.h>

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlQuery>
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
    // fileLocks false: the copy runs as on a share that gives no file locks.
    // workingDir: the folder the copy is started from ("" for the test's own).
    ProgramCopy(const QString& executableDir, const QString& userDataDir, const QStringList& options = {},
                bool fileLocks = true, const QString& workingDir = {}) {
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        if (!workingDir.isEmpty())
            process_.setWorkingDirectory(workingDir);
        if (!fileLocks) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(NO_LOCKS));
            // The library comes before the sanitizers' run-time, which otherwise refuses to start.
            const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
            environment.insert(QStringLiteral("ASAN_OPTIONS"),
                               (sanitizer.isEmpty() ? QString() : sanitizer + QLatin1Char(':')) +
                                   QStringLiteral("verify_asan_link_order=0"));
            process_.setProcessEnvironment(environment);
        }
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
    EXPECT_EQ(second.output(),
              QStringLiteral("box on top: Ballcaster XP 2012 is still closing with the data in %1. Start it "
                             "again in a few seconds.\n")
                  .arg(folder))
        << "the first copy still writes, with no window";
    EXPECT_TRUE(Snapshot(folder) == before) << "the second copy wrote nothing";
    EXPECT_TRUE(first.running()) << "the packing is still held";

    WriteBytes(saves.filePath(QStringLiteral("go")), "");
    EXPECT_EQ(first.waitForEnd(), 0);
    EXPECT_EQ(first.output(),
              QStringLiteral("running\nbox: Save To Excel aborted: no file saved.xlsx was made.\nclosed\n"));
    EXPECT_EQ(QDir(saves.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("go")})
        << "the packing removed its scratch file and put no workbook in place";

    ProgramCopy next(folder, user.path());
    EXPECT_TRUE(next.waitUntilRunning())
        << "the folder is free once the packing has ended: " << next.output().toStdString();
    EXPECT_FALSE(next.output().contains(QStringLiteral("box"))) << next.output().toStdString();
}

// A copy killed while it packs a workbook leaves the workbook's scratch file and the library's
// scratch folder beside it; both are listed, and the next start removes them.
TEST(SingleCopy, AKillWhileAWorkbookIsPackedLeavesNothingBesideItAfterTheNextStart) {
    TestProgramDir dir;
    QTemporaryDir user;
    QTemporaryDir saves;
    const QString folder = dir.path().chopped(1);
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    {
        ProgramCopy first(folder, user.path(), {QStringLiteral("--abort-packing"), saves.path()});
        ASSERT_TRUE(first.waitFor("closed\n")) << first.output().toStdString();
        const QStringList left = QDir(saves.path()).entryList(all, QDir::Name);
        ASSERT_EQ(left.size(), 2) << left.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(left[0].startsWith(QStringLiteral(".saved.xlsx.parts-"))) << left[0].toStdString();
        EXPECT_TRUE(left[1].startsWith(QStringLiteral(".saved.xlsx.tmp-"))) << left[1].toStdString();
        first.kill(); // while it packs
    }
    ASSERT_EQ(QDir(saves.path()).entryList(all).size(), 2) << "the kill left both";

    ProgramCopy next(folder, user.path());
    ASSERT_TRUE(next.waitUntilRunning()) << next.output().toStdString();
    EXPECT_EQ(QDir(saves.path()).entryList(all), QStringList()) << "the start removed them";
    EXPECT_EQ(ReadBytes(dir.file(QStringLiteral("Data/ScratchFiles.txt"))), "");
}

// On a file system that gives no locks (a share without a lock service) the copy says so once,
// over every window, runs with its databases opened without locks and saves a project; the next
// copy, with locks, works on what it left.
TEST(SingleCopy, WithoutLocksTheCopySaysOnceThatItRunsUnguardedAndRunsAndSaves) {
    TestProgramDir dir;
    QTemporaryDir user;
    const QString folder = dir.path().chopped(1);
    const QString project = dir.file(QStringLiteral("plays/week1"));

    ProgramCopy copy(folder, user.path(), {QStringLiteral("--save-project"), project}, false);
    EXPECT_EQ(copy.waitForEnd(), 0);
    EXPECT_EQ(copy.output(),
              QStringLiteral("box on top: The file system of %1 gives no locks (%2): this copy runs without "
                             "guard against a second copy on the same data. Run one copy at a time.\n"
                             "running\nbox: Project has been saved to: %3\nclosed\n")
                  .arg(folder, QString::fromLocal8Bit(std::strerror(ENOLCK)), project));
    EXPECT_TRUE(QFileInfo(project + QStringLiteral("/Filters_Data.mdb")).isFile());
    EXPECT_TRUE(QFileInfo(project + QStringLiteral(".prj")).isFile());

    ProgramCopy next(folder, user.path());
    EXPECT_TRUE(next.waitUntilRunning()) << next.output().toStdString();
    EXPECT_EQ(next.output(), QStringLiteral("running\n"));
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
}

// A holder that is closing says so in its lock file, to a copy started then; it takes the word back
// when it lets go, and a word left by a copy killed while closing is cleared by the next holder.
TEST(SingleCopy, TheLockTellsAClosingHolderFromARunningOne) {
    QTemporaryDir folder;
    const QString lockFile = folder.filePath(QStringLiteral(".ballcaster.lock"));
    {
        FolderLock first(folder.path());
        ASSERT_EQ(first.result(), FolderLock::Result::Taken);
        EXPECT_EQ(FolderLock(folder.path()).result(), FolderLock::Result::HeldElsewhere);
        first.MarkClosing();
        EXPECT_EQ(FolderLock(folder.path()).result(), FolderLock::Result::HeldClosing);
    }
    EXPECT_EQ(ReadBytes(lockFile), "");

    WriteBytes(lockFile, "closing\n"); // left by a copy killed while it was closing
    FolderLock next(folder.path());
    EXPECT_EQ(next.result(), FolderLock::Result::Taken);
    EXPECT_EQ(ReadBytes(lockFile), "");
    EXPECT_EQ(FolderLock(folder.path()).result(), FolderLock::Result::HeldElsewhere);
}

// A data folder that can be written, in which a place the program writes as it runs cannot (the
// Data folder and the main database in it, the current lottery's folder): one box names each with
// the system's reason, and the copy ends before it has written anything.
TEST(SingleCopy, APlaceInTheDataFolderThatCannotBeWrittenIsSaidBeforeAnythingIsWritten) {
    const struct {
        const char* place;
        const char* expected; // %1: the data folder, %2: the reason
    } cases[] = {
        {"Data", "box on top: The program keeps its data in these places and cannot run without them, but "
                 "they cannot be written:\n%1/Data (%2)\n%1/Data/Numbrella_data.mdb (%2)\n"},
        {"Powerball-PB553",
         "box on top: %1/Powerball-PB553 cannot be written (%2): the program keeps its data there and cannot "
         "run without it.\n"},
    };
    for (const auto& c : cases) {
        QTemporaryDir installed; // no Data folder: the program does not run in place
        TestProgramDir dir;
        const QString folder = dir.path().chopped(1);
        const QString place = dir.file(QString::fromLatin1(c.place));
        QDir(folder).mkpath(place);
        // Root writes wherever the rights say no: a read-only file system stops it. Another user is
        // stopped by the rights.
        SmallDisk disk(place, 4096);
        const bool root = ::geteuid() == 0;
        if (root && !(disk.mounted() && disk.MakeReadOnly()))
            GTEST_SKIP() << "mounting a file system needs the right to mount";
        const QString reason = QString::fromLocal8Bit(std::strerror(root ? EROFS : EACCES));
        const QStringList unwritable = {place + QStringLiteral("/Numbrella_data.mdb"), place};
        for (const QString& path : unwritable)
            if (!root)
                QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        const auto before = Snapshot(folder);

        ProgramCopy copy(installed.path(), folder);
        EXPECT_EQ(copy.waitForEnd(), 0) << c.place;
        EXPECT_EQ(copy.output(), QString::fromLatin1(c.expected).arg(folder, reason)) << c.place;
        auto after = Snapshot(folder);
        after.erase(folder + QStringLiteral("/.ballcaster.lock"));
        EXPECT_TRUE(after == before) << c.place << ": nothing but the lock file is written";
        for (const QString& path : unwritable)
            if (!root)
                QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// A main database that is damaged (a table of its schema missing, its first page or an index's
// written over, not a database, empty) is named in one box that says what the user can do; the
// copy, started from another folder, ends without a main window and without writing in the folder
// it was started from. A damaged index is offered to be made anew, and after a Yes the copy runs.
TEST(SingleCopy, ADamagedMainDatabaseIsSaidOnceAndTheCopyEnds) {
    const QString advice = QStringLiteral(". Put back a copy of it from a backup, or move it out of its "
                                          "folder: the program then lays out a new one "
                                          "at its next start, with the lotteries and filters it ships.");
    const struct {
        const char* what;
        QString said; // after "The main database <path> "
    } cases[] = {
        {"the Filters table dropped", "is damaged: the table Filters is missing" + advice},
        {"the Filters table's first page written over",
         "is damaged: the table Filters cannot be read" + advice},
        {"an index's first page written over",
         QStringLiteral("has a damaged index (of the table lottery): its rows can all still be read, and the "
                        "index can be made anew from them, but the program does not work on the database "
                        "as it is. Do not move it out of its folder: the new one the program would lay out "
                        "holds none of your lotteries and filters.\n\nMake the main database anew? The rows "
                        "of its tables are copied into a new main database, which takes the place of the "
                        "damaged one only once it has passed its check.")},
        {"not a database", "is damaged: file is not a database" + advice},
        {"empty", "is damaged: it holds none of the program's tables" + advice}};
    for (const auto& c : cases) {
        TestProgramDir dir;
        QTemporaryDir user;
        QTemporaryDir startedFrom;
        const QString folder = dir.path().chopped(1);
        const QString database = dir.file(QStringLiteral("Data/Numbrella_data.mdb"));
        if (std::strcmp(c.what, "not a database") == 0) {
            WriteBytes(database, std::string(4096, 'x'));
        } else if (std::strcmp(c.what, "empty") == 0) {
            WriteBytes(database, "");
        } else if (std::strcmp(c.what, "the Filters table dropped") == 0) {
            Connection connection(QStringLiteral("damage"));
            connection.Open(database);
            connection.Exec(QStringLiteral("drop table Filters"));
        } else if (std::strcmp(c.what, "an index's first page written over") == 0) {
            OverwriteFirstPageOf(database, QStringLiteral("sqlite_autoindex_lottery_1"));
        } else {
            OverwriteFirstPageOf(database, QStringLiteral("Filters"));
        }
        const std::string damaged = ReadBytes(database);

        ProgramCopy copy(folder, user.path(), {}, true, startedFrom.path());
        if (c.said.contains(QStringLiteral("anew?"))) {
            // The offer is answered Yes: the database is made anew from its rows, and the copy runs.
            EXPECT_TRUE(copy.waitUntilRunning()) << c.what;
            EXPECT_EQ(copy.output(),
                      QStringLiteral("box: The main database %1 %2\nbox: The main database %1 has "
                                     "been made anew from the rows of its tables, and has passed "
                                     "its check.\nrunning\n")
                          .arg(database, c.said))
                << c.what;
            continue;
        }
        EXPECT_EQ(copy.waitForEnd(), 0) << c.what;
        EXPECT_EQ(ReadBytes(database), damaged) << c.what;
        EXPECT_TRUE(QDir(startedFrom.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            << c.what;
        EXPECT_EQ(copy.output(), QStringLiteral("box: The main database %1 %2\n").arg(database, c.said))
            << c.what;
    }
}
