// Downloading a drawings file, against a small HTTP server the test runs on 127.0.0.1.
#include "support/TestProgramDir.h"

#include "data/DrawingsDownload.h"
#include "data/DrawingsFile.h"

#include "DownloadServer.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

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
    EXPECT_EQ(DrawingsDownloadAddress(QStringLiteral("http://h.example"),
                                      QStringLiteral("/p/Drawings/Daily Pick-3.Txt")),
              QStringLiteral("http://h.example/download2/drawingsdownload/DailyPick3.Txt"));
}

TEST(DrawingsDownload, OnlyAWholeBodyOfDrawingsReplacesTheFile) {
    const std::string old = "1/1/2012 01 02 03 04 05\r\n";
    const struct {
        const char* name;
        DownloadServer::Answer answer;
        DownloadStatus status;
        std::string after;
    } cases[] = {
        {"good drawings", DownloadServer::Ok("1/3/2012 01 05 17 23 44\r\n1/7/2012 02 09 11 30 41\r\n"),
         DownloadStatus::Completed, "1/3/2012 01 05 17 23 44\r\n1/7/2012 02 09 11 30 41\r\n"},
        {"drawings with LF line ends", DownloadServer::Ok("1/3/2012 01 05\n1/7/2012 02 09"),
         DownloadStatus::Completed, "1/3/2012 01 05\n1/7/2012 02 09"},
        {"empty body", DownloadServer::Ok(""), DownloadStatus::NoDrawings, old},
        {"not found", DownloadServer::Status(404, "<html><body>Not Found</body></html>"),
         DownloadStatus::Failed, old},
        {"server error", DownloadServer::Status(500, "1/3/2012 01 05\r\n"), DownloadStatus::Failed, old},
        {"an HTML page", DownloadServer::Ok("<html><body>Welcome</body></html>\r\n"),
         DownloadStatus::NoDrawings, old},
        {"one bad line", DownloadServer::Ok("1/3/2012 01 05\r\ngarbage\r\n"), DownloadStatus::NoDrawings,
         old},
        {"never answers", DownloadServer::Silent(), DownloadStatus::TimedOut, old},
        {"cut short", DownloadServer::CutShort("1/3/2012 01 05\r\n1/7/2012 02 09\r\n"),
         DownloadStatus::Failed, old},
    };
    for (const auto& c : cases) {
        TestProgramDir dir;
        QDir().mkpath(dir.file(QStringLiteral("Own")));
        DownloadServer server(c.answer);
        const QString target = dir.file(QStringLiteral("Own/Five.Txt"));
        WriteBytes(target, old);
        const DownloadStatus status = DownloadDrawings(
            server.Address() + QStringLiteral("/download2/drawingsdownload/Five.Txt"), target, 3000);
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_EQ(ReadBytes(target), c.after) << c.name;
        EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("Own"))), QStringList{QStringLiteral("Five.Txt")})
            << c.name << ": no scratch file stays";
        if (c.status != DownloadStatus::TimedOut) {
            EXPECT_EQ(server.Paths(), QStringList{QStringLiteral("/download2/drawingsdownload/Five.Txt")})
                << c.name;
        }
    }
}

TEST(DrawingsDownload, AFileThatCannotBeReplacedIsReportedAndKept) {
    TestProgramDir dir;
    QDir().mkpath(dir.file(QStringLiteral("Own")));
    DownloadServer server(DownloadServer::Ok("1/3/2012 01 05\r\n"));
    const QString target = dir.file(QStringLiteral("Own/Five.Txt"));
    QDir().mkpath(target); // a folder in the file's place cannot be replaced
    EXPECT_EQ(DownloadDrawings(server.Address() + QStringLiteral("/x"), target, 2000),
              DownloadStatus::WriteFailed);
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("Own"))), QStringList{QStringLiteral("Five.Txt")});
}

TEST(DrawingsDownload, NoServerConfiguredOrNoServerThereFails) {
    TestProgramDir dir;
    QDir().mkpath(dir.file(QStringLiteral("Own")));
    const QString target = dir.file(QStringLiteral("Own/Five.Txt"));
    for (const QString& host :
         {QString(), QStringLiteral("not an address"), DownloadServer::ClosedPortAddress()})
        EXPECT_EQ(DownloadDrawings(DrawingsDownloadAddress(host, target), target, 2000),
                  DownloadStatus::Failed)
            << host.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST(DrawingsDownload, HostComesFromTheProgramSettings) {
    TestProgramDir dir;
    QDir().mkpath(dir.file(QStringLiteral("Own")));
    EXPECT_EQ(DrawingsUpdateHost(), QString());
    WriteBytes(dir.file(QStringLiteral("Current_Set.ini")),
               "[LotteryParam]\r\nProgramName=Ballcaster XP 2012\r\nUpdateHost=http://127.0.0.1:8\r\n");
    EXPECT_EQ(DrawingsUpdateHost(), QStringLiteral("http://127.0.0.1:8"));
}
