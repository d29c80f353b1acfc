#pragma once

// What the result grids of the reports share: their look and their save menu.

#include <QColor>

class QMenu;
class QString;
class QTableView;
class QWidget;

// The light yellow behind result grids and their input boxes (RGB 255, 255, 217).
QColor ResultBackground();
// Gives a widget the light yellow background.
void SetResultBackground(QWidget* widget);

// A read-only grid named `name`: light yellow, cells in `text` (bold when asked), titles in navy,
// whole rows selected (several at once when `multiSelect`).
QTableView* MakeResultGrid(QWidget* parent, const char* name, const QColor& text, bool bold,
                           bool multiSelect);

// Widens a grid's column, if need be, so that `text` shows whole in its cells: the grid sizes its
// columns to the rows near those on view only.
void FitColumnToText(QTableView* grid, int column, const QString& text);

// Gives back the room a grid's row titles keep: a header keeps a place for every row the grid
// once showed, also after the rows are gone, so a fresh row header of the same look takes the old
// one's place. For a grid whose model shows no rows at the time.
void RenewRowHeader(QTableView* grid);

// The grid's shortcut menu `editPopupMenu` with "Save To Html" (SaveGridToHtmlH1), "Save To Txt"
// (SaveGridToTxtT1) and "Save To Excel" (SaveToExcel1), each saving every row of the grid through
// ExportGridToFile; returned so that a window can add items of its own.
QMenu* AddGridSaveMenu(QTableView* grid);
