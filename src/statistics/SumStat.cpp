#include "statistics/SumStat.h"

#include "filtering/Selection.h"

#include <string>

namespace {

// The sum of the digits of a number's decimal text.
long long DigitsSum(long long n) {
    if (n < 0)
        n = -n;
    long long sum = 0;
    for (; n > 0; n /= 10)
        sum += n % 10;
    return sum;
}

// The unit digit: the number itself below 10, else the second character of its decimal text.
int UnitDigit(int n) {
    if (n >= 0 && n < 10)
        return n;
    const QString text = QString::number(n);
    return text.size() > 1 ? text[1].digitValue() : 0;
}

} // namespace

StatisticFields CalcSumStat(const StatisticInput& input) {
    const int border = input.maxNumber / 2 + 1;
    StatisticFields fields(9);
    for (const auto& drawing : input.selections) {
        long long total = 0, high = 0, low = 0, odd = 0, even = 0, prime = 0, units = 0, digits = 0;
        for (int n : drawing) {
            total += n;
            (n % 2 != 0 ? odd : even) += n;
            (n < border ? low : high) += n;
            if (IsPrime(n))
                prime += n;
            units += UnitDigit(n);
            digits += DigitsSum(n);
        }
        for (long long value : {total, high, low, odd, even, prime, units, DigitsSum(total), digits})
            fields.Add(std::to_string(value));
        fields.EndRow();
    }
    return fields;
}
