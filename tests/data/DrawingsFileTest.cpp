// The drawings file: reading, writing, the editor's listing and its changes, export and import.
#include "support/DrawingsRead.h"
#include "support/HandPlacedDrawings.h"
#include "support/TestProgramDir.h"

#include "data/DrawingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Lotto649() {
    return SharedDataFile("Lotto649.Txt");
}

// A lottery of one number from 1 to 49 and one bonus number, as the small files below hold.
const LotteryShape kOneAndBonus{49, 1, 1, 0};
// Powerball: 5 numbers from 1 to 69 and 1 bonus number from 1 to 26.
const LotteryShape kPowerball{69, 5, 1, 26};

// The names in a folder, hidden ones (scratch files) included.
QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Why the import of source over drawings was refused ("" when it was imported).
QString ImportRefusal(const QString& source, const QString& drawings, const LotteryShape& lottery) {
    try {
        ImportDrawings(source, drawings, lottery);
        return QString();
    } catch (const DrawingsFileError& e) {
        return QString::fromUtf8(e.what());
    }
}

} // namespace

TEST(DrawingsFile, RealHistoryLoadsAndSavesToTheSameBytes) {
    TestProgramDir dir;
    QDir().mkpath(dir.file(QStringLiteral("Own")));
    const QStringList lines = LoadDrawingsLines(Lotto649());
    ASSERT_EQ(lines.size(), 3622);
    EXPECT_EQ(lines.first(), QStringLiteral("6/12/1982 03 11 12 14 41 43 13"));
    EXPECT_EQ(lines.last(), QStringLiteral("11/19/2025 14 17 28 31 42 48 05"));
    for (const QString& line : lines) {
        ASSERT_TRUE(DrawingFits(line, {49, 6, 1, 49}, DrawingRules::Today)) << line.toStdString();
    }
    const QString copy = dir.file(QStringLiteral("Own/Lotto649.Txt"));
    SaveDrawingsLines(copy, lines);
    EXPECT_EQ(ReadBytes(copy), ReadBytes(Lotto649()));
    EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("Own"))), QStringList{QStringLiteral("Lotto649.Txt")});
}

TEST(DrawingsFile, ReadsEveryKindOfLineEnd) {
    const struct {
        const char* bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\n\n", {"a", ""}},
        // A CR LF text converted once more: CRs followed by an LF end one line.
        {"a\r\r\nb\r\r\n", {"a", "b"}},
        {"a\r\r\r\nb", {"a", "b"}},
        {"a\r\rb\r\r", {"a", "", "b", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DrawingsLinesOf(QByteArray(c.bytes)), c.lines) << c.bytes;
    EXPECT_EQ(DrawingsBytes({"1/5/2012 01", "", "x"}), QByteArray("1/5/2012 01\r\n\r\nx\r\n"));
}

// The real history as other systems store it: LF, CR LF, CR and "CR CR LF" line ends.
std::vector<std::pair<const char*, std::string>> RealHistoryLineEnds() {
    const std::string real = ReadBytes(Lotto649());
    std::vector<std::pair<const char*, std::string>> forms;
    for (const char* end : {"\n", "\r\n", "\r", "\r\r\n"}) {
        std::string converted;
        for (std::size_t start = 0, next; start < real.size(); start = next + 2) {
            next = real.find("\r\n", start);
            converted += real.substr(start, next - start) + end;
        }
        forms.emplace_back(end, converted);
    }
    return forms;
}

TEST(DrawingsFile, TheRealHistoryReadsAsTheSameDrawingsWithEveryLineEnd) {
    const QStringList lines = LoadDrawingsLines(Lotto649());
    ASSERT_EQ(lines.size(), 3622);
    for (const auto& [end, bytes] : RealHistoryLineEnds()) {
        const QByteArray escaped = QByteArray(end).toPercentEncoding();
        EXPECT_EQ(DrawingsLinesOf(QByteArray::fromStdString(bytes)), lines) << escaped.constData();
        // Imported as it stands, it is read as the same drawings.
        TestProgramDir dir;
        QDir().mkpath(dir.file(QStringLiteral("Own")));
        const QString drawings = dir.file(QStringLiteral("Own/Lotto649.Txt"));
        const QString source = dir.file(QStringLiteral("source.txt"));
        WriteBytes(source, bytes);
        ImportDrawings(source, drawings, {49, 6, 1, 49});
        EXPECT_EQ(ReadBytes(drawings), bytes) << escaped.constData();
        EXPECT_EQ(LoadDrawingsLines(drawings), lines) << escaped.constData();
        EXPECT_EQ(TextsOf(LoadHistory(drawings, {49, 6, 1, 49}).drawings), lines) << escaped.constData();
    }
}

namespace {

// The reader of a text and of a file takes the drawings from bytes, each named by its line.
void ExpectTheReaderTakes(const std::string& bytes, const QStringList& drawings,
                          const std::vector<int>& lineNumbers, const char* what) {
    QList<int> numbers{99};
    EXPECT_EQ(DrawingsOf(QByteArray::fromStdString(bytes), &numbers), drawings) << what;
    EXPECT_EQ(std::vector<int>(numbers.begin(), numbers.end()), lineNumbers) << what;
    TestProgramDir dir;
    const QString path = dir.file(QStringLiteral("Own/Hand.Txt"));
    WriteBytes(path, bytes);
    EXPECT_EQ(LoadDrawingsLines(path), drawings) << what;
}

} // namespace

// Blank lines (nothing but blanks and control characters) hold no drawing: the reader leaves them
// out, and tells the line of the file each drawing stands on.
// A FIFO in the place of a history (or a link to one) is no file to read: the reader says it cannot
// open it at once, rather than wait for good for a writer.
TEST(DrawingsFile, AFifoInThePlaceOfAHistoryIsRefusedAtOnce) {
    TestProgramDir dir(false);
    const QString fifo = dir.file(QStringLiteral("Lotto.Txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ::alarm(20); // a read that waits for good ends the test
    try {
        LoadHistory(fifo, {49, 6, 1, 49});
        ADD_FAILURE() << "a FIFO was read";
    } catch (const DrawingsFileError& e) {
        EXPECT_EQ(e.what(),
                  "Cannot open file \"" + fifo.toStdString() + "\": it is a pipe or a device, not a file.");
    }
    ::alarm(0);
}

TEST(DrawingsFile, TheReaderLeavesOutBlankLinesAndTellsTheLineOfEachDrawing) {
    const struct {
        const char* bytes;
        QStringList drawings;
        std::vector<int> lineNumbers;
    } cases[] = {
        {"", {}, {}},
        {"\r\n \r\n\t\n\x1a", {}, {}},
        {"a\r\n\r\nb\r\n", {"a", "b"}, {1, 3}},
        {"\n \n\ta \n\x1a", {"\ta "}, {3}},
        {"a\r\rb\r\r", {"a", "b"}, {1, 3}},
        {"a\r\r\nb", {"a", "b"}, {1, 2}},
        {"\r\r\r\na\n\r\nb\r", {"a", "b"}, {2, 4}},
    };
    for (const auto& c : cases)
        ExpectTheReaderTakes(c.bytes, c.drawings, c.lineNumbers, c.bytes);
}

// A UTF-8 byte-order mark at the start of the file (as several editors save a text) is no part of its
// first line; one further on is a character of its line. A line with a NUL in it, or of NULs alone,
// is no drawing: the reader passes over it and names it, and an import keeps it as it stands, as
// every line that is none.
TEST(DrawingsFile, ALeadingByteOrderMarkIsSkippedAndALineWithANulIsNoDrawing) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::string nul(1, '\0');
    const struct {
        const char* name;
        std::string bytes;
        QStringList drawings;
        std::vector<int> lineNumbers;
        std::string imported; // "" when the import is refused
    } cases[] = {
        {"a byte-order mark first",
         bom + "1/2/2012 01 02\r\n1/3/2012 03 04\r\n",
         {"1/2/2012 01 02", "1/3/2012 03 04"},
         {1, 2},
         "1/2/2012 01 02\r\n1/3/2012 03 04\r\n"},
        {"a byte-order mark, then a blank line",
         bom + "\r\n1/2/2012 01 02\n",
         {"1/2/2012 01 02"},
         {2},
         "1/2/2012 01 02\n"},
        {"a byte-order mark alone", bom, {}, {}, ""},
        {"a byte-order mark on the second line",
         "1/2/2012 01 02\r\n" + bom + "1/3/2012 03 04\r\n",
         {"1/2/2012 01 02", QString::fromLatin1(bom + "1/3/2012 03 04")},
         {1, 2},
         "1/2/2012 01 02\r\n" + bom + "1/3/2012 03 04\r\n"},
        {"a NUL inside a line",
         "1/2/2012 01 02\r\n1/3/2012 03" + nul + " 04\r\n1/4/2012 05 06",
         {"1/2/2012 01 02", "1/4/2012 05 06"},
         {1, 3},
         "1/2/2012 01 02\r\n1/3/2012 03" + nul + " 04\r\n1/4/2012 05 06"},
        {"a NUL at the end of the last line",
         "1/2/2012 01 02\r\n1/3/2012 03 04" + nul,
         {"1/2/2012 01 02"},
         {1},
         "1/2/2012 01 02\r\n1/3/2012 03 04" + nul},
        {"a line of NULs",
         "1/2/2012 01 02\r\n" + nul + nul + "\r\n",
         {"1/2/2012 01 02"},
         {1},
         "1/2/2012 01 02\r\n" + nul + nul + "\r\n"},
    };
    for (const auto& c : cases) {
        ExpectTheReaderTakes(c.bytes, c.drawings, c.lineNumbers, c.name);
        TestProgramDir dir;
        const QString path = dir.file(QStringLiteral("Own/Hand.Txt"));
        WriteBytes(path, c.bytes);
        const QString drawings = dir.file(QStringLiteral("Own/Two.Txt"));
        WriteBytes(drawings, "1/1/2012 01 02\r\n");
        if (c.imported.empty()) {
            EXPECT_THROW(ImportDrawings(path, drawings, {49, 2, 0, 0}), DrawingsFileError) << c.name;
            EXPECT_EQ(ReadBytes(drawings), "1/1/2012 01 02\r\n") << c.name;
        } else {
            EXPECT_NO_THROW(ImportDrawings(path, drawings, {49, 2, 0, 0})) << c.name;
            EXPECT_EQ(ReadBytes(drawings), c.imported) << c.name;
        }
    }
}

// The real history placed by hand with blank lines, in each line end: the same drawings, each
// named by its own line of the file.
TEST(DrawingsFile, TheRealHistoryWithBlankLinesReadsAsTheSameDrawingsWithEveryLineEnd) {
    const QStringList drawings = LoadDrawingsLines(Lotto649());
    ASSERT_EQ(drawings.size(), 3622);
    for (const char* end : kDrawingsLineEnds) {
        const QByteArray escaped = QByteArray(end).toPercentEncoding();
        const QByteArray bytes = QByteArray::fromStdString(WithBlankLines(drawings, end, 500));
        QList<int> lineNumbers;
        EXPECT_EQ(DrawingsOf(bytes, &lineNumbers), drawings) << escaped.constData();
        const QStringList lines = DrawingsLinesOf(bytes);
        ASSERT_EQ(lineNumbers.size(), drawings.size()) << escaped.constData();
        EXPECT_EQ(lineNumbers.first(), 3) << escaped.constData();
        for (qsizetype i = 0; i < drawings.size(); ++i)
            ASSERT_EQ(lines.at(lineNumbers[i] - 1), drawings[i]) << escaped.constData() << " drawing " << i;
    }
}

// A long run of CRs ends one line each (or one line in all when an LF follows it), read in one pass.
TEST(DrawingsFile, ALongRunOfCrsEndsOneLineEach) {
    const QStringList drawings{QStringLiteral("1/5/2012 01 02"), QStringLiteral("1/9/2012 03 04")};
    const int run = 160000;
    const QByteArray bare = QByteArray(run, '\r') + "1/5/2012 01 02\r\n1/9/2012 03 04";
    QList<int> lineNumbers;
    EXPECT_EQ(DrawingsOf(bare, &lineNumbers), drawings);
    EXPECT_EQ(lineNumbers, (QList<int>{run + 1, run + 2}));
    EXPECT_EQ(DrawingsLinesOf(bare).size(), run + 2);
    EXPECT_EQ(WithoutBlankLines(bare), QByteArray("1/5/2012 01 02\r\n1/9/2012 03 04"));
    const QByteArray endedByLf =
        "1/5/2012 01 02" + QByteArray(run, '\r') + "\n1/9/2012 03 04" + QByteArray(run, '\r');
    EXPECT_EQ(DrawingsOf(endedByLf, &lineNumbers), drawings);
    EXPECT_EQ(lineNumbers, (QList<int>{1, 2}));
    EXPECT_EQ(DrawingsLinesOf(endedByLf).size(), run + 1);
}

TEST(DrawingsFile, EveryByteIsKept) {
    TestProgramDir dir;
    QDir().mkpath(dir.file(QStringLiteral("Own")));
    const std::string bytes = "1/5/2012 01 \xe9\xff 02\r\n";
    const QString path = dir.file(QStringLiteral("Own/bytes.Txt"));
    WriteBytes(path, bytes);
    SaveDrawingsLines(path, LoadDrawingsLines(path));
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST(DrawingsFile, DisplayLinePadsTheDateToTenCharacters) {
    const struct {
        DrawingLine drawing;
        QString shown;
    } cases[] = {
        {{"1/5/2012", {}, {1, 5, 11, 23, 45, 53}, {}, {}}, " 1/5/2012     ----  [01 05 11 23 45 53]"},
        {{"10/5/2012", {}, {1, 5}, {}, {}}, " 10/5/2012   ----  [01 05]"},
        {{"12/25/2012", {}, {1, 5}, {}, {}}, " 12/25/2012 ----  [01 05]"},
        {{"1/5/12", {}, {1}, {}, {}}, " 1/5/12 ----  [01]"},
        {{"1/5/2012", {}, {}, {}, {}}, " 1/5/2012     ----  []"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DrawingDisplayLine(c.drawing), c.shown) << c.drawing.Text().toStdString();
}

TEST(DrawingsFile, NewLineIsTheDateWithoutLeadingZerosAndTheTrimmedNumbers) {
    const struct {
        QDate date;
        QString numbers;
        QString line;
    } cases[] = {
        {QDate(2012, 1, 5), " 01 05 11 23 45 53 ", "1/5/2012 01 05 11 23 45 53"},
        {QDate(2012, 12, 25), "01", "12/25/2012 01"},
        {QDate(2012, 1, 5), "   ", "1/5/2012 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NewDrawingLine(c.date, c.numbers), c.line);
}

// Each change below keeps the drawings in the order of their days: the drawings read are the file's
// lines.
TEST(DrawingsFile, EditorChanges) {
    const std::string three = "1/1/2012 01\r\n1/2/2012 02\r\n1/3/2012 03\r\n";
    enum Op { Modify, Delete, Add, Insert };
    const struct {
        const char* name;
        bool fileThere;
        Op op;
        int index;
        QString text;
        bool written;
        std::string after;
    } cases[] = {
        {"modify the middle", true, Modify, 1, "  1/2/2012 09 ", true,
         "1/1/2012 01\r\n1/2/2012 09\r\n1/3/2012 03\r\n"},
        {"modify nothing selected", true, Modify, -1, "x", false, three},
        {"modify past the end", true, Modify, 3, "x", false, three},
        {"delete the last", true, Delete, 2, "", true, "1/1/2012 01\r\n1/2/2012 02\r\n"},
        {"delete nothing selected", true, Delete, -1, "", false, three},
        {"add", true, Add, -1, "1/4/2012 04", true, three + "1/4/2012 04\r\n"},
        {"add to no file", false, Add, -1, "1/4/2012 04", true, "1/4/2012 04\r\n"},
        {"insert before the first", true, Insert, 0, "12/9/2011 09 07", true, "12/9/2011 09 07\r\n" + three},
        {"insert nothing selected", true, Insert, -1, "1/9/2012 09", false, three},
        {"insert into no file", false, Insert, 0, "1/9/2012 09", false, ""},
        {"modify no file", false, Modify, 0, "x", false, ""},
    };
    for (const auto& c : cases) {
        TestProgramDir dir;
        QDir().mkpath(dir.file(QStringLiteral("Own")));
        const QString path = dir.file(QStringLiteral("Own/Edit.Txt"));
        if (c.fileThere)
            WriteBytes(path, three);
        DrawingsEdit edit;
        switch (c.op) {
        case Modify:
            edit = ModifyDrawing(path, c.index, c.text, kOneAndBonus);
            break;
        case Delete:
            edit = DeleteDrawing(path, c.index, kOneAndBonus);
            break;
        case Add:
            edit = AddDrawing(path, c.text, kOneAndBonus);
            break;
        case Insert:
            edit = InsertDrawing(path, c.index, c.text, kOneAndBonus);
            break;
        }
        EXPECT_EQ(edit.written, c.written) << c.name;
        EXPECT_EQ(QFileInfo::exists(path), c.fileThere || c.written) << c.name;
        if (QFileInfo::exists(path)) {
            EXPECT_EQ(ReadBytes(path), c.after) << c.name;
        }
        EXPECT_EQ(DrawingsBytes(TextsOf(edit.drawings)).toStdString(), c.after) << c.name;
    }
}

// In a file placed by hand with blank lines, the editor's index is the drawing's as the list shows
// it: a change reaches the drawing listed there, and every other line stays as it stands.
TEST(DrawingsFile, TheEditorsIndexCountsDrawingsNotBlankLines) {
    const std::string placed = "\r\n1/1/2012 01\n\n1/2/2012 02\r \r1/3/2012 03\r\n\r\n";
    const struct {
        const char* name;
        std::function<DrawingsEdit(const QString&)> edit;
        std::string after;
    } cases[] = {
        {"modify", [](const QString& path) { return ModifyDrawing(path, 2, "9/9/2012 09", kOneAndBonus); },
         "\r\n1/1/2012 01\n\n1/2/2012 02\r \r9/9/2012 09\r\n\r\n"},
        {"delete", [](const QString& path) { return DeleteDrawing(path, 1, kOneAndBonus); },
         "\r\n1/1/2012 01\n\n \r1/3/2012 03\r\n\r\n"},
        {"insert", [](const QString& path) { return InsertDrawing(path, 1, "9/9/2012 09", kOneAndBonus); },
         "\r\n1/1/2012 01\n\n9/9/2012 09\r\n1/2/2012 02\r \r1/3/2012 03\r\n\r\n"},
        {"add", [](const QString& path) { return AddDrawing(path, "9/9/2012 09", kOneAndBonus); },
         placed + "9/9/2012 09\r\n"},
        {"past the last drawing", [](const QString& path) { return DeleteDrawing(path, 3, kOneAndBonus); },
         placed},
    };
    for (const auto& c : cases) {
        TestProgramDir dir;
        const QString path = dir.file(QStringLiteral("Own/Placed.Txt"));
        WriteBytes(path, placed);
        c.edit(path);
        EXPECT_EQ(ReadBytes(path), c.after) << c.name;
    }
}

TEST(DrawingsFile, AFileThatCannotBeReadIsNeverReplacedByAnAdd) {
    TestProgramDir dir;
    QDir().mkpath(dir.file(QStringLiteral("Own")));
    const QString path = dir.file(QStringLiteral("Own/Folder.Txt"));
    QDir().mkpath(path); // a folder stands where the file should be
    const DrawingsEdit edit = AddDrawing(path, QStringLiteral("1/4/2012 04"), kOneAndBonus);
    EXPECT_FALSE(edit.written);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(DrawingsFile, ExportNameEndsInTxt) {
    const struct {
        QString chosen;
        QString target;
    } cases[] = {
        {"/d/picks", "/d/picks.Txt"},         {"/d/picks.txt", "/d/picks.Txt"},
        {"/d/picks.TXT", "/d/picks.Txt"},     {"/d/picks.Txt", "/d/picks.Txt"},
        {"/d/picks.tXt", "/d/picks.tXt.Txt"}, {"/d/picks.csv", "/d/picks.csv.Txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DrawingsExportName(c.chosen), c.target);
}

// An export reads the drawings file and copies it as it stands: its mark, blank lines and line ends
// stay, and the drawings file itself is never written, so a read-only one exports all the same.
TEST(DrawingsFile, ExportCopiesTheFileAsItStandsAndNeverWritesIt) {
    TestProgramDir dir;
    QDir().mkpath(dir.file(QStringLiteral("Own")));
    const QString path = dir.file(QStringLiteral("Own/Five.Txt"));
    const QString target = dir.file(QStringLiteral("copy.Txt"));
    const std::string bytes = "\xEF\xBB\xBF"
                              "1/1/2012 01\n\n1/2/2012 02";
    WriteBytes(path, bytes);
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    const QDateTime written = QFileInfo(path).lastModified();
    WriteBytes(target, "old");
    ExportDrawings(path, target);
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_EQ(QFileInfo(path).lastModified(), written);
    EXPECT_EQ(ReadBytes(target), bytes);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST(DrawingsFile, FailedExportOrImportLeavesEveryFileAsItWasAndNoScratchFile) {
    TestProgramDir dir;
    QDir().mkpath(dir.file(QStringLiteral("Own")));
    const QString drawings = dir.file(QStringLiteral("Own/Five.Txt"));
    const std::string bytes = "1/1/2012 01\r\n";
    WriteBytes(drawings, bytes);
    const QString folderTarget = dir.file(QStringLiteral("Own/Folder.Txt"));
    QDir().mkpath(folderTarget);

    // Import of a file that is not there: the drawings stay.
    EXPECT_THROW(ImportDrawings(dir.file(QStringLiteral("missing.Txt")), drawings, kOneAndBonus),
                 DrawingsFileError);
    EXPECT_EQ(ReadBytes(drawings), bytes);
    // Export onto something that cannot be replaced: reported.
    EXPECT_THROW(ExportDrawings(drawings, folderTarget), DrawingsFileError);
    EXPECT_TRUE(QFileInfo(folderTarget).isDir());
    // Export of drawings that are not there: reported, nothing written.
    const QString target = dir.file(QStringLiteral("copy.Txt"));
    EXPECT_THROW(ExportDrawings(dir.file(QStringLiteral("Own/None.Txt")), target), DrawingsFileError);
    EXPECT_FALSE(QFileInfo::exists(target));
    // Import over something that cannot be replaced: reported, the source kept.
    EXPECT_THROW(ImportDrawings(drawings, folderTarget, kOneAndBonus), DrawingsFileError);

    EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("Own"))),
              (QStringList{QStringLiteral("Five.Txt"), QStringLiteral("Folder.Txt")}));
}

TEST(DrawingsFile, ImportCopiesTheFileAsItStandsWithDrawingsOfEarlierRules) {
    TestProgramDir dir;
    QDir().mkpath(dir.file(QStringLiteral("Own")));
    const QString drawings = dir.file(QStringLiteral("Own/Five.Txt"));
    WriteBytes(drawings, "1/1/2012 01 02 03 04 05\r\n");
    const QString source = dir.file(QStringLiteral("source.txt"));
    // 75 and 80 above today's highest number, a sixth number beyond the bonus, a bonus that repeats
    // a main number, a drawing without its bonus number, mixed line ends.
    const std::string bytes =
        "1/2/2012 05 01 80 07 33 75\n1/9/2012 14 20 59 60 75 25 03\r\n1/16/2012 02 03 04 05 06 "
        "02\r\n1/23/2012 10 20 30 40 50";
    WriteBytes(source, bytes);
    ImportDrawings(source, drawings, kPowerball);
    EXPECT_EQ(ReadBytes(drawings), bytes);
}

// Texts no reader of the file could take; the editor and the import refuse them.
const char* const kNotDrawings[] = {
    "1/5/2012 aa bb cc 1 2",
    "aa bb cc 1 2",
    "1/5/2012 01 02 03 04 05 81 07",
    "1/5/2012 00",
    "1/5/2012",
    "1/5/2012 ",
    "",
    "1/5/2012 01,02",
    "1/5/2012 5-90",
    "1/5/2012 -3",
};

TEST(DrawingsFile, NoReaderTakesTheseTextsUnderEitherRule) {
    for (const char* line : kNotDrawings)
        for (DrawingRules rules : {DrawingRules::Today, DrawingRules::History})
            EXPECT_FALSE(DrawingFits(QString::fromLatin1(line), kOneAndBonus, rules)) << line;
    // Blanks and tabs around a line, and runs of them between its fields, are read as one blank.
    for (const char* line : {"1/5/2012 01 05 ", " 1/5/2012\t01  05\t"})
        EXPECT_TRUE(DrawingFits(QString::fromLatin1(line), kOneAndBonus, DrawingRules::Today)) << line;
    EXPECT_FALSE(DrawingFits(QStringLiteral(" 01 02"), kOneAndBonus, DrawingRules::Today));
}

TEST(DrawingsFile, WhatADrawingOfTheLotteryIsTodayAndInItsHistory) {
    const struct {
        const char* line;
        bool today;
        bool history;
    } cases[] = {
        {"1/5/2012 14 20 59 60 65 25", true, true},
        {"1/5/2012 14 20 59 60 65", true, true},      // without its bonus number
        {"1/5/2012 65 60 59 20 14 14", true, true},   // any order; the bonus may repeat a main number
        {"1/5/2012 14 20 59 60 69 26", true, true},   // the highest numbers
        {"01/05/2012 14 20 59 60 65 25", true, true}, // leading zeros in the date
        {"2/29/2024 14 20 59 60 65 25", true, true},  // a leap day
        {"1/5/2012 14 20", false, false},             // too few numbers
        {"1/5/2012 14 20 59 60", false, false},
        {"1/5/2012 14 20 59 60 75 25", false, false},   // 75 above today's highest number: a slip, or a
                                                        // drawing of a larger pool, measured by no window
        {"1/5/2012 14 20 59 60 65 75", false, true},    // a bonus number of earlier rules
        {"1/5/2012 14 20 59 60 65 27", false, true},    // a bonus number above its highest
        {"1/5/2012 14 20 59 60 65 25 03", false, true}, // more numbers than a drawing has today
        {"1/5/2012 14 14 59 60 65 25", false, false},   // a main number twice
        {"1/5/2012 14 20 59 60 81 25", false, false},
        {"1/5/2012 14 20 59 60 00 25", false, false},
        {"1/5/2012 14 20 59 60 5 25", true, true},     // one digit, read as 05
        {"1/5/2012\t14 20 59 60 65 25", true, true},   // a tab after the date
        {"1/5/2012 14 20 59 60 065 25", false, false}, // three digits
        {"1/5/2012 14 20 59 60 65-66", false, false},  // a range
        {"13/45/2025 01 02 03 04 05 06", false, false},
        {"2/29/2023 14 20 59 60 65 25", false, false}, // no leap year
        {"0/5/2012 14 20 59 60 65 25", false, false},
        {"1/5/12 14 20 59 60 65 25", false, false}, // a two-digit year
        {"1/5 14 20 59 60 65 25", false, false},
        {"1-5-2012 14 20 59 60 65 25", false, false},
    };
    for (const auto& c : cases) {
        const QString line = QString::fromLatin1(c.line);
        EXPECT_EQ(DrawingFits(line, kPowerball, DrawingRules::Today), c.today) << c.line;
        EXPECT_EQ(DrawingFits(line, kPowerball, DrawingRules::History), c.history) << c.line;
    }
}

TEST(DrawingsFile, TheMessageSaysWhyAndStatesTheLotterysRule) {
    EXPECT_EQ(
        DrawingMisfit(QStringLiteral("3/4/2013 14 20"), kPowerball, DrawingRules::Today),
        QStringLiteral("\"3/4/2013 14 20\" is not a drawing of this lottery: a drawing holds 5 different "
                       "numbers from 1 to 69, then 1 bonus number from 1 to 26 or none, each of one or two "
                       "digits, blanks or tabs between them (07 21 35 49 63 26)."));
    EXPECT_EQ(
        DrawingMisfit(QStringLiteral("13/45/2025 01 02 03 04 05 06 07"), kPowerball, DrawingRules::Today),
        QStringLiteral("\"13/45/2025 01 02 03 04 05 06 07\" is not a drawing: \"13/45/2025\" is not a "
                       "date; give it as month/day/year (12/25/2012)."));
    EXPECT_EQ(DrawingMisfit(QStringLiteral("01"), kPowerball, DrawingRules::Today),
              QStringLiteral("\"01\" is not a drawing: give the date as month/day/year (12/25/2012), then "
                             "the drawn numbers."));
    EXPECT_EQ(DrawingMisfit(QStringLiteral("1/5/2012 14 20 59 60 65 25"), kPowerball, DrawingRules::Today),
              QString());
}

// The example closing the rule is a drawing of the lottery's own figures, under both rules.
TEST(DrawingsFile, TheRulesExampleFollowsTheLotterysFigures) {
    const struct {
        const char* name;
        LotteryShape lottery;
        const char* today;
        const char* history;
    } cases[] = {
        {"Powerball, 5 of 69 + 1 of 26", kPowerball,
         "a drawing holds 5 different numbers from 1 to 69, then 1 bonus number from 1 to 26 or none, each "
         "of one or two digits, blanks or tabs between them (07 21 35 49 63 26)",
         "a drawing holds 5 to 12 numbers, the first 5 different and from 1 to 69, the others from 1 to 80, "
         "each of one or two digits, "
         "blanks or tabs between them (07 21 35 49 63 26)"},
        {"7 of 50 + 1 of 50",
         {50, 7, 1, 50},
         "a drawing holds 7 different numbers from 1 to 50, then 1 bonus number from 1 to 50 or none, each "
         "of one or two digits, blanks or tabs between them (04 11 18 25 33 40 47 50)",
         "a drawing holds 7 to 16 numbers, the first 7 different and from 1 to 50, the others from 1 to 80, "
         "each of one or two digits, "
         "blanks or tabs between them (04 11 18 25 33 40 47 50)"},
        {"5 of 50 + 2 of 12",
         {50, 5, 2, 12},
         "a drawing holds 5 different numbers from 1 to 50, then 2 bonus numbers from 1 to 12 or none, each "
         "of one or two digits, blanks or tabs between them (05 15 25 35 45 06 12)",
         "a drawing holds 5 to 14 numbers, the first 5 different and from 1 to 50, the others from 1 to 80, "
         "each of one or two digits, "
         "blanks or tabs between them (05 15 25 35 45 06 12)"},
        {"Lotto 649, 6 of 49",
         {49, 6, 0, 0},
         "a drawing holds 6 different numbers from 1 to 49, each of one or two digits, blanks or tabs "
         "between them (05 13 21 29 37 45)",
         "a drawing holds 6 to 12 numbers, the first 6 different and from 1 to 49, the others from 1 to 80, "
         "each of one or two digits, "
         "blanks or tabs between them (05 13 21 29 37 45)"},
        {"1 of 10, no bonus",
         {10, 1, 0, 0},
         "a drawing holds 1 number from 1 to 10, each of one or two digits, blanks or tabs between them (05)",
         "a drawing holds 1 to 2 numbers, the first from 1 to 10, the others from 1 to 80, each of one or "
         "two "
         "digits, blanks or tabs between them (05)"},
        {"8 of 8 + 3 of 3",
         {8, 8, 3, 3},
         "a drawing holds 8 different numbers from 1 to 8, then 3 bonus numbers from 1 to 3 or none, each "
         "of one or two digits, blanks or tabs between them (01 02 03 04 05 06 07 08 01 02 03)",
         "a drawing holds 8 to 22 numbers, the first 8 different and from 1 to 8, the others from 1 to 80, "
         "each of one or two digits, "
         "blanks or tabs between them (01 02 03 04 05 06 07 08 01 02 03)"},
    };
    for (const auto& c : cases) {
        for (DrawingRules rules : {DrawingRules::Today, DrawingRules::History}) {
            const QString rule = DrawingRuleText(c.lottery, rules);
            EXPECT_EQ(rule, QString::fromLatin1(rules == DrawingRules::Today ? c.today : c.history))
                << c.name;
            const QString example = rule.section(QLatin1Char('('), -1).chopped(1);
            EXPECT_TRUE(DrawingFits(QStringLiteral("1/5/2012 ") + example, c.lottery, rules))
                << c.name << ": " << example.toStdString();
        }
    }
}

TEST(DrawingsFile, AMessageCutsALongLine) {
    const QString start = QStringLiteral("1/5/2012 ") + QStringLiteral("01 ").repeated(30);
    const QString line = start + QStringLiteral("xx").repeated(512 * 1024);
    const QString misfit = DrawingMisfit(line, kPowerball, DrawingRules::History);
    EXPECT_EQ(misfit,
              QLatin1Char('"') + line.left(80) +
                  QStringLiteral("...\" (1048675 characters) is not a drawing: \"") +
                  QStringLiteral("x").repeated(80) +
                  QStringLiteral("...\" (1048576 characters) is not a number; a drawing holds 5 to "
                                 "12 numbers, the first 5 different and from 1 to 69, the others from "
                                 "1 to 80, each of one or two digits, blanks or tabs between them (07 "
                                 "21 35 49 63 26)."));
    // A line of too many numbers is said with the lottery's rule.
    const QString many = start + QStringLiteral("02 ").repeated(1000).trimmed();
    EXPECT_EQ(
        DrawingMisfit(many, kPowerball, DrawingRules::History),
        QLatin1Char('"') + many.left(80) +
            QStringLiteral("...\" (3098 characters) is not a drawing of this lottery: a drawing holds 5 "
                           "to 12 numbers, the first 5 different and from 1 to 69, the others from 1 to 80, "
                           "each of one or two digits, blanks or tabs between them (07 21 35 49 63 26)."));
    // Also a long date, and a line without a blank.
    const QString longDate = QStringLiteral("1").repeated(100);
    EXPECT_EQ(
        DrawingMisfit(longDate + QStringLiteral(" 01"), kPowerball, DrawingRules::Today),
        QLatin1Char('"') + longDate.left(80) + QStringLiteral("...\" (103 characters) is not a drawing: \"") +
            longDate.left(80) +
            QStringLiteral("...\" (100 characters) is not a date; give it as month/day/year (12/25/2012)."));
    EXPECT_EQ(DrawingMisfit(longDate, kPowerball, DrawingRules::Today),
              QLatin1Char('"') + longDate.left(80) +
                  QStringLiteral("...\" (100 characters) is not a drawing: give the date as month/day/year "
                                 "(12/25/2012), then the drawn numbers."));
    // 80 characters are quoted whole.
    EXPECT_EQ(QuotedLine(longDate.left(80)), QLatin1Char('"') + longDate.left(80) + QLatin1Char('"'));
    EXPECT_EQ(QuotedLine(longDate.left(81)),
              QLatin1Char('"') + longDate.left(80) + QStringLiteral("...\" (81 characters)"));
}

// A new drawing (Add, Insert) is one of the lottery as it is played today; a drawing changed in
// place (Modify) is one of its history, which may follow the rules of its day.
TEST(DrawingsFile, TheEditorRefusesADrawingThatCannotBelongToTheLotteryAndWritesNothing) {
    const std::string two = "1/1/2012 01 02 03 04 05 06\r\n1/2/2012 07 08 09 10 11\r\n";
    const struct {
        const char* text;
        bool fitsHistory;
    } cases[] = {
        {"1/3/2012 14 20", false},
        {"13/45/2025 01 02 03 04 05 06", false},
        {"1/3/2012 14 14 20 59 60 25", false},
        {"1/3/2012 14 20 59 60 75 25", false}, // 75: above today's highest, measured by no window
        {"1/3/2012 14 20 59 60 61 35", true},  // a bonus number of 1 to 39, before 2015
    };
    for (const auto& c : cases) {
        TestProgramDir dir;
        const QString path = dir.file(QStringLiteral("Powerball.Txt"));
        const QString line = QString::fromLatin1(c.text);
        const std::pair<DrawingRules, std::function<void()>> edits[] = {
            {DrawingRules::History, [&] { ModifyDrawing(path, 1, line, kPowerball); }},
            {DrawingRules::Today, [&] { AddDrawing(path, line, kPowerball); }},
            {DrawingRules::Today, [&] { InsertDrawing(path, 0, line, kPowerball); }},
        };
        for (const auto& [rules, edit] : edits) {
            WriteBytes(path, two);
            if (rules == DrawingRules::History && c.fitsHistory) {
                edit();
                EXPECT_EQ(ReadBytes(path), "1/1/2012 01 02 03 04 05 06\r\n" + std::string(c.text) + "\r\n");
                continue;
            }
            try {
                edit();
                ADD_FAILURE() << "stored: " << c.text;
            } catch (const DrawingsFileError& e) {
                EXPECT_EQ(QString::fromStdString(e.what()), DrawingMisfit(line, kPowerball, rules));
            }
            EXPECT_EQ(ReadBytes(path), two) << c.text;
        }
    }
}

// An import takes what every window takes: the drawings, the lines that are none kept as they stand
// and named by the reader (HistoryOf); only a file that holds no drawing of the lottery is refused,
// its first line named.
TEST(DrawingsFile, AnImportTakesTheDrawingsAndKeepsTheLinesThatAreNone) {
    const struct {
        const char* name;
        std::string source;
        QStringList drawings;
        QStringList named; // the start of each line left out
    } cases[] = {
        {"a header line",
         "Draw Date Winning Numbers\r\n1/2/2012 14 20 59 60 65 25\r\n1/3/2012 01 02 03 04 05 06\r\n",
         {"1/2/2012 14 20 59 60 65 25", "1/3/2012 01 02 03 04 05 06"},
         {"Line 1: \"Draw Date Winning Numbers\" is not a drawing"}},
        {"fewer numbers than a drawing holds",
         "1/2/2012 14 20 59 60 65 25\r\n1/3/2012 14 20\r\n",
         {"1/2/2012 14 20 59 60 65 25"},
         {"Line 2: \"1/3/2012 14 20\" is not a drawing of this lottery"}},
        {"a number above the highest",
         "1/2/2012 14 20 59 60 75 25\r\n1/3/2012 01 02 03 04 05 06\r\n",
         {"1/3/2012 01 02 03 04 05 06"},
         {"Line 1: \"1/2/2012 14 20 59 60 75 25\" is not a drawing of this lottery: 75 is above 69, the "
          "highest number of this lottery."}},
    };
    for (const auto& c : cases) {
        TestProgramDir dir;
        const QString drawings = dir.file(QStringLiteral("Powerball.Txt"));
        const QString source = dir.file(QStringLiteral("source.txt"));
        WriteBytes(drawings, "1/1/2012 01 02 03 04 05 06\r\n");
        WriteBytes(source, c.source);
        EXPECT_EQ(ImportRefusal(source, drawings, kPowerball), QString()) << c.name;
        EXPECT_EQ(ReadBytes(drawings), c.source) << c.name;
        const HistoryDrawings history = LoadHistory(drawings, kPowerball);
        EXPECT_EQ(TextsOf(history.drawings), c.drawings) << c.name;
        ASSERT_EQ(history.leftOut.size(), c.named.size()) << c.name;
        for (qsizetype i = 0; i < c.named.size(); ++i)
            EXPECT_TRUE(history.leftOut[i].startsWith(c.named[i]))
                << c.name << ": " << history.leftOut[i].toStdString();
    }
    // No drawing at all: refused, its first line named, the drawings kept.
    TestProgramDir dir;
    const QString drawings = dir.file(QStringLiteral("Powerball.Txt"));
    const QString source = dir.file(QStringLiteral("source.txt"));
    WriteBytes(drawings, "1/1/2012 01 02 03 04 05 06\r\n");
    WriteBytes(source, "\r\nDraw Date Winning Numbers\r\n1/3/2012 14 20\r\n");
    EXPECT_EQ(
        ImportRefusal(source, drawings, kPowerball),
        QLatin1Char('"') + source + QStringLiteral("\" holds no drawing of this lottery. Line 2 of \"") +
            source +
            QStringLiteral(
                "\": \"Draw Date Winning Numbers\" is not a drawing: \"Draw\" is not a date; give it as "
                "month/day/year (12/25/2012). ") +
            DrawingRuleSentence(kPowerball, DrawingRules::History) +
            QStringLiteral(" Nothing was imported."));
    EXPECT_EQ(ReadBytes(drawings), "1/1/2012 01 02 03 04 05 06\r\n");
}

TEST(DrawingsFile, TheEditorRefusesANumbersTextNoReaderTakesAndWritesNothing) {
    const std::string three = "1/1/2012 01\r\n1/2/2012 02\r\n1/3/2012 03\r\n";
    for (const char* text : kNotDrawings) {
        TestProgramDir dir;
        const QString path = dir.file(QStringLiteral("Own.Txt"));
        WriteBytes(path, three);
        const QString line = QString::fromLatin1(text);
        for (const auto& edit : std::initializer_list<std::function<void()>>{
                 [&] { ModifyDrawing(path, 1, line, kOneAndBonus); },
                 [&] { AddDrawing(path, line, kOneAndBonus); },
                 [&] { InsertDrawing(path, 0, line, kOneAndBonus); },
             }) {
            try {
                edit();
                ADD_FAILURE() << "stored: " << text;
            } catch (const DrawingsFileError& e) {
                EXPECT_NE(std::string(e.what()).find("\"" + line.trimmed().toStdString()), std::string::npos)
                    << e.what();
            }
            EXPECT_EQ(ReadBytes(path), three) << text;
        }
    }
}

TEST(DrawingsFile, AnImportKeepsALineThatIsNoDrawingAndTheReaderNamesIt) {
    TestProgramDir dir;
    const QString drawings = dir.file(QStringLiteral("Five.Txt"));
    const QString source = dir.file(QStringLiteral("source.txt"));
    for (const char* bad : kNotDrawings) {
        if (*bad == '\0')
            continue; // a blank line is passed over (below)
        WriteBytes(drawings, "1/1/2012 01\r\n");
        const std::string text =
            std::string("1/2/2012 01 02\r\n1/3/2012 03 04\r\n") + bad + "\r\n1/4/2012 05\r\n";
        WriteBytes(source, text);
        EXPECT_EQ(ImportRefusal(source, drawings, kOneAndBonus), QString()) << bad;
        EXPECT_EQ(ReadBytes(drawings), text) << bad;
        const HistoryDrawings history = LoadHistory(drawings, kOneAndBonus);
        EXPECT_EQ(TextsOf(history.drawings), (QStringList{"1/2/2012 01 02", "1/3/2012 03 04", "1/4/2012 05"}))
            << bad;
        ASSERT_EQ(history.leftOut.size(), 1) << bad;
        EXPECT_TRUE(history.leftOut[0].startsWith(QStringLiteral("Line 3: \"") + QString::fromLatin1(bad)))
            << history.leftOut[0].toStdString();
    }
}

TEST(DrawingsFile, AFileThatCannotBeWrittenRaises) {
    EXPECT_THROW(SaveDrawingsLines(QStringLiteral("/proc/version"), {QStringLiteral("1/1/2012 01")}),
                 DrawingsFileError);
    EXPECT_THROW(AddDrawing(QStringLiteral("/proc/version"), QStringLiteral("1/1/2012 01"), kOneAndBonus),
                 DrawingsFileError);
    EXPECT_THROW(SaveDrawingsLines(QStringLiteral("/nonexistent-folder/x.Txt"), {}), DrawingsFileError);
}

// A history with blank lines (a last empty line, for one) is imported without them; every other byte
// stays as it stands.
TEST(DrawingsFile, AnImportPassesOverBlankLines) {
    const std::string real = ReadBytes(Lotto649());
    const struct {
        const char* name;
        std::string source;
        std::string stored;
    } cases[] = {
        {"the real history ending in an empty line", real + "\r\n", real},
        {"the real history ending in blank lines", real + "\r\n  \r\n\t\r\n", real},
        {"blank lines between", "\r\n1/2/2012 01 02\n \n\n1/3/2012 03 04\r",
         "1/2/2012 01 02\n1/3/2012 03 04\r"},
        {"a last blank line without a line end", "1/2/2012 01 02\r\n   ", "1/2/2012 01 02\r\n"},
    };
    for (const auto& c : cases) {
        TestProgramDir dir;
        const QString drawings = dir.file(QStringLiteral("Own/Lotto649.Txt"));
        const QString source = dir.file(QStringLiteral("source.txt"));
        WriteBytes(drawings, "1/1/2012 01 02 03 04 05 06\r\n");
        WriteBytes(source, c.source);
        EXPECT_NO_THROW(ImportDrawings(source, drawings, {49, 2, 2, 49})) << c.name;
        EXPECT_EQ(ReadBytes(drawings), c.stored) << c.name;
        EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("Own"))), QStringList{QStringLiteral("Lotto649.Txt")})
            << c.name;
    }
    // A refused history names its line in the file, blank lines counted.
    TestProgramDir dir;
    const QString source = dir.file(QStringLiteral("source.txt"));
    WriteBytes(source, "\r\n\r\n1/3/2012 01 02\r\n");
    try {
        ImportDrawings(source, dir.file(QStringLiteral("Own/Lotto649.Txt")), {49, 6, 1, 49});
        ADD_FAILURE() << "imported";
    } catch (const DrawingsFileError& e) {
        EXPECT_NE(std::string(e.what()).find("holds no drawing of this lottery. Line 3 of"),
                  std::string::npos)
            << e.what();
    }
}

// An empty file, or one of blank lines only, is no history: the import refuses it as the download
// does, and the drawings stay.
TEST(DrawingsFile, AnImportOfNoDrawingsIsRefusedAndReplacesNothing) {
    for (const char* bytes : {"", "\r\n", "\r\n \r\n", "\n\n\t\r", "\r\r\n\r\r\n"}) {
        TestProgramDir dir;
        const QString drawings = dir.file(QStringLiteral("Own/Five.Txt"));
        const QString source = dir.file(QStringLiteral("empty.txt"));
        WriteBytes(drawings, "1/1/2012 01 02 03 04 05\r\n");
        WriteBytes(source, bytes);
        EXPECT_EQ(ImportRefusal(source, drawings, {45, 5, 0, 0}),
                  QLatin1Char('"') + source + QStringLiteral("\" holds no drawings. Nothing was imported."));
        EXPECT_EQ(ReadBytes(drawings), "1/1/2012 01 02 03 04 05\r\n");
        EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("Own"))), QStringList{QStringLiteral("Five.Txt")});
    }
    EXPECT_EQ(HistoryMisfit(" ", {45, 5, 0, 0}, QStringLiteral("the download")),
              QStringLiteral("The download holds no drawings."));
}

// Control characters of a refused line are written out, so the message keeps its reason and its end.
TEST(DrawingsFile, ARefusedLineShowsItsControlCharactersEscaped) {
    const struct {
        std::string line;
        const char* quoted;
    } cases[] = {
        {std::string("1/2/2012 01\0 02", 15), "\"1/2/2012 01\\x00 02\""},
        // A NUL before a digit is no octal escape, and a backslash of the line no escape at all.
        {std::string("1/2/2012 01\0"
                     "2 03",
                     16),
         "\"1/2/2012 01\\x002 03\""},
        {"1/2/2012 01\\t02\\x01\t", "\"1/2/2012 01\\\\t02\\\\x01\\t\""},
        {"1/2/2012 01\x01\x1f\x7f 02", "\"1/2/2012 01\\x01\\x1f\\x7f 02\""},
        {"1/2/2012\t01\r02\n", "\"1/2/2012\\t01\\r02\\n\""},
        {"1/2/2012 \x85\xe9", "\"1/2/2012 \\x85\xc3\xa9\""}, // a C1 control escaped, a letter kept
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuotedLine(QString::fromLatin1(c.line.data(), c.line.size())), QString::fromUtf8(c.quoted))
            << c.quoted;
    // A long line is cut before it is escaped, and counted as it stands.
    const std::string longLine = std::string(79, '1') + std::string(5, '\0');
    EXPECT_EQ(QuotedLine(QString::fromLatin1(longLine.data(), longLine.size())),
              QLatin1Char('"') + QString(79, QLatin1Char('1')) +
                  QStringLiteral("\\x00...\" (84 characters)"));

    TestProgramDir dir;
    const QString drawings = dir.file(QStringLiteral("Own/Five.Txt"));
    const QString source = dir.file(QStringLiteral("nul.txt"));
    WriteBytes(drawings, "1/1/2012 01 02\r\n");
    WriteBytes(source, std::string("\r\n1/3/2012 03\0 04\r\n", 19));
    EXPECT_EQ(ImportRefusal(source, drawings, {49, 2, 0, 0}),
              QLatin1Char('"') + source +
                  QStringLiteral("\" holds no drawing of this lottery. Line 2 of \"") + source +
                  QStringLiteral("\": \"1/3/2012 03\\x00 04\" is not a drawing: it holds a NUL character (a "
                                 "part of the file that was cut off or written over). ") +
                  DrawingRuleSentence({49, 2, 0, 0}, DrawingRules::History) +
                  QStringLiteral(" Nothing was imported."));
    EXPECT_EQ(ReadBytes(drawings), "1/1/2012 01 02\r\n");
}

TEST(DrawingsFile, AnImportLargerThanAnyHistoryIsNotReadAndReplacesNothing) {
    TestProgramDir dir;
    const QString drawings = dir.file(QStringLiteral("Own/Five.Txt"));
    const QString source = dir.file(QStringLiteral("huge.txt"));
    WriteBytes(drawings, "1/1/2012 01 02 03 04 05\r\n");
    {
        QFile huge(source);
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        const QByteArray line = "1/3/2012 01 05 17 23 44\r\n";
        const QByteArray block = line.repeated(1024 * 1024 / line.size() + 1);
        while (huge.size() <= kDrawingsHistoryLimit)
            ASSERT_EQ(huge.write(block), block.size());
    }
    EXPECT_EQ(ImportRefusal(source, drawings, {45, 5, 0, 0}),
              QLatin1Char('"') + source +
                  QStringLiteral("\" is larger than any drawings history (more than 32 MB). Nothing was "
                                 "imported."));
    EXPECT_EQ(ReadBytes(drawings), "1/1/2012 01 02 03 04 05\r\n");
    EXPECT_EQ(FolderEntries(dir.file(QStringLiteral("Own"))), QStringList{QStringLiteral("Five.Txt")});
}

TEST(DrawingsFile, WithoutBlankLinesKeepsEveryOtherLineAsItStands) {
    const struct {
        const char* bytes;
        const char* kept;
    } cases[] = {
        {"", ""},
        {"a\r\nb", "a\r\nb"},
        {"a\r\n\r\nb\n\nc\r\rd\r\n", "a\r\nb\nc\rd\r\n"},
        {" \t\r\n a \r\n\x01", " a \r\n"},
        {"\n\n\n", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutBlankLines(QByteArray(c.bytes)), QByteArray(c.kept)) << c.bytes;
}
