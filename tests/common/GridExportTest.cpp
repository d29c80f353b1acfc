// Grid export: the text, HTML and Excel writers, the file name rule and the save dialog flow.
#include "common/ExportGridToFile.h"
#include "common/TprogresForm.h"
#include "common/WorkbookCheck.h"
#include "platform/BackgroundWork.h"
#include "platform/HandlerGuard.h"
#include "platform/PagedTableModel.h"
#include "support/DamagedDatabase.h"
#include "support/FileCalls.h"
#include "support/FileFaults.h"
#include "support/MessageLog.h"
#include "support/QuietFork.h"
#include "support/SmallDisk.h"
#include "support/TestProgramDir.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QXmlStreamReader>
#include <atomic>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Small, but with the contents that writers get wrong: the characters that HTML must escape, an
// empty cell between two filled ones, a percent sign and a text in double quotes.
GridTexts SmallGrid() {
    GridTexts grid;
    grid.titles = {QStringLiteral("No."), QStringLiteral("Value"), QStringLiteral("Hits %")};
    grid.rows = {{QStringLiteral("1"), QStringLiteral("<3 & 4>"), QStringLiteral("12.50%")},
                 {QStringLiteral("2"), QString(), QStringLiteral("\"x\"")}};
    return grid;
}

// A grid on screen over a model holding SmallGrid(), plus a hidden column in the middle.
struct ShownGrid {
    // Declared before the view, so that it is destroyed after it: members go in reverse order, and
    // the view refers to the model until its own end.
    QStandardItemModel model{2, 4};
    QTableView view;
    ShownGrid() {
        const GridTexts grid = SmallGrid();
        const int columns[] = {0, 1, 3}; // model column of each grid column; 2 is hidden
        for (int c = 0; c < 3; ++c) {
            model.setHeaderData(columns[c], Qt::Horizontal, grid.titles[c]);
            // The model takes ownership of the item, so nothing here has to delete it.
            for (int r = 0; r < 2; ++r)
                model.setItem(r, columns[c], new QStandardItem(grid.rows[r][c]));
        }
        // The hidden column is filled with a text of its own, so that it would show up in the
        // output if an export went by the model's columns instead of the shown ones.
        model.setHeaderData(2, Qt::Horizontal, QStringLiteral("Hidden"));
        for (int r = 0; r < 2; ++r)
            model.setItem(r, 2, new QStandardItem(QStringLiteral("secret")));
        // The model has to be set first: without one the view has no column 2 that could be
        // hidden.
        view.setModel(&model);
        view.setColumnHidden(2, true);
    }
};

// Lines are separated by CR LF, and the last one has no line break after it. The empty cell keeps
// its place as two tabs in a row, without which the quoted text would move to the column before.
const std::string kSmallGridText = "No.\tValue\tHits %\r\n"
                                   "1\t<3 & 4>\t12.50%\r\n"
                                   "2\t\t\"x\"";

// Unlike the text form, this one ends with a line break. The empty cell stays as an empty td,
// which keeps the columns in line.
const std::string kSmallGridHtml = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
                                   "</head>\r\n<body>\r\n"
                                   "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\r\n"
                                   "<tr><th>No.</th><th>Value</th><th>Hits %</th></tr>\r\n"
                                   "<tr><td>1</td><td>&lt;3 &amp; 4&gt;</td><td>12.50%</td></tr>\r\n"
                                   "<tr><td>2</td><td></td><td>&quot;x&quot;</td></tr>\r\n"
                                   "</table>\r\n</body>\r\n</html>\r\n";

TEST(GridWriters, TextAndHtmlLayouts) {
    EXPECT_EQ(GridTextBytes(SmallGrid()), kSmallGridText);
    EXPECT_EQ(GridHtmlBytes(SmallGrid()), kSmallGridHtml);
    // Without rows there is no line break after the titles either, as breaks stand only between
    // lines.
    GridTexts titlesOnly;
    titlesOnly.titles = {QStringLiteral("A"), QStringLiteral("B")};
    EXPECT_EQ(GridTextBytes(titlesOnly), "A\tB");
}

// Three spellings of an extension are taken as they are: lower case, first letter capital and all
// capitals. Another mixture such as .tXt gets the extension added once more, and so does the
// extension of another kind: x.xlsx saved as text becomes x.xlsx.txt. A kind outside the three
// leaves the name as it was chosen.
TEST(GridWriters, FileNameTakesTheExtensionOfTheFileItself) {
    const struct {
        const char* chosen;
        int kind;
        const char* written;
    } cases[] = {
        {"/d/report", GridAsText, "/d/report.txt"},
        {"/d/report.txt", GridAsText, "/d/report.txt"},
        {"/d/report.Txt", GridAsText, "/d/report.Txt"},
        {"/d/report.TXT", GridAsText, "/d/report.TXT"},
        {"/d/report.tXt", GridAsText, "/d/report.tXt.txt"},
        {"/d/x.xlsx", GridAsText, "/d/x.xlsx.txt"},
        {"/d/x.htm", GridAsHtml, "/d/x.htm.html"},
        {"/d/x.HTML", GridAsHtml, "/d/x.HTML"},
        {"/d/x.Html", GridAsHtml, "/d/x.Html"},
        {"/d/x", GridAsHtml, "/d/x.html"},
        {"/d/x.xls", GridAsExcel, "/d/x.xls.xlsx"},
        {"/d/x.Xlsx", GridAsExcel, "/d/x.Xlsx"},
        {"/d/x.XLSX", GridAsExcel, "/d/x.XLSX"},
        {"/d/x", GridAsExcel, "/d/x.xlsx"},
        // Dots of folders and earlier dots of the name do not decide.
        {"/my.files/report.txt", GridAsText, "/my.files/report.txt"},
        {"/my.files/report", GridAsText, "/my.files/report.txt"},
        {"/d/2012.06.report.txt", GridAsText, "/d/2012.06.report.txt"},
        {"/d/a.b.html", GridAsHtml, "/d/a.b.html"},
        {"/d/x", 4, "/d/x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridExportFileName(QString::fromLatin1(c.chosen), c.kind), QString::fromLatin1(c.written))
            << c.chosen << " kind " << c.kind;
}

// One entry of an .xlsx archive, read with unzip; empty when the archive lacks it.
QByteArray XlsxEntry(const QString& path, const QString& name) {
    QProcess unzip;
    // The option -p sends the contents of the entry to standard output and nothing else with them,
    // so what is read back is the entry itself.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, name});
    EXPECT_TRUE(unzip.waitForFinished(60000)) << "unzip " << name.toStdString();
    return unzip.readAllStandardOutput();
}

// The cells of one sheet (from 1) of an .xlsx file by reference ("A1" ...), shared or inline
// strings alike.
QMap<QString, QString> XlsxCells(const QString& path, int sheetNo = 1) {
    // Reads the strings first, because the cells of the sheet may hold just an index into this
    // list.
    QStringList shared;
    const QByteArray sharedXml = XlsxEntry(path, QStringLiteral("xl/sharedStrings.xml"));
    QXmlStreamReader strings(sharedXml);
    QString current;
    // An archive without shared strings gives no bytes here. The loop is then passed over, since
    // reading an empty document would end in a parse error and fail the check after it.
    while (!sharedXml.isEmpty() && !strings.atEnd()) {
        strings.readNext();
        // One shared string can be split into several t elements, for instance by formatting. The
        // pieces are joined between the start and the end of its si element, so the list keeps one
        // entry for each string and the indexes stay right.
        if (strings.isStartElement() && strings.name() == QLatin1String("si"))
            current.clear();
        else if (strings.isStartElement() && strings.name() == QLatin1String("t"))
            current += strings.readElementText();
        else if (strings.isEndElement() && strings.name() == QLatin1String("si"))
            shared << current;
    }
    EXPECT_FALSE(strings.hasError()) << strings.errorString().toStdString();

    QMap<QString, QString> cells;
    QXmlStreamReader sheet(XlsxEntry(path, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheetNo)));
    // The reference and the type stand on the c element, while the value comes in a v or t element
    // inside it. Both are therefore kept until the value is reached.
    QString ref;
    bool sharedString = false;
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (sheet.isStartElement() && sheet.name() == QLatin1String("c")) {
            ref = sheet.attributes().value(QLatin1String("r")).toString();
            sharedString = sheet.attributes().value(QLatin1String("t")) == QLatin1String("s");
        } else if (sheet.isStartElement() && sheet.name() == QLatin1String("v")) {
            const QString value = sheet.readElementText();
            // With the type s the value is a position in the shared strings; otherwise it is the
            // value itself. A cell without v or t leaves no entry in the map, which is how empty
            // cells are told from filled ones.
            cells[ref] = sharedString ? shared.value(value.toInt()) : value;
        } else if (sheet.isStartElement() && sheet.name() == QLatin1String("t")) {
            cells[ref] = sheet.readElementText(); // an inline string
        }
    }
    EXPECT_FALSE(sheet.hasError()) << sheet.errorString().toStdString();
    return cells;
}

// The names of the sheets of an .xlsx file, in order.
QStringList XlsxSheetNames(const QString& path) {
    // The order is that of the elements in the workbook part, which is the order of the tabs.
    QStringList names;
    QXmlStreamReader book(XlsxEntry(path, QStringLiteral("xl/workbook.xml")));
    while (!book.atEnd()) {
        book.readNext();
        if (book.isStartElement() && book.name() == QLatin1String("sheet"))
            names << book.attributes().value(QLatin1String("name")).toString();
    }
    return names;
}

TEST(GridWriters, XlsxSheetHoldsTheTitlesAndCells) {
    TestProgramDir dir(false);
    const QString path = dir.file(QStringLiteral("grid.xlsx"));
    ASSERT_TRUE(WriteGridFile(GridAsExcel, path, SmallGrid()));
    // An .xlsx file is a ZIP archive, and those begin with the letters PK.
    EXPECT_EQ(ReadBytes(path).substr(0, 2), "PK");
    QMap<QString, QString> expected;
    const GridTexts grid = SmallGrid();
    const char* const columns = "ABC";
    for (int c = 0; c < 3; ++c) {
        // Titles stand in row 1, so data row r (from 0) goes to row r + 2: the first value is in
        // B2. The empty cell is left out of the expected map, as XlsxCells has no entry for it.
        expected[QString(QLatin1Char(columns[c])) + QLatin1Char('1')] = grid.titles[c];
        for (int r = 0; r < 2; ++r)
            if (!grid.rows[r][c].isEmpty())
                expected[QStringLiteral("%1%2").arg(QLatin1Char(columns[c])).arg(r + 2)] = grid.rows[r][c];
    }
    const QMap<QString, QString> cells = XlsxCells(path);
    EXPECT_EQ(cells, expected);
    // Only the workbook is left in the folder: the scratch file is gone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("grid.xlsx")});
}

// The limit counts the line of titles too. With 3 lines a sheet takes 2 rows, so 7 rows need 4
// sheets holding 2, 2, 2 and 1. Five rows just fill a sheet of 6 lines, and a sixth row opens a
// second one. No rows at all still make one sheet with the titles.
TEST(GridWriters, XlsxRowsGoOnOverFurtherSheetsEachWithTheTitles) {
    EXPECT_EQ(kExcelSheetRows, 1048576u) << "the rows of an Excel sheet";
    const struct {
        int rows;
        std::uint32_t sheetRows;
        int sheets;
    } cases[] = {{7, 3, 4}, {4, 3, 2}, {2, 3, 1}, {0, 3, 1}, {5, 6, 1}, {6, 6, 2}};
    for (const auto& c : cases) {
        TestProgramDir dir(false);
        GridTexts grid;
        grid.titles = {QStringLiteral("No."), QStringLiteral("Text")};
        for (int r = 1; r <= c.rows; ++r)
            grid.rows << QStringList{QString::number(r), QStringLiteral("row %1").arg(r)};
        const QString path = dir.file(QStringLiteral("long.xlsx"));
        ASSERT_TRUE(WriteGridFile(GridAsExcel, path, grid, c.sheetRows));
        QStringList names;
        for (int sheet = 1; sheet <= c.sheets; ++sheet)
            names << QStringLiteral("Sheet%1").arg(sheet);
        EXPECT_EQ(XlsxSheetNames(path), names) << c.rows << " rows by " << c.sheetRows;
        int next = 1;
        for (int sheet = 1; sheet <= c.sheets; ++sheet) {
            QMap<QString, QString> expected{{QStringLiteral("A1"), QStringLiteral("No.")},
                                            {QStringLiteral("B1"), QStringLiteral("Text")}};
            for (std::uint32_t line = 2; line <= c.sheetRows && next <= c.rows; ++line, ++next) {
                expected[QStringLiteral("A%1").arg(line)] = QString::number(next);
                expected[QStringLiteral("B%1").arg(line)] = QStringLiteral("row %1").arg(next);
            }
            EXPECT_EQ(XlsxCells(path, sheet), expected) << c.rows << " rows, sheet " << sheet;
        }
        // Holds only if the sheets named by the case are enough for its rows, so a wrong number of
        // sheets in the table is noticed too.
        EXPECT_EQ(next, c.rows + 1) << "every row written once";
    }
}

// The spreadsheet library's scratch files go beside the workbook: with the system's temporary
// folder full (the child's own /tmp, TMPDIR too) a workbook is written whole all the same, and
// nothing but the workbook is left beside it.
// A legal name of 245 bytes, which a text file takes: the workbook's scratch folder and file are
// named within a file name's limit.
TEST(GridWriters, AWorkbookTakesANameOf245Bytes) {
    TestProgramDir dir(false);
    // 240 letters and the five characters of .xlsx. A file name on the usual Linux file systems
    // may have 255 bytes, so a scratch name made by adding more than 10 bytes to this one could
    // not be created.
    const QString name = QString(240, QLatin1Char('w')) + QStringLiteral(".xlsx");
    // The limit is one of bytes, so the encoded name is measured and not the number of characters.
    ASSERT_EQ(QFile::encodeName(name).size(), 245);
    const QString path = dir.file(name);
    ASSERT_TRUE(WriteGridFile(GridAsExcel, path, SmallGrid()));
    EXPECT_TRUE(IsWholeWorkbook(path.toStdString()));
    EXPECT_EQ(XlsxCells(path).value(QStringLiteral("B2")), QStringLiteral("<3 & 4>"));
    // Hidden entries are asked for as well, since a scratch file or folder whose name begins with
    // a dot would otherwise be missed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{name})
        << "no scratch file or folder left";
}

// The finished workbook is read back: a part whose scratch file was cut short (the library does not
// check those writes) fails the save, and the older file stays.
TEST(GridWriters, AWorkbookWithAPartCutShortIsNotPutInPlace) {
    TestProgramDir dir(false);
    GridTexts grid;
    grid.titles = {QStringLiteral("No."), QStringLiteral("Text")};
    for (int r = 1; r <= 3000; ++r)
        grid.rows << QStringList{QString::number(r), QStringLiteral("row %1 of the grid").arg(r)};
    const QString whole = dir.file(QStringLiteral("whole.xlsx"));
    ASSERT_TRUE(WriteGridFile(GridAsExcel, whole, grid));
    // The size of the sheet's XML once unpacked. A first, undisturbed save of the same grid
    // provides it, so the limit below can be set just under it, whatever the library writes.
    const qint64 part = XlsxEntry(whole, QStringLiteral("xl/worksheets/sheet1.xml")).size();
    ASSERT_GT(part, 100000);
    // Makes sure that the limit cannot strike at the finished file: that one stays below half the
    // sheet's size, so the failure has to come from the scratch part.
    ASSERT_LT(QFileInfo(whole).size(), part / 2) << "the packed workbook is far smaller than its sheet";
    const QString path = dir.file(QStringLiteral("book.xlsx"));
    WriteBytes(path, "old bytes");
    {
        // The sheet's rows fit their scratch file, and the packed workbook fits; the sheet's part,
        // rows and end together, does not.
        FileSizeLimit limit(static_cast<rlim_t>(part - 40));
        // The limit lets 40 bytes too few through. It lasts only for this block, so that the
        // checks after it can work with files of any size again.
        EXPECT_FALSE(WriteGridFile(GridAsExcel, path, grid));
    }
    EXPECT_EQ(ReadBytes(path), "old bytes");
    // entryList sorts by name, which gives book.xlsx before whole.xlsx. The workbook made for
    // measuring is expected to be there still.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("book.xlsx"), QStringLiteral("whole.xlsx")}))
        << "no scratch file or folder left";
}

TEST(GridWriters, AWorkbookIsWrittenWholeWhileTheSystemTemporaryFolderIsFull) {
    // The test's folder lies outside /tmp where it can (the build's folder), as the child covers /tmp.
    const QByteArray tmpdir = qgetenv("TMPDIR");
    QDir().mkpath(QDir::current().filePath(QStringLiteral("outside-tmp")));
    // TMPDIR points outside /tmp just while the test's folder is made, and is set back at once.
    // The folder made in between stays where it is.
    qputenv("TMPDIR", QFile::encodeName(QDir::current().filePath(QStringLiteral("outside-tmp"))));
    TestProgramDir dir(false);
    qputenv("TMPDIR", tmpdir);
    const QString path = dir.file(QStringLiteral("book.xlsx"));
    WriteBytes(path, "old bytes");
    GridTexts grid;
    grid.titles = {QStringLiteral("No."), QStringLiteral("Text")};
    for (int r = 1; r <= 3000; ++r)
        grid.rows << QStringList{QString::number(r), QStringLiteral("row %1 of the grid").arg(r)};
    // The mounts are made in a child process, so that /tmp stays as it is for the test program
    // itself. The child reports through its exit status: 0 for a workbook written, 1 for a failed
    // save, 2 for a mount that is not allowed here.
    const pid_t child = ForkAlone();
    if (child == 0) {
        // A mount namespace of its own is not enough: where mounts are shared, what the child
        // mounts would still spread to the rest of the system. Making everything below / private
        // stops that. Both steps need rights that a test run may lack.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(2);
        // A checkout under /tmp: the child reaches the test's folder through the real /tmp, bound
        // on /mnt before /tmp is covered.
        std::string target = path.toStdString();
        // The order matters: once the small file system lies over /tmp, the real folder can no
        // longer be reached by that name. Only the first four characters change, so
        // /tmp/a/book.xlsx becomes /mnt/a/book.xlsx.
        if (target.starts_with("/tmp/")) {
            if (::mount("/tmp", "/mnt", nullptr, MS_BIND | MS_REC, nullptr) != 0)
                ::_exit(2);
            target.replace(0, 4, "/mnt");
        }
        if (::mount("tmpfs", "/tmp", "tmpfs", 0, "size=64k") != 0)
            ::_exit(2);
        // Filled in two steps, first by blocks of 4096 bytes until one is refused and then byte by
        // byte, so that no room is left for even a small scratch file. The file is kept open and
        // in place, since removing it would free the room. The child leaves by _exit, which runs
        // no destructors, so the folder of the test is not cleared away under the parent.
        const int fill = ::open("/tmp/.fill", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        const std::string block(4096, '\0');
        while (::write(fill, block.data(), block.size()) > 0) {
        }
        while (::write(fill, block.data(), 1) > 0) {
        }
        ::setenv("TMPDIR", "/tmp", 1);
        ::_exit(WriteGridFile(GridAsExcel, QFile::decodeName(target.c_str()), grid) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit status, so it fails here before the status is looked
    // at.
    ASSERT_TRUE(WIFEXITED(status));
    // Missing rights say nothing about the export, so they skip the test instead of failing it.
    if (WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "no right to mount a file system of the child's own";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(IsWholeWorkbook(path.toStdString()));
    const QMap<QString, QString> cells = XlsxCells(path);
    EXPECT_EQ(cells.value(QStringLiteral("B3001")), QStringLiteral("row 3000 of the grid"));
    // Two columns, and 3001 lines with the titles; the last row is therefore B3001.
    EXPECT_EQ(cells.size(), 2 * 3001);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("book.xlsx")});
}

// A grid over table Rows (No, Secret, Text) of a database, with Secret hidden and gaps in the
// rowids: its rows come from the table.
struct TableGrid {
    explicit TableGrid(int rows) {
        // An empty file is a valid empty SQLite database, so it can be opened and given its table
        // straight away.
        WriteBytes(file, "");
        db.Open(file);
        db.Exec(QStringLiteral("create table Rows (No TEXT, Secret TEXT, Text TEXT)"));
        // One transaction for all the inserts, as a commit for each of the thousands of rows would
        // be slow.
        db.InTransaction([&] {
            for (int r = 1; r <= rows + rows / 2; ++r)
                db.Exec(QStringLiteral("insert into Rows values (?, 'x', ?)"),
                        {QString::number(r), QStringLiteral("<%1>").arg(r)});
            // Half as many rows again are put in and every third is removed, which leaves the
            // number asked for: 5000 gives 7500 inserted, 2500 deleted and 5000 left. An export
            // that took rowids for row numbers would go wrong at the gaps.
            db.Exec(QStringLiteral("delete from Rows where rowid % 3 = 0"));
        });
        // The rows were written past the model, which has to look at the table again before the
        // view shows it.
        model.Refresh();
        view.setModel(&model);
        view.setColumnHidden(1, true);
    }
    // What the grid shows, read cell by cell through the model.
    GridTexts Shown() const {
        // Model columns 0 and 2 are read; column 1 is the hidden Secret. The result serves as the
        // yardstick for what an export straight from the table must write.
        GridTexts texts;
        texts.titles = {QStringLiteral("No"), QStringLiteral("Text")};
        for (int r = 0; r < model.rowCount(); ++r)
            texts.rows << QStringList{model.index(r, 0).data().toString(),
                                      model.index(r, 2).data().toString()};
        return texts;
    }
    // The order of these members counts. Each is built from the ones before it: the file lies in
    // the folder, the connection is used by the model and the model by the view. They go in
    // reverse order, so the connection ends before the folder does.
    TestProgramDir dir{false};
    QString file = dir.file(QStringLiteral("rows.db"));
    Connection db{QStringLiteral("GridExportTest")};
    PagedTableModel model{db, QStringLiteral("Rows")};
    QTableView view;
};

TEST(ExportGridToFile, AGridOverATableIsWrittenRowByRowFromTheTable) {
    MessageLog log;
    TableGrid grid(5000);
    ASSERT_EQ(grid.model.rowCount(), 5000);
    const GridTexts shown = grid.Shown();
    for (int kind : {GridAsText, GridAsHtml}) {
        // The name has no extension, so the export adds its own; the check works out the same name
        // with GridExportFileName.
        const QString path = grid.dir.file(QStringLiteral("rows%1").arg(kind));
        log.queueFile(path);
        ExportGridToFile(&grid.view, true, kind);
        EXPECT_EQ(ReadBytes(GridExportFileName(path, kind)),
                  kind == GridAsText ? GridTextBytes(shown) : GridHtmlBytes(shown));
    }
    log.queueFile(grid.dir.file(QStringLiteral("rows.xlsx")));
    ExportGridToFile(&grid.view, true, GridAsExcel);
    const QMap<QString, QString> cells = XlsxCells(grid.dir.file(QStringLiteral("rows.xlsx")));
    // 5000 rows and the titles, two cells each. A cell too many would mean that the hidden column
    // was written too.
    EXPECT_EQ(cells.size(), 2 * 5001);
    EXPECT_EQ(cells.value(QStringLiteral("B5001")), shown.rows.last()[1]);
    EXPECT_TRUE(log.boxes().empty()) << log.texts().toStdString();
    EXPECT_TRUE(progresForm.isNull()) << "the progress window is freed";
}

// 10000 rows take long enough to write that the progress window is up and can be used before the
// end.
TEST(ExportGridToFile, AbortLeavesAnExistingFileAsItWas) {
    for (int kind : {GridAsText, GridAsExcel, GridAsHtml}) {
        MessageLog log;
        TableGrid grid(10000);
        const QString path = grid.dir.file(QStringLiteral("old.file"));
        const QString written = GridExportFileName(path, kind);
        WriteBytes(written, "old bytes");
        log.queueFile(written);
        // The answer to the question whether the old file may be replaced. The abort comes after
        // this yes, and the old file must survive nevertheless.
        log.queueAnswer(mrYes);
        bool offered = false;
        // Queued before the export starts, the timer fires when the export first handles events,
        // by which time the window must exist. The ASSERT leaves only the lambda, so offered stays
        // false and the check after the export fails as well.
        QTimer::singleShot(0, [&offered] {
            ASSERT_FALSE(progresForm.isNull());
            offered = progresForm->BtnAbort->isVisible();
            progresForm->BtnAbort->click();
        });
        ExportGridToFile(&grid.view, true, kind);
        EXPECT_TRUE(offered) << kind;
        EXPECT_EQ(ReadBytes(written), "old bytes") << kind;
        const char* command = kind == GridAsText ? "Txt" : kind == GridAsExcel ? "Excel" : "Html";
        EXPECT_TRUE(log.shown(QStringLiteral("Save To %1 aborted: the %2 that was there was left as it was.")
                                  .arg(QLatin1String(command), QFileInfo(written).fileName())))
            << log.texts().toStdString();
        // The database of the grid lies in the same folder, so rows.db is expected beside the old
        // file.
        EXPECT_EQ(QDir(grid.dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({QFileInfo(written).fileName(), QStringLiteral("rows.db")}))
            << "no scratch file left";
        EXPECT_TRUE(progresForm.isNull());
    }
}

// While the workbook is being packed the progress window says so over a busy bar, and its Abort
// still answers: it closes the window at once; the packing ends out of sight, and then no scratch
// file is left and the old file is as it was.
TEST(ExportGridToFile, AbortWhileTheWorkbookIsPackedClosesTheWindowAtOnce) {
    MessageLog log;
    TableGrid grid(5000);
    const QString written = grid.dir.file(QStringLiteral("old.xlsx"));
    WriteBytes(written, "old bytes");
    log.queueFile(written);
    log.queueAnswer(mrYes);
    // The packing is held until the test lets it go (at the latest after a minute, so that a
    // window that waits for it cannot hang the test).
    std::promise<void> letGo;
    // A shared future can be copied, which the hook needs, as it has to be copyable to be kept as
    // a function.
    std::shared_future<void> released = letGo.get_future().share();
    // Written where the packing runs and read by the timer in the window's thread, hence atomic.
    std::atomic<bool> packing = false;
    // (The packer opens the scratch file that becomes the workbook as a stream.)
    AtFileCall("old.xlsx.tmp-", [&packing, released] {
        packing = true;
        released.wait_for(std::chrono::minutes(1));
    });
    // Looks again at every turn of the event loop, because the start of the packing cannot be
    // known beforehand. The click follows only when the packing is held and the button can be
    // used, so an earlier stage of the export is not aborted by mistake.
    QTimer abort;
    abort.setInterval(0);
    QObject::connect(&abort, &QTimer::timeout, [&] {
        if (packing && !progresForm.isNull() && progresForm->BtnAbort->isEnabled()) {
            // The packing is shown as a step of its own: a busy bar, not a bar standing full.
            EXPECT_EQ(progresForm->Label->text(), QStringLiteral("Packing the workbook ..."));
            // A progress bar whose minimum and maximum are both 0 shows Qt's busy indicator.
            EXPECT_EQ(progresForm->ProgressBar->maximum(), 0) << "a busy bar";
            EXPECT_TRUE(progresForm->BtnAbort->isVisible());
            progresForm->BtnAbort->click();
        }
    });
    abort.start();
    ExportGridToFile(&grid.view, true, GridAsExcel);
    abort.stop();
    EXPECT_TRUE(progresForm.isNull()) << "the window is closed";
    // Taken before the packing is let go. The third entry, beside old.xlsx and rows.db, is the
    // scratch file, which shows that the export returned while the packing was still going on.
    const QStringList whilePacking = QDir(grid.dir.path()).entryList(QDir::Files | QDir::Hidden);
    // The order has to stay: waiting for the background work before the release would last until
    // the hook's own minute is over. The hook is taken out last, when the packing can no longer
    // run into it, so that later tests are not held up.
    letGo.set_value();
    WaitForBackgroundWork();
    AtFileCall("", nullptr);

    EXPECT_EQ(whilePacking.size(), 3)
        << "the scratch file of the packing, still held: " << whilePacking.join(u' ').toStdString();
    EXPECT_EQ(ReadBytes(written), "old bytes");
    EXPECT_EQ(QDir(grid.dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("old.xlsx"), QStringLiteral("rows.db")}))
        << "no scratch file left once the packing has ended";
    // The first box is the question about replacing the old file, the last one the message about
    // the abort.
    ASSERT_EQ(log.boxes().size(), 2u) << log.texts().toStdString();
    EXPECT_EQ(log.boxes().back().text,
              QStringLiteral("Save To Excel aborted: the old.xlsx that was there was left as it was."));
}

// An export to a new name whose Abort took effect says that no file was made.
TEST(ExportGridToFile, AnAbortedExportToANewNameSaysNoFileWasMade) {
    MessageLog log;
    TableGrid grid(10000);
    log.queueFile(grid.dir.file(QStringLiteral("new")));
    QTimer::singleShot(0, [] { progresForm->BtnAbort->click(); });
    ExportGridToFile(&grid.view, true, GridAsExcel);
    // The whole text of the log is compared, so this also shows that no question about replacing
    // was asked for a new name.
    EXPECT_EQ(log.texts(), QStringLiteral("Save To Excel aborted: no file new.xlsx was made."));
    EXPECT_FALSE(QFileInfo::exists(grid.dir.file(QStringLiteral("new.xlsx"))));
}

// Takes each kind from the save dialog to the finished file. The name page.htm shows that a
// similar extension is kept as part of the name and not exchanged.
TEST(ExportGridToFile, WritesTheShownColumnsOfEveryRowInTheChosenKind) {
    const struct {
        int kind;
        const char* chosen;
        const char* written;
        const char* filter;
    } cases[] = {
        {GridAsText, "report", "report.txt", "Txt File(*.txt)"},
        {GridAsHtml, "page.htm", "page.htm.html", "Html File(*.html)"},
        {GridAsExcel, "book", "book.xlsx", "Excel File(*.xlsx)"},
    };
    for (const auto& c : cases) {
        TestProgramDir dir(false);
        MessageLog log;
        ShownGrid grid;
        log.queueFile(dir.file(QString::fromLatin1(c.chosen)));
        ExportGridToFile(&grid.view, true, c.kind);
        ASSERT_EQ(log.fileDialogs().size(), 1u);
        EXPECT_EQ(log.fileDialogs()[0].kind, FileDialogRequest::Save);
        EXPECT_EQ(log.fileDialogs()[0].caption, QStringLiteral("Save As"));
        EXPECT_EQ(log.fileDialogs()[0].filter, QString::fromLatin1(c.filter));
        EXPECT_TRUE(log.boxes().empty()) << log.texts().toStdString();
        const QString written = dir.file(QString::fromLatin1(c.written));
        ASSERT_TRUE(QFileInfo::exists(written)) << c.written;
        // For text and HTML the bytes are compared whole. In the workbook C3 is telling: it is the
        // third shown column, model column 3, so it would hold "secret" if the hidden column were
        // counted.
        if (c.kind == GridAsText)
            EXPECT_EQ(ReadBytes(written), kSmallGridText);
        else if (c.kind == GridAsHtml)
            EXPECT_EQ(ReadBytes(written), kSmallGridHtml);
        else
            EXPECT_EQ(XlsxCells(written).value(QStringLiteral("C3")), QStringLiteral("\"x\""));
        // One file and no more: neither the name as it was typed nor a scratch file remains.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QString::fromLatin1(c.written)});
    }
}

TEST(ExportGridToFile, WithoutSaveAllOnlyTheSelectedRows) {
    TestProgramDir dir(false);
    MessageLog log;
    ShownGrid grid;
    // Row 1 is the second row. The titles are written all the same, and the No. of the row stays 2
    // as in the grid instead of being counted anew.
    grid.view.selectRow(1);
    log.queueFile(dir.file(QStringLiteral("sel.txt")));
    ExportGridToFile(&grid.view, false, GridAsText);
    EXPECT_EQ(ReadBytes(dir.file(QStringLiteral("sel.txt"))), "No.\tValue\tHits %\r\n2\t\t\"x\"");
}

TEST(ExportGridToFile, AnExistingFileIsReplacedOnlyAfterYes) {
    // Both answers go through the same steps, so that the box is checked for each; only the
    // contents of the file at the end differ.
    for (int answer : {mrNo, mrYes}) {
        TestProgramDir dir(false);
        MessageLog log;
        ShownGrid grid;
        const QString path = dir.file(QStringLiteral("old.txt"));
        WriteBytes(path, "old bytes");
        log.queueFile(path);
        log.queueAnswer(answer);
        ExportGridToFile(&grid.view, true, GridAsText);
        ASSERT_EQ(log.boxes().size(), 1u);
        // The colon and the question mark are the full-width characters, and there is no blank
        // after the path. The text is compared exactly, so changing them to the ASCII ones breaks
        // this check.
        EXPECT_EQ(log.boxes()[0].text, QStringLiteral("File：") + path + QStringLiteral("Exists Replace ？"));
        EXPECT_EQ(log.boxes()[0].caption, QStringLiteral("Tip!"));
        EXPECT_EQ(log.boxes()[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(log.boxes()[0].icon, MsgIcon::Warning);
        EXPECT_EQ(ReadBytes(path), answer == mrYes ? kSmallGridText : "old bytes");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.txt")});
    }
}

TEST(ExportGridToFile, CancelOrAnUnknownKindWritesNothing) {
    TestProgramDir dir(false);
    MessageLog log;
    ShownGrid grid;
    ExportGridToFile(&grid.view, true, GridAsText); // no file queued: the dialog is cancelled
    log.queueFile(dir.file(QStringLiteral("other")));
    // An unknown kind still opens the dialog, with no filter, and a name is chosen in it; the
    // export stops only after that.
    ExportGridToFile(&grid.view, true, 0);
    EXPECT_EQ(log.fileDialogs().size(), 2u);
    EXPECT_EQ(log.fileDialogs()[1].filter, QString());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(ExportGridToFile, AFailedWriteRaisesAndLeavesWhatWasThere) {
    for (int kind : {GridAsText, GridAsExcel, GridAsHtml}) {
        TestProgramDir dir(false);
        MessageLog log;
        ShownGrid grid;
        // A folder stands where the file would go: it cannot be replaced by a file.
        const QString path = dir.file(kind == GridAsText    ? QStringLiteral("t.txt")
                                      : kind == GridAsExcel ? QStringLiteral("t.xlsx")
                                                            : QStringLiteral("t.html"));
        QDir().mkpath(path);
        // The folder is given a file, so it is not empty and cannot simply be removed to make way.
        // The file also shows that nothing inside was touched.
        WriteBytes(path + QStringLiteral("/keep"), "kept");
        log.queueFile(path);
        // The folder counts as something that exists under that name, so the question comes first
        // and has to be answered with yes for the write to be tried.
        log.queueAnswer(mrYes);
        EXPECT_THROW(ExportGridToFile(&grid.view, true, kind), std::runtime_error) << kind;
        EXPECT_EQ(ReadBytes(path + QStringLiteral("/keep")), "kept");
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << "no scratch file left";

        // A folder that does not exist.
        log.queueFile(dir.file(QStringLiteral("missing/x")));
        // No answer is queued here: nothing exists under this name, so the export goes straight on
        // to the write, which fails for want of the folder.
        EXPECT_THROW(ExportGridToFile(&grid.view, true, kind), std::runtime_error) << kind;
    }
}

// A grid over a table with a damaged page in its middle (the table still counts its rows): every
// kind of save stops at the damage and says it in the connection's words; no file is made, and one
// that was there stays as it was.
TEST(ExportGridToFile, ATableThatCannotBeReadWholeIsSaidAndNoFileIsMade) {
    MessageLog log;
    TableGrid grid(3000);
    // Closed before the file is changed behind its back and opened again afterwards, so that no
    // page kept in memory hides the damage.
    grid.db.Close();
    OverwriteMiddleLeafOf(grid.file, QStringLiteral("Rows"));
    grid.db.Open(grid.file);
    // Gives the error a text of its own. Finding just this text below shows that the words come
    // from the connection and that the export passes the error on unchanged.
    grid.db.SetDamageReport([](const QString& table, const QString&) {
        return DatabaseError(QStringLiteral("damaged: ") + table);
    });
    const QString kept = grid.dir.file(QStringLiteral("kept.txt"));
    WriteBytes(kept, "kept");
    for (int kind : {GridAsText, GridAsExcel, GridAsHtml}) {
        const QString path = grid.dir.file(QStringLiteral("rows%1").arg(kind));
        log.queueFile(path);
        try {
            ExportGridToFile(&grid.view, true, kind);
            ADD_FAILURE() << "the damage was not found: " << kind;
        } catch (const DatabaseError& e) {
            // The damage lies in the middle, so the rows before it can be read and the export has
            // already begun when it fails. The name worked out below must not exist even with
            // those rows.
            EXPECT_STREQ(e.what(), "damaged: Rows") << kind;
        }
        EXPECT_FALSE(QFileInfo::exists(GridExportFileName(path, kind))) << kind;
    }
    // The same failure where a file is already there: the yes allows replacing it, but not before
    // all the rows have been read.
    log.queueFile(kept);
    log.queueAnswer(mrYes);
    EXPECT_THROW(ExportGridToFile(&grid.view, true, GridAsText), DatabaseError);
    EXPECT_EQ(ReadBytes(kept), "kept");
    EXPECT_EQ(QDir(grid.dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("kept.txt"), QStringLiteral("rows.db")}));
    EXPECT_TRUE(progresForm.isNull()) << "the progress window is freed";
}

} // namespace

// A disk that runs out of room while a grid is saved, with none left or a little, in every kind:
// one box in the full-disk words naming the folder, and the folder as it was (an old file too).
TEST(ExportGridToFile, AFullDiskIsSaidOnceInTheFullDiskWordsAndLeavesTheFolderAsItWas) {
    // With 0 bytes left the first write fails; with 20 KB the save gets under way and breaks off
    // later, as the text of 10000 rows alone is over 100 KB. The second case thus leaves something
    // half written that has to be cleared away.
    for (const int roomLeft : {0, 20 * 1024}) {
        for (int kind : {GridAsText, GridAsExcel, GridAsHtml}) {
            for (const bool existing : {false, true}) {
                MessageLog log;
                TableGrid grid(10000);
                const QString out = grid.dir.file(QStringLiteral("Out"));
                const QString written = GridExportFileName(out + QStringLiteral("/rows"), kind);
                const QString name = QFileInfo(written).fileName();
                if (existing)
                    WriteBytes(written, "old bytes");
                // Only the folder Out lies on the small disk. The database stays outside it, so
                // that reading the rows is not disturbed by the lack of room.
                SmallDisk disk(out, 256);
                if (!disk.mounted())
                    GTEST_SKIP() << "no right to mount a small file system";
                disk.Fill(roomLeft);
                // Taken after the filling, so that whatever takes up the room is part of the
                // expected list as well.
                const QStringList before =
                    QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
                const std::string what = std::to_string(roomLeft) + " bytes left, kind " +
                                         std::to_string(kind) + (existing ? ", old" : "");
                log.queueFile(written);
                if (existing)
                    log.queueAnswer(mrYes);
                // The export raises an error, and the guard turns it into a message box as it
                // would for a command in the program. Calling the export directly would end the
                // test with the exception.
                RunGuarded([&] { ExportGridToFile(&grid.view, true, kind); });
                // With an old file the question about replacing it comes first, which makes two
                // boxes. More than that would mean the full disk was reported twice.
                ASSERT_EQ(log.boxes().size(), existing ? 2u : 1u)
                    << what << ": " << log.texts().toStdString();
                // The last box is the one about the disk in both cases. It names the folder
                // instead of a device and ends according to whether an old file was there.
                EXPECT_EQ(
                    log.boxes().back().text,
                    QStringLiteral("The disk that holds %1 is full: %2 could not be saved. %3 Make room on "
                                   "that disk, then try again.")
                        .arg(QDir::cleanPath(out), name,
                             existing ? QStringLiteral("The %1 that was there is as it was.").arg(name)
                                      : QStringLiteral("No file was made.")))
                    << what;
                EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before)
                    << what;
                if (existing) {
                    EXPECT_EQ(ReadBytes(written), "old bytes") << what;
                }
            }
        }
    }
}
