// Filter files (".Ffl") written and read back.
#include "conditions/FilterFile.h"
#include <QTemporaryDir>

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Compares the writer's output with literal bytes, then parses the same bytes back, so writer and
// parser cannot drift together into a changed format unnoticed. Every line, the last included,
// ends in CR LF.
TEST(FilterFile, BothVariantsByteExact) {
    FilterFileContent list{"1 2 3", {}, QStringLiteral("1OR"), {"Odd[1 2 3 ][2-3]", "Prime[1 2 3 ][0-1]"}};
    EXPECT_EQ(FilterFileBytes(list),
              QByteArray("1 2 3\r\n1OR\r\nOdd[1 2 3 ][2-3]\r\nPrime[1 2 3 ][0-1]\r\n"));
    FilterFileContent history{"", {}, std::nullopt, {"05 12 19 33 41"}};
    EXPECT_EQ(FilterFileBytes(history), QByteArray("\r\n05 12 19 33 41\r\n"));

    const FilterFileContent read = ParseFilterFile(FilterFileBytes(list), true, "a.Ffl");
    EXPECT_EQ(read.positionList, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(read.logic, QStringLiteral("1OR"));
    EXPECT_EQ(read.rows, list.rows);
    // Bare LF line ends are read too, although the writer produces CR LF.
    EXPECT_EQ(ParseFilterFile("1 2\n05 06\n", false, "a.Ffl").rows, QStringList{"05 06"});
}

TEST(FilterFile, BadFilesAreRefusedWholeWithAMessageNamingTheFileNotItsBytes) {
    static const char kPng[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10";
    // The length is passed because the data holds NUL bytes, at which a plain C string would end;
    // the 1 taken off is the literal's own terminator.
    const QByteArray png(kPng, sizeof kPng - 1);
    // Where a line has two faults, the reason shows which check wins: "1A|ND" is reported for its
    // "|", not as a malformed logic. The row with the embedded NUL gives its full length, 18, for
    // the same reason as the PNG bytes.
    const struct {
        QByteArray bytes;
        bool withLogic;
        const char* reason;
    } cases[] = {
        {"", true, "it is empty"},
        {"", false, "it is empty"},
        {"1  2\r\n1AND\r\n", true, "its first line is not a list of positions"},
        {"1 x\r\n", false, "its first line is not a list of positions"},
        {png, true, "its first line is not a list of positions"},
        {"1 2\r\n", true, "it has no logical condition line"},
        {"1 2\r\nAND\r\nOdd[1 ][1]\r\n", true, "its second line is not a logical condition such as 1OR"},
        {"1 2\r\n1A|ND\r\nOdd[1 ][1]\r\n", true, "line 2 holds the character \"|\""},
        {"1 2\r\n0AND\r\nOdd[1 ][1]|Odd[2 ][1]\r\n", true, "line 3 holds the character \"|\""},
        {QByteArray("1\r\n05 06\r\n07\0 08\r\n", 18), false, "line 3 holds the character U+0000"},
        {"1\r\n05\x07\r\n", false, "line 2 holds the character U+0007"},
    };
    for (const auto& c : cases) {
        try {
            ParseFilterFile(c.bytes, c.withLogic, QStringLiteral("/f/set.Ffl"));
            ADD_FAILURE() << "read: " << c.reason;
        } catch (const FilterFileError& e) {
            // Matching the whole message, not a part of it, also proves that none of the refused
            // bytes leak into it.
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("The file \"/f/set.Ffl\" is not a filter file: ") + c.reason + ".");
        }
    }
}

TEST(FilterFile, ContentTheFileCannotCarryIsRefusedBeforeAnythingIsWritten) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("set.Ffl");
    const struct {
        FilterFileContent content;
        const char* message;
    } cases[] = {
        {{"1", {}, QStringLiteral("0AND"), {QStringLiteral("07 21[1 ]"), QString::fromUtf8("07 €[1 ]")}},
         "The character \"€\" cannot be used in a condition: conditions are stored as single-byte text."},
        {{"1", {}, QStringLiteral("1A|B"), {}},
         "The character \"|\" cannot be used in a condition: it separates the parts of a stored condition."},
        {{"1", {}, std::nullopt, {QStringLiteral("05 06\t07")}},
         "The character U+0009 cannot be used in a condition: conditions are stored as single-byte text."},
    };
    for (const auto& c : cases) {
        try {
            WriteFilterFile(path, c.content);
            ADD_FAILURE() << "written: " << c.message;
        } catch (const FilterFileError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.message));
        }
        // The first case has a valid row ahead of the bad one, so a writer that stored rows while
        // still checking them could leave a partial file here.
        EXPECT_FALSE(QFile::exists(path)) << c.message;
    }
    // Single-byte text beyond ASCII is carried byte for byte.
    WriteFilterFile(path, {"1", {}, std::nullopt, {QString::fromUtf8("é[1 ]")}});
    EXPECT_EQ(ReadFilterFile(path, false).rows, QStringList{QString::fromUtf8("é[1 ]")});
}

TEST(FilterFile, NameRule) {
    EXPECT_EQ(FilterFileName("a/b.Ffl"), "a/b.Ffl");
    // The extension is compared with its case: ".ffl" does not count as ".Ffl", so the suffix is
    // added a second time.
    EXPECT_EQ(FilterFileName("a/b.ffl"), "a/b.ffl.Ffl");
    EXPECT_EQ(FilterFileName("a/b"), "a/b.Ffl");
}

TEST(FilterFile, WrittenThroughATemporaryFile) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("set.Ffl");
    WriteFilterFile(path, {"1", {}, QStringLiteral("0AND"), {"07 21[1 ]"}});
    EXPECT_EQ(ReadFilterFile(path, true).rows, QStringList{"07 21[1 ]"});
    EXPECT_THROW(WriteFilterFile(QDir(dir.path()).filePath("missing/set.Ffl"), {}), FilterFileError);
    EXPECT_THROW(ReadFilterFile(QDir(dir.path()).filePath("none.Ffl"), true), FilterFileError);
    // Hidden files are listed as well, so that a temporary file left over under a dot name would
    // show up. The two failed calls above must not have added anything either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"set.Ffl"});
}

} // namespace
