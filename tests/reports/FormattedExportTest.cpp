// The formatted export's work: the four layouts, the name rules and the file it writes.
#include "reports/FormattedExport.h"

#include "support/SmallDisk.h"
#include "support/TestProgramDir.h"
#include "tickets/StoreBytes.h"
#include "tickets/TicketsFile.h"

#include <QDir>
#include <QFile>
#include <fstream>
#include <gtest/gtest.h>

namespace {

std::string Read(const std::string& path) {
    return ReadBytes(QString::fromStdString(path));
}

// Binary mode keeps each CR, LF and NUL as given. The unnamed stream closes at the end of the
// statement, so the bytes are in the file before the next call opens it.
void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Five tickets: bonus numbers appended to the first, the second failed, the fourth empty.
const std::string kStore =
    StoreBytes({TicketBytes({3, 14, 25, 36, 47, 58, 7}), TicketBytes({1, 9, 10, 80}, 'y'), TicketBytes({5}),
                TicketBytes({}), TicketBytes({12, 34})});

TEST(FormattedExport, EveryLayoutByteForByte) {
    // The index is the layout number: 0 parts the numbers with blanks, 1 with hyphens, and 2 and 3
    // do the same with the ticket's ordinal in front. The failed ticket is written like the
    // others. The empty one still takes a line and an ordinal: a bare line end in layouts 0 and 1,
    // "4." with no blank after it in 2 and 3.
    const char* const expected[] = {
        "03 14 25 36 47 58 07\r\n01 09 10 80\r\n05\r\n\r\n12 34\r\n",
        "03-14-25-36-47-58-07\r\n01-09-10-80\r\n05\r\n\r\n12-34\r\n",
        "1. 03 14 25 36 47 58 07\r\n2. 01 09 10 80\r\n3. 05\r\n4.\r\n5. 12 34\r\n",
        "1. 03-14-25-36-47-58-07\r\n2. 01-09-10-80\r\n3. 05\r\n4.\r\n5. 12-34\r\n",
    };
    ScratchDir dir;
    Write(dir.file("Tickets.Txt"), kStore);
    for (int layout = 0; layout < 4; ++layout) {
        // The result counts tickets, the empty one included, so it is 5 for each layout.
        EXPECT_EQ(WriteFormattedTickets(dir.file("Tickets.Txt"), dir.file("out.txt"), layout), 5u);
        EXPECT_EQ(Read(dir.file("out.txt")), expected[layout]) << layout;
    }
    // A NUL or LF is passed over as every reader of the store does.
    Write(dir.file("Tickets.Txt"),
          TicketBytes({1, 2}) + std::string(1, '\0') + "\n" + TicketBytes({3}) + "p");
    // Layout 2 shows the ordinals, so a NUL or LF taken for a ticket would shift the second one
    // from 2 to 3. The p after the last ticket adds no line either. The file still holds the
    // longer text of layout 3, so bytes left over from it would show too.
    WriteFormattedTickets(dir.file("Tickets.Txt"), dir.file("out.txt"), 2);
    EXPECT_EQ(Read(dir.file("out.txt")), "1. 01 02\r\n2. 03\r\n");
}

TEST(FormattedExport, OrdinalsRunOnAcrossPagesAndThreads) {
    ScratchDir dir;
    Write(dir.file("Tickets.Txt"), StoreBytes(SampleTickets(250)));
    // One thread and four must give the same text: an ordinal that started again in some part of
    // the store would change the last line from 250.
    for (unsigned threads : {1U, 4U}) {
        EXPECT_EQ(WriteFormattedTickets(dir.file("Tickets.Txt"), dir.file("out.txt"), 3, threads), 250u);
        const std::string text = Read(dir.file("out.txt"));
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 250);
        EXPECT_EQ(text.substr(text.rfind("\r\n", text.size() - 3) + 2), "250. 10-07-71\r\n") << threads;
    }
}

TEST(FormattedExport, AnEmptyOrMissingStoreWritesAnEmptyFile) {
    ScratchDir dir;
    // The old text is there to show that an export without tickets still replaces the file and
    // does not just return 0. Here the store does not exist yet; below it exists with no bytes.
    Write(dir.file("out.txt"), "old");
    EXPECT_EQ(WriteFormattedTickets(dir.file("Tickets.Txt"), dir.file("out.txt"), 0), 0u);
    EXPECT_EQ(Read(dir.file("out.txt")), "");
    Write(dir.file("Tickets.Txt"), "");
    Write(dir.file("out.txt"), "old");
    EXPECT_EQ(WriteFormattedTickets(dir.file("Tickets.Txt"), dir.file("out.txt"), 2), 0u);
    EXPECT_EQ(Read(dir.file("out.txt")), "");
}

TEST(FormattedExport, FailuresLeaveTheOldFileWhole) {
    ScratchDir dir;
    Write(dir.file("out.txt"), "old");
    // A store that cannot be read: nothing written.
    QDir().mkdir(QString::fromStdString(dir.file("Tickets.Txt")));
    // A folder under the store's name exists but cannot be read, which is an error, unlike a
    // missing store, which counts as one without tickets. The try block, in place of EXPECT_THROW,
    // lets the message be compared as well.
    try {
        WriteFormattedTickets(dir.file("Tickets.Txt"), dir.file("out.txt"), 0);
        ADD_FAILURE() << "no error";
    } catch (const TicketsError& e) {
        EXPECT_STREQ(e.what(), "File error!");
    }
    EXPECT_EQ(Read(dir.file("out.txt")), "old");
    // A file that cannot be created.
    QDir().rmdir(QString::fromStdString(dir.file("Tickets.Txt")));
    Write(dir.file("Tickets.Txt"), kStore);
    const std::string missing = dir.file("no such folder/out.txt");
    try {
        WriteFormattedTickets(dir.file("Tickets.Txt"), missing, 0);
        ADD_FAILURE() << "no error";
    } catch (const TicketsError& e) {
        // The message gives the full path, then the folder that is missing, then the bare file
        // name.
        EXPECT_EQ(std::string(e.what()),
                  "Cannot create file " + missing + ". The folder " + dir.file("no such folder") +
                      " does not exist: out.txt could not be saved. No file was made.");
    }
    // Neither failure may leave another file behind. The sort ignores case, which puts out.txt
    // ahead of Tickets.Txt; by character code the capital T would come first.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase),
              (QStringList{"out.txt", "Tickets.Txt"}));
}

// An export through a link onto a full disk of another file system, the link's folder on a disk with
// room: the full disk is the one the file is written on, the file the name the user chose.
TEST(FormattedExport, AFullDiskBehindALinkIsNamedWithTheNameChosen) {
    ScratchDir dir;
    const QString other = dir.path() + QStringLiteral("/other");
    SmallDisk disk(other, 64);
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a file system needs the right to mount";
    // The target has to be written before Fill, while its disk still has room. The store and the
    // link go into the scratch folder outside that disk, so they can be made afterwards.
    Write(other.toStdString() + "/target.txt", "old");
    disk.Fill();
    Write(dir.file("Tickets.Txt"), kStore);
    const std::string chosen = dir.file("chosen.txt");
    ASSERT_TRUE(QFile::link(other + QStringLiteral("/target.txt"), QString::fromStdString(chosen)));
    try {
        WriteFormattedTickets(dir.file("Tickets.Txt"), chosen, 0);
        ADD_FAILURE() << "no error";
    } catch (const TicketsError& e) {
        // The disk is named by the folder where the link's target lies, but the file by the link's
        // own name: chosen.txt appears in the message and target.txt does not.
        EXPECT_EQ(
            QString::fromStdString(e.what()),
            QStringLiteral("The disk that holds %1 is full: chosen.txt could not be saved. The chosen.txt "
                           "that was there is as it was. Make room on that disk, then try again.")
                .arg(QDir::cleanPath(other)));
    }
    // Read by its own path and not through the link, the target shows that the failed export did
    // not cut it short.
    EXPECT_EQ(Read(other.toStdString() + "/target.txt"), "old");
}

TEST(FormattedExport, NameRules) {
    // Just the endings .txt and .Txt are kept as they are; others get .txt added and are not
    // replaced, so result.TXT becomes result.TXT.txt. The dot in /a.b/result belongs to the folder
    // and does not count as an ending.
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {{"result", "result.txt"},         {"result.Txt", "result.Txt"},
                 {"result.txt", "result.txt"},     {"result.TXT", "result.TXT.txt"},
                 {"result.csv", "result.csv.txt"}, {"/a.b/result", "/a.b/result.txt"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormattedExportName(c.chosen), c.written) << c.chosen;
}

} // namespace
