// Grid export: the text, HTML and Excel writers, the file name rule and the save dialog flow.
#include "common/ExportGridToFile.h"
#include "support/MessageLog.h"
#include "support/TestProgramDir.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardItemModel>
#include <QTableView>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

GridTexts SmallGrid() {
    GridTexts grid;
    grid.titles = {QStringLiteral("No."), QStringLiteral("Value"), QStringLiteral("Hits %")};
    grid.rows = {{QStringLiteral("1"), QStringLiteral("<3 & 4>"), QStringLiteral("12.50%")},
                 {QStringLiteral("2"), QString(), QStringLiteral("\"x\"")}};
    return grid;
}

// A grid on screen over a model holding SmallGrid(), plus a hidden column in the middle.
struct ShownGrid {
    QStandardItemModel model{2, 4};
    QTableView view;
    ShownGrid() {
        const GridTexts grid = SmallGrid();
        const int columns[] = {0, 1, 3}; // model column of each grid column; 2 is hidden
        for (int c = 0; c < 3; ++c) {
            model.setHeaderData(columns[c], Qt::Horizontal, grid.titles[c]);
            for (int r = 0; r < 2; ++r)
                model.setItem(r, columns[c], new QStandardItem(grid.rows[r][c]));
        }
        model.setHeaderData(2, Qt::Horizontal, QStringLiteral("Hidden"));
        for (int r = 0; r < 2; ++r)
            model.setItem(r, 2, new QStandardItem(QStringLiteral("secret")));
        view.setModel(&model);
        view.setColumnHidden(2, true);
    }
};

const std::string kSmallGridText = "No.\tValue\tHits %\r\n"
                                   "1\t<3 & 4>\t12.50%\r\n"
                                   "2\t\t\"x\"";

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
    GridTexts titlesOnly;
    titlesOnly.titles = {QStringLiteral("A"), QStringLiteral("B")};
    EXPECT_EQ(GridTextBytes(titlesOnly), "A\tB");
}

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

// The cells of the first sheet of an .xlsx file by reference ("A1" ...), read back from the
// archive with unzip.
QMap<QString, QString> XlsxCells(const QString& path) {
    auto entry = [&path](const char* name) {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QLatin1String(name)});
        EXPECT_TRUE(unzip.waitForFinished(10000)) << "unzip " << name;
        EXPECT_EQ(unzip.exitCode(), 0) << "unzip " << name;
        return unzip.readAllStandardOutput();
    };
    QStringList shared;
    QXmlStreamReader strings(entry("xl/sharedStrings.xml"));
    QString current;
    while (!strings.atEnd()) {
        strings.readNext();
        if (strings.isStartElement() && strings.name() == QLatin1String("si"))
            current.clear();
        else if (strings.isStartElement() && strings.name() == QLatin1String("t"))
            current += strings.readElementText();
        else if (strings.isEndElement() && strings.name() == QLatin1String("si"))
            shared << current;
    }
    EXPECT_FALSE(strings.hasError()) << strings.errorString().toStdString();

    QMap<QString, QString> cells;
    QXmlStreamReader sheet(entry("xl/worksheets/sheet1.xml"));
    QString ref;
    bool sharedString = false;
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (sheet.isStartElement() && sheet.name() == QLatin1String("c")) {
            ref = sheet.attributes().value(QLatin1String("r")).toString();
            sharedString = sheet.attributes().value(QLatin1String("t")) == QLatin1String("s");
        } else if (sheet.isStartElement() && sheet.name() == QLatin1String("v")) {
            const QString value = sheet.readElementText();
            cells[ref] = sharedString ? shared.value(value.toInt()) : value;
        }
    }
    EXPECT_FALSE(sheet.hasError()) << sheet.errorString().toStdString();
    return cells;
}

TEST(GridWriters, XlsxSheetHoldsTheTitlesAndCells) {
    TestProgramDir dir(false);
    const QString path = dir.file(QStringLiteral("grid.xlsx"));
    ASSERT_TRUE(WriteGridXlsx(path, SmallGrid()));
    EXPECT_EQ(ReadBytes(path).substr(0, 2), "PK");
    QMap<QString, QString> expected;
    const GridTexts grid = SmallGrid();
    const char* const columns = "ABC";
    for (int c = 0; c < 3; ++c) {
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
        if (c.kind == GridAsText)
            EXPECT_EQ(ReadBytes(written), kSmallGridText);
        else if (c.kind == GridAsHtml)
            EXPECT_EQ(ReadBytes(written), kSmallGridHtml);
        else
            EXPECT_EQ(XlsxCells(written).value(QStringLiteral("C3")), QStringLiteral("\"x\""));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QString::fromLatin1(c.written)});
    }
}

TEST(ExportGridToFile, WithoutSaveAllOnlyTheSelectedRows) {
    TestProgramDir dir(false);
    MessageLog log;
    ShownGrid grid;
    grid.view.selectRow(1);
    log.queueFile(dir.file(QStringLiteral("sel.txt")));
    ExportGridToFile(&grid.view, false, GridAsText);
    EXPECT_EQ(ReadBytes(dir.file(QStringLiteral("sel.txt"))), "No.\tValue\tHits %\r\n2\t\t\"x\"");
}

TEST(ExportGridToFile, AnExistingFileIsReplacedOnlyAfterYes) {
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
        WriteBytes(path + QStringLiteral("/keep"), "kept");
        log.queueFile(path);
        log.queueAnswer(mrYes);
        EXPECT_THROW(ExportGridToFile(&grid.view, true, kind), std::runtime_error) << kind;
        EXPECT_EQ(ReadBytes(path + QStringLiteral("/keep")), "kept");
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << "no scratch file left";

        // A folder that does not exist.
        log.queueFile(dir.file(QStringLiteral("missing/x")));
        EXPECT_THROW(ExportGridToFile(&grid.view, true, kind), std::runtime_error) << kind;
    }
}

} // namespace
