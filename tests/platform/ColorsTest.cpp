// Colours as stored (0x00BBGGRR) and the controls' Tag and font colour.
#include "platform/Colors.h"
#include "platform/Controls.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

// The low byte is red, so 17919, which is 0x45FF, reads as red 255, green 69 and blue 0. Each case
// runs both ways, since swapping red and blue in both conversions would still survive a plain
// round trip.
TEST(Colors, StoredColoursConvertBothWays) {
    struct Case {
        TColor stored;
        int red, green, blue;
    } cases[] = {
        {clBlack, 0, 0, 0},       {clRed, 255, 0, 0},      {clNavy, 0, 0, 128},
        {clWhite, 255, 255, 255}, {17919, 255, 69, 0},     {0x00123456, 0x56, 0x34, 0x12},
        {0x00FF0000, 0, 0, 255},  {0x0000FF00, 0, 255, 0},
    };
    for (const auto& c : cases) {
        const QColor color = ToQColor(c.stored);
        EXPECT_EQ(color, QColor(c.red, c.green, c.blue)) << c.stored;
        EXPECT_EQ(FromQColor(QColor(c.red, c.green, c.blue)), c.stored) << c.stored;
    }
    EXPECT_EQ(clRed, 255u);
    EXPECT_EQ(clNavy, 8388608u);
}

// A tag that was never set reads 0, and negative tags are kept.
TEST(Controls, TagAndFontColourAreKeptPerControl) {
    QPushButton a;
    QPushButton b;
    QLabel label;
    EXPECT_EQ(Tag(&a), 0);
    SetTag(&a, 49);
    SetTag(&b, -1);
    EXPECT_EQ(Tag(&a), 49);
    EXPECT_EQ(Tag(&b), -1);

    SetFontColor(&a, 17919);
    SetFontColor(&label, clNavy);
    EXPECT_EQ(FontColor(&a), 17919u);
    EXPECT_EQ(FontColor(&label), clNavy);
    // A button draws its text with the ButtonText role and a label with WindowText, so the colour
    // must go to the role that fits the control.
    EXPECT_EQ(a.palette().color(QPalette::ButtonText), QColor(255, 69, 0));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0, 0, 128));
    // Black is stored as 0 and must count as a colour that was set, not as none.
    SetFontColor(&a, clBlack);
    EXPECT_EQ(FontColor(&a), clBlack);
    EXPECT_EQ(FontColor(&b), FromQColor(b.palette().color(QPalette::ButtonText)))
        << "never set: the palette's";
}
