// The names a lottery is known by on disk: its folder's and its drawings file's.
#include "support/TestProgramDir.h"

#include "data/LotteryNames.h"
#include "data/LotterySettings.h"
#include "data/LotteryState.h"

#include <gtest/gtest.h>

TEST(LotteryNames, TheProgramsOwnFoldersAndFilesAreNoLotterysName) {
    const struct {
        QString name;
        const char* message; // nullptr: the name can be a lottery's
    } cases[] = {
        {"Data",
         "Lottery Name can't be \"Data\": the program keeps its own folder of that name in its folder!"},
        {" drawings ",
         "Lottery Name can't be \"Drawings\": the program keeps its own folder of that name in its folder!"},
        {"FORMULA",
         "Lottery Name can't be \"Formula\": the program keeps its own folder of that name in its folder!"},
        {"Current_Set.ini", "Lottery Name can't be \"Current_Set.ini\": the program keeps its own file of "
                            "that name in its folder!"},
        {"Lottery_Set.ini", ""},
        {"randomlines.txt", ""},
        {".ballcaster.lock", ""},
        {"Database", nullptr},
        {"Data 6/49", ""},
        {"Drawings 2", nullptr},
        {"Lotto 649", nullptr},
    };
    for (const auto& c : cases) {
        const QString problem = LotteryNameError(c.name);
        EXPECT_EQ(IsLotteryName(c.name), c.message == nullptr) << c.name.toStdString();
        if (c.message != nullptr && *c.message != '\0') {
            EXPECT_EQ(problem, QString::fromUtf8(c.message));
        }
    }
}

TEST(LotteryNames, ADrawingsFileNameStaysInTheDrawingsFolder) {
    const struct {
        QString name;
        bool file;
    } cases[] = {
        {"PowerballPB553.Txt", true},
        {" O'Brien649.Txt", true},
        {"Lotto 6 aus 49.Txt", true},
        {"..Txt", true},
        {"", false},
        {"  ", false},
        {".", false},
        {"..", false},
        {" .. ", false},
        {"../drw.Txt", false},
        {"../../../drw.Txt", false},
        {"../Data/Tickets.Txt", false},
        {"/tmp/drw.Txt", false},
        {"a\\b.Txt", false},
        {"a\tb.Txt", false},
        {QString(QChar(0)) + QStringLiteral("x.Txt"), false},
        {QString(255, QLatin1Char('d')), true},
        {QString(256, QLatin1Char('d')), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDrawingsFileName(c.name), c.file) << '"' << c.name.toStdString() << '"';
}

// What the lottery dialog would refuse, read from Lottery_Set.ini, loads no lottery; a drawings file
// that leaves the Drawings folder is none; and the start has words for each.
TEST(LotteryNames, SettingsThatLeaveTheProgramFolderLoadNoLotteryOrNoDrawingsFile) {
    TestProgramDir dir(false);
    const struct {
        const char* name;
        const char* file;
        bool lottery;
        bool drawings;
    } cases[] = {
        {"Lotto 649", "Lotto649.Txt", true, true},
        {"", "Lotto649.Txt", false, true},
        {".", "Lotto649.Txt", false, true},
        {"..", "Lotto649.Txt", false, true},
        {"../esc1", "Lotto649.Txt", false, true},
        {"Data", "Lotto649.Txt", false, true},
        {"Lotto 649", "../../../drw.Txt", true, false},
        {"Lotto 649", "../Data/Tickets.Txt", true, false},
        {"..", "..", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.file);
        LotterySettings settings;
        settings.lotteryName = QString::fromLatin1(c.name);
        settings.lotteryFile = QString::fromLatin1(c.file);
        ApplyLotterySettings(settings);
        EXPECT_EQ(CurrentLotteryName, settings.lotteryName);
        EXPECT_EQ(LotteryLoaded(), c.lottery);
        EXPECT_EQ(LotteryDir, c.lottery ? dir.path() + settings.lotteryName + QLatin1Char('/') : QString());
        EXPECT_EQ(LotteryFolderOf(settings.lotteryName), LotteryDir);
        EXPECT_EQ(DrawingsFilePath,
                  c.drawings ? dir.path() + QStringLiteral("Drawings/") + settings.lotteryFile : QString());

        const QString notice = LotterySettingsNotice(settings);
        EXPECT_EQ(notice.isEmpty(), c.lottery && c.drawings) << notice.toStdString();
        EXPECT_EQ(notice.contains(QStringLiteral("no lottery is loaded")), !c.lottery)
            << notice.toStdString();
        EXPECT_EQ(notice.contains(QStringLiteral("the lottery has no drawings")), !c.drawings)
            << notice.toStdString();
    }
    LotterySettings both;
    both.lotteryName = QStringLiteral("../esc1");
    both.lotteryFile = QStringLiteral("../../../drw.Txt");
    EXPECT_EQ(LotterySettingsNotice(both),
              QStringLiteral(
                  "Lottery_Set.ini names the lottery \"../esc1\", which cannot be the name of a lottery's "
                  "folder in the program's folder, so no lottery is loaded: the picks and settings of "
                  "this session will not be kept. Lottery_Set.ini gives the lottery the drawings file "
                  "\"../../../drw.Txt\", which is not the name of a file in the Drawings folder: the "
                  "lottery has no drawings. Choose a lottery (\"Lottery\" on the tool bar) to mend it."));
}
