/*
 * Pins down which texts StrToInt takes as decimal integers, and that others raise EConvertError
 * with the text quoted.
 */
#include "platform/StrToInt.h"

#include <gtest/gtest.h>

TEST(StrToInt, AcceptsDecimalIntegers) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"0", 0}, {"7", 7}, {"07", 7}, {"-12", -12}, {"+5", 5}, {"2147483647", 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(StrToInt, RejectsEverythingElseWithThePlatformMessage) {
    // 2147483648 is one above the largest value accepted in the test before.
    for (const char* text : {"", " 1", "1 ", "1-2", "abc", "-", "+", "+-1", "2147483648", "1.0", "0x10"}) {
        try {
            StrToInt(text);
            // Reached only when nothing was raised.
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}
