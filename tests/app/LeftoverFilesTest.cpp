// At start-up the program removes what a killed rewrite of the tickets store left beside it, and
// nothing else.
#include "support/MainWindowFixture.h"

#include <QFileInfo>
#include <gtest/gtest.h>

TEST(LeftoverFiles, AKilledRewriteOfTheStoreLeavesNothingAfterTheNextStart) {
    MainWindowFixture f;
    const QString leftover = f.dir().file(QStringLiteral("Data/.Tickets.Txt.tmp-Ab12Cd"));
    const QStringList kept{f.dir().file(QStringLiteral("Data/.Other.Txt.tmp-Ab12Cd")),
                           f.dir().file(QStringLiteral("Data/Tickets.Txt.tmp-Ab12Cd")),
                           f.dir().file(QStringLiteral("Data/Tickets.Txt.bak"))};
    WriteBytes(leftover, std::string(1 << 16, 'k'));
    for (const QString& path : kept)
        WriteBytes(path, "keep");
    f.show();
    EXPECT_FALSE(QFileInfo::exists(leftover));
    for (const QString& path : kept)
        EXPECT_EQ(ReadBytes(path), "keep") << path.toStdString();
}
