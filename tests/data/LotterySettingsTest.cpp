// The current lottery as Lottery_Set.ini names it.
#include "support/TestProgramDir.h"

#include "data/LotterySettings.h"
#include "data/LotteryState.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

// Checks the round trip between the ini file and the lottery settings: ReadPlayLottery fills a
// LotterySettings, WriteLotterySet stores one, and ApplyLotterySettings turns it into the global
// names, counts and paths. Each test first makes its own TestProgramDir, then works on the file at
// LotterySetPath().
TEST(LotterySettings, AMissingFileGivesTheDefaultLottery) {
    TestProgramDir dir(false);
    IniFile ini(LotterySetPath());
    ApplyLotterySettings(ReadPlayLottery(ini));
    EXPECT_EQ(CurrentLotteryName, QStringLiteral("Powerball-PB553"));
    EXPECT_EQ(MaxNumber, 55);
    EXPECT_EQ(DrawnCount, 5);
    EXPECT_EQ(BonusCount, 1);
    EXPECT_EQ(BonusName, QStringLiteral("Poweball"));
    EXPECT_EQ(DrawingsFilePath, dir.path() + QStringLiteral("Drawings/PowerballPB553.Txt"));
    EXPECT_EQ(LotteryDir, dir.path() + QStringLiteral("Powerball-PB553/"));
    EXPECT_EQ(TicketsFilePath, dir.path() + QStringLiteral("Data/Tickets.Txt"));
}

TEST(LotterySettings, AreWrittenInTheirOrderAndReadBack) {
    TestProgramDir dir(false);
    {
        IniFile ini(LotterySetPath());
        // The settings are stored but not applied, so a name with a slash, which could not name a
        // folder, still passes through.
        WriteLotterySet(
            ini,
            {QStringLiteral("Lotto 6/49"), 49, 6, 1, QStringLiteral("Lotto649.Txt"), QStringLiteral("Bonus")},
            {1, 4, 7});
        ASSERT_TRUE(ini.UpdateFile());
    }
    // Compared byte for byte: key order, CRLF line ends, the blank line between sections and the
    // spelling "Bouns" are all part of the format.
    EXPECT_EQ(ReadBytes(LotterySetPath()), "[PlayLottery]\r\nLotteryName=Lotto 6/49\r\nFrom=49\r\nMatch=6\r\n"
                                           "Bouns=1\r\nLotteryFile=Lotto649.Txt\r\nBounsName=Bonus\r\n\r\n"
                                           "[SelectForm]\r\nGroup=1\r\nState=4\r\nRecNo=7\r\n");
    // A second IniFile, made after UpdateFile(), so the values come from the disk.
    IniFile ini(LotterySetPath());
    const LotterySettings s = ReadPlayLottery(ini);
    EXPECT_EQ(s.lotteryName, QStringLiteral("Lotto 6/49"));
    EXPECT_EQ(s.from, 49);
    const LotteryDialogChoice c = ReadSelectForm(ini);
    EXPECT_EQ(c.state, 4);
    EXPECT_EQ(c.recNo, 7);
}

TEST(LotterySettings, NonNumericFiguresReadAsTheDefaults) {
    TestProgramDir dir(false);
    // Text and an empty value both fall back: "lots" gives 55, the empty Match gives 5.
    WriteBytes(LotterySetPath(), "[playlottery]\r\nlotteryname=Mine\r\nFrom=lots\r\nMatch=\r\n");
    IniFile ini(LotterySetPath());
    const LotterySettings s = ReadPlayLottery(ini);
    EXPECT_EQ(s.lotteryName, QStringLiteral("Mine")) << "section and key names compare without case";
    EXPECT_EQ(s.from, 55);
    EXPECT_EQ(s.match, 5);
}
