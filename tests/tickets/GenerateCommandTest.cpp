// Generate on the main window: every combination, wheel designs and custom wheels, position lines
// and random lines replace the store, show page 1, the counts and the report; refused jobs leave
// the store and the view as they were and report why.
#include "TicketsWindowFixture.h"

#include "platform/Colors.h"
#include "platform/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>

namespace {

// A store of three tickets shown in the grid before the command under test runs.
const std::string kOldStore = StoreOf({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}});

// The store is written behind the window's back and then loaded, so the window must already be
// shown. Clearing the messages last lets a test count just the boxes its own command brings up.
void ShowOldStore(MainWindowFixture& f, TfrmMaim& w) {
    WriteBytes(StorePath(f), kOldStore);
    w.ShowNewTicketStore();
    f.messages().clear();
}

// What must hold after a command that refused its job: the old store byte for byte, the old view,
// and one error box instead of the report.
void ExpectRefused(MainWindowFixture& f, TfrmMaim& w, const StoreView& before, const QString& error,
                   const std::string& what) {
    // The view in "before" has to be taken after ShowOldStore; otherwise the comparison would be
    // with a grid that did not yet hold the three tickets.
    EXPECT_EQ(ReadBytes(StorePath(f)), kOldStore) << what;
    ExpectSameView(ViewOf(w), before, what);
    EXPECT_EQ(GridRows(w).size(), 3u) << what;
    // Guards the boxes()[0] below. A failed ASSERT in a helper returns from the helper, not from
    // the test that called it.
    ASSERT_EQ(f.messages().boxes().size(), 1u) << what << ": " << f.messages().texts().toStdString();
    EXPECT_TRUE(f.messages().boxes()[0].text.contains(error))
        << what << ": " << f.messages().boxes()[0].text.toStdString();
    EXPECT_EQ(f.messages().boxes()[0].icon, MsgIcon::Error) << what;
}

// Expects the report to be the sole box since the messages were last cleared, so callers clear
// them before starting the command, mostly through ShowOldStore.
void ExpectReport(MainWindowFixture& f, long long tickets, const std::string& what) {
    ASSERT_EQ(f.messages().boxes().size(), 1u) << what << ": " << f.messages().texts().toStdString();
    const MessageRecord& box = f.messages().boxes()[0];
    EXPECT_EQ(box.text, GeneratedTip(tickets)) << what;
    EXPECT_EQ(box.caption, QStringLiteral("Tip")) << what;
    EXPECT_EQ(box.icon, MsgIcon::Information) << what;
    EXPECT_EQ(box.buttons, MsgButtons::OK) << what;
}

TEST(GenerateCommand, EveryCombinationFromEachWayToStartTheCommand) {
    // Pages hold 100 tickets, and a part page counts: 10 choose 5 is 252 tickets on 3 pages, 14
    // choose 5 is 2002 on 21, and five picks give a single ticket.
    const struct {
        const char* trigger;
        std::vector<int> picks;
        QString pages, total;
    } cases[] = {
        {"BitBtnBuild", {3, 9, 14, 21, 27, 33, 38, 41, 45, 49}, "Total: 3 Pages.", "Total: 252 Tickets."},
        {"buildTickets1", {3, 9, 14, 21, 27, 33, 38, 41, 45, 49}, "Total: 3 Pages.", "Total: 252 Tickets."},
        {"BuildeTickets1", {7, 8, 9, 10, 11}, "Total: 1 Pages.", "Total: 1 Tickets."},
        {"BitBtnBuild",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
         "Total: 21 Pages.",
         "Total: 2002 Tickets."},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        ShowOldStore(f, w);
        for (int n : c.picks)
            w.RzButton[n - 1]->click();
        // One trigger is a button and the other two are menu items looked up by name, whose
        // spellings differ in more than case, so the strings must stay exactly as they are.
        if (QLatin1String(c.trigger) == QLatin1String("BitBtnBuild"))
            w.BitBtnBuild->click();
        else
            w.MenuItem(QLatin1String(c.trigger))->trigger();

        const std::vector<std::vector<int>> expected = Combinations(c.picks, 5);
        EXPECT_EQ(ReadBytes(StorePath(f)), StoreOf(expected)) << c.trigger;
        EXPECT_EQ(w.LabelPage->text(), c.pages) << c.trigger;
        EXPECT_EQ(w.LabelTotal->text(), c.total) << c.trigger;
        EXPECT_EQ(TotalTickets, static_cast<long long>(expected.size()));
        EXPECT_EQ(CurrentPage, 1);
        EXPECT_EQ(w.DBGridEhTickets->toolTip(), QStringLiteral("Current Page: 1"));
        const std::vector<GridRow> rows = GridRows(w);
        // The grid holds page 1 alone: 252 tickets show 100 rows. The ASSERT keeps the loop below
        // from indexing past the expected tickets.
        ASSERT_EQ(rows.size(), std::min<std::size_t>(expected.size(), 100)) << c.trigger;
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i],
                      (GridRow{QString::number(i + 1), NumbersText(expected[i]), QStringLiteral(" ")}));
        ExpectReport(f, static_cast<long long>(expected.size()), c.trigger);
    }
}

// Writing every combination of many picks keeps the windows from answering for a while: the wait
// cursor stands until the new tickets are on view, and is gone by the report.
TEST(GenerateCommand, TheWaitCursorStandsWhileTheTicketsAreWritten) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    ShowOldStore(f, w);
    Pick(w, {3, 9, 14, 21, 27, 33, 38, 41, 45, 49});
    std::vector<int> cursors; // the cursor each time the grid takes new rows
    // The model reset is the moment the new rows come on view, so sampling there tells whether the
    // wait cursor is still up at that point. A missing override cursor is recorded as -1, which
    // differs from Qt::WaitCursor.
    QObject::connect(w.DBGridEhTickets->model(), &QAbstractItemModel::modelReset, &w, [&cursors] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        cursors.push_back(cursor != nullptr ? cursor->shape() : -1);
    });
    w.BitBtnBuild->click();
    // With no reset recorded, the loop below would pass without having checked anything.
    ASSERT_FALSE(cursors.empty());
    for (int cursor : cursors)
        EXPECT_EQ(cursor, Qt::WaitCursor);
    // Override cursors are stacked in Qt, so a null here means that each one set was also
    // restored.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "none left";
    ExpectReport(f, 252, "every combination");
}

TEST(GenerateCommand, FewerPicksThanDrawnChangeNothing) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    ShowOldStore(f, w);
    Pick(w, {4, 8, 15, 16});
    const StoreView before = ViewOf(w);
    // Four picks cannot make a ticket of five. This case is silent: no error box and no tip,
    // unlike the refusals that go through ExpectRefused.
    w.BitBtnBuild->click();
    EXPECT_EQ(ReadBytes(StorePath(f)), kOldStore);
    ExpectSameView(ViewOf(w), before, "four picks");
    EXPECT_EQ(GridRows(w).size(), 3u);
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
}

// Picks 03 08 17 25 40 44 49 of a 5/49 lottery and chooses the Wheels Generator.
TfrmMaim& ShowWheelLottery(MainWindowFixture& f) {
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    // Seven picks of a 5-number game select the designs whose file names start with "05-07-".
    // Tests must put those files in place before calling this, because the list of designs is read
    // from its current text or used straight afterwards.
    Pick(w, {3, 8, 17, 25, 40, 44, 49});
    w.RadWheels->setChecked(true);
    return w;
}

TEST(GenerateCommand, WheelDesignsInEitherLayout) {
    const std::vector<int> picks = {3, 8, 17, 25, 40, 44, 49};
    // A design line holds positions among the picks, not numbers, and the ticket is stored in
    // rising order: "07 06 01 02 05" becomes positions 1 2 5 6 7. A line with six positions, "2 3
    // 4 5 6 7", gives a ticket of its first five.
    const struct {
        const char* what;
        std::string design;
        std::vector<std::vector<int>> positions;
    } cases[] = {
        {"pairs",
         "01 02 03 04 05\r\n03 04 05 06 07\r\n07 06 01 02 05\r\n",
         {{1, 2, 3, 4, 5}, {3, 4, 5, 6, 7}, {1, 2, 5, 6, 7}}},
        {"pairs without blanks, LF", "0102030405\n0304050607\n", {{1, 2, 3, 4, 5}, {3, 4, 5, 6, 7}}},
        {"blank-separated",
         "1 2 3 4 5\r\n1 2 3 4 7\r\n2 3 4 5 6 7\r\n",
         {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 7}, {2, 3, 4, 5, 6}}},
        {"no line end at the end", "01 02 03 04 05\r\n02 03 04 05 06", {{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}}},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        // Other designs are cleared first so that the one written next is the one selected; the
        // ASSERT on the combo box below confirms it.
        ClearWheelDesigns(f);
        WriteDesign(f, QStringLiteral("05-07-Alpha.Wheels"), c.design);
        TfrmMaim& w = ShowWheelLottery(f);
        ASSERT_EQ(w.ComFormula->currentText(), QStringLiteral("Alpha"));
        ShowOldStore(f, w);
        w.BitBtnBuild->click();

        std::vector<std::vector<int>> tickets;
        for (const std::vector<int>& line : c.positions) {
            std::vector<int> ticket;
            // Positions count from 1: {2, 3, 4, 5, 6} picks 08 17 25 40 44 out of the seven.
            for (int p : line)
                ticket.push_back(picks[p - 1]);
            tickets.push_back(ticket);
        }
        EXPECT_EQ(ReadBytes(StorePath(f)), StoreOf(tickets)) << c.what;
        // After a wheel the labels read "Total 1 Pages." without a colon, while the other
        // generators write "Total: 1 Pages.". The difference is part of what is checked.
        EXPECT_EQ(w.LabelPage->text(), QStringLiteral("Total 1 Pages.")) << c.what;
        EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total %1 Tickets.").arg(tickets.size())) << c.what;
        ASSERT_EQ(GridRows(w).size(), tickets.size()) << c.what;
        EXPECT_EQ(GridRows(w).back().tickets, NumbersText(tickets.back())) << c.what;
        ExpectReport(f, static_cast<long long>(tickets.size()), c.what);
    }
}

TEST(GenerateCommand, EveryListedShippedDesignGivesOneTicketALine) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    // Ten picks of a 6-number game, so the designs listed are those for 6 of 10, and the file path
    // below is asked for with the same 10.
    Pick(w, {2, 9, 13, 18, 22, 27, 31, 36, 40, 47});
    w.RadWheels->setChecked(true);
    if (w.ComFormula->count() == 0)
        GTEST_SKIP() << "no wheel design for 6 of 10 numbers in Formula";
    for (int i = 0; i < w.ComFormula->count(); ++i) {
        w.ComFormula->setCurrentIndex(i);
        const QString design = w.ComFormula->currentText();
        // Lines are counted straight from the file, skipping empty ones. The information panel,
        // the total label and the report must then agree with this one number.
        const qsizetype lines = QString::fromStdString(ReadBytes(w.WheelFilePath(10, design)))
                                    .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)
                                    .size();
        EXPECT_EQ(w.MemInfo->toPlainText().split(QLatin1Char('\n')).value(1),
                  QStringLiteral("Total: %1 Lines.").arg(lines));
        // The same window serves the whole loop, so the report of the previous design has to go
        // before ExpectReport counts boxes.
        f.messages().clear();
        w.BitBtnBuild->click();
        EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total %1 Tickets.").arg(lines))
            << design.toStdString();
        ExpectReport(f, lines, design.toStdString());
    }
}

TEST(GenerateCommand, WithoutADesignNothingAtAllHappens) {
    // The first case has a sound design, but for eight picks while seven are chosen. In the other
    // two the file fits the picks and yields no ticket line.
    const struct {
        const char* what;
        const char* file;
        std::string bytes;
    } cases[] = {
        {"no design for seven picks", "05-08-Alpha.Wheels", "01 02 03 04 05\r\n"},
        {"an empty design", "05-07-Alpha.Wheels", ""},
        {"a design of blank lines", "05-07-Alpha.Wheels", "\r\n  \r\n"},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        ClearWheelDesigns(f);
        WriteDesign(f, QLatin1String(c.file), c.bytes);
        TfrmMaim& w = ShowWheelLottery(f);
        ShowOldStore(f, w);
        const StoreView before = ViewOf(w);
        // Kept because Generate works with this shared list of selected texts; a run that makes
        // nothing must leave it as it was too.
        const QStringList selection = SelectedNumberTexts;
        w.BitBtnBuild->click();
        EXPECT_EQ(ReadBytes(StorePath(f)), kOldStore) << c.what;
        ExpectSameView(ViewOf(w), before, c.what);
        EXPECT_EQ(SelectedNumberTexts, selection) << c.what;
        EXPECT_TRUE(f.messages().boxes().empty()) << c.what << ": " << f.messages().texts().toStdString();
    }
}

TEST(GenerateCommand, ABadWheelLineLeavesTheStoreAndReportsTheLine) {
    const struct {
        const char* what;
        std::string design;
        const char* error;
    } cases[] = {
        {"position beyond the picks", "01 02 03 04 05\r\n03 04 05 06 08\r\n", "line 2"},
        {"position 0", "1 2 3 4 5\r\n0 2 3 4 5 6\r\n", "line 2"},
        {"a letter", "01 02 03 04 05\r\n01 02 03 04 0x\r\n", "line 2"},
        {"too few positions", "01 02 03 04 05\r\n01 02 03 04\r\n", ""},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        ClearWheelDesigns(f);
        WriteDesign(f, QStringLiteral("05-07-Alpha.Wheels"), c.design);
        TfrmMaim& w = ShowWheelLottery(f);
        ShowOldStore(f, w);
        const StoreView before = ViewOf(w);
        w.BitBtnBuild->click();
        ExpectRefused(f, w, before, QLatin1String(c.error), c.what);
    }
}

// Five picks on the Wheels Generator (a design for them in Formula) with the custom wheel of
// these bytes loaded.
TfrmMaim& LoadCustomWheelOnFivePicks(MainWindowFixture& f, const std::string& wheel) {
    ClearWheelDesigns(f);
    // The wheel design makes the Wheels Generator usable for five picks; the custom wheel then
    // takes its place.
    WriteDesign(f, QStringLiteral("05-05-Alpha.Wheels"), "01 02 03 04 05\r\n");
    const QString custom = f.dir().file(QStringLiteral("custom.txt"));
    WriteBytes(custom, wheel);
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    Pick(w, {3, 8, 17, 25, 40});
    w.RadWheels->setChecked(true);
    w.advwheelCheckBox->setChecked(true);
    // The answer for the file dialog must be queued before the click that asks for it.
    f.messages().queueFile(custom);
    w.customwheelCheckBox->click();
    return w;
}

TEST(GenerateCommand, CustomWheelOnArrangedNumbers) {
    MainWindowFixture f;
    TfrmMaim& w = LoadCustomWheelOnFivePicks(f, "01 02 03 04 05\r\n1 2 3 4 5\r\n05 04 03 02 01");
    w.ArrangedNumbers = QStringList{"17", "03", "25", "40", "08"};
    // The red font is the mark that an arrangement is in force, so setting the list alone would
    // not be enough. The custom wheel check box shows its loaded state in the same way.
    SetFontColor(w.arrangeButton, clRed);
    ASSERT_EQ(FontColor(w.customwheelCheckBox), clRed);
    ShowOldStore(f, w);

    w.BitBtnBuild->click();
    // Blank-separated lines whose blank-free lengths differ from the pairs of the first: every
    // line of the custom wheel is read on its own.
    const std::vector<int> ticket = {3, 8, 17, 25, 40};
    // All three lines name all five positions, so after sorting they give the same ticket three
    // times. Repeats are kept, not merged.
    EXPECT_EQ(ReadBytes(StorePath(f)), StoreOf({ticket, ticket, ticket}))
        << f.messages().texts().toStdString();
    // The run leaves the selected texts in arranged order, not in rising order.
    EXPECT_EQ(SelectedNumberTexts, (QStringList{"17", "03", "25", "40", "08"}));
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total 3 Tickets."));
    ExpectReport(f, 3, "custom wheel");
}

// The Standard page's writers make tickets of 2 to 16 numbers (every combination) and of 2 to 7
// (wheels): a lottery whose tickets hold another count is told so, and the store keeps its
// tickets; the information panel counts no lines that would not be written.
TEST(GenerateCommand, TicketSizesTheStandardWritersDoNotMakeAreRefusedBeforeTheStoreChanges) {
    // QString::arg replaces every occurrence of the lowest place marker, so one call fills both %1
    // in the message.
    const QString fullRefusal = QStringLiteral(
        "The Full Generator makes tickets of 2 to 16 numbers, and a ticket of Test holds %1: no tickets "
        "were generated.\nThe Random page makes tickets of %1.");
    const QString wheelRefusal = QStringLiteral(
        "The Wheels Generator makes tickets of 2 to 7 numbers, and a ticket of Test holds %1: no tickets "
        "were generated.\nThe Random page makes tickets of %1.");
    // The sizes lie just outside the limits where it matters: 17 for the Full Generator, 8 for
    // wheels, and 1 for both. Picks are at least as many as the ticket size, so that too few picks
    // cannot be the cause of the outcome.
    const struct {
        const char* what;
        int from, match, picks;
        const char* design; // a wheel design for the picks, or nullptr: the Full Generator
        QString message;
    } cases[] = {
        {"20 of 80, 27 picks", 80, 20, 27, nullptr, fullRefusal.arg(QLatin1String("20 numbers"))},
        {"17 of 40", 40, 17, 17, nullptr, fullRefusal.arg(QLatin1String("17 numbers"))},
        {"1 of 10", 10, 1, 3, nullptr, fullRefusal.arg(QLatin1String("1 number"))},
        {"8 of 40 on a wheel", 40, 8, 9, "08-09-Alpha.Wheels", wheelRefusal.arg(QLatin1String("8 numbers"))},
        {"1 of 10 on a wheel", 10, 1, 3, "01-03-Alpha.Wheels", wheelRefusal.arg(QLatin1String("1 number"))},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        ClearWheelDesigns(f);
        // One line of nine positions is long enough for a ticket of 8, so the refusal comes from
        // the ticket size and not from a short line.
        if (c.design != nullptr)
            WriteDesign(f, QLatin1String(c.design), "01 02 03 04 05 06 07 08 09\r\n");
        TfrmMaim& w = ShowTestLottery(f, c.from, c.match);
        for (int n = 1; n <= c.picks; ++n)
            w.RzButton[n - 1]->click();
        if (c.design != nullptr)
            w.RadWheels->setChecked(true);
        // The second line of the panel holds the line count. It must already say 0 before Generate
        // is pressed.
        EXPECT_EQ(w.MemInfo->toPlainText().split(QLatin1Char('\n')).value(1),
                  QStringLiteral("Total: 0 Lines."))
            << c.what;
        ShowOldStore(f, w);
        const StoreView before = ViewOf(w);
        w.BitBtnBuild->click();
        EXPECT_EQ(ReadBytes(StorePath(f)), kOldStore) << c.what;
        ExpectSameView(ViewOf(w), before, c.what);
        // ExpectRefused does not fit here: this refusal is a "Tip" with the information icon, not
        // an error box.
        ASSERT_EQ(f.messages().boxes().size(), 1u) << c.what << ": " << f.messages().texts().toStdString();
        EXPECT_EQ(f.messages().boxes()[0].text, c.message) << c.what;
        EXPECT_EQ(f.messages().boxes()[0].caption, QStringLiteral("Tip")) << c.what;
        EXPECT_EQ(f.messages().boxes()[0].icon, MsgIcon::Information) << c.what;
    }
}

// A 20 of 80 game has no wheel design; a custom wheel loaded for it cannot be written either, and
// Generate says why instead of doing nothing.
TEST(GenerateCommand, ACustomWheelOfTicketsTooLongForTheWheelWriterIsRefused) {
    MainWindowFixture f;
    ClearWheelDesigns(f);
    const QString custom = f.dir().file(QStringLiteral("custom.txt"));
    std::string line;
    // Builds "01 02 ... 20" with a line end, using a leading zero below 10 and a blank after each
    // number but the last. The file gets this line twice.
    for (int p = 1; p <= 20; ++p)
        line += (p < 10 ? "0" : "") + std::to_string(p) + (p < 20 ? " " : "\r\n");
    WriteBytes(custom, line + line);
    TfrmMaim& w = ShowTestLottery(f, 80, 20);
    for (int n = 1; n <= 27; ++n)
        w.RzButton[n - 1]->click();
    w.RadWheels->setChecked(true);
    ShowOldStore(f, w);
    // Without a custom wheel there is no design for the game: nothing at all happens.
    w.BitBtnBuild->click();
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();

    w.advwheelCheckBox->click();
    f.messages().queueFile(custom);
    w.customwheelCheckBox->click();
    // Red shows that the wheel was accepted on loading; it is Generate that turns it down, because
    // its tickets hold 20 numbers.
    ASSERT_EQ(FontColor(w.customwheelCheckBox), clRed);
    EXPECT_EQ(w.MemInfo->toPlainText().split(QLatin1Char('\n')).value(1), QStringLiteral("Total: 0 Lines."));
    // Taken after the custom wheel is loaded, so the comparison covers just what the second click
    // does.
    const StoreView before = ViewOf(w);
    w.BitBtnBuild->click();
    EXPECT_EQ(ReadBytes(StorePath(f)), kOldStore);
    ExpectSameView(ViewOf(w), before, "custom wheel of 20");
    EXPECT_EQ(
        f.messages().texts(),
        QStringLiteral("The Wheels Generator makes tickets of 2 to 7 numbers, and a ticket of Test holds 20 "
                       "numbers: no tickets were generated.\nThe Random page makes tickets of 20 numbers."));
}

// The count shown for a custom wheel is the count of tickets Generate writes: blank lines hold none.
TEST(GenerateCommand, ACustomWheelWithBlankLinesWritesTheTicketsItCounts) {
    MainWindowFixture f;
    TfrmMaim& w = LoadCustomWheelOnFivePicks(f, "01 02 03 04 05\r\n\r\n05 04 03 02 01\r\n");
    // The file has three line ends but a blank middle line, so the panel says 2, the same number
    // as the tickets written below.
    EXPECT_EQ(w.MemInfo->toPlainText().split(QLatin1Char('\n')).value(1), QStringLiteral("Total: 2 Lines."));
    // ShowOldStore is not called here, so whatever loading the wheel reported is cleared by hand
    // before the report is counted.
    f.messages().clear();
    w.BitBtnBuild->click();
    const std::vector<int> ticket = {3, 8, 17, 25, 40};
    EXPECT_EQ(ReadBytes(StorePath(f)), StoreOf({ticket, ticket}));
    ExpectReport(f, 2, "custom wheel with a blank line");
}

TEST(GenerateCommand, ArrangedPositionsPickTheArrangedNumbers) {
    MainWindowFixture f;
    ClearWheelDesigns(f);
    WriteDesign(f, QStringLiteral("05-06-Alpha.Wheels"), "01 02 03 04 05\r\n02 03 04 05 06\r\n");
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    Pick(w, {3, 8, 17, 25, 40, 44});
    w.RadWheels->setChecked(true);
    w.advwheelCheckBox->setChecked(true);
    w.ArrangedNumbers = QStringList{"44", "17", "03", "25", "40", "08"};
    SetFontColor(w.arrangeButton, clRed);
    ShowOldStore(f, w);
    w.BitBtnBuild->click();
    EXPECT_EQ(ReadBytes(StorePath(f)), StoreOf({{3, 17, 25, 40, 44}, {3, 8, 17, 25, 40}}));

    // Without the advanced controls enabled the arrangement is not used.
    w.RadFullWheels->setChecked(true);
    // Going to the Full Generator and back leaves the advanced controls disabled.
    w.RadWheels->setChecked(true);
    // The font is made red again so that the disabled button is the one thing that can keep the
    // arrangement out of use.
    SetFontColor(w.arrangeButton, clRed);
    ASSERT_FALSE(w.arrangeButton->isEnabled());
    // The picks are put back in rising order for the second run, where positions 1 to 5 and 2 to 6
    // give 3 8 17 25 40 and 8 17 25 40 44.
    SelectedNumberTexts = QStringList{"03", "08", "17", "25", "40", "44"};
    w.BitBtnBuild->click();
    EXPECT_EQ(ReadBytes(StorePath(f)), StoreOf({{3, 8, 17, 25, 40}, {8, 17, 25, 40, 44}}));
}

TEST(GenerateCommand, PositionLinesBecomeTheStore) {
    // Tickets are the product of the filled rows, with the last row changing fastest: 2 * 1 * 2 *
    // 1 * 1 = 4 in the first case. An empty row is skipped with a message and shortens the ticket,
    // "10-11" stands for two numbers, and a number repeated across rows is kept. A single filled
    // row gives no lines.
    const struct {
        const char* what;
        std::vector<QString> rows; // the five main rows
        std::string lines;
        std::vector<std::vector<int>> tickets;
        QStringList empty; // messages for empty rows
    } cases[] = {
        {"one number each but row 2",
         {"03 07", "12", "20 21", "30", "41"},
         "03 12 20 30 41 \r\n03 12 21 30 41 \r\n07 12 20 30 41 \r\n07 12 21 30 41 \r\n",
         {{3, 12, 20, 30, 41}, {3, 12, 21, 30, 41}, {7, 12, 20, 30, 41}, {7, 12, 21, 30, 41}},
         {}},
        {"row 3 empty",
         {"01 02", "03", "", "05", "09"},
         "01 03 05 09 \r\n02 03 05 09 \r\n",
         {{1, 3, 5, 9}, {2, 3, 5, 9}},
         {"Position: 3 numbers is empty!"}},
        {"a range and a repeat",
         {"05", "05 9", "10-11", "", ""},
         "05 05 10 \r\n05 05 11 \r\n05 09 10 \r\n05 09 11 \r\n",
         {{5, 5, 10}, {5, 5, 11}, {5, 9, 10}, {5, 9, 11}},
         {"Position: 4 numbers is empty!", "Position: 5 numbers is empty!"}},
        {"one row only",
         {"", "", "07 08", "", ""},
         "",
         {},
         {"Position: 1 numbers is empty!", "Position: 2 numbers is empty!", "Position: 4 numbers is empty!",
          "Position: 5 numbers is empty!"}},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        ShowOldStore(f, w);
        w.posRzEdit[7]->setText(QStringLiteral("44")); // a hidden row takes no part
        for (int i = 0; i < 5; ++i)
            w.posRzEdit[i]->setText(c.rows[i]);
        w.GenRzPageControl->setCurrentIndex(1);
        w.BitBtnBuild->click();

        // The lines file is an intermediate result with its own format, a blank after each number
        // and CRLF, so it is checked apart from the store built from it.
        EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("poslinesfile.txt"))), c.lines) << c.what;
        EXPECT_EQ(ReadBytes(StorePath(f)), c.tickets.empty() ? std::string() : StoreOf(c.tickets)) << c.what;
        QStringList shown;
        for (const MessageRecord& box : f.messages().boxes())
            shown << box.text;
        QStringList expected = c.empty;
        // The report comes last, after one message for each empty row in row order, and appears
        // even when the count is 0.
        expected << GeneratedTip(c.tickets.size());
        EXPECT_EQ(shown, expected) << c.what;
        EXPECT_EQ(w.LabelPage->text(), QStringLiteral("Total: %1 Pages.").arg(c.tickets.empty() ? 0 : 1));
        EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: %1 Tickets.").arg(c.tickets.size()));
        EXPECT_EQ(GridRows(w).size(), c.tickets.size()) << c.what;
    }
}

TEST(GenerateCommand, BadPositionTextsAreRefusedBeforeAnythingIsWritten) {
    const struct {
        const char* what;
        QString row2;
        const char* error;
    } cases[] = {
        {"not a number list", "03 x7", "'x7' is not a valid integer value"},
        {"two blanks", "03  07", "is not a valid integer value"},
        {"above the pool", "03 50", "Position: 2 holds 50"},
        {"zero", "00 07", "Position: 2 holds 0"},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        // Old contents in the lines file show that the texts are checked before this file is
        // opened, not merely before the store is.
        WriteBytes(f.dir().file(QStringLiteral("poslinesfile.txt")), "old lines\r\n");
        ShowOldStore(f, w);
        // Rows get 1, 11, 21, 31 and 41, all valid in a 49-number pool, and then row 2 alone is
        // replaced by the bad text.
        for (int i = 0; i < 5; ++i)
            w.posRzEdit[i]->setText(QStringLiteral("%1").arg(10 * i + 1));
        w.posRzEdit[1]->setText(c.row2);
        w.GenRzPageControl->setCurrentIndex(1);
        const StoreView before = ViewOf(w);
        w.BitBtnBuild->click();
        ExpectRefused(f, w, before, QLatin1String(c.error), c.what);
        EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("poslinesfile.txt"))), "old lines\r\n") << c.what;
    }
}

TEST(GenerateCommand, RandomPageImportsTheLastRandomLines) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5, 1);
    // Lines of another lottery's draw size are imported as they stand.
    WriteBytes(f.dir().file(QStringLiteral("randomlines.txt")),
               "01 02 03 04 05 \r\n10 20 30 40 49 \r\n07 08 09 10 11 12 \r\n");
    // The lottery has a bonus ball and the memo holds candidates, so bonus numbers would show in
    // the tickets if this page used them.
    w.bounsMemo->setPlainText(QStringLiteral("03 07"));
    ShowOldStore(f, w);
    w.GenRzPageControl->setCurrentIndex(2);
    EXPECT_EQ(w.BitBtnBuild->text(), QStringLiteral("Add to Tickets >>"));
    w.BitBtnBuild->click();
    EXPECT_EQ(ReadBytes(StorePath(f)),
              StoreOf({{1, 2, 3, 4, 5}, {10, 20, 30, 40, 49}, {7, 8, 9, 10, 11, 12}}))
        << "no bonus numbers off the Standard page";
    EXPECT_EQ(w.LabelPage->text(), QStringLiteral("Total: 1 Pages."));
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 3 Tickets."));
    ExpectReport(f, 3, "random lines");
}

TEST(GenerateCommand, AMissingRandomLinesFileIsReportedAndChangesNothing) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    // Removed in case the fixture's folder already has one, so the file is certain to be absent.
    QFile::remove(f.dir().file(QStringLiteral("randomlines.txt")));
    ShowOldStore(f, w);
    w.GenRzPageControl->setCurrentIndex(2);
    const StoreView before = ViewOf(w);
    w.BitBtnBuild->click();
    // The error has to name the file, which tells the user what is lacking.
    ExpectRefused(f, w, before, QStringLiteral("randomlines.txt"), "no random lines");
}

TEST(GenerateCommand, BonusNumbersFollowTheStandardGenerators) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5, 1);
    Pick(w, {1, 2, 3, 4, 5, 6});
    w.allbRadioButton->click();
    w.bounsMemo->setPlainText(QStringLiteral("03 07 11"));
    ShowOldStore(f, w);
    w.BitBtnBuild->click();
    // Six picks give 6 combinations of five, and each is written once per bonus candidate, so 6 *
    // 3 = 18. The bonus changes fastest and stands last in the ticket, out of the sorted order: 1
    // 2 3 4 5 is followed by 3, then 7, then 11.
    std::vector<std::vector<int>> tickets;
    for (std::vector<int> ticket : Combinations({1, 2, 3, 4, 5, 6}, 5))
        for (int bonus : {3, 7, 11}) {
            ticket.push_back(bonus);
            tickets.push_back(ticket);
            // Takes the bonus off again so that the next candidate follows the same five numbers.
            ticket.pop_back();
        }
    EXPECT_EQ(ReadBytes(StorePath(f)), StoreOf(tickets));
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 18 Tickets."));
    ExpectReport(f, 18, "bonus in All mode");
}

TEST(GenerateCommand, BonusCandidatesThatCannotServeAreRefusedBeforeTheStoreIsTouched) {
    const struct {
        const char* what;
        int bonusBalls;
        QString memo;
    } cases[] = {
        {"one candidate for two bonus balls", 2, "07"},
        {"blanks only", 1, "   "},
        {"not a number list", 1, "03 x"},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5, c.bonusBalls);
        // Six picks are enough for the five drawn, so the main numbers are in order and just the
        // bonus candidates can stop the run.
        Pick(w, {1, 2, 3, 4, 5, 6});
        w.allbRadioButton->click();
        w.bounsMemo->setPlainText(c.memo);
        ShowOldStore(f, w);
        const StoreView before = ViewOf(w);
        w.BitBtnBuild->click();
        // QString() fits whatever the box says, so this holds the refusal and its error icon but
        // not the wording.
        ExpectRefused(f, w, before, QString(), c.what);
    }
}

TEST(GenerateCommand, AStoreThatCannotBeWrittenIsReportedWithoutTheCount) {
    const struct {
        const char* what;
        int page;
        const char* blocked; // a folder put where the command writes a file
    } cases[] = {
        {"every combination", 0, "Data/Tickets.Txt"},
        {"position lines", 1, "Data/Tickets.Txt"},
        {"the position lines file", 1, "poslinesfile.txt"},
        {"random lines", 2, "Data/Tickets.Txt"},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        // Picks, position rows and random lines are all made valid, whichever page is under test,
        // so the blocked path is the one thing that can fail.
        Pick(w, {1, 2, 3, 4, 5, 6});
        for (int i = 0; i < 5; ++i)
            w.posRzEdit[i]->setText(QStringLiteral("%1 %2").arg(NumberText(i + 1), NumberText(i + 10)));
        WriteBytes(f.dir().file(QStringLiteral("randomlines.txt")), "01 02 03 04 05 \r\n");
        // A file and a folder cannot share a name, so the file goes first. The "keep" file then
        // makes the folder non-empty, which also stops it from being replaced or removed as an
        // empty folder could be.
        QFile::remove(f.dir().file(QLatin1String(c.blocked)));
        WriteBytes(f.dir().file(QLatin1String(c.blocked) + QStringLiteral("/keep")), "x");
        // ShowOldStore cannot be used, as its store path may be the folder itself. The view
        // compared is the one the window opened with.
        const StoreView before = ViewOf(w);
        f.messages().clear();
        w.GenRzPageControl->setCurrentIndex(c.page);
        w.BitBtnBuild->click();
        ASSERT_EQ(f.messages().boxes().size(), 1u) << c.what << ": " << f.messages().texts().toStdString();
        EXPECT_EQ(f.messages().boxes()[0].icon, MsgIcon::Error) << c.what;
        // A failed write must not be followed by, or turned into, the usual count of tickets.
        EXPECT_FALSE(f.messages().boxes()[0].text.startsWith(QStringLiteral("Total Generates"))) << c.what;
        ExpectSameView(ViewOf(w), before, c.what);
        EXPECT_EQ(ReadBytes(f.dir().file(QLatin1String(c.blocked) + QStringLiteral("/keep"))), "x") << c.what;
    }
}

TEST(GenerateCommand, PageChangeSetsTheButtonCaption) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    // The order goes 2, 1, 2, 0 so that the caption is seen to change back on leaving the Random
    // page for either of the other two.
    for (int page : {2, 1, 2, 0}) {
        w.GenRzPageControl->setCurrentIndex(page);
        EXPECT_EQ(w.BitBtnBuild->text(),
                  page == 2 ? QStringLiteral("Add to Tickets >>") : QStringLiteral("Generate Tickets >>"));
    }
}

} // namespace

// The default lottery draws 5 numbers of 55 and a bonus ball from 1 to 42: each generator that
// writes bonus numbers refuses 43 alike, with the store and the view as they were.
TEST(GenerateCommand, EveryGeneratorRefusesNumbersOutsideTheBonusPool) {
    const QString refusal = QStringLiteral("43 is not a bonus number: bonus numbers run from 1 to 42.");
    // The 43 follows a valid 07 in both cases, so a check of the first candidate alone would let
    // it through.
    const struct {
        const char* what;
        std::function<void(TfrmMaim&)> prepare;
    } cases[] = {
        {"Standard page, bonus memo",
         [](TfrmMaim& w) {
             Pick(w, {1, 2, 3, 4, 5, 6});
             w.allbRadioButton->click();
             w.bounsMemo->setPlainText(QStringLiteral("07 43"));
         }},
        {"Position page, bonus row",
         [](TfrmMaim& w) {
             w.GenRzPageControl->setCurrentIndex(1);
             // This check box brings the bonus row into use. With five main rows it is the sixth
             // edit, index 5.
             w.bounRzCheckBox->setChecked(true);
             for (int i = 0; i < 5; ++i)
                 w.posRzEdit[i]->setText(QStringLiteral("%1").arg(10 * i + 1));
             w.posRzEdit[5]->setText(QStringLiteral("07 43"));
         }},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        // Uses the default lottery instead of ShowTestLottery, since the bonus pool of 42 belongs
        // to it. The preparation runs before ShowOldStore, so messages it may cause are cleared.
        TfrmMaim& w = f.show();
        c.prepare(w);
        ShowOldStore(f, w);
        const StoreView before = ViewOf(w);
        w.BitBtnBuild->click();
        ExpectRefused(f, w, before, refusal, c.what);
    }

    // The Random page draws its bonus numbers from 1 to "Bouns Max:", which offers no 43.
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    // findText gives -1 when no entry matches. As 42 is the current choice, the limit is kept by
    // what the box offers and no refusal is needed on this page.
    EXPECT_EQ(w.bounmaxRzComboBox->findText(QStringLiteral("43")), -1);
    EXPECT_EQ(w.bounmaxRzComboBox->currentText(), QStringLiteral("42"));
}
