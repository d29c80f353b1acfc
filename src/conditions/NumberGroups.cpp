/*
 * Builds number lists by testing each number from 1 to maxNumber against a remainder or multiple
 * rule, and writes such a list as text.
 */
#include "conditions/NumberGroups.h"

#include "data/LotteryState.h"

#include <algorithm>

std::vector<int> NumbersWithRemainders(int divisor, const std::vector<int>& remainders, int maxNumber) {
    std::vector<int> numbers;
    // A remainder by zero is undefined, so this has to come before the loop.
    if (divisor < 1)
        return numbers;
    for (int n = 1; n <= maxNumber; ++n)
        if (std::find(remainders.begin(), remainders.end(), n % divisor) != remainders.end())
            numbers.push_back(n);
    return numbers;
}

// The first match wins, so a number has just one group: 35 falls in 7, 30 in 5 and 12 in 3.
int MultipleGroupOf(int number) {
    if (number % 7 == 0)
        return 7;
    if (number % 5 == 0)
        return 5;
    if (number % 3 == 0)
        return 3;
    if (number % 2 == 0)
        return 2;
    return 1;
}

std::vector<int> NumbersInMultipleGroups(const std::vector<int>& groups, int maxNumber) {
    std::vector<int> numbers;
    for (int n = 1; n <= maxNumber; ++n)
        if (std::find(groups.begin(), groups.end(), MultipleGroupOf(n)) != groups.end())
            numbers.push_back(n);
    return numbers;
}

QString NumberListText(const std::vector<int>& numbers) {
    QString text;
    // Room for two digits and a blank per number; a hint, not a limit.
    text.reserve(static_cast<qsizetype>(numbers.size() * 3));
    for (int n : numbers) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        AppendNumberText(text, n);
    }
    return text;
}
