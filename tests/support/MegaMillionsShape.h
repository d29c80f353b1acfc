#pragma once

// A history shaped as the Mega Millions history is: drawings of 5 from 75 with a Mega Ball from
// 1 to 15 (10/22/2013 to 10/27/2017), then of 5 from 70 with a Mega Ball from 1 to 25, oldest
// first, two drawings a week. Read as today's lottery (5 from 70, a bonus number from 1 to 24),
// the drawings of the first rules that hold a number above 70 are no drawing of it.

#include <QDate>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

struct MegaMillionsHistory {
    std::string bytes;  // the file, CR LF line ends
    int drawings = 0;   // its lines
    int aboveToday = 0; // the lines of the first rules with a number above 70
};

// `earlier` drawings of the first rules, of which `aboveToday` (spread evenly) hold one number from
// 71 to 75, then `later` drawings of today's rules.
inline MegaMillionsHistory MegaMillionsShape(int earlier = 418, int aboveToday = 119, int later = 200) {
    MegaMillionsHistory history;
    QDate day(2013, 10, 22);
    unsigned seed = 12345;
    const auto next = [&seed](int below) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(below));
    };
    for (int i = 0; i < earlier + later; ++i) {
        const bool first = i < earlier;
        const bool above = first && i * aboveToday / earlier != (i + 1) * aboveToday / earlier;
        std::vector<int> numbers;
        while (numbers.size() < 5) {
            const int n = 1 + next(70);
            if (std::find(numbers.begin(), numbers.end(), n) == numbers.end())
                numbers.push_back(n);
        }
        if (above)
            numbers[4] = 71 + i % 5;
        std::sort(numbers.begin(), numbers.end());
        numbers.push_back(1 + next(first ? 15 : 24));
        QString line = QStringLiteral("%1/%2/%3").arg(day.month()).arg(day.day()).arg(day.year());
        for (const int n : numbers)
            line += QStringLiteral(" %1").arg(n, 2, 10, QLatin1Char('0'));
        history.bytes += line.toStdString() + "\r\n";
        history.aboveToday += above ? 1 : 0;
        day = day.addDays(day.dayOfWeek() == 2 ? 3 : 4); // Tuesdays and Fridays
    }
    history.drawings = earlier + later;
    return history;
}
