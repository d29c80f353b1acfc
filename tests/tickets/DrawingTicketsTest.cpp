// What Load Drawings says of the drawings it left out: every count agrees with its words in number.
#include "tickets/DrawingTickets.h"

#include <gtest/gtest.h>

// The total in the opening words is loaded plus left out, so 3 loaded and 1 left out must read "1
// of the 4 drawings". With nothing loaded the sentence changes shape altogether, and the closing
// line speaks of the old tickets instead of a count.
TEST(DrawingTickets, TheBoxOfDrawingsLeftOutSaysOneAndManyAlike) {
    // Start and end are held apart because the lines that were left out may stand between them,
    // and those are looked for separately.
    const struct {
        int loaded;
        int leftOut;
        const char* begins;
        const char* ends;
    } cases[] = {
        {1, 1, "Left out: 1 of the 2 drawings, as it is no drawing of this lottery as it is played today",
         "\nLoaded as tickets: 1."},
        {1, 2, "Left out: 2 of the 3 drawings, as they are no drawings of this lottery as it is played today",
         "\nLoaded as tickets: 1."},
        {3, 1, "Left out: 1 of the 4 drawings, as it is no drawing of this lottery as it is played today",
         "\nLoaded as tickets: 3."},
        {0, 1, "No drawing was loaded: the 1 drawing is no drawing of this lottery as it is played today",
         "\nThe tickets were left as they were."},
        {0, 3,
         "No drawing was loaded: none of the 3 drawings is a drawing of this lottery as it is played today",
         "\nThe tickets were left as they were."},
    };
    for (const auto& c : cases) {
        DrawingTickets tickets;
        for (int i = 0; i < c.loaded; ++i) {
            tickets.numbers << QStringLiteral("01 02 03 04 05 06");
            tickets.lines << i + 1;
        }
        for (int i = 0; i < c.leftOut; ++i)
            tickets.leftOut << QStringLiteral("Line %1: 7 numbers").arg(c.loaded + i + 1);
        const QString said = LeftOutDrawingsText(tickets);
        EXPECT_TRUE(said.startsWith(QString::fromUtf8(c.begins))) << said.toStdString();
        EXPECT_TRUE(said.endsWith(QString::fromUtf8(c.ends))) << said.toStdString();
        for (int i = 0; i < c.leftOut; ++i)
            EXPECT_TRUE(said.contains(QStringLiteral("Line %1: 7 numbers").arg(c.loaded + i + 1)))
                << said.toStdString();
    }
}
