// Running out of room: the program says so once, in the user's words, keeps showing what is on
// disk and never replaces the working state file with a state it did not restore.
#include "support/CutShortStarts.h"
#include "support/FileFaults.h"
#include "support/MainWindowFixture.h"
#include "support/SmallDisk.h"
#include "support/WorkingFolder.h"
#include "tickets/TicketsWindowFixture.h"

#include "conditions/FilterFile.h"
#include "data/DataMod.h"
#include "data/DrawingsFile.h"
#include "data/LotteryState.h"
#include "metrics/ChartPicture.h"
#include "platform/DiskFull.h"
#include "platform/HandlerGuard.h"
#include "reports/FormattedExport.h"
#include "reports/PrintFile.h"
#include "tickets/RandomLines.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A store of n tickets of one lottery of 6 numbers, 100 a page.
std::string Store(int n) {
    std::string store;
    for (int i = 0; i < n; ++i) {
        store += "01k02k03k04k05k";
        store += i % 40 < 9 ? "0" : "";
        store += std::to_string(i % 40 + 1) + "ktw";
        if (i % 100 == 99 || i == n - 1)
            store += 'p';
    }
    return store;
}

const char* kWorkingState =
    "[LotteryParam]\r\nSelectedNumbers=03 07 41\r\ni_TotalPage=81\r\ng_iCurrentPage=2\r\n"
    "iz_Count=8008\r\n[bounCheckBox]\r\nallbRadioButton=0\r\nrandomRadioButton=0\r\n"
    "inbRadioButton=1\r\n";

QString Folder(const QString& path) {
    return QDir::cleanPath(path);
}

} // namespace

TEST(FullDisk, AStartOnAFullDiskSaysSoOnceShowsWhatIsOnDiskAndKeepsTheWorkingStateFile) {
    MainWindowFixture f;
    const QString lottery = f.dir().file(QStringLiteral("Powerball-PB553"));
    WriteBytes(f.dir().file(QStringLiteral("Data/Tickets.Txt")), Store(8008));
    WriteBytes(lottery + QStringLiteral("/Current_Set.ini"), kWorkingState);
    f.show(); // the page on view goes into the database
    f.end();
    WriteBytes(lottery + QStringLiteral("/Current_Set.ini"), kWorkingState);

    SmallDisk data(f.dir().file(QStringLiteral("Data")), 2048);
    SmallDisk settings(lottery, 256);
    if (!data.mounted() || !settings.mounted())
        GTEST_SKIP() << "no right to mount a small file system";
    data.Fill();
    settings.Fill();

    TfrmMaim& w = f.show();
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(
        f.messages().boxes()[0].text,
        QStringLiteral("The disk that holds %1 is full: the page of tickets on view could not be saved. "
                       "Make room on that disk, then try again.")
            .arg(Folder(f.dir().file(QStringLiteral("Data")))));
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 8008 Tickets."));
    EXPECT_EQ(w.DBGridEhTickets->model()->rowCount(), 100) << "the page kept in the database is shown";
    EXPECT_TRUE(w.inbRadioButton->isChecked());
    EXPECT_EQ(w.RzEditSel->text(), QStringLiteral("03 07 41"));

    // A tick of a filter cannot be saved either.
    f.messages().clear();
    QAbstractItemModel* filters = w.DBGridEhFBase->model();
    EXPECT_FALSE(filters->setData(filters->index(0, 1), Qt::Checked, Qt::CheckStateRole));
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(f.messages().boxes()[0].text,
              QStringLiteral("The disk that holds %1 is full: the change to the filters could not be saved. "
                             "Make room on that disk, then try again.")
                  .arg(Folder(f.dir().file(QStringLiteral("Data")))));

    f.messages().clear();
    f.close();
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(
        f.messages().boxes()[0].text,
        QStringLiteral("The disk that holds %1 is full: the picks and settings of Powerball-PB553 could not "
                       "be saved. The program ends without them; what was saved before is kept.")
            .arg(Folder(lottery)));
    EXPECT_EQ(ReadBytes(lottery + QStringLiteral("/Current_Set.ini")), kWorkingState);
}

// The program ends after the box: it says what was not saved, and gives no advice to try again.
TEST(FullDisk, AnExitWithTheLotteryFolderFullSaysWhatWasNotSavedAndKeepsTheFile) {
    for (const char* exit : {"BtnExit", "MnuExit"}) {
        MainWindowFixture f;
        const QString lottery = f.dir().file(QStringLiteral("Powerball-PB553"));
        const QString ini = lottery + QStringLiteral("/Current_Set.ini");
        WriteBytes(ini, kWorkingState);
        SmallDisk settings(lottery, 64);
        if (!settings.mounted())
            GTEST_SKIP() << "no right to mount a small file system";
        settings.Fill();
        TfrmMaim& w = f.show();
        ASSERT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
        w.RzEditSel->setText(QStringLiteral("01 02 03")); // a change that cannot be kept
        if (auto* button = f.find<QAbstractButton>(QLatin1String(exit)))
            button->click();
        else
            w.MenuItem(QLatin1String(exit))->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(w.isVisible()) << exit;
        ASSERT_EQ(f.messages().boxes().size(), 1u) << exit << ": " << f.messages().texts().toStdString();
        EXPECT_EQ(
            f.messages().boxes()[0].text,
            QStringLiteral("The disk that holds %1 is full: the picks and settings of Powerball-PB553 could "
                           "not be saved. The program ends without them; what was saved before is kept.")
                .arg(Folder(lottery)))
            << exit;
        EXPECT_EQ(ReadBytes(ini), kWorkingState) << exit;
    }
}

// Cut short before the lottery is loaded (no lottery folder yet) and after it (the folder known):
// the close writes nothing, neither the lottery's file nor one in the folder the program was
// started from.
TEST(FullDisk, AShowSequenceCutShortLeavesTheWorkingStateFileAsItIs) {
    for (const CutShortStart& c : kCutShortStarts) {
        WorkingFolder started;
        MainWindowFixture f;
        const QString ini = f.dir().file(QStringLiteral("Powerball-PB553/Current_Set.ini"));
        WriteBytes(ini, kWorkingState);
        ShowCutShort(f, c);
        ASSERT_EQ(f.messages().boxes().size(), 1u) << c.what << ": the show sequence ends at the table";
        ASSERT_EQ(!LotteryDir.isEmpty(), c.lotteryLoaded) << c.what;
        f.close();
        EXPECT_EQ(f.messages().boxes().size(), 1u) << c.what << ": " << f.messages().texts().toStdString();
        EXPECT_EQ(ReadBytes(ini), kWorkingState) << c.what << ": the bonus mode and the counters stay";
        EXPECT_EQ(started.entries(), QStringList()) << c.what;
    }
}

namespace {

// Every filter's condition, in row order: what a refused change to the filters leaves as it was.
QStringList FilterConditions() {
    QSqlQuery query(DataMod->daConnect.Handle());
    query.exec(QStringLiteral("select Condition from Filters order by rowid"));
    QStringList conditions;
    while (query.next())
        conditions << query.value(0).toString();
    return conditions;
}

// A folder's files as they are, without the file that fills its disk.
std::map<QString, QByteArray> FilesIn(const QString& folder) {
    std::map<QString, QByteArray> picture = FolderPicture(folder);
    picture.erase(QStringLiteral("/.fill"));
    return picture;
}

// The Data folder's files but its databases, whose log a refused change may leave longer: their
// rows are compared instead.
std::map<QString, QByteArray> DataFilesIn(const QString& folder) {
    std::map<QString, QByteArray> picture = FilesIn(folder);
    std::erase_if(picture, [](const auto& entry) { return entry.first.contains(QLatin1String(".mdb")); });
    return picture;
}

// The lines of a drawings history of a 6-of-49 lottery: a drawing a day, each on a day of its own
// (a drawing repeated on its date would be counted once).
std::string DrawingsHistory(int drawings) {
    std::string text;
    for (int i = 0; i < drawings; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%d/%d/%d %02d %02d %02d %02d %02d %02d\r\n", i / 28 % 12 + 1,
                      i % 28 + 1, 2000 + i / 336, i % 40 + 1, 41, 42, 43, 44, 45 + i % 5);
        text += line;
    }
    return text;
}

enum class Disk { Data, Out };

// A command that writes, with what it says when the disk it writes to is full.
struct WritingCommand {
    const char* name;
    Disk disk;
    bool large; // writes more than the little room left: it fails there too
    std::function<void(MainWindowFixture&, TfrmMaim&)> prepare; // before the disk fills
    std::function<void(MainWindowFixture&, TfrmMaim&)> run;
    std::function<QString(const QString& folder)> message;
    const char* target = nullptr; // the file it writes in Out, for a command that writes there
};

void Trigger(TfrmMaim& w, const char* item) {
    w.MenuItem(QLatin1String(item))->trigger();
}

QString Full(const QString& folder, const QString& what, const QString& outcome, const char* done = "saved") {
    return QStringLiteral(
               "The disk that holds %1 is full: %2 could not be %3. %4 Make room on that disk, then try "
               "again.")
        .arg(QDir::cleanPath(folder), what, QLatin1String(done), outcome);
}

QString Out(MainWindowFixture& f, const char* name) {
    return f.dir().file(QStringLiteral("Out/") + QLatin1String(name));
}

// Every command that writes: into the Data folder or into Out, a folder the user chose.
std::vector<WritingCommand> WritingCommands() {
    const QString tickets = QStringLiteral("The tickets are unchanged.");
    const QString noFile = QStringLiteral("No file was made.");
    const auto out = Out;
    return {
        {"Load Drawings", Disk::Data, true,
         [](MainWindowFixture& f, TfrmMaim&) {
             WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")), DrawingsHistory(3000));
         },
         [](MainWindowFixture&, TfrmMaim& w) { Trigger(w, "LoadDrawings2"); },
         [=](const QString& folder) { return Full(folder, "the tickets of Test.Txt", tickets, "loaded"); }},
        {"Load From Txt File", Disk::Data, true,
         [](MainWindowFixture& f, TfrmMaim&) {
             std::string lines;
             for (int i = 0; i < 3000; ++i)
                 lines += "01 02 03 04 05 " + std::to_string(10 + i % 39) + "\r\n";
             WriteBytes(f.dir().file(QStringLiteral("lines.Txt")), lines);
         },
         [](MainWindowFixture& f, TfrmMaim& w) {
             f.messages().queueFile(f.dir().file(QStringLiteral("lines.Txt")));
             Trigger(w, "LoadFromTxtFile3");
         },
         [=](const QString& folder) { return Full(folder, "the tickets of lines.Txt", tickets, "loaded"); }},
        {"Delete 'x' Tag Tickets", Disk::Data, true, nullptr,
         [](MainWindowFixture&, TfrmMaim& w) { Trigger(w, "DeleteTag2"); },
         [=](const QString& folder) { return Full(folder, "the tickets", tickets); }},
        {"Load All Filters", Disk::Data, false,
         [](MainWindowFixture& f, TfrmMaim& w) {
             DataMod->daConnect.Exec(QStringLiteral("update Filters set Condition = '1-9'"));
             f.messages().queueFile(f.dir().file(QStringLiteral("set1")));
             Trigger(w, "SaveFilters1");
             DataMod->daConnect.Exec(QStringLiteral("update Filters set Condition = ''"));
         },
         [](MainWindowFixture& f, TfrmMaim& w) {
             f.messages().queueFile(f.dir().file(QStringLiteral("set1.FLT")));
             Trigger(w, "LoadFilters1");
         },
         [=](const QString& folder) {
             return Full(folder,
                         QStringLiteral("the filter set \"%1/set1.FLT\"").arg(QFileInfo(folder).path()),
                         "The filters have not been changed.", "loaded");
         }},
        {"Generate Default Condition", Disk::Data, false,
         [](MainWindowFixture& f, TfrmMaim&) {
             WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")), DrawingsHistory(30));
         },
         [](MainWindowFixture&, TfrmMaim& w) { Trigger(w, "GenerateDefaultConditionLeast3Drawings1"); },
         [](const QString& folder) {
             return DiskFullMessage(folder, QStringLiteral("the change to the filters"));
         }},
        {"Save All Filters, the filter database full", Disk::Data, false, nullptr,
         [](MainWindowFixture& f, TfrmMaim& w) {
             f.messages().queueFile(f.dir().file(QStringLiteral("set1")));
             Trigger(w, "SaveFilters1");
         },
         [=](const QString& folder) { return Full(folder, "the filters", "The filters are unchanged."); }},
        {"Save To Txt File", Disk::Out, true, nullptr,
         [=](MainWindowFixture& f, TfrmMaim& w) {
             f.messages().queueFile(out(f, "t"));
             Trigger(w, "LoadFromTxtFile2");
         },
         [=](const QString& folder) { return Full(folder, "t.Txt", noFile); }, "t.Txt"},
        {"Save Selected", Disk::Out, false, nullptr,
         [=](MainWindowFixture& f, TfrmMaim& w) {
             Pick(w, {3, 9, 17});
             f.messages().queueFile(out(f, "sel"));
             Trigger(w, "SaveSelectedNumbers1");
         },
         [=](const QString& folder) { return Full(folder, "sel.Num", noFile); }, "sel.Num"},
        {"Save All Filters", Disk::Out, false, nullptr,
         [=](MainWindowFixture& f, TfrmMaim& w) {
             f.messages().queueFile(out(f, "set1"));
             Trigger(w, "SaveFilters1");
         },
         [=](const QString& folder) {
             return Full(folder, "the filter set set1.FLT", "No filter set was made.");
         },
         "set1.FLT"},
        {"Convert Tickets to Wheel", Disk::Out, true, nullptr,
         [=](MainWindowFixture& f, TfrmMaim& w) {
             w.ArrangedNumbers = QStringList{"17", "03", "25", "40", "08", "01", "02"};
             f.messages().queueFile(out(f, "w"));
             Trigger(w, "ConvertTicketstoWheel1");
         },
         [=](const QString& folder) { return Full(folder, "w.Txt", noFile); }, "w.Txt"},
    };
}

} // namespace

// Every command that writes, onto a full disk and onto one with only a little room left: one box
// in the full-disk words, naming the disk's folder, what was not saved and what became of the work;
// the files, the tickets and the filters as they were.
TEST(FullDisk, EveryCommandThatWritesSaysAFullDiskInTheOneWordingAndChangesNothing) {
    const std::vector<WritingCommand> commands = WritingCommands();
    for (const WritingCommand& c : commands) {
        for (const int roomLeft : {0, 20 * 1024}) {
            if (roomLeft > 0 && !c.large)
                continue;
            const std::string what = std::string(c.name) + ", " + std::to_string(roomLeft) + " bytes left";
            MainWindowFixture f;
            TfrmMaim& shown = ShowTestLottery(f, 49, 6);
            WriteBytes(StorePath(f), StoreBytes(SampleTickets(20000)));
            shown.ShowNewTicketStore();
            QDir().mkpath(f.dir().file(QStringLiteral("Out")));
            if (c.prepare)
                c.prepare(f, shown);
            const QString folder =
                f.dir().file(c.disk == Disk::Data ? QStringLiteral("Data") : QStringLiteral("Out"));
            f.end();
            SmallDisk disk(folder, 1024);
            if (!disk.mounted())
                GTEST_SKIP() << "no right to mount a small file system";
            disk.Fill(roomLeft);
            TfrmMaim& w = f.show();
            f.messages().clear(); // a start on a full Data disk says so
            const std::string store = ReadBytes(StorePath(f));
            const QStringList filters = FilterConditions();
            const auto data = DataFilesIn(f.dir().file(QStringLiteral("Data")));
            const auto written = FilesIn(f.dir().file(QStringLiteral("Out")));

            c.run(f, w);
            ASSERT_EQ(f.messages().boxes().size(), 1u) << what << ": " << f.messages().texts().toStdString();
            EXPECT_EQ(f.messages().boxes()[0].text, c.message(folder)) << what;
            EXPECT_EQ(ReadBytes(StorePath(f)), store) << what;
            EXPECT_EQ(FilterConditions(), filters) << what;
            EXPECT_TRUE(DataFilesIn(f.dir().file(QStringLiteral("Data"))) == data) << what;
            EXPECT_TRUE(FilesIn(f.dir().file(QStringLiteral("Out"))) == written) << what;
            f.end();
        }
    }
}

namespace {

// A folder's entries by kind, without opening anything but regular files: a FIFO is never read.
std::map<QString, QByteArray> Entries(const QString& folder) {
    std::map<QString, QByteArray> picture;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        picture[path.mid(folder.size())] = S_ISLNK(st.st_mode)
                                               ? "-> " + QFile::encodeName(it.fileInfo().symLinkTarget())
                                           : S_ISDIR(st.st_mode) ? QByteArray("<folder>")
                                           : S_ISREG(st.st_mode) ? QByteArray::fromStdString(ReadBytes(path))
                                                                 : QByteArray("<not a file>");
    }
    return picture;
}

// The boxes but the questions whether to replace a file.
std::vector<QString> Said(MainWindowFixture& f) {
    std::vector<QString> texts;
    for (const MessageRecord& box : f.messages().boxes())
        if (box.caption != QLatin1String("Tip!"))
            texts.push_back(box.text);
    return texts;
}

} // namespace

// Every command that writes into a folder the user chose, over a target that is read-only, a FIFO
// or a symbolic link, and with the system's temporary folder full: the read-only file and the FIFO
// are left as they are, with one box giving the reason; through a link the file it names is
// written and the link stays; a full temporary folder changes nothing.
TEST(FullDisk, EveryCommandThatWritesSaysWhyATargetCannotBeWrittenAndWritesThroughALink) {
    enum class Target { ReadOnly, Fifo, Link, FullTemporaryFolder };
    for (const WritingCommand& c : WritingCommands()) {
        if (c.target == nullptr)
            continue;
        for (const Target t : {Target::ReadOnly, Target::Fifo, Target::Link, Target::FullTemporaryFolder}) {
            const std::string what = std::string(c.name) + ", target kind " + std::to_string(int(t));
            MainWindowFixture f;
            TfrmMaim& w = ShowTestLottery(f, 49, 6);
            WriteBytes(StorePath(f), StoreBytes(SampleTickets(2000)));
            w.ShowNewTicketStore();
            const QString out = f.dir().file(QStringLiteral("Out"));
            const QString target = Out(f, c.target);
            const QString real = f.dir().file(QStringLiteral("Elsewhere/real"));
            QDir().mkpath(out);
            int reader = -1;
            std::optional<SmallDisk> temporary;
            QByteArray tmpdir = qgetenv("TMPDIR");
            switch (t) {
            case Target::ReadOnly:
                WriteBytes(target, "old");
                ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup));
                break;
            case Target::Fifo:
                ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
                // A writer that opened it would not hang, and what it wrote would be seen.
                reader = ::open(QFile::encodeName(target).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                break;
            case Target::Link:
                WriteBytes(real, "old");
                ASSERT_TRUE(QFile::link(real, target));
                break;
            case Target::FullTemporaryFolder:
                temporary.emplace(f.dir().file(QStringLiteral("Temporary")), 64);
                if (!temporary->mounted())
                    GTEST_SKIP() << "no right to mount a small file system";
                temporary->Fill();
                qputenv("TMPDIR", QFile::encodeName(f.dir().file(QStringLiteral("Temporary"))));
                break;
            }
            const auto before = Entries(out);
            const std::string store = ReadBytes(StorePath(f));
            f.messages().queueAnswer(mrYes);
            c.run(f, w);
            qputenv("TMPDIR", tmpdir);
            const std::vector<QString> said = Said(f);
            EXPECT_EQ(ReadBytes(StorePath(f)), store) << what;
            if (t == Target::Link || t == Target::FullTemporaryFolder) {
                EXPECT_TRUE(said.empty()) << what << ": " << f.messages().texts().toStdString();
                EXPECT_TRUE(QFileInfo(target).isFile()) << what;
                if (t == Target::Link) {
                    EXPECT_TRUE(QFileInfo(target).isSymLink()) << what;
                    EXPECT_NE(ReadBytes(real), "old") << what;
                    EXPECT_EQ(Entries(f.dir().file(QStringLiteral("Elsewhere"))).size(), 1u) << what;
                }
                continue;
            }
            ASSERT_EQ(said.size(), 1u) << what << ": " << f.messages().texts().toStdString();
            const QString reason = t == Target::ReadOnly
                                       ? QStringLiteral("The file %1 is read-only: ").arg(target)
                                       : QStringLiteral("%1 is a pipe or a device, not a file: ").arg(target);
            EXPECT_TRUE(said[0].startsWith(reason)) << what << ": " << said[0].toStdString();
            EXPECT_TRUE(Entries(out) == before) << what;
            if (reader >= 0) {
                char byte = 0;
                EXPECT_LE(::read(reader, &byte, 1), 0) << what << ": nothing was written into the FIFO";
                ::close(reader);
            }
        }
    }
}

// The writers under the commands that save into a folder the user chose (Formate Export, the
// print's text files, Edit Drawings Export, Save Filter File, a chart picture, the random lines),
// onto a full disk and onto one with a little room: the failure is said in the full-disk words,
// and the folder is as it was, an old file included.
TEST(FullDisk, EveryWriterOfAChosenFileSaysAFullDiskInTheOneWording) {
    TestProgramDir dir(false);
    const QString store = dir.file(QStringLiteral("Tickets.Txt"));
    WriteBytes(store, StoreBytes(SampleTickets(20000)));
    QWidget chart;
    chart.resize(300, 200);
    const std::vector<std::string> randomLines(5000, "01 02 03 04 05 06");
    const struct {
        const char* name;
        bool large;
        std::function<void(const QString& path)> write;
    } writers[] = {
        {"formatted.Txt", true,
         [&](const QString& path) { WriteFormattedTickets(store.toStdString(), path.toStdString(), 2); }},
        {"print.Txt", true,
         [&](const QString& path) {
             BuildPrintFile(store.toStdString(), dir.file(QStringLiteral("print.lines")).toStdString(),
                            path.toStdString(), {});
         }},
        {"drawings.Txt", true,
         [&](const QString& path) {
             WriteBytes(dir.file(QStringLiteral("Test.Txt")), DrawingsHistory(3000));
             ExportDrawings(dir.file(QStringLiteral("Test.Txt")), path);
         }},
        {"filters.Ffl", false,
         [](const QString& path) {
             WriteFilterFile(path, {QStringLiteral("1 2"), {}, std::nullopt, {QStringLiteral("1-9")}});
         }},
        {"chart.bmp", true, [&](const QString& path) { SaveChartBitmap(&chart, path); }},
        {"randomlines.txt", true,
         [&](const QString& path) { WriteTicketLines(path.toStdString(), randomLines); }},
    };
    for (const auto& c : writers) {
        for (const int roomLeft : {0, 20 * 1024}) {
            if (roomLeft > 0 && !c.large)
                continue;
            for (const bool existing : {false, true}) {
                const std::string what = std::string(c.name) + ", " + std::to_string(roomLeft) +
                                         " bytes left" + (existing ? ", over an old file" : "");
                const QString out = dir.file(QStringLiteral("Out"));
                QDir(out).removeRecursively();
                QDir().mkpath(out);
                const QString path = out + QLatin1Char('/') + QLatin1String(c.name);
                if (existing)
                    WriteBytes(path, "old");
                SmallDisk disk(out, 512);
                if (!disk.mounted())
                    GTEST_SKIP() << "no right to mount a small file system";
                disk.Fill(roomLeft);
                const auto before = FilesIn(out);
                MessageLog log;
                RunGuarded([&] { c.write(path); });
                ASSERT_EQ(log.boxes().size(), 1u) << what;
                // The print file is the program's own scratch file: it is said by what it holds.
                const QString expected =
                    QLatin1String(c.name) == QLatin1String("print.Txt")
                        ? QStringLiteral("The disk that holds %1 is full: the tickets laid out for printing "
                                         "could not be saved. Make room on that disk, then try again.")
                              .arg(QDir::cleanPath(out))
                        : Full(out, QLatin1String(c.name),
                               existing ? QStringLiteral("The %1 that was there is as it was.")
                                              .arg(QLatin1String(c.name))
                                        : QStringLiteral("No file was made."));
                EXPECT_EQ(log.boxes()[0].text, expected) << what;
                EXPECT_TRUE(FilesIn(out) == before) << what;
            }
        }
    }
}
