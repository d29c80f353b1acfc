// The platform's Trim on byte texts and on QStrings.
#include "platform/Trim.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_view_literals;

// Checks that trimming takes blanks and control characters off the ends and leaves inner ones, and
// that the byte and QString versions agree on the same table of texts.
TEST(Trim, RemovesBlanksAndControlCharactersAtBothEnds) {
    EXPECT_EQ(Trim(" \t AND\r\n"sv), "AND");
    EXPECT_EQ(Trim("1 2"sv), "1 2");
    EXPECT_EQ(Trim(" \x01 "sv), "");
    EXPECT_EQ(Trim(""sv), "");
}

TEST(Trim, QStringsTrimAsByteTextsDo) {
    const struct {
        const char* text;
        const char* trimmed;
        const char* trimmedLeft;
    } cases[] = {
        {" \t AND\r\n", "AND", "AND\r\n"},       {"1 2", "1 2", "1 2"}, {" \x01 ", "", ""}, {"", "", ""},
        {"\xa0x\xa0", "\xa0x\xa0", "\xa0x\xa0"}, // beyond 127: no blank of the platform's
    };
    for (const auto& c : cases) {
        // fromLatin1 turns the byte A0 into a no-break space, which Qt's own trimmed() would
        // remove; here it must stay.
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(Trim(text), QString::fromLatin1(c.trimmed)) << c.text;
        EXPECT_EQ(TrimLeft(text), QString::fromLatin1(c.trimmedLeft)) << c.text;
        EXPECT_EQ(Trim(std::string_view(c.text)), c.trimmed) << c.text;
        EXPECT_EQ(TrimView(c.text), c.trimmed) << c.text;
    }
}

} // namespace
