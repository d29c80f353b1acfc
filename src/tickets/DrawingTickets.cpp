/*
 * Sorts a drawings history into tickets that fit the lottery's present rules and drawings that do
 * not, then words the outcome for the user. The first function fills a DrawingTickets in one pass
 * over the history; the second reads nothing but that result, so it can be called at any time
 * afterwards.
 */
#include "DrawingTickets.h"

#include "platform/CountedWords.h"

DrawingTickets DrawingsAsTickets(const HistoryDrawings& history, const LotteryShape& lottery) {
    DrawingTickets tickets;
    tickets.rule = QStringLiteral("As it is played today, ") + DrawingRuleText(lottery, DrawingRules::Today) +
                   QLatin1Char('.');
    for (qsizetype i = 0; i < history.drawings.size(); ++i) {
        const DrawingLine& drawing = history.drawings[i];
        const int line = history.lines.value(i, static_cast<int>(i + 1));
        // An empty text means the drawing fits. The reason comes without the rule, which
        // tickets.rule states once for all of them.
        const QString misfit =
            DrawingMisfit(drawing.Text(), drawing, lottery, DrawingRules::Today, RuleSaid::Apart);
        if (!misfit.isEmpty()) {
            tickets.leftOut << QStringLiteral("Line %1: ").arg(line) + misfit;
            continue;
        }
        // Appended together, so numbers and lines stay parallel: lines[i] belongs to numbers[i].
        tickets.numbers << drawing.NumbersText();
        tickets.lines << line;
    }
    return tickets;
}

QString LeftOutDrawingsText(const DrawingTickets& tickets) {
    const qsizetype loaded = tickets.numbers.size();
    const qsizetype total = loaded + tickets.leftOut.size();
    const QString listed = ListedLeftOut(tickets.leftOut) + QLatin1Char('\n') + tickets.rule;
    if (loaded == 0)
        return QStringLiteral(
                   "No drawing was loaded: %1 of this lottery as it is played today, and only such a "
                   "drawing is a ticket of it:")
                   .arg(CountedWords(total, QStringLiteral("the 1 drawing is no drawing"),
                                     QStringLiteral("none of the %1 drawings is a drawing"))) +
               listed + QStringLiteral("\nThe tickets were left as they were.");
    // With 10 drawings and 3 left out this says 3 of the 10, then 7 loaded. The list is joined on
    // after the arg calls, so a percent sign in it cannot be taken for a place marker.
    return QStringLiteral(
               "Left out: %1 of the %2 drawings, as %3 of this lottery as it is played today, and only "
               "such a drawing is a ticket of it:")
               .arg(tickets.leftOut.size())
               .arg(total)
               .arg(CountedWords(tickets.leftOut.size(), QStringLiteral("it is no drawing"),
                                 QStringLiteral("they are no drawings"))) +
           listed + QStringLiteral("\nLoaded as tickets: %1.").arg(loaded);
}
