#pragma once

#include <QString>

class Connection;

// The highest bonus number of the named lottery (the lottery table's PB_Max); 0 when the lottery
// is not in the table or gives none.
int HighestBonusNumber(Connection& connection, const QString& lotteryName);

// The highest bonus number of the current lottery, from the main database; 0 when not known.
int CurrentHighestBonusNumber();
