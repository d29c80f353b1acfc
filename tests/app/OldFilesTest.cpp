// Files kept while a command replaces them: put back on a failure, let go on success, and never a
// second name left beside them.
#include "support/TestProgramDir.h"

#include "app/OldFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

std::string Encoded(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

TEST(OldFiles, ARestoreBringsBackEveryKeptFileAndASuccessKeepsTheNewOnes) {
    for (const bool fails : {true, false}) {
        QTemporaryDir dir;
        const QString old = dir.filePath(QStringLiteral("Tickets.Txt"));
        const QString absent = dir.filePath(QStringLiteral("randomlines.txt"));
        const QString untouched = dir.filePath(QStringLiteral("Current_Set.ini"));
        WriteBytes(old, "old tickets");
        WriteBytes(untouched, "old settings");
        {
            OldFiles kept;
            for (const QString& path : {old, absent, untouched})
                ASSERT_TRUE(kept.keep(Encoded(path)));
            // Two of the three replaced, as a command that failed part-way leaves them.
            WriteBytes(dir.filePath(QStringLiteral("new")), "new tickets");
            ASSERT_EQ(std::rename(Encoded(dir.filePath(QStringLiteral("new"))).c_str(), Encoded(old).c_str()),
                      0);
            WriteBytes(absent, "new lines");
            if (fails)
                kept.restore();
        }
        EXPECT_EQ(ReadBytes(old), fails ? "old tickets" : "new tickets") << fails;
        EXPECT_EQ(QFile::exists(absent), !fails) << fails;
        EXPECT_EQ(ReadBytes(untouched), "old settings") << fails;
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        EXPECT_EQ(names, fails ? QStringList({"Current_Set.ini", "Tickets.Txt"})
                               : QStringList({"Current_Set.ini", "Tickets.Txt", "randomlines.txt"}))
            << fails;
    }
}
