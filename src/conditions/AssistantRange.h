#pragma once

#include "data/DrawingsRange.h"

class Connection;

// Table tmpDrawings: the drawings of the filters assistant's range, date key and numbers text.

// Empties the table.
void EmptyTmpDrawings(Connection& connection);
// Appends the rows in their order, in one transaction with one prepared statement; raises
// DatabaseError (and nothing is added) when a row cannot be stored.
void AppendTmpDrawings(Connection& connection, const std::vector<DrawingRow>& rows);
