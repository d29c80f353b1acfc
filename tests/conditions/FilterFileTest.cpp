// Filter files (".Ffl") written and read back.
#include "conditions/FilterFile.h"
#include <QTemporaryDir>

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(FilterFile, BothVariantsByteExact) {
    FilterFileContent list{"1 2 3", {}, QStringLiteral("1OR"), {"Odd[1 2 3 ][2-3]", "Prime[1 2 3 ][0-1]"}};
    EXPECT_EQ(FilterFileBytes(list),
              QByteArray("1 2 3\r\n1OR\r\nOdd[1 2 3 ][2-3]\r\nPrime[1 2 3 ][0-1]\r\n"));
    FilterFileContent history{"", {}, std::nullopt, {"05 12 19 33 41"}};
    EXPECT_EQ(FilterFileBytes(history), QByteArray("\r\n05 12 19 33 41\r\n"));

    const FilterFileContent read = ParseFilterFile(FilterFileBytes(list), true);
    EXPECT_EQ(read.positionList, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(read.logic, QStringLiteral("1OR"));
    EXPECT_EQ(read.rows, list.rows);
    EXPECT_EQ(ParseFilterFile("1 2\n05 06\n", false).rows, QStringList{"05 06"});
}

TEST(FilterFile, BadFilesAreRefusedWhole) {
    struct Case {
        QByteArray bytes;
        bool withLogic;
    };
    for (const Case& c :
         {Case{"", true}, Case{"", false}, Case{"1  2\r\n1AND\r\n", true}, Case{"1 x\r\n", false},
          Case{"1 2\r\n", true}, Case{"1 2\r\nAND\r\nOdd[1 ][1]\r\n", true}})
        EXPECT_THROW(ParseFilterFile(c.bytes, c.withLogic), FilterFileError) << c.bytes.toStdString();
}

TEST(FilterFile, NameRule) {
    EXPECT_EQ(FilterFileName("a/b.Ffl"), "a/b.Ffl");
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
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"set.Ffl"});
}

} // namespace
