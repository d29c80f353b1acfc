// The names a lottery is known by on disk: its folder's and its drawings file's.
#include "support/TestProgramDir.h"
#include "support/UnseenCharacterNames.h"

#include "data/LotteryNames.h"
#include "data/LotterySettings.h"
#include "data/LotteryState.h"
#include "platform/IniFile.h"
#include "platform/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// Every name the program gives a file or folder of its own in the program folder, in any case and
// with blanks around it, is no lottery's: its folder would be that file (the program itself, Load
// Drawings' scratch file) or the program's own folder.
TEST(LotteryNames, EveryNameOfTheProgramsOwnEntriesIsNoLotterysName) {
    ASSERT_FALSE(ProgramEntries().empty());
    for (const ProgramEntryInfo& entry : ProgramEntries()) {
        const QString name = QString::fromUtf8(entry.name);
        const QString message =
            QStringLiteral("Lottery Name can't be \"%1\": the program keeps its own %2 of "
                           "that name in its folder!")
                .arg(name, entry.folder ? QStringLiteral("folder") : QStringLiteral("file"));
        for (const QString& given :
             {name, name.toUpper(), name.toLower(), QStringLiteral(" %1 ").arg(name)}) {
            EXPECT_EQ(LotteryNameError(given), message) << '"' << given.toStdString() << '"';
            EXPECT_EQ(LotteryFolderOf(given), QString()) << given.toStdString();
        }
    }
    // The two that were taken as lotteries' names.
    EXPECT_EQ(
        LotteryNameError(QStringLiteral("Ballcaster")),
        QStringLiteral("Lottery Name can't be \"ballcaster\": the program keeps its own file of that name "
                       "in its folder!"));
    EXPECT_EQ(
        LotteryNameError(QStringLiteral("tmp_drawings.txt")),
        QStringLiteral("Lottery Name can't be \"tmp_drawings.Txt\": the program keeps its own file of that "
                       "name in its folder!"));
    // Names near them are lotteries' names.
    for (const char* name : {"ballcaster 2", "tmp_drawings", "Data 2", "Lottery_Set"})
        EXPECT_EQ(LotteryNameError(QString::fromLatin1(name)), QString()) << name;
}

// The program's own file is named as the build names the program.
TEST(LotteryNames, TheProgramsOwnFileIsTheBuiltProgram) {
    const QFileInfo program(QStringLiteral(LOTTO_RUNTIME_DIR "/") + ProgramEntryName(ProgramEntry::Program));
    EXPECT_TRUE(program.isFile() && program.isExecutable()) << program.filePath().toStdString();
    EXPECT_EQ(ProgramEntryName(ProgramEntry::Program), QStringLiteral("ballcaster"));
}

// A character that is not shown is written out in the refusal, which says what it is and why it
// cannot be kept.
TEST(LotteryNames, ACharacterThatIsNotShownIsWrittenOutWithTheReason) {
    for (const UnseenCharacterName& c : UnseenCharacterNames()) {
        const QString problem = LotteryNameError(c.name);
        EXPECT_EQ(problem, c.refusal);
        // Nothing in the words is left unseen.
        for (const QChar ch : problem)
            EXPECT_TRUE(ch.isPrint()) << problem.toStdString();
    }
}

// A lottery's folder is judged by where it really lies: a link that leads out of the program folder,
// into the program's own folders or nowhere, and a file, are no lottery's folder; a link to a lottery's
// folder inside is one.
TEST(LotteryNames, ALotterysFolderIsJudgedByWhereItReallyLies) {
    TestProgramDir dir(false, 2);
    const QString program = dir.path();
    const QString outside = dir.outside();
    ASSERT_TRUE(QDir().mkpath(outside + QStringLiteral("elsewhere")));
    // A folder beside the program's whose name begins with the program folder's.
    const QString sibling = program.chopped(1) + QStringLiteral("2/");
    ASSERT_TRUE(QDir().mkpath(sibling + QStringLiteral("elsewhere")));
    ASSERT_TRUE(QDir().mkpath(program + QStringLiteral("Data")));
    ASSERT_TRUE(QDir().mkpath(program + QStringLiteral("Lotto 649/sub")));
    ASSERT_TRUE(QDir().mkpath(program + QStringLiteral("Plain")));
    WriteBytes(program + QStringLiteral("AFile"), "a file");
    const struct {
        const char* name;
        const char* link;  // nullptr: no link of that name
        const char* words; // nullptr: a lottery's folder
    } cases[] = {
        {"Plain", nullptr, nullptr},
        {"NotYet", nullptr, nullptr},
        {"In", "Lotto 649", nullptr},
        {"InDeeper", "Lotto 649/sub", nullptr},
        {"Chain", "In", nullptr},
        {"Out", "../../elsewhere", "which lies outside the program's folder"},
        {"OutAbsolute", "@elsewhere", "which lies outside the program's folder"},
        {"Sibling", "+elsewhere", "which lies outside the program's folder"},
        {"SiblingItself", "+", "which lies outside the program's folder"},
        {"Up", "..", "which lies outside the program's folder"},
        {"ChainOut", "Out", "which lies outside the program's folder"},
        {"InData", "Data", "which is no lottery's folder"},
        {"Self", ".", "which is no lottery's folder"},
        {"Dangling", "@gone", "which is not there"},
        {"AFile", nullptr, nullptr}, // its making says it cannot be made
    };
    for (const auto& c : cases)
        if (c.link != nullptr) {
            const QString target = c.link[0] == '@'   ? outside + QString::fromLatin1(c.link + 1)
                                   : c.link[0] == '+' ? sibling + QString::fromLatin1(c.link + 1)
                                                      : QString::fromLatin1(c.link);
            ASSERT_TRUE(QFile::link(target, program + QString::fromLatin1(c.name))) << c.name;
        }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const QString words = LotteryFolderError(name);
        if (c.words == nullptr) {
            EXPECT_EQ(words, QString());
            EXPECT_EQ(LotteryFolderOf(name), program + name + QLatin1Char('/'));
        } else {
            EXPECT_TRUE(words.contains(QString::fromLatin1(c.words))) << words.toStdString();
            EXPECT_EQ(LotteryFolderOf(name), QString());
        }
    }
    EXPECT_EQ(
        LotteryFolderError(QStringLiteral("Out")),
        QStringLiteral("The folder \"%1Out\" of the lottery \"Out\" is a link to \"%2elsewhere\", which lies "
                       "outside the program's folder: the program keeps a lottery's files in its own folder "
                       "only, and writes nothing there. To play the lottery with the files it has, move "
                       "\"%2elsewhere\" into the program's folder in place of the link.")
            .arg(program, QFileInfo(outside).canonicalFilePath() + QLatin1Char('/')));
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
                  "this session will not be kept. Lottery Name can't be used as a folder name! "
                  "Lottery_Set.ini gives the lottery the drawings file "
                  "\"../../../drw.Txt\", which is not the name of a file in the Drawings folder: the "
                  "lottery has no drawings. Choose a lottery (\"Lottery\" on the tool bar) to mend it."));
}

// Lottery_Set.ini written in another encoding than UTF-8 (Latin-1): two names that differ only in
// one such byte are two lotteries, and neither may take the folder of the other. Such a name is
// refused with its byte written out, and no lottery is loaded; a UTF-8 name with accents is a name
// like any other.
TEST(LotteryNames, ANameThatIsNoUtf8TextIsRefusedWithItsBytesWrittenOut) {
    TestProgramDir dir(false);
    const QString bytesWhy =
        QStringLiteral(": it is no UTF-8 text (the name was written in another encoding), "
                       "and names that differ only in such a byte would share one folder!");
    const struct {
        const char* written; // the name's bytes in Lottery_Set.ini
        QString name;        // as read
        QString refusal;     // "": a lottery's name
    } cases[] = {
        {"Lotto C\xf4te", QStringLiteral("Lotto C") + QChar(0xDCF4) + QStringLiteral("te"),
         QStringLiteral(R"(Lottery Name "Lotto C\xf4te" can't hold the byte \xf4)") + bytesWhy},
        {"Lotto C\xe9te", QStringLiteral("Lotto C") + QChar(0xDCE9) + QStringLiteral("te"),
         QStringLiteral(R"(Lottery Name "Lotto C\xe9te" can't hold the byte \xe9)") + bytesWhy},
        {"\xc9toile 6", QChar(0xDCC9) + QStringLiteral("toile 6"),
         QStringLiteral(R"(Lottery Name "\xc9toile 6" can't hold the byte \xc9)") + bytesWhy},
        {"Lotto C\xc3\xb4te", QStringLiteral("Lotto Côte"), QString()},
        {"Lotto \xef\xbf\xbd", QStringLiteral("Lotto ") + QChar(QChar::ReplacementCharacter),
         QStringLiteral(
             "Lottery Name \"Lotto \uFFFD\" can't hold the replacement character U+FFFD: it stands for "
             "text that could not be read, and names that differed there would share one folder!")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const std::string named = std::string("[PlayLottery]\r\nLotteryName=") + c.written;
        WriteBytes(LotterySetPath(), named + "\r\nLotteryFile=Lotto.Txt\r\n");
        const LotterySettings settings = ReadPlayLottery(IniFile(LotterySetPath()));
        EXPECT_EQ(settings.lotteryName, c.name);
        EXPECT_EQ(LotteryNameError(settings.lotteryName), c.refusal);
        ApplyLotterySettings(settings);
        EXPECT_EQ(LotteryLoaded(), c.refusal.isEmpty());
        EXPECT_EQ(LotteryDir, c.refusal.isEmpty() ? dir.path() + c.name + QLatin1Char('/') : QString());
        const QString notice = LotterySettingsNotice(settings);
        EXPECT_EQ(notice.isEmpty(), c.refusal.isEmpty()) << notice.toStdString();
        EXPECT_TRUE(notice.contains(c.refusal)) << notice.toStdString();
        // The name is written back as the same bytes.
        IniFile ini(LotterySetPath());
        WriteLotterySet(ini, settings, LotteryDialogChoice());
        ASSERT_TRUE(ini.UpdateFile());
        EXPECT_EQ(ReadBytes(LotterySetPath()).substr(0, named.size()), named);
    }
}
