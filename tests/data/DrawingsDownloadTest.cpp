// Downloading a drawings file, against a small HTTP server the test runs on 127.0.0.1.
#include "support/HandPlacedDrawings.h"
#include "support/TestProgramDir.h"

#include "data/DrawingsDownload.h"
#include "data/DrawingsFile.h"

#include "DownloadServer.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Five numbers from 1 to 45, no bonus numbers.
const LotteryShape kFive{45, 5, 0, 0};

// Hidden entries and folders are listed too, so a scratch file with a leading dot or a folder in
// the target's place shows up. Sorting by name gives the list a fixed order to compare with.
QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// The folders before the name go, and blanks and hyphens go from the name itself. Underscores and
// the case of the ending stay: "a-b c_d.TXT" becomes "abc_d.TXT".
TEST(DrawingsDownload, NameDropsBlanksAndHyphensOnly) {
    const struct {
        QString path;
        QString name;
    } cases[] = {
        {"/p/Drawings/Daily Pick-3.Txt", "DailyPick3.Txt"},
        {"/p/Drawings/PowerballPB553.Txt", "PowerballPB553.Txt"},
        {"/p/Drawings/Super Kansas Cash532.Txt", "SuperKansasCash532.Txt"},
        {"/p/Drawings/a-b c_d.TXT", "abc_d.TXT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DrawingsDownloadName(c.path), c.name);
    // The host is given without a closing slash; the function puts in the slash, the fixed folders
    // and the shortened name.
    EXPECT_EQ(DrawingsDownloadAddress(QStringLiteral("http://h.example"),
                                      QStringLiteral("/p/Drawings/Daily Pick-3.Txt")),
              QStringLiteral("http://h.example/download2/drawingsdownload/DailyPick3.Txt"));
}

// One line that is no drawing refuses the whole download, whereas ImportDrawings keeps such a line
// as long as the file holds at least one drawing. Each case therefore expects either the new
// drawings or the old bytes, never a mix.
TEST(DrawingsDownload, OnlyAWholeBodyOfDrawingsOfTheLotteryReplacesTheFile) {
    // A valid drawing of kFive whose date occurs in no served body, so the bytes found afterwards
    // tell whether the file was replaced.
    const std::string old = "1/1/2012 01 02 03 04 05\r\n";
    // The body of the "server error" case is a good drawing on purpose: the status 500 alone must
    // refuse it. In "drawings of earlier rules" the first five numbers keep to 1 to 45, and only
    // the further ones, 50 and 80, go beyond.
    const struct {
        const char* name;
        DownloadServer::Answer answer;
        DownloadStatus status;
        std::string after;
    } cases[] = {
        {"good drawings", DownloadServer::Ok("1/3/2012 01 05 17 23 44\r\n1/7/2012 02 09 11 30 41\r\n"),
         DownloadStatus::Completed, "1/3/2012 01 05 17 23 44\r\n1/7/2012 02 09 11 30 41\r\n"},
        {"drawings with LF line ends",
         DownloadServer::Ok("1/3/2012 01 05 17 23 44\n12/31/2012 02 09 11 30 41"), DownloadStatus::Completed,
         "1/3/2012 01 05 17 23 44\n12/31/2012 02 09 11 30 41"},
        {"drawings of earlier rules", DownloadServer::Ok("1/3/1990 01 05 17 23 44 50 80\r\n"),
         DownloadStatus::Completed, "1/3/1990 01 05 17 23 44 50 80\r\n"},
        {"empty body", DownloadServer::Ok(""), DownloadStatus::NoDrawings, old},
        {"not found", DownloadServer::Status(404, "<html><body>Not Found</body></html>"),
         DownloadStatus::Failed, old},
        {"server error", DownloadServer::Status(500, "1/3/2012 01 05 17 23 44\r\n"), DownloadStatus::Failed,
         old},
        {"an HTML page", DownloadServer::Ok("<html><body>Welcome</body></html>\r\n"),
         DownloadStatus::NoDrawings, old},
        {"one bad line", DownloadServer::Ok("1/3/2012 01 05 17 23 44\r\ngarbage\r\n"),
         DownloadStatus::NoDrawings, old},
        {"fewer numbers than a drawing", DownloadServer::Ok("1/3/2012 01 05 17 23\r\n"),
         DownloadStatus::NoDrawings, old},
        {"one-digit numbers, read as every reader reads them",
         DownloadServer::Ok("1/3/2012 1 5 17 23 44\r\n"), DownloadStatus::Completed,
         "1/3/2012 1 5 17 23 44\r\n"},
        {"a main number twice", DownloadServer::Ok("1/3/2012 01 05 17 05 44\r\n"), DownloadStatus::NoDrawings,
         old},
        {"a number above 80", DownloadServer::Ok("1/3/2012 01 05 17 23 81\r\n"), DownloadStatus::NoDrawings,
         old},
        {"no such date", DownloadServer::Ok("13/45/2012 01 05 17 23 44\r\n"), DownloadStatus::NoDrawings,
         old},
        {"a blank at the end", DownloadServer::Ok("1/3/2012 01 05 17 23 44 \r\n"), DownloadStatus::Completed,
         "1/3/2012 01 05 17 23 44 \r\n"},
        {"UTF-16 text", DownloadServer::Ok(Utf16Text("1/3/2012 01 05 17 23 44\r\n", false, true)),
         DownloadStatus::NoDrawings, old},
        // Blank lines are passed over and left out of the stored file.
        {"an empty line between",
         DownloadServer::Ok("1/3/2012 01 05 17 23 44\r\n\r\n1/7/2012 02 09 11 30 41\r\n"),
         DownloadStatus::Completed, "1/3/2012 01 05 17 23 44\r\n1/7/2012 02 09 11 30 41\r\n"},
        {"a last empty line",
         DownloadServer::Ok("1/3/2012 01 05 17 23 44\r\n1/7/2012 02 09 11 30 41\r\n\r\n"),
         DownloadStatus::Completed, "1/3/2012 01 05 17 23 44\r\n1/7/2012 02 09 11 30 41\r\n"},
        {"last lines of blanks", DownloadServer::Ok("1/3/2012 01 05 17 23 44\n  \n\t"),
         DownloadStatus::Completed, "1/3/2012 01 05 17 23 44\n"},
        {"nothing but blank lines", DownloadServer::Ok("\r\n \r\n"), DownloadStatus::NoDrawings, old},
        // A byte-order mark first (as several editors save a text) is left out; a NUL in a line
        // makes it no drawing.
        {"a byte-order mark first",
         DownloadServer::Ok("\xEF\xBB\xBF"
                            "1/3/2012 01 05 17 23 44\r\n"),
         DownloadStatus::Completed, "1/3/2012 01 05 17 23 44\r\n"},
        {"a NUL in a line",
         DownloadServer::Ok(std::string("1/3/2012 01 05 17 23 44\r\n1/7/2012 02 09") + '\0' +
                            " 11 30 41\r\n"),
         DownloadStatus::NoDrawings, old},
        {"never answers", DownloadServer::Silent(), DownloadStatus::TimedOut, old},
        {"cut short", DownloadServer::CutShort("1/3/2012 01 05 17 23 44\r\n1/7/2012 02 09 11 30 41\r\n"),
         DownloadStatus::Failed, old},
    };
    // Each case gets its own folder and its own server, so neither a stored file nor a recorded
    // request carries over to the next one.
    for (const auto& c : cases) {
        TestProgramDir dir;
        QDir().mkpath(dir.file(QStringLiteral("Own")));
        // The server has to live until the end of the round, since its recorded paths are read
        // after the download has returned.
        DownloadServer server(c.answer);
        const QString target = dir.file(QStringLiteral("Own/Five.Txt"));
        WriteBytes(target, old);
        // The last argument is the time-out. It ends the case whose server never answers; the
        // other cases are expected to finish with their own status before it.
        const DownloadResult result = DownloadDrawings(
            server.Address() + QStringLiteral("/download2/drawingsdownload/Five.Txt"), target, kFive, 3000);
        EXPECT_EQ(result.status, c.status) << c.name;
        // The misfit text goes with NoDrawings alone: a body that was refused has a reason to
        // tell, while a failed or timed-out download has none and leaves it empty.
        EXPECT_EQ(result.misfit.isEmpty(), c.status != DownloadStatus::NoDrawings) << c.name;
        EXPECT_EQ(ReadBytes(target), c.after) << c.name;
        EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("Own"))), QStringList{QStringLiteral("Five.Txt")})
            << c.name << ": no scratch file stays";
        // The list must hold exactly one path, so a second request for the same file would fail
        // here as well. The case that times out is left out of this comparison.
        if (c.status != DownloadStatus::TimedOut) {
            EXPECT_EQ(server.Paths(), QStringList{QStringLiteral("/download2/drawingsdownload/Five.Txt")})
                << c.name;
        }
        if (c.status == DownloadStatus::Completed) {
            // Every stored line is a drawing the history's reader takes.
            const HistoryDrawings history = LoadHistory(target, kFive);
            EXPECT_TRUE(history.leftOut.isEmpty())
                << c.name << ": " << history.leftOut.join(' ').toStdString();
            // LoadDrawingsLines takes the lines without judging them by the lottery, LoadHistory
            // does judge them. Equal counts show that no stored line was lost between the two.
            EXPECT_EQ(history.drawings.size(), LoadDrawingsLines(target).size()) << c.name;
        }
    }
}

TEST(DrawingsDownload, TheRefusalNamesTheFirstLineThatIsNoDrawing) {
    EXPECT_EQ(DrawingsBodyMisfit("1/3/2012 01 05 17 23 44\r\n1/7/2012 01 05\r\n1/9/2012 x\r\n", kFive),
              QStringLiteral("Line 2 of the download: \"1/7/2012 01 05\" is not a drawing of this lottery: a "
                             "drawing holds 5 to 10 numbers, the first 5 different and from 1 to 45, the "
                             "others from 1 to 80, each of one or two digits, blanks or tabs between them "
                             "(05 14 23 32 41)."));
    // With no line to blame, the message names none. Blank lines alone read the same as an empty
    // body.
    EXPECT_EQ(DrawingsBodyMisfit("", kFive), QStringLiteral("The download holds no drawings."));
    EXPECT_EQ(DrawingsBodyMisfit("\r\n\r\n", kFive), QStringLiteral("The download holds no drawings."));
    // An empty string means that the body fits. Neither a blank last line nor a missing last line
    // end is a reason to refuse.
    EXPECT_EQ(DrawingsBodyMisfit("1/3/2012 01 05 17 23 44\r\n\r\n", kFive), QString());
    EXPECT_EQ(DrawingsBodyMisfit("1/3/2012 01 05 17 23 44", kFive), QString());
}

TEST(DrawingsDownload, AFileThatCannotBeReplacedIsReportedAndKept) {
    TestProgramDir dir;
    QDir().mkpath(dir.file(QStringLiteral("Own")));
    DownloadServer server(DownloadServer::Ok("1/3/2012 01 05 17 23 44\r\n"));
    const QString target = dir.file(QStringLiteral("Own/Five.Txt"));
    QDir().mkpath(target); // a folder in the file's place cannot be replaced
    // The body is a good drawing, so the failure can only come from putting the file in place,
    // after the check of the body has passed.
    EXPECT_EQ(DownloadDrawings(server.Address() + QStringLiteral("/x"), target, kFive, 2000).status,
              DownloadStatus::WriteFailed);
    EXPECT_TRUE(QFileInfo(target).isDir());
    // The folder still stands there alone: a failed replacement has to clear away its scratch file
    // too.
    EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("Own"))), QStringList{QStringLiteral("Five.Txt")});
}

TEST(DrawingsDownload, NoServerConfiguredOrNoServerThereFails) {
    TestProgramDir dir;
    QDir().mkpath(dir.file(QStringLiteral("Own")));
    const QString target = dir.file(QStringLiteral("Own/Five.Txt"));
    // Three ways to have no server: no host set, a text that is no address, and a port where
    // nobody listens. Each one must come back as the status Failed.
    for (const QString& host :
         {QString(), QStringLiteral("not an address"), DownloadServer::ClosedPortAddress()})
        EXPECT_EQ(DownloadDrawings(DrawingsDownloadAddress(host, target), target, kFive, 2000).status,
                  DownloadStatus::Failed)
            << host.toStdString();
    // There was no file before, and a failed download must not leave an empty one behind.
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST(DrawingsDownload, HostComesFromTheProgramSettings) {
    TestProgramDir dir;
    QDir().mkpath(dir.file(QStringLiteral("Own")));
    // Without a settings file the host is empty, which the test above shows to end in Failed.
    EXPECT_EQ(DrawingsUpdateHost(), QString());
    WriteBytes(dir.file(QStringLiteral("Current_Set.ini")),
               "[LotteryParam]\r\nProgramName=Ballcaster XP 2012\r\nUpdateHost=http://127.0.0.1:8\r\n");
    // The same call now finds the host, so the empty answer given before the file was written must
    // not be kept for later calls.
    EXPECT_EQ(DrawingsUpdateHost(), QStringLiteral("http://127.0.0.1:8"));
}

// An answer larger than any drawings history is not read on, whether it says its length or not,
// and the drawings file keeps its bytes.
TEST(DrawingsDownload, AnAnswerLargerThanAnyHistoryIsDroppedUnread) {
    const std::string old = "1/1/2012 01 02 03 04 05\r\n";
    std::string drawings;
    // The loop stops only after a whole line. At 25 bytes a line, 2622 lines make 65550 bytes, the
    // first multiple of 25 not below 65536. Blocks sent one after another thus stay good drawings,
    // and only their size can refuse them.
    while (drawings.size() < 64 * 1024)
        drawings += "1/3/2012 01 05 17 23 44\r\n";
    // The endless answers exceed the limit by what arrives. The announced one carries only some 64
    // KB but states a length one byte above the limit, so the stated length must be enough to
    // refuse it.
    const struct {
        const char* name;
        DownloadServer::Answer answer;
    } cases[] = {
        {"drawings without end", DownloadServer::Endless(drawings)},
        {"bytes that are no drawings without end", DownloadServer::Endless(std::string(64 * 1024, 'x'))},
        {"a length above the limit", DownloadServer::Announced(kDrawingsHistoryLimit + 1, drawings)},
    };
    for (const auto& c : cases) {
        TestProgramDir dir;
        QDir().mkpath(dir.file(QStringLiteral("Own")));
        DownloadServer server(c.answer);
        const QString target = dir.file(QStringLiteral("Own/Five.Txt"));
        WriteBytes(target, old);
        // The time-out is far beyond what the limit takes to arrive: it is reached only when the
        // download does not stop at the limit.
        const DownloadResult result =
            DownloadDrawings(server.Address() + QStringLiteral("/x"), target, kFive, 120000);
        // The endless run of x also ends in TooLarge, not NoDrawings: size is decided before the
        // content is judged.
        EXPECT_EQ(result.status, DownloadStatus::TooLarge) << c.name;
        EXPECT_EQ(ReadBytes(target), old) << c.name;
        EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("Own"))), QStringList{QStringLiteral("Five.Txt")})
            << c.name;
    }
    // An answer within the limit that says its length is read as usual.
    DownloadServer server(DownloadServer::Announced(qint64(drawings.size()), drawings));
    TestProgramDir dir;
    const QString target = dir.file(QStringLiteral("Own/Five.Txt"));
    WriteBytes(target, old);
    // The stated length equals the body's size here, so this shows that stating a length is not
    // itself a reason to refuse.
    EXPECT_EQ(DownloadDrawings(server.Address() + QStringLiteral("/x"), target, kFive, 10000).status,
              DownloadStatus::Completed);
    EXPECT_EQ(ReadBytes(target), drawings);
}

TEST(DrawingsDownload, TheRefusalCutsALongLine) {
    // The date and its blank take 9 characters, the sevens 1048576, which makes the 1048585 of the
    // message.
    const std::string line = "1/3/2012 " + std::string(1024 * 1024, '7');
    // The line and its bad field are quoted separately, each cut to 80 characters and followed by
    // its full length. The first quote holds the date and 71 sevens; the second starts at offset
    // 9, past the date, and holds 80 sevens. A field of digits alone still counts as no number
    // when it is longer than two digits.
    EXPECT_EQ(DrawingsBodyMisfit(QByteArray::fromStdString("1/3/2012 01 05 17 23 44\r\n" + line), kFive),
              QStringLiteral("Line 2 of the download: \"") + QString::fromStdString(line.substr(0, 80)) +
                  QStringLiteral("...\" (1048585 characters) is not a drawing: \"") +
                  QString::fromStdString(line.substr(9, 80)) +
                  QStringLiteral("...\" (1048576 characters) is not a number; a drawing holds 5 to 10 "
                                 "numbers, the first 5 different and from 1 to 45, the others from 1 to 80, "
                                 "each of one or two digits, blanks or tabs between them (05 14 23 32 41)."));
}
