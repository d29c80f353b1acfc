#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The drawings history loaded as tickets of the lottery as it is played today.

// The numbers text of each drawing (the text after its first blank, the line trimmed), in file
// order, for the tickets import; `drawings` as the drawings file's reader gives them, and
// lineNumbers the line of the file each stands on. A drawing holding a number above maxNumber (one
// of earlier rules, drawn from a larger pool) is no ticket of today's lottery: it is left out and
// counted. Numbers are read as the tickets import reads them: blanks removed, two digits a number.
struct DrawingTickets {
    QStringList numbers;
    QList<int> lines; // the line of the drawings file (counted from 1) of each numbers text
    int leftOut = 0;
};
DrawingTickets DrawingsAsTickets(const QStringList& drawings, const QList<int>& lineNumbers, int maxNumber);

// What loading the drawings says of the ones left out: how many of how many, and why. With none
// loaded (`loaded` 0), that none was and the tickets were left as they were.
QString LeftOutDrawingsText(int loaded, int leftOut, int maxNumber);
