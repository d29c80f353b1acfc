#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QWidget;
class TfrmMaim;

// Lets the push buttons of the regions (and the regions that are push buttons) be narrower than
// the style's usual least width, down to their captions' width; buttons of a fixed size keep it.
// To be called once their captions and menus are set, before the window is laid out.
void LetButtonsShrinkToCaptions(const QList<QWidget*>& regions);

// Keeps the panel at its least width, now and whenever its contents change: the number panel's
// buttons have a fixed size, more width would only spread them, and the grids beside it make
// better use of it.
void KeepNarrowest(QWidget* panel);

// The size the main window opens with: the size wanted, within the room the screen offers, but
// never below the window's minimum.
QSize OpeningSize(QSize wanted, QSize minimum, QSize room);

// Sizes and places the main window as it opens. A size restored from the working state is kept;
// without one the window gets room for every column of the filter and tickets grids. Either way
// it fits the screen, stands at its centre, and the splitter gives each grid the width it needs.
void PlaceMainWindow(TfrmMaim& window);
// The same within the given room on the screen.
void PlaceMainWindow(TfrmMaim& window, const QRect& room);
