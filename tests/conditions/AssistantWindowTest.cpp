// The filters assistant window driven by object name: its range, positions, openers and analysis.
#include "FilterWindow.h"
#include "PositionListChecks.h"

#include "app/WindowRoom.h"
#include "common/DriveModal.h"
#include "common/TnumPanelForm.h"
#include "conditions/AssistantOpener.h"
#include "conditions/TassistantfilterForm.h"
#include "metrics/DistributionChart.h"
#include "platform/TextLines.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <map>

namespace {

// What a test wants to know about the window, copied as plain values, because the window is closed
// and gone by the time the expectations run.
struct Seen {
    QString caption, label, from, to;
    QStringList fromItems, items;
    QList<bool> ticks;
    bool listEnabled = false;
    int tag = 0;
    QStringList drawingKeys; // tmpDrawings' DrawDate, in row order
    QString chartTitle;
    int percentWidth = 0, numbersWidth = 0;
};

// Ordering by rowid gives the rows as they were inserted, so a wrong order of insertion shows up
// in the comparison. A query that fails yields an empty list.
QStringList TmpDrawingKeys() {
    QSqlQuery query(DataMod->daConnect.Handle());
    query.exec(QStringLiteral("select DrawDate from tmpDrawings order by rowid"));
    QStringList keys;
    while (query.next())
        keys << query.value(0).toString();
    return keys;
}

// Reads the open window through its child widgets. If the dialog is some other window, the failure
// is recorded and an empty Seen is returned, so the caller can still close the dialog and the test
// goes on.
Seen Look(QWidget* dialog) {
    auto* form = qobject_cast<TassistantfilterForm*>(dialog);
    EXPECT_NE(form, nullptr);
    Seen seen;
    if (!form)
        return seen;
    seen.caption = form->windowTitle();
    seen.label = Child<QLabel>(form, "Label")->text();
    auto* from = Child<QComboBox>(form, "fromComboBox");
    seen.from = from->currentText();
    for (int i = 0; i < from->count(); ++i)
        seen.fromItems << from->itemText(i);
    seen.to = Child<QComboBox>(form, "toComboBox")->currentText();
    auto* list = Child<QListWidget>(form, "seposCheckList");
    for (int i = 0; i < list->count(); ++i) {
        seen.items << list->item(i)->text();
        seen.ticks << (list->item(i)->checkState() == Qt::Checked);
    }
    seen.listEnabled = list->isEnabled();
    seen.tag = form->AnalysisTag;
    // This comes from the database, not from the widgets: it shows which drawings the window
    // loaded for its current range.
    seen.drawingKeys = TmpDrawingKeys();
    seen.chartTitle = form->Chart->TitleText();
    seen.percentWidth = form->DBGridEhFBase->columnWidth(2);
    seen.numbersWidth = form->DBGridEhdrawings->columnWidth(1);
    return seen;
}

// Runs `open`, which opens the assistant; `step` drives the shown window, which is then closed.
Seen OpenAndDrive(const std::function<void()>& open,
                  const std::function<void(TassistantfilterForm&)>& step = nullptr) {
    Seen seen;
    // The handler is set up before open() runs, because open() returns only when the assistant is
    // closed. The order inside matters: the step changes the window, Look records the result, and
    // the exit button ends the dialog. Capturing by reference is sound because all of this happens
    // before the function returns.
    WhenModal([&](QWidget* dialog) {
        auto* form = qobject_cast<TassistantfilterForm*>(dialog);
        // A dialog of another type skips the step; Look then reports the mismatch.
        if (form && step)
            step(*form);
        seen = Look(dialog);
        Child<QPushButton>(dialog, "BtnExit")->click();
    });
    open();
    return seen;
}

// A plain opening with positions 1 to 6, all ticked, and no dialog settings. Tests that need more
// positions or settings add them to the result.
AssistantOpening Opening(int tag, QWidget* owner) {
    AssistantOpening opening;
    opening.owner = owner;
    opening.analysisTag = tag;
    opening.caption = QStringLiteral("Filters Assistant");
    for (int k = 1; k <= 6; ++k) {
        opening.positionItems << QString::number(k);
        opening.ticked << true;
    }
    return opening;
}

// The key is the text before the first space of a line. Both ends are included, so Keys(lines, 5,
// 24) gives 20 keys, and both have to be valid indexes.
QStringList Keys(const QStringList& lines, int from, int to) {
    QStringList keys;
    for (int i = from; i <= to; ++i)
        keys << lines[i].section(QLatin1Char(' '), 0, 0);
    return keys;
}

} // namespace

TEST(AssistantWindow, TheRangeOpensOnTheLastTwentyDrawings) {
    MainWindowFixture f;
    const QStringList lines = CountedDrawings(25);
    TfrmMaim& w = ShowFilterLottery(f, lines);
    const Seen seen = OpenAndDrive([&] { OpenFiltersAssistant(Opening(1, &w)); });
    // From offers all 25 drawings although the range starts later: 25 - 20 = 5 is the index of the
    // drawing chosen at first.
    EXPECT_EQ(seen.fromItems, Keys(lines, 0, 24));
    EXPECT_EQ(seen.from, Keys(lines, 5, 5).front());
    EXPECT_EQ(seen.to, Keys(lines, 24, 24).front());
    EXPECT_EQ(seen.label, QStringLiteral("Total: 20 Drawings"));
    EXPECT_EQ(seen.drawingKeys, Keys(lines, 5, 24));
    EXPECT_EQ(seen.chartTitle, QStringLiteral("Odd (Position: 1,2,3,4,5,6)"));
    EXPECT_EQ(seen.percentWidth, 90);
    EXPECT_EQ(seen.numbersWidth, 120);
    // The global pointer to the window is null again after closing, so the next opening starts
    // afresh.
    EXPECT_TRUE(assistantfilterForm.isNull());
}

// "Contain Positions:" stands before the position list, whose items stand side by side, nine a
// row, each whole; From and To drop down 20 rows.
TEST(AssistantWindow, PositionsInNineColumnsAndRangeListsOfTwentyRows) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(25));
    AssistantOpening opening = Opening(1, &w);
    // Four more positions make ten, one more than a row of nine holds, so the last has to wrap.
    for (int k = 7; k <= 10; ++k) {
        opening.positionItems << QString::number(k);
        opening.ticked << false;
    }
    QList<QRect> cells;
    QRect viewport;
    bool captioned = false;
    int fromRows = 0, toRows = 0;
    OpenAndDrive([&] { OpenFiltersAssistant(opening); },
                 [&](TassistantfilterForm& form) {
                     // The caption is looked for by its text among all the labels, so the test
                     // does not depend on the label's object name.
                     for (QLabel* label : form.findChildren<QLabel*>())
                         captioned = captioned || label->text() == QStringLiteral("Contain Positions:");
                     // The cell rectangles are taken while the window is shown and checked after
                     // it has closed.
                     for (int i = 0; i < form.seposCheckList->count(); ++i)
                         cells << form.seposCheckList->visualItemRect(form.seposCheckList->item(i));
                     viewport = form.seposCheckList->viewport()->rect();
                     fromRows = form.fromComboBox->maxVisibleItems();
                     toRows = form.toComboBox->maxVisibleItems();
                 });
    EXPECT_TRUE(captioned);
    ASSERT_EQ(cells.size(), 10);
    for (int i = 0; i < 10; ++i) {
        if (i < 9) {
            EXPECT_EQ(cells[i].top(), cells[0].top()) << "item " << i + 1 << " in the first row";
        } else {
            // The tenth item starts no higher than the bottom of the first row and lines up with
            // the item nine places before it, the first.
            EXPECT_GE(cells[i].top(), cells[0].bottom()) << "item " << i + 1 << " in the second row";
            EXPECT_EQ(cells[i].left(), cells[i - 9].left()) << "item " << i + 1 << " in its column";
        }
        EXPECT_TRUE(viewport.contains(cells[i])) << "item " << i + 1 << " whole in view";
        // Items that begin a row have no left neighbour to compare with.
        if (i % 9 > 0) {
            EXPECT_GT(cells[i].left(), cells[i - 1].left()) << "item " << i + 1;
        }
    }
    EXPECT_EQ(fromRows, 20);
    EXPECT_EQ(toRows, 20);
}

// A lottery of more than 18 drawn numbers (20 of 80, and up to 80): every position can be reached
// and is shown whole, whichever opener filled the list.
TEST(AssistantWindow, EveryPositionOfALotteryOfManyDrawnNumbersIsReachableAndWhole) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(25));
    // In rows of nine, 20 positions need three rows and 80 need nine, far more than the ten
    // positions of the test above.
    for (int count : {20, 21, 80}) {
        AssistantOpening opening = Opening(1, &w);
        for (int k = 7; k <= count; ++k) {
            opening.positionItems << QString::number(k);
            // Positions up to 20 start ticked. With 21 or 80 positions the last one starts
            // unticked, so the tick below is a real change.
            opening.ticked << (k <= 20);
        }
        OpenAndDrive([&] { OpenFiltersAssistant(opening); },
                     [&](TassistantfilterForm& form) {
                         ExpectEveryPositionWhole(form.seposCheckList, std::to_string(count) + " positions");
                         // Every position can still be ticked and unticked.
                         QListWidgetItem* last = form.seposCheckList->item(count - 1);
                         last->setCheckState(Qt::Checked);
                         // The shared list of ticked positions holds position numbers counted from
                         // 1 in ascending order, so after the tick its last entry is the last
                         // position.
                         EXPECT_EQ(AssistantPositions.back(), count);
                     });
    }
}

// On a screen of 1366x768 at 150% (910x512), the window with its frame lies on the screen and its
// least size fits it.
TEST(AssistantWindow, OnASmallScreenTheWholeFrameLiesOnTheScreen) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(25));
    const QRect room(0, 0, 910, 512);
    // Room and frame are passed in by hand, so the result does not depend on the screen or the
    // window manager the test runs under.
    const QMargins frame(2, 20, 2, 4);
    QRect outside;
    QSize least;
    OpenAndDrive([&] { OpenFiltersAssistant(Opening(1, &w)); },
                 [&](TassistantfilterForm& form) {
                     PlaceWithinScreen(form, &w, room, frame);
                     QApplication::processEvents();
                     // geometry() leaves out the window frame, so the frame is added before
                     // comparing with the screen.
                     outside = form.geometry().marginsAdded(frame);
                     // The least size is the larger of what the layout asks for and what was set
                     // explicitly, in each direction, plus the frame: 4 pixels across and 24 down.
                     least = form.minimumSizeHint().expandedTo(form.minimumSize()).grownBy(frame);
                 });
    EXPECT_TRUE(room.contains(outside))
        << outside.x() << "," << outside.y() << " " << outside.width() << "x" << outside.height();
    EXPECT_LE(least.width(), room.width());
    EXPECT_LE(least.height(), room.height());
}

TEST(AssistantWindow, DrawingsWithTheirBonusShowTheirNumbersWhole) {
    MainWindowFixture f;
    // Three equal drawings of seven two-digit numbers, one more number than most tests here use,
    // which makes the text in the column long.
    std::vector<std::vector<int>> drawings(3, std::vector<int>{24, 29, 31, 33, 36, 37, 48});
    TfrmMaim& w = ShowFilterLottery(f, DrawingLines(drawings));
    int needed = 0, width = 0;
    OpenAndDrive([&] { OpenFiltersAssistant(Opening(1, &w)); },
                 [&](TassistantfilterForm& form) {
                     QTableView* grid = form.DBGridEhdrawings;
                     const QString text = grid->model()->index(0, 1).data().toString();
                     // Measured in the grid's own font, so the check holds whatever font the
                     // machine provides.
                     needed = grid->fontMetrics().horizontalAdvance(text);
                     width = grid->columnWidth(1);
                 });
    // An empty cell would need no width and would make the next check pass for nothing.
    EXPECT_GT(needed, 0);
    EXPECT_GT(width, needed);
}

TEST(AssistantWindow, TheFrequencyTableShowsItsLongTitleWhole) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    int needed = 0, width = 0;
    QString title;
    OpenAndDrive([&] { OpenFiltersAssistant(Opening(8, &w)); },
                 [&](TassistantfilterForm& form) {
                     QHeaderView* header = form.DBGridEhFBase->horizontalHeader();
                     title = form.DBGridEhFBase->model()->headerData(0, Qt::Horizontal).toString();
                     // The width the header itself asks for to show this title, taken from the
                     // live window.
                     needed = header->sectionSizeHint(0);
                     width = form.DBGridEhFBase->columnWidth(0);
                 });
    EXPECT_EQ(title, QStringLiteral("The Unit Number Sum"));
    EXPECT_GT(needed, 100); // wider than a column's usual width
    EXPECT_GE(width, needed);
}

TEST(AssistantWindow, FewerThanTwentyDrawingsStartAtTheFirstAndBlankLinesAreNoDrawings) {
    MainWindowFixture f;
    QStringList lines = CountedDrawings(7);
    // The blank line goes into the file only. It is taken out of the expected list again below, so
    // that the indexes of both agree.
    lines.insert(3, QStringLiteral("  "));
    TfrmMaim& w = ShowFilterLottery(f, lines);
    lines.removeAt(3);
    const Seen seen = OpenAndDrive([&] { OpenFiltersAssistant(Opening(1, &w)); });
    EXPECT_EQ(seen.fromItems, Keys(lines, 0, 6));
    EXPECT_EQ(seen.label, QStringLiteral("Total: 7 Drawings"));
    EXPECT_EQ(seen.drawingKeys, Keys(lines, 0, 6));

    // Exactly twenty drawings are the boundary: the range covers them all and starts at the first,
    // index 0.
    MainWindowFixture g;
    const QStringList twenty = CountedDrawings(20);
    TfrmMaim& v = ShowFilterLottery(g, twenty);
    EXPECT_EQ(OpenAndDrive([&] { OpenFiltersAssistant(Opening(1, &v)); }).drawingKeys, Keys(twenty, 0, 19));
}

TEST(AssistantWindow, TheRangeRunsByTheItemsChosen) {
    MainWindowFixture f;
    QStringList lines = CountedDrawings(10);
    // Drawing 6 takes the key of drawing 4 and is then moved to index 5, so that two neighbouring
    // drawings share a key.
    lines[6] =
        lines[4].section(QLatin1Char(' '), 0, 0) + QStringLiteral(" 01 02 03 04 05 06"); // a repeated key
    lines.move(6, 5); // the drawings in the order of their days, as every reader takes them
    TfrmMaim& w = ShowFilterLottery(f, lines);
    // In {7, 3} the ends are reversed and the range still runs from 3 to 7. {2, 5} ends on the
    // second of the two drawings with the same key: a lookup by key would stop at index 4 and give
    // three drawings instead of four.
    const struct {
        int from, to;
        int first, last;
    } cases[] = {{2, 2, 2, 2}, {2, 5, 2, 5}, {7, 3, 3, 7}, {6, 8, 6, 8}, {4, 6, 4, 6}};
    for (const auto& c : cases) {
        const Seen seen = OpenAndDrive([&] { OpenFiltersAssistant(Opening(1, &w)); },
                                       [&](TassistantfilterForm& form) {
                                           // The two boxes change one after the other, so the
                                           // window passes through a range in between; only the
                                           // state after both changes is recorded.
                                           form.fromComboBox->setCurrentIndex(c.from);
                                           form.toComboBox->setCurrentIndex(c.to);
                                       });
        EXPECT_EQ(seen.drawingKeys, Keys(lines, c.first, c.last)) << c.from << ".." << c.to;
        EXPECT_EQ(seen.label, QStringLiteral("Total: %1 Drawings").arg(c.last - c.first + 1));
    }
}

TEST(AssistantWindow, UntickingEveryPositionStillAnalyses) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(5));
    const Seen seen = OpenAndDrive([&] { OpenFiltersAssistant(Opening(6, &w)); },
                                   [](TassistantfilterForm& form) {
                                       // Positions are unticked one at a time, so the window goes
                                       // through every smaller selection before it reaches the
                                       // empty one.
                                       for (int i = 0; i < form.seposCheckList->count(); ++i)
                                           form.seposCheckList->item(i)->setCheckState(Qt::Unchecked);
                                   });
    // The shared list of positions outlives the window and still shows its last state.
    EXPECT_TRUE(AssistantPositions.empty());
    EXPECT_EQ(seen.chartTitle, QStringLiteral("Number Sum (Position: )"));
    // A sum over no positions is 0, so all five drawings fall on the value 0.
    EXPECT_EQ(SqlValue(QStringLiteral("select Frequency from tmp where Value = '0'")), QStringLiteral("5"));
}

TEST(AssistantWindow, EachOpenerGivesItsItemsTicksKindAndCaption) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(25), 1);
    const QStringList seven = {"1", "2", "3", "4", "5", "6", "7"};

    // Row index 2 of the frequency table opens kind 3: the kind is one more than the row.
    w.DBGridEhFBase->setCurrentIndex(w.DBGridEhFBase->model()->index(2, 2));
    Seen seen = OpenAndDrive([&] { emit w.DBGridEhFBase->doubleClicked(w.DBGridEhFBase->currentIndex()); });
    EXPECT_EQ(seen.items, seven);
    // The openers offer seven positions here, and a double click on the table leaves the seventh
    // unticked.
    EXPECT_EQ(seen.ticks, (QList<bool>{true, true, true, true, true, true, false}));
    EXPECT_TRUE(seen.listEnabled);
    EXPECT_EQ(seen.tag, 3);
    EXPECT_EQ(seen.caption, QStringLiteral("Filters Assistant - High"));

    seen = OpenAndDrive([&] { w.statRzButton[2]->click(); });
    EXPECT_EQ(seen.items, seven);
    // The button at index 2 stands for position 3. Only that position is ticked and the list is
    // disabled, so the analysis stays with the one position.
    EXPECT_EQ(seen.ticks, (QList<bool>{false, false, true, false, false, false, false}));
    EXPECT_FALSE(seen.listEnabled);
    EXPECT_EQ(seen.tag, 109);
    EXPECT_EQ(seen.caption, QStringLiteral("Position: 3 Numbers Analyze"));
    // Drawings 6 .. 25 hold 8 .. 27 at position 3.
    EXPECT_EQ(seen.chartTitle, QStringLiteral("Position 3 (Position: 3)"));
    // Position 3 of drawing d holds d + 2, so only drawing 25 gives 27 and its frequency is 1.
    EXPECT_EQ(SqlValue(QStringLiteral("select Frequency from tmp where Value = '27'")), QStringLiteral("1"));

    TnumPanelForm panel(&w);
    seen = OpenAndDrive([&] { ShowPositionAssistant(&panel, 3); });
    // This opener words its caption without the colon that the button's caption has, although both
    // open kind 109.
    EXPECT_EQ(seen.caption, QStringLiteral("Position 3 Numbers Analyze"));
    EXPECT_EQ(seen.tag, 109);
}

TEST(AssistantWindow, AnAdvancedKindChartsFromItsSnapshotAndNothingWithoutOne) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(5));
    // Kind 26 needs the numbers typed in its dialog. Opened without them, the window must still
    // open, with no title and no rows, and must not fail.
    AssistantOpening opening = Opening(26, &w);
    Seen seen = OpenAndDrive([&] { OpenFiltersAssistant(opening); });
    EXPECT_EQ(seen.chartTitle, QString());
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from tmp")), QStringLiteral("0"));

    // The same opening, now with settings: only their presence makes the difference between an
    // empty chart and a titled one.
    opening.dialogSettings = AssistantDialogSettings{};
    opening.dialogSettings->numbersText = QStringLiteral("03 05-07");
    seen = OpenAndDrive([&] { OpenFiltersAssistant(opening); });
    EXPECT_EQ(seen.chartTitle, QStringLiteral("Number Groups Filter (03 05-07) (Position: 1,2,3,4,5,6)"));

    // The opening before this loop did chart something, so the zero rows also show that its
    // results are not left standing.
    for (int kind : {27, 38}) {
        seen = OpenAndDrive([&] { OpenFiltersAssistant(Opening(kind, &w)); });
        EXPECT_EQ(seen.chartTitle, QString()) << kind;
        EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from tmp")), QStringLiteral("0")) << kind;
    }
}

TEST(AssistantWindow, TheNumberSumOverARealHistoryMatchesACountMadeHere) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(1));
    // Removed first, because QFile::copy does not overwrite an existing file. The window was set
    // up with a single drawing, so the 20 counted below show that the file is read again on
    // opening.
    QFile::remove(f.dir().file(QStringLiteral("Drawings/Test.Txt")));
    QFile::copy(SharedDataFile("Lotto649.Txt"), f.dir().file(QStringLiteral("Drawings/Test.Txt")));
    QStringList lines = ReadTextLines(f.dir().file(QStringLiteral("Drawings/Test.Txt")));
    // Keeps the start index of the loop below from going negative.
    ASSERT_GE(lines.size(), 20);
    std::map<int, int> sums;
    for (int i = lines.size() - 20; i < lines.size(); ++i) {
        // Skips the key and takes six numbers; whatever follows them on the line is left out of
        // the sum, as the opening ticks positions 1 to 6 only.
        const QStringList numbers = lines[i].split(QLatin1Char(' ')).mid(1, 6);
        int sum = 0;
        for (const QString& n : numbers)
            sum += n.toInt();
        // A sum not met before starts at 0 in the map, so this counts how many of the 20 drawings
        // have each sum.
        ++sums[sum];
    }
    const Seen seen = OpenAndDrive([&] { OpenFiltersAssistant(Opening(6, &w)); });
    EXPECT_EQ(seen.label, QStringLiteral("Total: 20 Drawings"));
    for (const auto& [sum, count] : sums)
        EXPECT_EQ(
            SqlValue(QStringLiteral("select Frequency from tmp where Value = ?"), {QString::number(sum)}),
            QString::number(count))
            << sum;
    // The counts made here add up to 20. The same total in the table means that no drawing was
    // counted under a sum not looked at above.
    EXPECT_EQ(SqlValue(QStringLiteral("select Frequency from tmp where Value = 'Total'")),
              QStringLiteral("20"));
}

TEST(AssistantWindow, AMissingDrawingsFileIsReportedAndTheWindowOpensEmpty) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(5));
    // The first opening loads five drawings, so an empty list from the second shows that they are
    // cleared and not shown again.
    const Seen first = OpenAndDrive([&] { OpenFiltersAssistant(Opening(1, &w)); });
    EXPECT_EQ(first.drawingKeys.size(), 5);
    QFile::remove(f.dir().file(QStringLiteral("Drawings/Test.Txt")));
    const Seen seen = OpenAndDrive([&] { OpenFiltersAssistant(Opening(1, &w)); });
    EXPECT_TRUE(seen.fromItems.isEmpty());
    EXPECT_TRUE(seen.drawingKeys.isEmpty());
    // Exactly one box over both openings: the first reports nothing and the second does not repeat
    // itself.
    ASSERT_EQ(f.messages().boxes().size(), 1u);
    EXPECT_TRUE(f.messages().boxes()[0].text.contains(QStringLiteral("has no drawings yet")))
        << f.messages().texts().toStdString();
}
