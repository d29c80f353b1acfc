#pragma once

#include "data/DrawingsFile.h"

#include <QList>
#include <QString>
#include <QStringList>

// The drawings history loaded as tickets of the lottery as it is played today.

// The numbers text of each drawing of a history (as every reader takes them) that is a drawing of
// the lottery as it is played today (DrawingMisfit, DrawingRules::Today: its count of numbers, its
// main numbers within the main pool and its bonus numbers within the bonus pool), in file order; a
// drawing of earlier rules is no ticket of today's lottery: it is left out and named by its line
// and why.
struct DrawingTickets {
    QStringList numbers;
    QList<int> lines;    // the line of the drawings file (counted from 1) of each numbers text
    QStringList leftOut; // "Line 7: " and why (without the rule), for each drawing left out
    QString rule;        // the rule they break, once (DrawingRuleSentence)
};
DrawingTickets DrawingsAsTickets(const HistoryDrawings& history, const LotteryShape& lottery);

// What loading the drawings says of the ones left out: how many of how many, each by its line and
// why (ListedLeftOut), the rule once, and how many were loaded. With none loaded, that none was and the
// tickets were left as they were.
QString LeftOutDrawingsText(const DrawingTickets& tickets);
