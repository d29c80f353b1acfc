#pragma once

// Turning the filters marked for use into the records of a filtering run.

#include "filtering/FilterStructure.h"

#include <QString>
#include <vector>

class Query;

// The fields of one Filters row that a run needs, as the table holds them (text).
struct FilterRow {
    QString Condition_Type;
    QString Condition;
    QString Condition_Caption;
    QString Condition_Tag;
    QString IncludePos;
    QString HoldRemove;
    QString Condition_Memo;
};

// The rows marked for use ("select * from Filters where Checked='1'"), read through query, in the
// order the database returns them.
std::vector<FilterRow> ReadCheckedFilterRows(Query& query);

// Builds the record of one row and appends it to records. Returns the message that stops the
// filter command, or an empty text when the row is accepted:
//   "Filter Name: [caption] condition is empty!"     the row's Condition is empty;
//   "Filter Name: [caption] condition formate error!" a condition or memo that cannot be read;
//   "Filter Name: [caption] positions are empty!"    a base filter's IncludePos is blank;
//   "Filter Name: [caption] positon formate error!"  a base filter's position beyond ticketLength
//                                                     (the record stays appended).
// Base filters (type "1") read Condition and IncludePos; the others read their memo with the
// parser of their kind: 22-24 the advanced rows, 25, 26, 29-37 and 39 the group rows, 27 the
// must-contain rows, 28 the locked rows, 38 the past drawings; any other kind gets no rows. A row
// of any other type adds nothing. A type, a kind or a base filter's positions that are not
// numbers raise EConvertError, as do the types and kinds of the rows that are not base filters.
// A memo without rows is no error: the filter's test then gives every ticket the same answer (an
// empty memo leaves the row logic empty, the tail alone such as "|$1AND" decodes it).
QString AddFilterRecord(const FilterRow& row, int ticketLength, std::vector<TFilters_Structure>& records);
