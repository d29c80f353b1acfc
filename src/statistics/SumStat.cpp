/*
 * Adds up each drawing's selected numbers in nine ways in one pass and gives the sums as one row
 * of texts.
 */
#include "statistics/SumStat.h"

#include "filtering/NumberDigits.h"
#include "filtering/Selection.h"

#include <string>

StatisticFields CalcSumStat(const StatisticInput& input) {
    // With maxNumber 49 the border is 25: 24 counts as low, 25 as high.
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
            digits += DecimalDigitSum(n);
        }
        // This order is the order of the table's fields, from field 2 on.
        for (long long value : {total, high, low, odd, even, prime, units,
                                static_cast<long long>(DecimalDigitSum(total)), digits})
            fields.Add(std::to_string(value));
        fields.EndRow();
    }
    return fields;
}
