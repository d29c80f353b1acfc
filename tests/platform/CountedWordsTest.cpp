// The words of a sentence built around a count agree with it in number.
#include "platform/CountedWords.h"

#include <gtest/gtest.h>

// Only 1 picks the singular, so 0 takes the plural. The count goes in where a text has %1, in
// either form; a text without it is used as it stands, and 1000 gets no group separator.
TEST(CountedWords, OneTakesTheSingularEveryOtherCountThePlural) {
    const struct {
        qsizetype count;
        const char* one;
        const char* many;
        const char* said;
    } cases[] = {
        {1, "1 drawing", "%1 drawings", "1 drawing"},
        {2, "1 drawing", "%1 drawings", "2 drawings"},
        {0, "1 drawing", "%1 drawings", "0 drawings"},
        {1000, "1 drawing", "%1 drawings", "1000 drawings"},
        {1, "it is no drawing", "they are no drawings", "it is no drawing"},
        {7, "it is no drawing", "they are no drawings", "they are no drawings"},
        {1, "the %1 drawing is not", "none of the %1 drawings is", "the 1 drawing is not"},
        {3, "the %1 drawing is not", "none of the %1 drawings is", "none of the 3 drawings is"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountedWords(c.count, QString::fromUtf8(c.one), QString::fromUtf8(c.many)).toStdString(),
                  c.said)
            << c.count << " " << c.one;
}
