// The Standard page's generator choice: the designs listed for the lottery and the picks, and the
// ticket count that MemInfo shows for each generator and bonus mode.
#include "TicketsWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <set>

namespace {

// The count stands on the second line of the memo. value(1) gives an empty string when there is no
// such line, so a missing count shows up as a failed comparison instead of an index error.
QString CountLine(const TfrmMaim& w) {
    return w.MemInfo->toPlainText().split(QLatin1Char('\n')).value(1);
}

// Five balls and seven picks ask for names starting with 05-07. The other files each miss by one
// thing: 05-08 by the pick count, 06-07 by the draw size, Gamma by its lower-case extension, and
// Delta because it is a folder with a file in it.
TEST(GeneratorPages, OnlyTheDesignsOfTheDrawSizeAndPickCountAreListed) {
    MainWindowFixture f;
    ClearWheelDesigns(f);
    WriteDesign(f, QStringLiteral("05-07-Alpha.Wheels"), "01 02 03 04 05\r\n");
    WriteDesign(f, QStringLiteral("05-07-Beta.Wheels"), "01 02 03 04 05\r\n01 02 03 04 06\r\n");
    WriteDesign(f, QStringLiteral("05-08-Alpha.Wheels"), "01 02 03 04 05\r\n");
    WriteDesign(f, QStringLiteral("06-07-Alpha.Wheels"), "01 02 03 04 05 06\r\n");
    WriteDesign(f, QStringLiteral("05-07-Gamma.wheels"), "01 02 03 04 05\r\n");
    WriteDesign(f, QStringLiteral("05-07-Delta.Wheels/inside.Wheels"), "01 02 03 04 05\r\n");
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    Pick(w, {1, 2, 3, 4, 5, 6, 7});
    w.RadWheels->setChecked(true);

    // Collected into a set because the order of the list is not fixed here. The checks below
    // therefore ask which name ended up last before they expect a count.
    std::set<QString> listed;
    for (int i = 0; i < w.ComFormula->count(); ++i)
        listed.insert(w.ComFormula->itemText(i));
    EXPECT_EQ(listed, (std::set<QString>{"Alpha", "Beta"}));
    ASSERT_EQ(w.ComFormula->currentIndex(), w.ComFormula->count() - 1) << "the last design is chosen";
    // Beta holds two lines and Alpha one, so the expected count depends on which of them was
    // chosen.
    const int lines = w.ComFormula->currentText() == QLatin1String("Beta") ? 2 : 1;
    EXPECT_EQ(CountLine(w), QStringLiteral("Total: %1 Lines.").arg(lines));
    EXPECT_TRUE(w.ComFormula->isEnabled());

    // One more pick: no design for eight numbers of this name but Alpha.
    Pick(w, {8});
    // Pick adds to the seven numbers already chosen, so the prefix is now 05-08 and Beta drops
    // out.
    EXPECT_EQ(w.ComFormula->count(), 1);
    EXPECT_EQ(w.ComFormula->currentText(), QStringLiteral("Alpha"));

    // Back to the Full Generator from the menu: the design list is disabled and the count is C(8, 5).
    w.MenuItem(QStringLiteral("FullWheels1"))->trigger();
    EXPECT_TRUE(w.RadFullWheels->isChecked());
    EXPECT_FALSE(w.ComFormula->isEnabled());
    EXPECT_EQ(CountLine(w), QStringLiteral("Total: 56 Lines."));
}

// The file name spells the draw size as 010, and twelve picks match its second part. Even so the
// list must stay empty, and with no design chosen the count is 0 rather than a leftover value.
TEST(GeneratorPages, DrawSizesOfTwoDigitsListNoDesign) {
    MainWindowFixture f;
    ClearWheelDesigns(f);
    WriteDesign(f, QStringLiteral("010-12-Alpha.Wheels"), "01 02 03 04 05 06 07 08 09 10\r\n");
    TfrmMaim& w = ShowTestLottery(f, 80, 10);
    Pick(w, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    w.RadWheels->setChecked(true);
    EXPECT_EQ(w.ComFormula->count(), 0);
    EXPECT_EQ(CountLine(w), QStringLiteral("Total: 0 Lines."));
}

// Ten picks give C(10, 5) = 252 lines. In the allb mode this is multiplied by the bonus
// combinations: three numbers for one ball give 252 * 3 = 756, four numbers for two balls give 252
// * C(4, 2) = 252 * 6 = 1512, and one number for two balls gives 0. An empty bonus memo leaves the
// design's 20 lines as they are, while two numbers double them to 40. The other two modes keep the
// plain count.
TEST(GeneratorPages, TheCountIncludesTheBonusFactorOfModeAll) {
    const struct {
        int bonusBalls;
        const char* mode;
        QString memo;
        bool wheel; // the 20-line design instead of every combination of ten picks
        QString line;
    } cases[] = {
        {0, "allbRadioButton", "", false, "Total: 252 Lines."},
        {1, "allbRadioButton", "03 07 11", false, "Total: 756 Lines."},
        {1, "inbRadioButton", "03 07 11", false, "Total: 252 Lines."},
        {1, "randonRadioButton", "03 07 11", false, "Total: 252 Lines."},
        {2, "allbRadioButton", "03 07 11 15", false, "Total: 1512 Lines."},
        {2, "allbRadioButton", "03", false, "Total: 0 Lines."},
        {1, "allbRadioButton", "", true, "Total: 20 Lines."},
        {1, "allbRadioButton", "03 07", true, "Total: 40 Lines."},
        {1, "inbRadioButton", "03 07", true, "Total: 20 Lines."},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        ClearWheelDesigns(f);
        std::string design;
        // The twenty lines are identical on purpose or not at no cost to the result: the count
        // goes by lines, not by different tickets.
        for (int i = 0; i < 20; ++i)
            design += "01 02 03 04 05\r\n";
        WriteDesign(f, QStringLiteral("05-10-Alpha.Wheels"), design);
        TfrmMaim& w = ShowTestLottery(f, 49, 5, c.bonusBalls);
        Pick(w, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        if (c.wheel)
            w.RadWheels->setChecked(true);
        // The bonus numbers go in before the mode is clicked, so the count read afterwards
        // reflects both.
        w.bounsMemo->setPlainText(c.memo);
        f.find<QRadioButton>(QLatin1String(c.mode))->click();
        EXPECT_EQ(CountLine(w), c.line) << c.mode << " " << c.memo.toStdString();
    }
}

// Blank lines and lines of spaces count for nothing, a bare line feed ends a line as well as CR LF
// does, and a last line without an end still counts. The second design therefore gives 3 although
// it starts with an empty line and has another in the middle.
TEST(GeneratorPages, TheWheelCountIsTheCountOfTicketsWritten) {
    const struct {
        const char* design;
        const char* line;
    } cases[] = {
        {"01 02 03 04 05\r\n\r\n   \r\n01 02 03 04 06\r\n", "Total: 2 Lines."},
        {"\n01 02 03 04 05\n\n01 02 03 04 06\n01 02 03 05 06", "Total: 3 Lines."},
        {"01 02 03 04 05\r\n\r\n", "Total: 1 Lines."},
        {"\r\n \r\n", "Total: 0 Lines."},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        ClearWheelDesigns(f);
        WriteDesign(f, QStringLiteral("05-07-Alpha.Wheels"), c.design);
        TfrmMaim& w = ShowTestLottery(f, 49, 5);
        Pick(w, {1, 2, 3, 4, 5, 6, 7});
        w.RadWheels->setChecked(true);
        // Read before the build, so this is the count predicted from the design alone.
        EXPECT_EQ(CountLine(w), QString::fromLatin1(c.line)) << c.design;
        w.BitBtnBuild->click();
        // TotalTickets is set by the build just clicked. Putting it into the same sentence
        // compares the predicted count with the tickets produced, also for the design that yields
        // none.
        EXPECT_EQ(QStringLiteral("Total: %1 Lines.").arg(TotalTickets), QString::fromLatin1(c.line))
            << c.design;
    }
}

} // namespace
