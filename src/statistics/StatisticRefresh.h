#pragma once

// The work of one refresh of the statistics window, without the window: the range taken from the
// drawings as the history read them, measured by the page, and written into the page's table.

#include "platform/Database.h"
#include "statistics/StatisticPage.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

// The From and To lists: the date key of every drawing of the file, in file order (repeated dates
// stay), and the items chosen in them.
struct DrawingLists {
    QStringList dates;
    DrawingRangeItems chosen;
};

// The lists over the drawings as they now stand. Lists whose dates are the drawings' date keys stay
// as they are. Otherwise (the drawings changed since the lists were filled) they take the drawings'
// date keys, and each list keeps the drawing it named where a drawing still has its date (the same
// occurrence of a repeated date), else it takes the item a new window opens on (DefaultDrawingRange).
DrawingLists FollowDrawings(const DrawingLists& lists, const std::vector<DrawingRow>& drawings);

// Takes the numbers of every drawing of input.rows (as the history read them) into input.numbers
// and selects the positions into input.selections.
void ParseStatisticRange(StatisticInput& input);

struct StatisticOutcome {
    int drawings = 0;   // rows of the range
    std::string report; // the report page's text
};

// Recomputes a page over input.rows: parses the range, runs the page's computation, and writes
// the page's table anew in one transaction (WriteStatisticTable); `step` runs once per row written. The
// report page writes no table and gives its text instead. When the range cannot be parsed or the computation
// fails, the rows are written with their date and numbers alone and then the error passes on.
StatisticOutcome RefreshStatisticPage(Connection& db, const StatisticPage& page, StatisticInput& input,
                                      const std::function<void()>& step = {});

// Writes a table anew in one transaction: every row of `rows`, its date key and numbers text in
// fields 0 and 1 and fields 2 and up from `fields`, then the rows `fields` has past the range with
// fields 0 and 1 empty; or, when `fields` gives whole rows, its rows alone. An empty text and a
// missing field are NULL.
void WriteStatisticTable(Connection& db, const QString& table, const std::vector<DrawingRow>& rows,
                         const StatisticFields& fields, const std::function<void()>& step = {});
