// The INI component: the platform's reading rules and a byte-exact write-back.
#include "FolderEntries.h"
#include "support/TestProgramDir.h"

#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace {

// Three sections, blank lines between them, a value holding "=", an empty value.
const std::string kFixture = "[LotteryParam]\r\n"
                             "ProgramName=Ballcaster XP 2012\r\n"
                             "Websiteurl=\r\n"
                             "\r\n"
                             "[Select]\r\n"
                             "SelectNumbers=01 02 03\r\n"
                             "Count=7\r\n"
                             "\r\n"
                             "[Other]\r\n"
                             "Formula=a=b+c\r\n"
                             "Flag=1\r\n";

// Checks how INI text is read and that a write-back changes just what was asked, by comparing the
// bytes on disk. The usual path is that fixture() writes a file, an IniFile reads it and keeps
// changes in memory, UpdateFile() writes them out, and ReadBytes or a second IniFile looks at the
// result. Expected bytes are mostly kFixture with one piece swapped by Replace, which changes the
// first match and fails the test when there is none, so a mistyped piece cannot pass as
// "unchanged". Modified() tells whether changes are still waiting, and stays true after a failed
// write.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Drops every "\r", not just those before "\n". That is enough for kFixture, where they occur only
// at line ends.
std::string WithLf(std::string text) {
    std::erase(text, '\r');
    return text;
}

// GoogleTest makes a new object of this class for each test, so dir and path are set up afresh and
// no file carries over.
class IniFileTest : public ::testing::Test {
protected:
    // Returns the path after writing, so that IniFile ini(fixture()) finds the file in place.
    // Loops call it again to put the starting bytes back before the next case.
    QString fixture(const std::string& bytes = kFixture) {
        WriteBytes(path, bytes);
        return path;
    }
    TestProgramDir dir{false};
    // Built from dir, which must stay declared above it: members are initialised in the order of
    // their declaration.
    QString path = dir.file(QStringLiteral("Current_Set.ini"));
};

} // namespace

// Section and key are both found without regard to case, and the default is given only where one
// of them is missing. ProgramName exists in the file but not under Select, so asking for it there
// gives the default.
TEST_F(IniFileTest, ReadsStringsWithoutCaseAndDefaultsWhereMissing) {
    IniFile ini(fixture());
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"LotteryParam", "ProgramName", "Ballcaster XP 2012"},
        {"lotteryparam", "PROGRAMNAME", "Ballcaster XP 2012"},
        {"SELECT", "selectnumbers", "01 02 03"},
        {"LotteryParam", "Websiteurl", ""}, // present but empty: not the default
        {"Other", "Formula", "a=b+c"},      // everything after the first "="
        {"Other", "Missing", "(default)"},
        {"Missing", "ProgramName", "(default)"},
        {"Select", "ProgramName", "(default)"}, // a key of another section
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.ReadString(QString::fromLatin1(c.section), QString::fromLatin1(c.key),
                                 QStringLiteral("(default)")),
                  QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
}

// A number is an optional sign and decimal digits, and nothing else: "12abc", "1.5" and "0x10"
// give the default, not a part of the number. A boolean is read as an integer, true for any value
// but 0, so even "true" gives the default. "2147483648" is one too large for an int: ReadInteger
// and ReadBool fall back to the default while ReadInt64 still reads it.
TEST_F(IniFileTest, IntegersBooleansAndLongIntegersFollowThePlatformRules) {
    struct Case {
        const char* text; // value in the file; nullptr: key missing
        // The defaults -5 and -6 differ from each other and from the numbers in the table, so a
        // default cannot be taken for a value that was read.
        int asInt;        // ReadInteger with default -5
        bool asBoolDefaultFalse;
        bool asBoolDefaultTrue;
        long long asInt64; // ReadInt64 with default -6
    } cases[] = {
        {"12", 12, true, true, 12},
        {"-3", -3, true, true, -3},
        {"+4", 4, true, true, 4},
        {"0", 0, false, false, 0},
        {"1", 1, true, true, 1},
        {"2", 2, true, true, 2},
        {"-1", -1, true, true, -1},
        {"007", 7, true, true, 7},
        {"", -5, false, true, -6},
        {"abc", -5, false, true, -6},
        {"12abc", -5, false, true, -6},
        {"1.5", -5, false, true, -6},
        {"0x10", -5, false, true, -6},
        {"true", -5, false, true, -6},
        {"2147483647", 2147483647, true, true, 2147483647LL},
        {"2147483648", -5, false, true, 2147483648LL},
        {"-5000000000", -5, false, true, -5000000000LL},
        {"9223372036854775807", -5, false, true, 9223372036854775807LL},
        {"9223372036854775808", -5, false, true, -6},
        {nullptr, -5, false, true, -6},
    };
    std::string bytes = "[S]\r\n";
    // The row's index makes the key: row 0 is K0=12. The last row has no text, so no line is
    // written for K19 and reading it shows the missing key.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        if (cases[i].text)
            bytes.append("K").append(std::to_string(i)).append("=").append(cases[i].text).append("\r\n");
    IniFile ini(fixture(bytes));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const QString key = QStringLiteral("k%1").arg(i); // keys compare without case
        const char* shown = c.text ? c.text : "(missing)";
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("s"), key, -5), c.asInt) << shown;
        EXPECT_EQ(ini.ReadBool(QStringLiteral("s"), key, false), c.asBoolDefaultFalse) << shown;
        // Asked with both defaults: a usable value gives the same answer twice, "0" being false
        // even when the default is true, while an unusable one gives back whichever default was
        // passed.
        EXPECT_EQ(ini.ReadBool(QStringLiteral("s"), key, true), c.asBoolDefaultTrue) << shown;
        EXPECT_EQ(ini.ReadInt64(QStringLiteral("s"), key, -6), c.asInt64) << shown;
    }
}

TEST_F(IniFileTest, BlanksAroundNamesAndValuesAreNotPartOfThem) {
    // Blanks stand in all the places where they are dropped: inside the brackets, before and after
    // the key, and on both sides of the value.
    IniFile ini(fixture("[ Spaced ]\r\n  Key  =  7  \r\n"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Spaced"), QStringLiteral("Key"), QString()),
              QStringLiteral("7"));
    // The integer rule accepts no stray characters, so 7 comes out only because the blanks are
    // taken off first.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("spaced"), QStringLiteral("key"), 0), 7);
}

TEST_F(IniFileTest, WritesTypedValuesInThePlatformForm) {
    // No file exists at the path yet, so the bytes compared below come wholly from the writer.
    IniFile ini(path);
    ini.WriteInteger(QStringLiteral("S"), QStringLiteral("Int"), -42);
    // 13983816000 does not fit in a 32-bit int. The LL makes the product itself be computed in 64
    // bits.
    ini.WriteInt64(QStringLiteral("S"), QStringLiteral("Big"), 13983816LL * 1000);
    ini.WriteBool(QStringLiteral("S"), QStringLiteral("Yes"), true);
    ini.WriteBool(QStringLiteral("S"), QStringLiteral("No"), false);
    ini.WriteString(QStringLiteral("T"), QStringLiteral("Text"), QStringLiteral("x = y"));
    ASSERT_TRUE(ini.UpdateFile());
    // Sections and keys stand in the order in which they were first written, with one blank line
    // between sections and none at the end. Booleans are stored as 1 and 0.
    EXPECT_EQ(ReadBytes(path),
              "[S]\r\nInt=-42\r\nBig=13983816000\r\nYes=1\r\nNo=0\r\n\r\n[T]\r\nText=x = y\r\n");
}

TEST_F(IniFileTest, OneChangedValueRewritesOnlyThatLine) {
    // Each change runs on a fresh copy of kFixture, and expected is the whole file, so any other
    // line that moved or changed would show.
    struct Case {
        const char* name;
        std::function<void(IniFile&)> change;
        std::string expected;
    } cases[] = {
        {"same case",
         [](IniFile& ini) { ini.WriteInteger(QStringLiteral("Select"), QStringLiteral("Count"), 8); },
         Replace(kFixture, "Count=7", "Count=8")},
        {"other case keeps the stored names",
         [](IniFile& ini) {
             ini.WriteString(QStringLiteral("SELECT"), QStringLiteral("count"), QStringLiteral("9"));
         },
         Replace(kFixture, "Count=7", "Count=9")},
        {"first key of the first section",
         [](IniFile& ini) {
             ini.WriteString(QStringLiteral("LotteryParam"), QStringLiteral("ProgramName"),
                             QStringLiteral("X"));
         },
         Replace(kFixture, "ProgramName=Ballcaster XP 2012", "ProgramName=X")},
        {"a value with \"=\" in it",
         [](IniFile& ini) {
             // The line becomes "Formula==1=": the first "=" ends the key and the two others
             // belong to the value.
             ini.WriteString(QStringLiteral("Other"), QStringLiteral("Formula"), QStringLiteral("=1="));
         },
         Replace(kFixture, "Formula=a=b+c", "Formula==1=")},
        {"a new key goes to the end of its section",
         [](IniFile& ini) { ini.WriteBool(QStringLiteral("select"), QStringLiteral("Added"), false); },
         Replace(kFixture, "Count=7\r\n", "Count=7\r\nAdded=0\r\n")},
        {"a new section goes to the end of the file",
         [](IniFile& ini) { ini.WriteInteger(QStringLiteral("New"), QStringLiteral("N"), 1); },
         kFixture + "\r\n[New]\r\nN=1\r\n"},
        {"erase a section", [](IniFile& ini) { ini.EraseSection(QStringLiteral("select")); },
         Replace(kFixture, "[Select]\r\nSelectNumbers=01 02 03\r\nCount=7\r\n\r\n", "")},
        {"delete a key",
         [](IniFile& ini) { ini.DeleteKey(QStringLiteral("Select"), QStringLiteral("SELECTNUMBERS")); },
         Replace(kFixture, "SelectNumbers=01 02 03\r\n", "")},
        {"delete every key of a section keeps its header",
         [](IniFile& ini) {
             // With both keys gone the header "[LotteryParam]" and the blank line after it remain.
             // Dropping the section too takes EraseSection.
             ini.DeleteKey(QStringLiteral("LotteryParam"), QStringLiteral("ProgramName"));
             ini.DeleteKey(QStringLiteral("LotteryParam"), QStringLiteral("Websiteurl"));
         },
         Replace(kFixture, "ProgramName=Ballcaster XP 2012\r\nWebsiteurl=\r\n", "")},
        {"an erased section written again comes back at the end",
         [](IniFile& ini) {
             // Erasing forgets the section's place as well. The write that follows makes a new
             // section after [Other], and Websiteurl does not come back.
             ini.EraseSection(QStringLiteral("LotteryParam"));
             ini.WriteString(QStringLiteral("LotteryParam"), QStringLiteral("ProgramName"),
                             QStringLiteral("Y"));
         },
         Replace(kFixture, "[LotteryParam]\r\nProgramName=Ballcaster XP 2012\r\nWebsiteurl=\r\n\r\n", "") +
             "\r\n[LotteryParam]\r\nProgramName=Y\r\n"},
    };
    for (const auto& c : cases) {
        fixture();
        {
            // The inner block ends the object before the bytes are compared, so the comparison
            // also covers whatever its destruction does to the file.
            IniFile ini(path);
            c.change(ini);
            EXPECT_TRUE(ini.Modified()) << c.name;
            EXPECT_TRUE(ini.UpdateFile()) << c.name;
            // A successful UpdateFile() clears the mark, so a second call would have nothing to
            // write.
            EXPECT_FALSE(ini.Modified()) << c.name;
        }
        EXPECT_EQ(ReadBytes(path), c.expected) << c.name;
    }
}

TEST_F(IniFileTest, KeysBeforeTheFirstSectionStayInFront) {
    const std::string bytes = "Top=1\r\n\r\n[S]\r\nK=2\r\n";
    IniFile ini(fixture(bytes));
    // The keys in front have no section name, and ReadSections() does not list that unnamed
    // section.
    EXPECT_EQ(ini.ReadSections(), QStringList{"S"});
    // An empty section name reaches the keys that stand before the first header.
    EXPECT_EQ(ini.ReadInteger(QString(), QStringLiteral("top"), 0), 1);
    ini.WriteInteger(QStringLiteral("s"), QStringLiteral("k"), 3);
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadBytes(path), "Top=1\r\n\r\n[S]\r\nK=3\r\n");
}

TEST_F(IniFileTest, AnLfFileIsReadAndWrittenBackWithCrLf) {
    IniFile ini(fixture(WithLf(kFixture)));
    // A single "\n" must end a line just as "\r\n" does.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Select"), QStringLiteral("SelectNumbers"), QString()),
              QStringLiteral("01 02 03")); // no "\r" left on the value
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Other"), QStringLiteral("Flag"), 0), 1);
    // A change is needed here, because UpdateFile() leaves the file alone when nothing is pending.
    // Once it writes, all lines get "\r\n", not just the changed one.
    ini.WriteInteger(QStringLiteral("Select"), QStringLiteral("Count"), 8);
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadBytes(path), Replace(kFixture, "Count=7", "Count=8"));
}

TEST_F(IniFileTest, NothingPendingLeavesTheFileUntouched) {
    const std::string lf = WithLf(kFixture);
    // The file has bare "\n" ends on purpose: a rewrite would turn them into "\r\n", so the final
    // comparison would notice it even though no value differs.
    IniFile ini(fixture(lf));
    ini.ReadString(QStringLiteral("Select"), QStringLiteral("Count"), QString());
    // Deleting a key or a section that is not there changes nothing and must not count as a
    // pending change.
    ini.DeleteKey(QStringLiteral("Select"), QStringLiteral("Missing"));
    ini.EraseSection(QStringLiteral("Missing"));
    EXPECT_FALSE(ini.Modified());
    // Having nothing to write is a success, not a failure.
    EXPECT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadBytes(path), lf); // not rewritten with CRLF
}

TEST_F(IniFileTest, ListsSectionsAndKeysInFileOrder) {
    // The names are neither in alphabetical order nor in one case, so a list that was sorted or
    // changed to one case would differ.
    IniFile ini(fixture("[Zeta]\r\nb=1\r\na=2\r\nC=3\r\n\r\n[alpha]\r\nz=1\r\n\r\n[Mid]\r\n"));
    EXPECT_EQ(ini.ReadSections(), (QStringList{"Zeta", "alpha", "Mid"}));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("zeta")), (QStringList{"b", "a", "C"}));
    // A section without keys and a missing section both give an empty list; SectionExists() is
    // what tells them apart.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Mid")), QStringList());
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Missing")), QStringList());
    // "ZETA" finds the stored "Zeta" and adds to it, so no second section appears. The new key
    // goes last, as the new section Beta does below.
    ini.WriteString(QStringLiteral("ZETA"), QStringLiteral("Aa"), QStringLiteral("4"));
    ini.WriteString(QStringLiteral("Beta"), QStringLiteral("x"), QStringLiteral("5"));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Zeta")), (QStringList{"b", "a", "C", "Aa"}));
    EXPECT_EQ(ini.ReadSections(), (QStringList{"Zeta", "alpha", "Mid", "Beta"}));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("MID")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Missing")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("alpha"), QStringLiteral("Z")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("alpha"), QStringLiteral("b")));
    ini.EraseSection(QStringLiteral("ALPHA"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("alpha")));
    EXPECT_EQ(ini.ReadSections(), (QStringList{"Zeta", "Mid", "Beta"}));
    // Takes away "a" but leaves "Aa": names match as a whole, not by their beginning.
    ini.DeleteKey(QStringLiteral("zeta"), QStringLiteral("A"));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Zeta")), (QStringList{"b", "C", "Aa"}));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Zeta"), QStringLiteral("a"), QStringLiteral("gone")),
              QStringLiteral("gone"));
}

TEST_F(IniFileTest, AMissingFileOrAFolderReadsAsEmptyAndAMissingFileIsCreated) {
    // Neither a missing file nor a folder at the path raises an error on reading; both behave like
    // an empty file.
    for (const QString& target : {dir.file(QStringLiteral("missing.ini")), dir.path()}) {
        IniFile ini(target);
        EXPECT_EQ(ini.ReadSections(), QStringList()) << target.toStdString();
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), 3), 3);
    }
    // The objects in the loop changed nothing and so had nothing pending to write; the file is
    // first made by the UpdateFile() below.
    IniFile ini(dir.file(QStringLiteral("missing.ini")));
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadBytes(dir.file(QStringLiteral("missing.ini"))), "[S]\r\nK=v\r\n");
}

TEST_F(IniFileTest, PointingAtAnotherFileWritesThePendingChangesFirst) {
    const QString other = dir.file(QStringLiteral("Lottery_Set.ini"));
    // Written with bare "\n" ends, so that the last check would see a rewrite of this file.
    WriteBytes(other, "[PlayLottery]\nName=Lotto\n");
    IniFile ini(fixture());
    ini.WriteInteger(QStringLiteral("Select"), QStringLiteral("Count"), 8);
    // Order matters inside SetPath(): the pending Count=8 must go to the old path before the new
    // file is read, or it would be lost or end up in the wrong file.
    ini.SetPath(other);
    EXPECT_EQ(ReadBytes(path), Replace(kFixture, "Count=7", "Count=8"));
    EXPECT_FALSE(ini.Modified());
    EXPECT_EQ(ini.ReadString(QStringLiteral("PlayLottery"), QStringLiteral("Name"), QString()),
              QStringLiteral("Lotto"));
    // What was read from the first file is dropped and not merged: Select exists there but not in
    // the new one.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Select"), QStringLiteral("Count"), QStringLiteral("none")),
              QStringLiteral("none"));
    EXPECT_EQ(ReadBytes(other), "[PlayLottery]\nName=Lotto\n"); // only read
}

TEST_F(IniFileTest, UpdateFileReplacesTheFileInsteadOfWritingIntoIt) {
    // A second name for the same bytes keeps the old contents when the file is replaced through a
    // temporary file and a rename; writing into the file in place would change both.
    fixture();
    const QString twin = dir.file(QStringLiteral("twin.ini"));
    // The hard link must be made before the update, while both names still lead to the same bytes.
    ASSERT_EQ(::link(path.toLocal8Bit().constData(), twin.toLocal8Bit().constData()), 0);
    IniFile ini(path);
    ini.WriteInteger(QStringLiteral("Select"), QStringLiteral("Count"), 8);
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadBytes(path), Replace(kFixture, "Count=7", "Count=8"));
    EXPECT_EQ(ReadBytes(twin), kFixture);
    // The list includes hidden files, so it also shows that the temporary file is gone after the
    // rename.
    EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"Current_Set.ini", "twin.ini"}));
}

TEST_F(IniFileTest, AFailedWriteReportsFailureKeepsTheChangesAndLeavesNothingBehind) {
    // The target's path is a folder: the folder stays, no temporary file is left beside it.
    const QString folder = dir.file(QStringLiteral("Current_Set.ini"));
    // A file cannot be renamed over a folder, so this makes the write fail without relying on
    // permissions, which would not stop a test run as root.
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        IniFile ini(folder);
        ini.WriteInteger(QStringLiteral("S"), QStringLiteral("K"), 1);
        EXPECT_FALSE(ini.UpdateFile());
        // The change stays pending after the failure, so the caller can try again without
        // repeating it.
        EXPECT_TRUE(ini.Modified());
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"Current_Set.ini"});
        // Nothing was put into the folder either.
        EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{});
    }

    // The target's folder is removed after the file was read: nothing is written, the changes
    // stay pending and are written once the folder is back.
    const QString sub = dir.file(QStringLiteral("Lotto 6.49/"));
    ASSERT_TRUE(QDir().mkpath(sub));
    WriteBytes(sub + "Current_Set.ini", kFixture);
    IniFile ini(sub + "Current_Set.ini");
    ini.WriteInteger(QStringLiteral("Select"), QStringLiteral("Count"), 8);
    // By now the object holds the contents and the change in memory, so it needs the file no
    // longer.
    ASSERT_TRUE(QDir(sub).removeRecursively());
    EXPECT_FALSE(ini.UpdateFile());
    EXPECT_TRUE(ini.Modified());
    // The failed write must not bring back the missing folder by itself.
    EXPECT_FALSE(QFileInfo::exists(sub));
    ASSERT_TRUE(QDir().mkpath(sub));
    // The same object succeeds with no new Write call. The old file went with its folder, so all
    // the unchanged lines below come from memory as well.
    EXPECT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadBytes(sub + "Current_Set.ini"), Replace(kFixture, "Count=7", "Count=8"));
}

TEST_F(IniFileTest, WithoutAPathNothingCanBeWritten) {
    // Without a path the object still works as a store in memory: reads give the default, and a
    // written value can be read back.
    IniFile ini;
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("d")),
              QStringLiteral("d"));
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("d")),
              QStringLiteral("v"));
    // With no place to write to, the result is false and not an exception.
    EXPECT_FALSE(ini.UpdateFile());
}

TEST_F(IniFileTest, Utf8TextsAreKeptAsWritten) {
    // Holds characters that take two and three bytes in UTF-8, so a conversion to a one-byte
    // character set would damage them.
    const QString text = QStringLiteral("创建映射文件失败！ – é");
    {
        IniFile ini(path);
        ini.WriteString(QStringLiteral("Texts"), QStringLiteral("Caption"), text);
        ASSERT_TRUE(ini.UpdateFile());
    }
    // Compares raw bytes, which also shows that no UTF-8 mark is put at the front of the file.
    EXPECT_EQ(ReadBytes(path), "[Texts]\r\nCaption=" + text.toStdString() + "\r\n");
    IniFile again(path);
    EXPECT_EQ(again.ReadString(QStringLiteral("texts"), QStringLiteral("caption"), QString()), text);
}

namespace {

// Every section (the unnamed one first), key and value, as the component reads them (a byte that
// is not UTF-8 shows as "?"; a key that cannot be read back shows "(unreadable)").
std::vector<std::string> Entries(const IniFile& ini) {
    std::vector<std::string> out;
    // The unnamed section is added by hand because ReadSections() leaves it out. "[]" therefore
    // heads the result even when it has no keys.
    for (const QString& section : QStringList{QString()} + ini.ReadSections()) {
        out.push_back("[" + section.toStdString() + "]");
        // Each key is read back by the very name that was listed, so a name that cannot be used
        // for reading shows up in the result.
        for (const QString& key : ini.ReadSection(section))
            out.push_back(key.toStdString() + "=" +
                          ini.ReadString(section, key, QStringLiteral("(unreadable)")).toStdString());
    }
    return out;
}

} // namespace

TEST_F(IniFileTest, AFileSavedAgainReadsBackWithTheSameSectionsKeysAndValues) {
    // Saving puts a file into a regular form once, and after that it must stay the same. Comments,
    // a UTF-8 mark at the front and lines such as "[Main" or "Main" are lost, while bytes that are
    // not UTF-8 are kept. Keys of a later "[]" join those at the top: top=1 and k=2 both end up
    // before [a]. With nothing at the top, "[]" keeps its place after [a].
    const struct {
        const char* name;
        // Some literals are split after \xbf because the next letter is "b", a hexadecimal digit,
        // which would otherwise be taken into the escape.
        std::string bytes;
        // The last two items must be "[Z]" and "n=1", since the loop cuts off exactly two to get
        // what is there before the first save.
        std::vector<std::string> entries; // as read, and as read again after each save
        std::string saved;                // after one save (a key added to [Z])
    } cases[] = {
        {"the unnamed section after another",
         "[a]\r\nk=1\r\n[]\r\nk=2\r\n",
         {"[]", "k=2", "[a]", "k=1", "[Z]", "n=1"},
         "[a]\r\nk=1\r\n\r\n[]\r\nk=2\r\n\r\n[Z]\r\nn=1\r\n"},
        {"a line end between the brackets",
         "[a]\nk=1\n[\n]\nk=2\n",
         {"[]", "k=2", "[a]", "k=1", "[Z]", "n=1"},
         "[a]\r\nk=1\r\n\r\n[]\r\nk=2\r\n\r\n[Z]\r\nn=1\r\n"},
        {"keys before the first section and under a later \"[]\"",
         "top=1\r\n[a]\r\nk=1\r\n[]\r\nk=2\r\n",
         {"[]", "top=1", "k=2", "[a]", "k=1", "[Z]", "n=1"},
         "top=1\r\nk=2\r\n\r\n[a]\r\nk=1\r\n\r\n[Z]\r\nn=1\r\n"},
        {"a \"[\" without its \"]\" opens no section",
         "[Main\r\nName=Lotto\r\n",
         {"[]", "Name=Lotto", "[Z]", "n=1"},
         "Name=Lotto\r\n\r\n[Z]\r\nn=1\r\n"},
        {"its keys stay in the section before it",
         "[a]\r\nk=1\r\n[\r\n\r\nMain\r\nx=2\r\n[b]\r\ny=3\r\n",
         {"[]", "[a]", "k=1", "x=2", "[b]", "y=3", "[Z]", "n=1"},
         "[a]\r\nk=1\r\nx=2\r\n\r\n[b]\r\ny=3\r\n\r\n[Z]\r\nn=1\r\n"},
        {"two \"[\" lines without \"]\" open no section",
         "[a]\nk=1\n[\n[0\nt=\n",
         {"[]", "[a]", "k=1", "t=", "[Z]", "n=1"},
         "[a]\r\nk=1\r\nt=\r\n\r\n[Z]\r\nn=1\r\n"},
        {"two \"[\" lines without \"]\" before any section",
         "[\n[0\nt=\n",
         {"[]", "t=", "[Z]", "n=1"},
         "t=\r\n\r\n[Z]\r\nn=1\r\n"},
        {"U+FEFF inside a section name",
         "[a\xef\xbb\xbf"
         "b]\r\nk=1\r\n",
         {"[]",
          "[a\xef\xbb\xbf"
          "b]",
          "k=1", "[Z]", "n=1"},
         "[a\xef\xbb\xbf"
         "b]\r\nk=1\r\n\r\n[Z]\r\nn=1\r\n"},
        {"U+FEFF at the start of a section name, a key name and a value",
         "[\xef\xbb\xbfS]\r\n\xef\xbb\xbfk=\xef\xbb\xbf\r\n",
         {"[]", "[\xef\xbb\xbfS]", "\xef\xbb\xbfk=\xef\xbb\xbf", "[Z]", "n=1"},
         "[\xef\xbb\xbfS]\r\n\xef\xbb\xbfk=\xef\xbb\xbf\r\n\r\n[Z]\r\nn=1\r\n"},
        {"a key name beginning with U+FEFF first in the file keeps its \"[]\"",
         "[]\r\n\xef\xbb\xbfk=1\r\n",
         {"[]", "\xef\xbb\xbfk=1", "[Z]", "n=1"},
         "[]\r\n\xef\xbb\xbfk=1\r\n\r\n[Z]\r\nn=1\r\n"},
        {"a key name that is not UTF-8",
         "[S]\r\n\xff\xfeK=v\r\n",
         {"[]", "[S]", "??K=v", "[Z]", "n=1"},
         "[S]\r\n\xff\xfeK=v\r\n\r\n[Z]\r\nn=1\r\n"},
        {"a section name that is not UTF-8, a UTF-8 mark and a comment",
         "\xef\xbb\xbf; note\r\n[\xe9t\xe9]\r\nK=v\r\n",
         {"[]", "[?t?]", "K=v", "[Z]", "n=1"},
         "[\xe9t\xe9]\r\nK=v\r\n\r\n[Z]\r\nn=1\r\n"},
    };
    for (const auto& c : cases) {
        fixture(c.bytes);
        std::vector<std::string> asRead = c.entries;
        asRead.resize(asRead.size() - 2); // without [Z]
        {
            IniFile ini(path);
            EXPECT_EQ(Entries(ini), asRead) << c.name;
            // Adds the key that makes a write necessary; without a change the file would keep its
            // irregular form.
            ini.WriteInteger(QStringLiteral("Z"), QStringLiteral("n"), 1);
            ASSERT_TRUE(ini.UpdateFile()) << c.name;
        }
        EXPECT_EQ(ReadBytes(path), c.saved) << c.name;
        // Two more rounds, each with a new object, show that what was saved is read as before and
        // that the saved form is stable.
        for (int save = 0; save < 2; ++save) {
            IniFile ini(path);
            EXPECT_EQ(Entries(ini), c.entries) << c.name << " save " << save;
            // In the first round both writes give the value already stored; in the second it goes
            // to 2 and back to 1. Either way the file must end with n=1 and otherwise the same
            // bytes.
            ini.WriteInteger(QStringLiteral("Z"), QStringLiteral("n"), 1 + save);
            ini.WriteInteger(QStringLiteral("Z"), QStringLiteral("n"), 1);
            ASSERT_TRUE(ini.UpdateFile()) << c.name;
        }
        EXPECT_EQ(ReadBytes(path), c.saved) << c.name << ": saving again changes nothing";
    }
}

TEST_F(IniFileTest, AKeyNameThatIsNotUtf8CanBeWrittenAndDeletedByTheNameListed) {
    IniFile ini(fixture("[S]\r\n\xff\xfeK=v\r\nOther=1\r\n"));
    // The name is taken from the list, since the bytes FF FE have no ordinary text form that the
    // test could spell out.
    const QString name = ini.ReadSection(QStringLiteral("S")).front();
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("S"), name));
    ini.WriteString(QStringLiteral("S"), name, QStringLiteral("w"));
    ASSERT_TRUE(ini.UpdateFile());
    // The two bytes come back unchanged in the file, not as "?" or as a longer UTF-8 form.
    EXPECT_EQ(ReadBytes(path), "[S]\r\n\xff\xfeK=w\r\nOther=1\r\n");
    ini.DeleteKey(QStringLiteral("s"), name.toLower()); // names compare without case
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadBytes(path), "[S]\r\nOther=1\r\n");
}

TEST_F(IniFileTest, ANameOrValueThatCouldNotBeReadBackWholeIsRefusedAndNothingChanges) {
    const QString good = QStringLiteral("K");
    // Each text would come back as something else if it were written. The value "1\nInjected=2"
    // would give two lines, the value 1 and a new key Injected; the key "A=B" would be read as key
    // A with value "B=1". A lone surrogate has no UTF-8 form. Texts with a NUL are built with a
    // length of 3, as they would otherwise end at the NUL.
    const struct {
        const char* what;
        QString section;
        QString key;
        QString value;
    } cases[] = {
        {"LF in a value", "S", good, "1\nInjected=2"},
        {"CR in a value", "S", good, "1\r2"},
        {"NUL in a value", "S", good,
         QString::fromUtf8("1\0"
                           "2",
                           3)},
        {"LF in a key", "S", "A\nB", "1"},
        {"NUL in a key", "S", QString::fromUtf8("A\0B", 3), "1"},
        {"\"=\" in a key", "S", "A=B", "1"},
        {"an empty key", "S", "", "1"},
        {"a blank key", "S", " \t", "1"},
        {"a key read as a section after its blank", "S", " [K]", "1"},
        {"a key read as a section", "S", "[K]", "1"},
        {"a key read as a comment", "S", ";K", "1"},
        {"a key read as a comment (#)", "S", "#K", "1"},
        {"\"]\" in a section", "S]x", good, "1"},
        {"LF in a section", "S\n[T", good, "1"},
        {"a lone surrogate in a value", "S", good, QString(QChar(0xD800))},
        {"a lone surrogate in a section", QString(QChar(0xDBFF)), good, "1"},
        {"byte stand-ins that form a UTF-8 character in a key", "S", QString(QChar(0xDCC3)) + QChar(0xDCA9),
         "1"},
    };
    for (const auto& c : cases) {
        fixture();
        IniFile ini(path);
        // The check must come before any change: section S does not exist in kFixture, and it must
        // not be left behind empty by a refused write.
        EXPECT_THROW(ini.WriteString(c.section, c.key, c.value), std::invalid_argument) << c.what;
        EXPECT_FALSE(ini.Modified()) << c.what;
        EXPECT_EQ(ini.ReadSections(), (QStringList{"LotteryParam", "Select", "Other"})) << c.what;
        // A later, valid write on the same object still works and brings nothing of the refused
        // one into the file.
        ini.WriteInteger(QStringLiteral("Select"), QStringLiteral("Count"), 8);
        ASSERT_TRUE(ini.UpdateFile());
        EXPECT_EQ(ReadBytes(path), Replace(kFixture, "Count=7", "Count=8")) << c.what;
    }
    // Blanks and the empty value are written as they are; blanks around a value are not part of it.
    IniFile ini(dir.file(QStringLiteral("other.ini")));
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K K"), QStringLiteral("a = b ; c"));
    // A null QString counts as an empty value: the line "E=" is written and the key exists, unlike
    // a key that was deleted.
    ini.WriteString(QStringLiteral("S"), QStringLiteral("E"), QString());
    // The blank at the end is allowed although it is not read back: it stands in the file, and the
    // reader returns "03 07 41".
    ini.WriteString(QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("03 07 41 "));
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadBytes(ini.Path()), "[S]\r\nK K=a = b ; c\r\nE=\r\nN=03 07 41 \r\n");
    IniFile again(ini.Path());
    EXPECT_EQ(again.ReadString(QStringLiteral("S"), QStringLiteral("n"), QString()),
              QStringLiteral("03 07 41"));
    EXPECT_EQ(again.ReadString(QStringLiteral("S"), QStringLiteral("k k"), QString()),
              QStringLiteral("a = b ; c"));
    EXPECT_TRUE(again.ValueExists(QStringLiteral("S"), QStringLiteral("E")));
}

TEST_F(IniFileTest, NamesAndValuesHoldingUFeffAreWrittenAndReadBackWhole) {
    const QString mark(QChar(0xFEFF));
    // The mark stands at the start, in the middle and at the end of names and values, where
    // trimming or decoding could drop it unnoticed.
    const struct {
        QString section, key, value;
    } cases[] = {
        {QString(), mark + "k", mark}, // first in the file: not taken for the file's UTF-8 mark
        {mark + "S", mark, "a" + mark},
        {"S" + mark, "k" + mark + "k", mark + mark},
    };
    for (const auto& c : cases) {
        // Starts each case without a file, so the names under test are the first thing in it. That
        // matters most for the key without a section, which would otherwise have other text before
        // it.
        QFile::remove(path);
        {
            IniFile ini(path);
            ini.WriteString(c.section, c.key, c.value);
            ASSERT_TRUE(ini.UpdateFile());
        }
        // Reads with a new object, so the answers come from the file and not from what the writer
        // still holds.
        IniFile again(path);
        const QString shown = (c.section + "/" + c.key).toHtmlEscaped();
        EXPECT_EQ(again.ReadSection(c.section), QStringList{c.key}) << shown.toStdString();
        EXPECT_EQ(again.ReadString(c.section, c.key, QStringLiteral("(missing)")), c.value)
            << shown.toStdString();
        // The unnamed section is not listed, so the first case expects an empty list although its
        // key was found above.
        EXPECT_EQ(again.ReadSections(), c.section.isEmpty() ? QStringList() : QStringList{c.section})
            << shown.toStdString();
    }
}
