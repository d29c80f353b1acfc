#pragma once

class QTableView;

// Widths of the main window's grid columns. A column is made as wide as the widest of its title
// and its texts on view (an ID column at least as wide as an ID of nine digits); a column whose
// width the user set by hand keeps that width, whatever rows the grid shows next.
void FitIdColumn(QTableView* grid, int column);
void FitTextColumn(QTableView* grid, int column);

// The tickets grid's columns ID, Tickets and Tag.
void FitTicketColumns(QTableView* grid);

// Hides or shows a column without taking it for a width set by hand.
void SetColumnShown(QTableView* grid, int column, bool shown);

// Watches the grid's title row for widths set by hand; once for each grid.
void RememberWidthsSetByHand(QTableView* grid);

// The width the grid needs to show its visible columns whole at their fitted widths, its frame
// and a vertical scroll bar included.
int WholeColumnsWidth(const QTableView* grid);
