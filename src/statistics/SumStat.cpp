#include "statistics/SumStat.h"

#include "filtering/Selection.h"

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

PageFieldRows CalcSumStat(const SelectedDrawings& drawings, int maxNumber) {
    const int border = maxNumber / 2 + 1;
    PageFieldRows rows;
    rows.reserve(drawings.size());
    for (const auto& drawing : drawings) {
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
        rows.push_back({QString::number(total), QString::number(high), QString::number(low),
                        QString::number(odd), QString::number(even), QString::number(prime),
                        QString::number(units), QString::number(DigitsSum(total)), QString::number(digits)});
    }
    return rows;
}
