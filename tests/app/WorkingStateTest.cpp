// The working state as a lottery's Current_Set.ini keeps it.
#include "support/TestProgramDir.h"

#include "app/WorkingState.h"
#include "platform/IniFile.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Pins down how a WorkingState is laid out in an ini file, byte by byte on the way out and field
// by field on the way back, and how the list of random lines is saved and loaded. The state tests
// write through WriteWorkingState and read through ReadWorkingState, with the state built here as
// their shared sample. Its values differ from the defaults that a missing key reads as, so a field
// lost on the way shows up as a mismatch.
WorkingState SampleState() {
    WorkingState s;
    s.draingsIndex = 3621;
    s.drawnDrawing = QStringLiteral("11/19/2025 04 10 21 24 30 44 45");
    s.selectedNumbers = QStringLiteral("03 07 41 ");
    s.formulaIndex = 2;
    s.forWIndex = 2;
    s.rightCountValue = QStringLiteral("1-3 5");
    s.totalPages = 139839;
    s.currentPage = 17;
    // The count fits totalPages above at 100 tickets to a page: 139838 full pages and one of 16
    // make 139839.
    s.totalTickets = 13983816;
    s.width = 1024;
    s.height = 700;
    s.pageIndex = 1;
    // Eight slots, five of them empty: the writer still gives each its own "Position n" key,
    // counted from 1, so the last value lands under "Position 8" and not right after the second.
    s.positions = {QStringLiteral("01 02"), QStringLiteral("03"), {}, {}, {}, {}, {}, QStringLiteral("80")};
    s.bounposCheckBox = true;
    s.ranbouCheckBox = false;
    s.ranComboBox = 4;
    s.bounmaxComboBox = 41;
    s.allbRadioButton = false;
    s.randomRadioButton = false;
    s.inbRadioButton = true;
    s.bounsMemo = QStringLiteral("01 02 03");
    return s;
}

} // namespace

// Compares whole file bytes, so key order, section order, CRLF ends and blank lines between
// sections are part of the contract. New keys join the end of a section that is already there, and
// new sections follow the last one.
TEST(WorkingState, IsWrittenKeyByKeyBesideTheTemplateAndOtherSections) {
    TestProgramDir dir(false);
    const QString path = dir.file(QStringLiteral("Current_Set.ini"));
    // The file starts with a key and a section that WorkingState does not own. Both must come
    // through unchanged, with [AddBouns] still ahead of the sections added by the write.
    WriteBytes(path, "[LotteryParam]\r\nProgramName=Ballcaster XP 2012\r\n\r\n[AddBouns]\r\nCount=2\r\n");
    IniFile ini(path);
    WriteWorkingState(ini, SampleState());
    // The bytes are read only after this call, which brings the written values to the file.
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadBytes(path), "[LotteryParam]\r\n"
                               "ProgramName=Ballcaster XP 2012\r\n"
                               "DraingsIndex=3621\r\n"
                               "DrawnDrawing=11/19/2025 04 10 21 24 30 44 45\r\n"
                               "SelectedNumbers=03 07 41 \r\n"
                               "FormulaIndex=2\r\n"
                               "ForWIndex=2\r\n"
                               "RightCountValue=1-3 5\r\n"
                               "i_TotalPage=139839\r\n"
                               "g_iCurrentPage=17\r\n"
                               "iz_Count=13983816\r\n"
                               "Width=1024\r\n"
                               "Height=700\r\n"
                               "bounsMemo=01 02 03\r\n"
                               "\r\n"
                               "[AddBouns]\r\n"
                               "Count=2\r\n"
                               "\r\n"
                               "[GenActivePageIndex]\r\n"
                               "PageIndex=1\r\n"
                               "\r\n"
                               "[Position]\r\n"
                               "Position 1=01 02\r\n"
                               "Position 2=03\r\n"
                               "Position 3=\r\n"
                               "Position 4=\r\n"
                               "Position 5=\r\n"
                               "Position 6=\r\n"
                               "Position 7=\r\n"
                               "Position 8=80\r\n"
                               "\r\n"
                               "[bounCheckBox]\r\n"
                               "bounposCheckBox=1\r\n"
                               "ranbouCheckBox=0\r\n"
                               "allbRadioButton=0\r\n"
                               "randomRadioButton=0\r\n"
                               "inbRadioButton=1\r\n"
                               "\r\n"
                               "[randomComboBox]\r\n"
                               "ranComboBox=4\r\n"
                               "\r\n"
                               "[bounsComboBox]\r\n"
                               "bounmaxComboBox=41\r\n");
}

TEST(WorkingState, RoundTripsThroughARealFile) {
    TestProgramDir dir(false);
    const QString path = dir.file(QStringLiteral("Current_Set.ini"));
    {
        // The writing object lives in its own block and is gone before the second one opens the
        // path, so what is read below can only come from the file.
        IniFile ini(path);
        WriteWorkingState(ini, SampleState());
        ASSERT_TRUE(ini.UpdateFile());
    }
    IniFile ini(path);
    const WorkingState r = ReadWorkingState(ini);
    const WorkingState s = SampleState();
    EXPECT_EQ(r.draingsIndex, s.draingsIndex);
    EXPECT_EQ(r.drawnDrawing, s.drawnDrawing);
    EXPECT_EQ(r.selectedNumbers, QStringLiteral("03 07 41")) << "values are read without their outer blanks";
    EXPECT_EQ(r.formulaIndex, s.formulaIndex);
    EXPECT_EQ(r.forWIndex, s.forWIndex);
    EXPECT_EQ(r.rightCountValue, s.rightCountValue);
    EXPECT_EQ(r.totalPages, s.totalPages);
    EXPECT_EQ(r.currentPage, s.currentPage);
    EXPECT_EQ(r.totalTickets, s.totalTickets);
    EXPECT_EQ(r.width, s.width);
    EXPECT_EQ(r.height, s.height);
    EXPECT_EQ(r.pageIndex, s.pageIndex);
    EXPECT_EQ(r.positions, s.positions);
    EXPECT_EQ(r.bounposCheckBox, s.bounposCheckBox);
    EXPECT_EQ(r.ranbouCheckBox, s.ranbouCheckBox);
    EXPECT_EQ(r.ranComboBox, s.ranComboBox);
    EXPECT_EQ(r.bounmaxComboBox, s.bounmaxComboBox);
    EXPECT_EQ(r.allbRadioButton, s.allbRadioButton);
    EXPECT_EQ(r.randomRadioButton, s.randomRadioButton);
    EXPECT_EQ(r.inbRadioButton, s.inbRadioButton);
    EXPECT_EQ(r.bounsMemo, s.bounsMemo);
}

// An ini object without a path or keys stands for a new lottery. The -1 values mean that nothing
// is chosen, while forWIndex falls back to 1 and the "all" and "random" buttons both read as set.
TEST(WorkingState, MissingKeysReadAsTheirDefaults) {
    IniFile empty;
    const WorkingState r = ReadWorkingState(empty);
    EXPECT_EQ(r.draingsIndex, -1);
    EXPECT_EQ(r.drawnDrawing, QString());
    EXPECT_EQ(r.formulaIndex, -1);
    EXPECT_EQ(r.forWIndex, 1);
    EXPECT_EQ(r.rightCountValue, QStringLiteral("&&"));
    EXPECT_EQ(r.currentPage, 0);
    EXPECT_EQ(r.bounmaxComboBox, -1); // none: "Bouns Max:" keeps its highest
    EXPECT_TRUE(r.allbRadioButton);
    EXPECT_TRUE(r.randomRadioButton);
    EXPECT_FALSE(r.inbRadioButton);
}

// Index 0 is not written as "ForWIndex=0"; the key is absent instead. As a missing key reads as 1,
// a 0 saved to a fresh file comes back as 1.
TEST(WorkingState, NeitherGeneratorChosenLeavesTheKeyOut) {
    TestProgramDir dir(false);
    IniFile ini(dir.file(QStringLiteral("Current_Set.ini")));
    WorkingState s;
    s.forWIndex = 0;
    WriteWorkingState(ini, s);
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("LotteryParam"), QStringLiteral("ForWIndex")));
}

// Blanks at the end of a line belong to the line and survive both ways; only the line end is taken
// off.
TEST(RandomLines, AreSavedWithCrlfAndAnEmptyListKeepsTheFile) {
    TestProgramDir dir(false);
    ASSERT_TRUE(SaveRandomLines({QStringLiteral("01 02 03 "), QStringLiteral("04 05 06 ")}));
    EXPECT_EQ(ReadBytes(RandomLinesPath()), "01 02 03 \r\n04 05 06 \r\n");
    // An empty list counts as success although nothing is written, so a caller cannot use it to
    // clear the saved lines.
    ASSERT_TRUE(SaveRandomLines({}));
    EXPECT_EQ(ReadBytes(RandomLinesPath()), "01 02 03 \r\n04 05 06 \r\n");
    EXPECT_EQ(LoadRandomLines(), QStringList({"01 02 03 ", "04 05 06 "}));
    // Two lines must come back from this text. The line end closes a line and does not open an
    // empty one after it, which the CRLF file above shows too.
    WriteBytes(RandomLinesPath(), "07 08 \n09 10");
    EXPECT_EQ(LoadRandomLines(), QStringList({"07 08 ", "09 10"}))
        << "LF line ends and a last line without one";
}
