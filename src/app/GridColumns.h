#pragma once

class QTableView;

// Widths of the main window's grid columns. A column is made as wide as the widest of its title
// and its texts on view, and never narrower than its floor; a column whose width the user set by
// hand keeps that width, whatever rows the grid shows next.

// An ID column: its floor is the width of the largest ID the grid can show (0: the IDs on view).
void FitIdColumn(QTableView* grid, int column, long long largestId = 0);
// A text column.
void FitTextColumn(QTableView* grid, int column);
// A column as wide as its title, and at least `floor` pixels: the last column of a grid, which
// fills the rest of the row; its texts may be longer than the row has room for, and their start is
// what shows.
void FitTitleColumn(QTableView* grid, int column, int floor = 0);

// The tickets grid's columns ID, Tickets and Tag: room for the largest ID of the store and for a
// whole ticket of the given count of numbers.
void FitTicketColumns(QTableView* grid, long long largestId, int numbersPerTicket);

// The same for the current lottery and store: the ID column has room for the store's largest ID
// and at least for the IDs of a store of every combination of the lottery (at most eight digits
// for that), so that it keeps its width when such a store is generated; the Tickets column has
// room for a ticket with its bonus numbers.
void FitTicketColumnsToLottery(QTableView* grid);

// Hides or shows a column without taking it for a width set by hand.
void SetColumnShown(QTableView* grid, int column, bool shown);

// The grid's last column fills the rest of the row, but never becomes narrower than its fitted
// width: where the row has less room, the column keeps that width and the grid scrolls sideways to
// it. Once for each grid.
void KeepLastColumnWhole(QTableView* grid);

// Watches the grid's title row for widths set by hand; once for each grid.
void RememberWidthsSetByHand(QTableView* grid);

// The width the grid needs to show its visible columns whole at their fitted widths, its frame
// and a vertical scroll bar included.
int WholeColumnsWidth(const QTableView* grid);
