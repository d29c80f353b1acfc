#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The drawings history loaded as tickets of the lottery as it is played today.

// The lottery a ticket is made for: its highest number (TicketNumberLimit), and the numbers a
// drawing of it holds today: `drawn`, or `drawn` + `bonus` with its bonus numbers.
struct TicketLottery {
    int maxNumber = 0;
    int drawn = 0;
    int bonus = 0;
};

// The numbers text of each drawing (the text after its first blank), in file order, for the
// tickets import; `drawings` as every reader of the drawings file takes them (two-digit numbers),
// and lineNumbers the line of the file each stands on. A drawing of earlier rules is no ticket of
// today's lottery: one holding a number above maxNumber (drawn from a larger pool), or other than
// today's count of numbers, is left out and counted.
struct DrawingTickets {
    QStringList numbers;
    QList<int> lines;  // the line of the drawings file (counted from 1) of each numbers text
    int above = 0;     // drawings left out for a number above maxNumber
    int otherSize = 0; // drawings left out for holding other than today's count of numbers
    int LeftOut() const { return above + otherSize; }
};
DrawingTickets DrawingsAsTickets(const QStringList& drawings, const QList<int>& lineNumbers,
                                 const TicketLottery& lottery);

// What loading the drawings says of the ones left out: how many of how many, and why. With none
// loaded, that none was and the tickets were left as they were.
QString LeftOutDrawingsText(const DrawingTickets& tickets, const TicketLottery& lottery);
