#pragma once

#include <QMargins>
#include <QRect>

class QScrollArea;
class QWidget;

// Windows on small screens: every window's frame lies on its screen and can be moved, and what does
// not fit the screen scrolls.

// The room a window has on its screen: the screen's area less its task bars; none before the
// window has a screen.
QRect ScreenRoom(const QWidget& window);

// Whether the window system draws frames around windows (not so on the offscreen platform).
bool WindowSystemDrawsFrames();

// The frame as the window system reports it; none before the window is framed.
QMargins ReportedFrame(const QWidget& window);

// The window's frame: title bar and borders around its inside. Known once the window system has
// framed the window; before that, where the window system draws frames, a generous estimate.
QMargins FrameMargins(const QWidget& window);

// The inside of a window of the given inside geometry and frame, moved and made smaller where
// needed so that its whole frame lies within the room.
QRect FrameWithin(const QRect& inside, const QMargins& frame, const QRect& room);

// A scroll area, without a frame, that holds a window's body: wherever the window gives it room,
// the body is laid out as its layouts want and nothing scrolls; where a small screen keeps the
// window smaller than that, the body keeps its least size and scrolls. Its size hint is the body's,
// so that a window opens as large as its body wants, while its least size is small.
QScrollArea* NewScrollingBody(QWidget* body, QWidget* parent);

// Sizes and places a window that is not the main window: no larger than its screen's room inside
// its frame, centred over `over` (over its screen's room when there is none), its whole frame on
// the screen.
void PlaceWithinScreen(QWidget& window, const QWidget* over);
// The same within the given room, for a window with the given frame.
void PlaceWithinScreen(QWidget& window, const QWidget* over, const QRect& room, const QMargins& frame);
