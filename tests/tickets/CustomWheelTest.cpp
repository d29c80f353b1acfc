// The advanced wheel controls: loading a custom wheel file and converting the tickets to one.
#include "TicketsWindowFixture.h"

#include "platform/Colors.h"
#include "platform/Controls.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// Split into lines so that a test can replace the one line a custom wheel changes, index 1, and
// still compare all the others.
QStringList InfoLines(const TfrmMaim& w) {
    return w.MemInfo->toPlainText().split(QLatin1Char('\n'));
}

// Seven picks on the Wheels Generator with the advanced controls enabled.
TfrmMaim& ShowAdvancedWheel(MainWindowFixture& f) {
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    Pick(w, {3, 8, 17, 25, 40, 44, 49});
    // The kind of wheel is chosen before the advanced box is ticked, as that box is enabled under
    // RadWheels and disabled under RadFullWheels.
    w.RadWheels->setChecked(true);
    w.advwheelCheckBox->setChecked(true);
    return w;
}

TEST(CustomWheel, TheAdvancedBoxEnablesArrangeAndCustomWheel) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    w.RadWheels->setChecked(true);
    ASSERT_TRUE(w.advwheelCheckBox->isEnabled());
    // The box starts unticked, so the first click turns it on. Ending on true leaves it ticked for
    // the checks below, which show that choosing full wheels disables the two controls even then.
    for (bool on : {true, false, true}) {
        w.advwheelCheckBox->click();
        EXPECT_EQ(w.arrangeButton->isEnabled(), on);
        EXPECT_EQ(w.customwheelCheckBox->isEnabled(), on);
    }
    w.RadFullWheels->setChecked(true);
    EXPECT_FALSE(w.advwheelCheckBox->isEnabled());
    EXPECT_FALSE(w.arrangeButton->isEnabled());
    EXPECT_FALSE(w.customwheelCheckBox->isEnabled());
}

TEST(CustomWheel, LoadingAFileCountsItsLinesAndUntickingPutsTheCountBack) {
    const struct {
        const char* what;
        const char* file; // nullptr: the dialog is cancelled
        std::string bytes;
        QString line2; // MemInfo's second line while ticked ("" = unchanged)
        bool loaded;
        // Blank lines count here but not in line2: "x", an empty line and a line of two spaces
        // make 3 lines, yet a total of 1.
        int lines; // CustomWheelLines afterwards
    } cases[] = {
        {"three lines", "wheel.txt", "01 02 03 04 05\r\n1 2 3 4 6\r\n07 06 05 04 03\r\n", "Total: 3 Lines.",
         true, 3},
        // Every line is kept as it stands; blank lines hold no ticket and are not counted.
        {"lines as they stand", "wheel.Txt", "x\n\n  \n", "Total: 1 Lines.", true, 3},
        {"three lines, one blank", "wheel.txt", "01 02 03 04 05\r\n\r\n1 2 3 4 6\r\n", "Total: 2 Lines.",
         true, 3},
        {"cancelled", nullptr, "", "", false, 0},
        {"an empty file", "empty.txt", "", "", false, 0},
        {"blank lines only", "blank.txt", "\r\n  \r\n", "", false, 0},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowAdvancedWheel(f);
        // Taken before the file is loaded, to serve twice: as the base of the expected text and as
        // what unticking must bring back.
        const QStringList before = InfoLines(w);
        if (c.file != nullptr) {
            const QString path = f.dir().file(QLatin1String(c.file));
            WriteBytes(path, c.bytes);
            // Queued before the click, because the dialog opens and is answered while the click is
            // handled. With nothing queued the dialog counts as cancelled.
            f.messages().queueFile(path);
        }
        w.customwheelCheckBox->click();
        // Stops the test here when no dialog came up, as the next check reads the first one.
        ASSERT_EQ(f.messages().fileDialogs().size(), 1u) << c.what;
        EXPECT_EQ(f.messages().fileDialogs()[0].caption, QStringLiteral("Load Custom Wheel File..."))
            << c.what;
        EXPECT_EQ(w.customwheelCheckBox->isChecked(), c.loaded) << c.what;
        EXPECT_EQ(FontColor(w.customwheelCheckBox), c.loaded ? clRed : clNavy) << c.what;
        QStringList expected = before;
        // Only the second line may differ, so a load that touches another line of the memo fails
        // too.
        if (c.loaded)
            expected[1] = c.line2;
        EXPECT_EQ(InfoLines(w), expected) << c.what;
        EXPECT_EQ(w.CustomWheelLines.size(), c.lines) << c.what;
        // A file without a single ticket is an error with a message and leaves the box unticked; a
        // cancelled dialog leaves it unticked without a word.
        if (!c.loaded && c.file != nullptr) {
            ASSERT_EQ(f.messages().boxes().size(), 1u);
            EXPECT_EQ(f.messages().boxes()[0].text, QStringLiteral("Load Custom Wheel File Error!"));
            EXPECT_EQ(f.messages().boxes()[0].caption, QStringLiteral("Error!"));
            EXPECT_TRUE(w.CustomWheelLines.isEmpty());
        } else {
            EXPECT_TRUE(f.messages().boxes().empty()) << c.what << ": " << f.messages().texts().toStdString();
        }

        // After a failed load the box is already off and this changes nothing, so the same two
        // checks hold for every case.
        w.customwheelCheckBox->setChecked(false);
        EXPECT_EQ(FontColor(w.customwheelCheckBox), clNavy) << c.what;
        EXPECT_EQ(InfoLines(w), before) << c.what;
    }
}

// The store holds these tickets; the arrangement 17 03 25 40 08 is in force.
struct ConversionCase {
    const char* what;
    std::vector<std::vector<int>> tickets;
    std::string output;
};

// The arrangement gives 17 position 01, 03 position 02, 25 position 03, 40 position 04 and 08
// position 05. The ticket 3 8 17 25 40 thus becomes 02 05 01 03 04, in the ticket's own order. A
// number outside the arrangement is left out, so 11 shortens its line to four positions, and a
// ticket with none of the numbers still takes an empty line. The sixth number 17 is not written
// although it has a position, since the draw size is 5.
TEST(CustomWheel, ConvertWritesEveryTicketAsPositionsInTheArrangement) {
    const ConversionCase cases[] = {
        {"one ticket", {{3, 8, 17, 25, 40}}, "02 05 01 03 04\r\n"},
        {"a number outside the arrangement",
         {{3, 8, 11, 25, 40}, {17, 25, 40, 8, 3}},
         "02 05 03 04\r\n01 03 04 05 02\r\n"},
        {"no number of the arrangement", {{1, 2, 4, 5, 6}}, "\r\n"},
        {"bonus numbers past the draw size", {{3, 8, 17, 25, 40, 17}}, "02 05 01 03 04\r\n"},
    };
    for (const ConversionCase& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        WriteBytes(StorePath(f), StoreOf(c.tickets));
        w.ArrangedNumbers = QStringList{"17", "03", "25", "40", "08"};
        const QString path = f.dir().file(QStringLiteral("wheel.Txt"));
        f.messages().queueFile(path);
        w.MenuItem(QStringLiteral("ConvertTicketstoWheel1"))->trigger();
        // A missing file would read as empty, so even the case that expects a bare line end shows
        // that the file was written.
        EXPECT_EQ(ReadBytes(path), c.output) << c.what;
        EXPECT_TRUE(f.messages().boxes().empty()) << c.what << ": " << f.messages().texts().toStdString();
    }
}

// A name ending in .txt or .Txt stays as chosen and any other here gets .Txt added. The match is
// on exact case: wheel.TXT becomes wheel.TXT.Txt.
TEST(CustomWheel, ConvertNamesTheFileAndAsksBeforeReplacingIt) {
    const struct {
        const char* chosen;
        const char* written;
        bool exists;
        int answer;
        bool replaced;
    } cases[] = {
        {"wheel", "wheel.Txt", false, mrYes, true},     {"wheel.txt", "wheel.txt", false, mrYes, true},
        {"wheel.Txt", "wheel.Txt", false, mrYes, true}, {"wheel.TXT", "wheel.TXT.Txt", false, mrYes, true},
        {"wheel", "wheel.Txt", true, mrYes, true},      {"wheel", "wheel.Txt", true, mrNo, false},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        WriteBytes(StorePath(f), StoreOf({{3, 8, 17, 25, 40}}));
        w.ArrangedNumbers = QStringList{"17", "03", "25", "40", "08"};
        // The file that may already exist is the one with the ending added, so the question must
        // be about the final name and not the chosen one.
        const QString written = f.dir().file(QLatin1String(c.written));
        if (c.exists)
            WriteBytes(written, "old\r\n");
        f.messages().queueFile(f.dir().file(QLatin1String(c.chosen)));
        // Queued in every case, also where no question is expected; there the check for no boxes
        // shows that it was not asked.
        f.messages().queueAnswer(c.answer);
        w.MenuItem(QStringLiteral("ConvertTicketstoWheel1"))->trigger();
        EXPECT_EQ(ReadBytes(written), c.replaced ? "02 05 01 03 04\r\n" : "old\r\n") << c.written;
        if (c.exists) {
            ASSERT_EQ(f.messages().boxes().size(), 1u) << c.written;
            // The question mark is the full-width one (U+FF1F), and the comparison is exact.
            EXPECT_EQ(f.messages().boxes()[0].text, QStringLiteral("File already exists, overwrite？"));
            EXPECT_EQ(f.messages().boxes()[0].caption, QStringLiteral("Tip!"));
            EXPECT_EQ(f.messages().boxes()[0].buttons, MsgButtons::YesNo);
            EXPECT_EQ(f.messages().boxes()[0].icon, MsgIcon::Warning);
        } else {
            EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
        }
        // Nothing else is left in the folder.
        EXPECT_FALSE(QFile::exists(written + QLatin1Char('1')));
    }
}

TEST(CustomWheel, ConvertWithoutArrangementOrStoreDoesNothing) {
    const struct {
        const char* what;
        bool arranged, store;
    } cases[] = {{"no arrangement", false, true}, {"no store", true, false}};
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        // Removed first, so that the store exists only in the case that writes it.
        QFile::remove(StorePath(f));
        if (c.store)
            WriteBytes(StorePath(f), StoreOf({{3, 8, 17, 25, 40}}));
        if (c.arranged)
            w.ArrangedNumbers = QStringList{"17", "03", "25", "40", "08"};
        w.MenuItem(QStringLiteral("ConvertTicketstoWheel1"))->trigger();
        // Both conditions must be checked before a file name is asked for: neither a dialog nor a
        // message may appear.
        EXPECT_TRUE(f.messages().fileDialogs().empty()) << c.what;
        EXPECT_TRUE(f.messages().boxes().empty()) << c.what;
    }
}

// A round trip: the tickets are converted to positions, loaded as a custom wheel and built again.
// Each ticket becomes 02 05 01 03 04, and looking these positions up in the arrangement gives 3 8
// 17 25 40 back.
TEST(CustomWheel, AConvertedWheelGeneratesTheSameTickets) {
    MainWindowFixture f;
    ClearWheelDesigns(f);
    // This design has one line, while the store has two equal tickets. A build from the design
    // instead of the loaded file would therefore not match, and neither would one that drops
    // duplicates.
    WriteDesign(f, QStringLiteral("05-05-Alpha.Wheels"), "01 02 03 04 05\r\n");
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    Pick(w, {3, 8, 17, 25, 40});
    WriteBytes(StorePath(f), StoreOf({{3, 8, 17, 25, 40}, {3, 8, 17, 25, 40}}));
    w.RadWheels->setChecked(true);
    w.advwheelCheckBox->setChecked(true);
    w.ArrangedNumbers = QStringList{"17", "03", "25", "40", "08"};
    // The arrangement and the button's colour are set directly here, without going through the
    // button.
    SetFontColor(w.arrangeButton, clRed);
    const QString wheel = f.dir().file(QStringLiteral("converted.Txt"));
    f.messages().queueFile(wheel);
    w.MenuItem(QStringLiteral("ConvertTicketstoWheel1"))->trigger();
    // The same path is queued a second time: the first answered the save dialog, this one answers
    // the load dialog.
    f.messages().queueFile(wheel);
    w.customwheelCheckBox->click();
    // Emptied before the build, or the tickets written at the start would satisfy the last check
    // even if nothing were generated.
    WriteBytes(StorePath(f), "");
    w.BitBtnBuild->click();
    EXPECT_EQ(ReadBytes(StorePath(f)), StoreOf({{3, 8, 17, 25, 40}, {3, 8, 17, 25, 40}}))
        << f.messages().texts().toStdString();
}

} // namespace
