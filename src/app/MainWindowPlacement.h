#pragma once

#include "WindowRoom.h"

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;
class TfrmMaim;

// Lets the push buttons of the regions (and the regions that are push buttons) be narrower than
// the style's usual least width, down to their captions' width; buttons of a fixed size keep it.
// To be called once their captions and menus are set, before the window is laid out.
void LetButtonsShrinkToCaptions(const QList<QWidget*>& regions);

// Writes the captions of the region's push buttons on two lines, broken at the blank that makes
// them narrowest: the tool column beside the tickets grid takes little of the window's width.
void FoldCaptions(QWidget* region);

// Keeps the panel at its least width, now and whenever its contents change: the number panel's
// buttons have a fixed size, more width would only spread them, and the grids beside it make
// better use of it.
void KeepNarrowest(QWidget* panel);

// The size the main window opens with: the size wanted, within the room the screen offers, but
// never below the window's minimum.
QSize OpeningSize(QSize wanted, QSize minimum, QSize room);

// Sizes and places the main window as it opens. The window gets room for a whole filter name and
// the start of its condition, and for a whole ticket of the lottery with its tag; a size restored
// from the working state is kept where it gives that room. Either way the window with its frame fits the
// screen and stands at its centre, and the splitter gives each grid the width it needs. When the
// window has been placed before (the show sequence runs again after a project is loaded), it
// keeps its place and the panes keep their widths; only a size too large for the screen is made
// to fit. Once the window system reports the real frame, a frame that sticks out of the screen
// is brought back onto it.
void PlaceMainWindow(TfrmMaim& window);
// The same within the given room on the screen, for a window with the given frame.
void PlaceMainWindow(TfrmMaim& window, const QRect& room, const QMargins& frame = {});

// After the grids' columns were fitted anew (another lottery, another store): where a grid's
// columns no longer fit its pane, the window grows within the screen and the splitter gives each
// pane the width it needs. Panes whose widths the user set by dragging the splitter keep them.
void MakeRoomForGrids(TfrmMaim& window);
// The same within the given room on the screen, for a window with the given frame.
void MakeRoomForGrids(TfrmMaim& window, const QRect& room, const QMargins& frame);

// The window size to keep in the working state: the window's size, but never more than the room
// the screen offers inside the window's frame.
QSize StoredWindowSize(const QWidget& window);
