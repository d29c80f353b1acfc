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

} // namespace

DrawingTickets DrawingsAsTickets(const QStringList& drawings, const QList<int>& lineNumbers, int maxNumber) {
    DrawingTickets tickets;
    for (qsizetype i = 0; i < drawings.size(); ++i) {
        const QString numbers = DrawingNumbersText(drawings[i].trimmed());
        if (HoldsNumberAbove(numbers, maxNumber)) {
            ++tickets.leftOut;
            continue;
        }
        tickets.numbers << numbers;
        tickets.lines << lineNumbers.value(i, static_cast<int>(i + 1));
    }
    return tickets;
}

QString LeftOutDrawingsText(int loaded, int leftOut, int maxNumber) {
    if (loaded == 0)
        return QStringLiteral("No drawing was loaded, as every drawing holds numbers above %1, the highest "
                              "number of this lottery today. The tickets were left as they were.")
            .arg(maxNumber);
    return QStringLiteral(
               "Left out: %1 of the %2 drawings, as they hold numbers above %3, the highest number "
               "of this lottery today. Loaded as tickets: %4.")
        .arg(leftOut)
        .arg(loaded + leftOut)
        .arg(maxNumber)
        .arg(loaded);
}
