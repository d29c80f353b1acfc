#include "DrawingTickets.h"

#include "data/DrawingsFile.h"

namespace {

// True when a pair of digits of the text, blanks removed and read two characters a number, stands
// for a number above maxNumber.
bool HoldsNumberAbove(const QString& text, int maxNumber) {
    QString digits = text;
    digits.remove(QLatin1Char(' '));
    for (qsizetype i = 0; i + 1 < digits.size(); i += 2) {
        const QChar first = digits[i];
        const QChar second = digits[i + 1];
        if (first.isDigit() && second.isDigit() && first.unicode() < 128 && second.unicode() < 128 &&
            (first.unicode() - '0') * 10 + (second.unicode() - '0') > maxNumber)
            return true;
    }
    return false;
}

// Whether a numbers text of two-digit numbers separated by single blanks holds as many numbers as a
// drawing of the lottery does today.
bool HoldsTodaysCount(const QString& text, const TicketLottery& lottery) {
    const qsizetype count = text.isEmpty() ? 0 : text.count(QLatin1Char(' ')) + 1;
    return count == lottery.drawn || count == lottery.drawn + lottery.bonus;
}

QString TodaysCount(const TicketLottery& lottery) {
    return lottery.bonus > 0
               ? QStringLiteral("%1 or %2").arg(lottery.drawn).arg(lottery.drawn + lottery.bonus)
               : QString::number(lottery.drawn);
}

} // namespace

DrawingTickets DrawingsAsTickets(const QStringList& drawings, const QList<int>& lineNumbers,
                                 const TicketLottery& lottery) {
    DrawingTickets tickets;
    for (qsizetype i = 0; i < drawings.size(); ++i) {
        const QString numbers = DrawingNumbersText(drawings[i].trimmed());
        if (HoldsNumberAbove(numbers, lottery.maxNumber)) {
            ++tickets.above;
            continue;
        }
        if (!HoldsTodaysCount(numbers, lottery)) {
            ++tickets.otherSize;
            continue;
        }
        tickets.numbers << numbers;
        tickets.lines << lineNumbers.value(i, static_cast<int>(i + 1));
    }
    return tickets;
}

QString LeftOutDrawingsText(const DrawingTickets& tickets, const TicketLottery& lottery) {
    const QString above =
        QStringLiteral("numbers above %1, the highest number of this lottery today").arg(lottery.maxNumber);
    const QString otherSize = QStringLiteral("other than %1 numbers, as a drawing of this lottery does today")
                                  .arg(TodaysCount(lottery));
    const int loaded = static_cast<int>(tickets.numbers.size());
    const int total = loaded + tickets.LeftOut();
    QString why;
    if (tickets.otherSize == 0)
        why =
            (loaded == 0 ? QStringLiteral(", as every drawing holds ") : QStringLiteral(", as they hold ")) +
            above;
    else if (tickets.above == 0)
        why =
            (loaded == 0 ? QStringLiteral(", as every drawing holds ") : QStringLiteral(", as they hold ")) +
            otherSize;
    else
        why = QStringLiteral(": %1 hold %2, and %3 hold %4")
                  .arg(tickets.above)
                  .arg(above)
                  .arg(tickets.otherSize)
                  .arg(otherSize);
    if (loaded == 0)
        return QStringLiteral("No drawing was loaded%1. The tickets were left as they were.").arg(why);
    return QStringLiteral("Left out: %1 of the %2 drawings%3. Loaded as tickets: %4.")
        .arg(tickets.LeftOut())
        .arg(total)
        .arg(why)
        .arg(loaded);
}
