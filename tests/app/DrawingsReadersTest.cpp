// A drawings file placed in Drawings/ by hand, with blank lines and another system's line ends: every
// reader of the history (the main window's drawing list and status bar, the recent numbers, Edit
// Drawings, Check Winning, Load Drawings, the statistics window, the default conditions) takes the
// same drawings, counts them alike and takes the same latest drawing.
#include "support/HandPlacedDrawings.h"
#include "tickets/TicketsWindowFixture.h"

#include "common/DriveModal.h"
#include "common/ParseRangeList.h"
#include "conditions/ConditionDefaults.h"
#include "data/DrawingFit.h"
#include "data/DrawingsFile.h"
#include "data/TDrawingsForm.h"
#include "reports/TcheckForm.h"
#include "statistics/StatisticFormOpener.h"
#include "statistics/TstatisticForm.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <set>

namespace {

// A shown main window of a 6/49 lottery with one bonus ball whose drawings file holds `bytes`.
TfrmMaim& ShowLotteryWithDrawings(MainWindowFixture& f, const std::string& bytes) {
    WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")), bytes);
    return ShowTestLottery(f, 49, 6, 1);
}

// What every reader should take: the drawings, in file order.
void ExpectEveryReaderTakes(MainWindowFixture& f, TfrmMaim& w, const QStringList& drawings,
                            const char* what) {
    SCOPED_TRACE(what);
    const int count = static_cast<int>(drawings.size());
    const QString last = drawings.last();
    const QString lastDate = DrawingDateLabel(last);
    const QString lastNumbers = DrawingNumbersText(last);

    // The main window's drawing list, the status bar and the last drawn numbers.
    EXPECT_EQ(w.ComboDrawndata->count(), count);
    EXPECT_EQ(w.ComboDrawndata->currentIndex(), count - 1);
    EXPECT_EQ(w.ComboDrawndata->itemText(0), DrawingDateLabel(drawings.first()));
    EXPECT_EQ(w.RzGlyphStatus1->text(), lastDate + QStringLiteral(" - ") + lastNumbers);
    EXPECT_EQ(LastDrawnNumbers, ParseRangeList(lastNumbers.toStdString()));
    // The numbers of the last two drawings.
    std::set<int> recent;
    for (const QString& drawing : drawings.mid(count - 2))
        for (int n : ParseRangeList(DrawingNumbersText(drawing).toStdString()))
            recent.insert(n);
    EXPECT_EQ(w.CollectRecentDrawingNumbers(2), std::vector<int>(recent.begin(), recent.end()));

    // Edit Drawings: the list, its total and the drawing a click shows.
    bool edited = false;
    WhenModal([&](QWidget* dialog) {
        auto* editor = qobject_cast<TDrawingsForm*>(dialog);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->drawsListBox->count(), count);
        EXPECT_EQ(editor->totalLabel->text(), QStringLiteral("Total Drawings: %1.").arg(count));
        EXPECT_EQ(editor->RzEdit1->text(), last);
        editor->RzBitBtn8->click(); // Previous
        EXPECT_EQ(editor->RzEdit1->text(), drawings[count - 2]);
        EXPECT_EQ(editor->drawsListBox->item(0)->text(), DrawingDisplayLine(drawings.first()));
        edited = true;
        editor->RzBitBtn3->click();
    });
    w.BttDrawings->click();
    EXPECT_TRUE(edited);

    // Check Winning opens on the latest drawing; the first date shows the first drawing.
    bool checked = false;
    WhenModal([&](QWidget* dialog) {
        auto* check = qobject_cast<TcheckForm*>(dialog);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->fromComboBox->count(), count);
        EXPECT_EQ(check->fromComboBox->currentText(), lastDate);
        EXPECT_EQ(check->winRzEdit->text(), lastNumbers);
        check->fromComboBox->setCurrentIndex(0);
        emit check->fromComboBox->activated(0);
        EXPECT_EQ(check->winRzEdit->text(), DrawingNumbersText(drawings.first()));
        checked = true;
        check->close();
    });
    w.BtnOK->click();
    EXPECT_TRUE(checked);

    // The statistics window's From and To lists.
    OpenStatisticForm(0);
    ASSERT_NE(statisticForm, nullptr);
    EXPECT_EQ(statisticForm->fromComboBox->count(), count);
    EXPECT_EQ(statisticForm->toComboBox->currentText(), lastDate);
    statisticForm->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The default conditions measure the last drawings, the latest one last.
    const RecentDrawings measured =
        LastDrawingTexts(ReadDrawingsOrEmpty(DrawingsFilePath), 20, CurrentLotteryShape());
    EXPECT_EQ(measured.texts.size(), static_cast<std::size_t>(std::min(count, 20)));
    EXPECT_TRUE(measured.leftOut.isEmpty());
    if (!measured.texts.empty()) {
        EXPECT_EQ(QString::fromStdString(measured.texts.back()), lastNumbers);
    }

    // Load Drawings: one ticket a drawing, none empty.
    w.MenuItem(QStringLiteral("LoadDrawings1"))->trigger();
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: %1 Tickets.").arg(count));
    const std::vector<GridRow> rows = GridRows(w);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().tickets, DrawingNumbersText(drawings.first()));
    for (const GridRow& row : rows)
        EXPECT_FALSE(row.tickets.trimmed().isEmpty()) << row.id.toStdString();

    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
}

const QStringList kFive{
    QStringLiteral("5/2/2012 07 08 09 10 11 12 13"), QStringLiteral("5/9/2012 01 02 03 04 05 06 07"),
    QStringLiteral("5/16/2012 11 22 33 44 45 46 01"), QStringLiteral("5/23/2012 02 04 06 08 10 12 14"),
    QStringLiteral("10/30/2012 05 15 25 35 45 49 09")};

} // namespace

TEST(DrawingsReaders, AHandPlacedFileWithBlankLinesReadsAsTheSameDrawingsEverywhere) {
    for (const char* end : kDrawingsLineEnds) {
        const QByteArray escaped = QByteArray(end).toPercentEncoding();
        MainWindowFixture f;
        TfrmMaim& w = ShowLotteryWithDrawings(f, WithBlankLines(kFive, end));
        ExpectEveryReaderTakes(f, w, kFive, escaped.constData());
    }
}

TEST(DrawingsReaders, TheRealHistoryWithBlankLinesReadsAsTheSameDrawingsEverywhere) {
    const QStringList drawings = LoadDrawingsLines(SharedDataFile(QStringLiteral("Lotto649.Txt")));
    ASSERT_EQ(drawings.size(), 3622);
    MainWindowFixture f;
    // As the user found it: one blank line at the end of the file, here with CR CR LF line ends.
    TfrmMaim& w = ShowLotteryWithDrawings(f, WithBlankLines(drawings, "\r\r\n", 1000));
    ExpectEveryReaderTakes(f, w, drawings, "the real history");
}

// A file that begins with a UTF-8 byte-order mark (as several editors save it), placed by hand or
// imported through Edit Drawings, and one with a NUL inside a line: every reader takes the same
// drawings, the first one without the mark, the line with the NUL in none.
TEST(DrawingsReaders, AByteOrderMarkAndALineWithANulReadAlikeEverywhere) {
    const std::string bom = "\xEF\xBB\xBF";
    std::string withNul = WithBlankLines(kFive, "\r\n");
    const std::string cut = "5/16/2012 11 22 33";
    withNul.insert(withNul.find(cut.c_str()) + cut.size(), 1, '\0');
    std::string nulLast = WithBlankLines(kFive, "\r\n") + "11/6/2012 01 02 03 04" + '\0' + " 05 06\r\n";
    const QStringList withoutThird{kFive[0], kFive[1], kFive[3], kFive[4]};
    const struct {
        const char* name;
        std::string bytes;
        bool imported; // through Edit Drawings' Import, else placed by hand
        QStringList drawings;
    } cases[] = {
        {"a byte-order mark, placed by hand", bom + WithBlankLines(kFive, "\r\n"), false, kFive},
        {"a byte-order mark, imported", bom + WithBlankLines(kFive, "\n"), true, kFive},
        {"a NUL inside the third drawing", withNul, false, withoutThird},
        {"a NUL inside a last line", nulLast, false, kFive},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        if (!c.imported) {
            TfrmMaim& w = ShowLotteryWithDrawings(f, c.bytes);
            ExpectEveryReaderTakes(f, w, c.drawings, c.name);
            continue;
        }
        TfrmMaim& w = ShowLotteryWithDrawings(f, "5/2/2012 07 08 09 10 11 12 13\r\n");
        const QString source = f.dir().file(QStringLiteral("Edited.txt"));
        WriteBytes(source, c.bytes);
        bool imported = false;
        WhenModal([&](QWidget* dialog) {
            auto* editor = qobject_cast<TDrawingsForm*>(dialog);
            ASSERT_NE(editor, nullptr);
            f.messages().queueFile(source);
            editor->RzBitBtn6->click(); // Import
            EXPECT_EQ(editor->drawsListBox->count(), c.drawings.size());
            imported = true;
            editor->RzBitBtn3->click();
        });
        w.BttDrawings->click();
        EXPECT_TRUE(imported);
        EXPECT_EQ(ReadBytes(DrawingsFilePath).rfind(kFive[0].toStdString(), 0), 0u)
            << "the mark is not stored";
        ExpectEveryReaderTakes(f, w, c.drawings, c.name);
    }
}
