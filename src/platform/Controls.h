#pragma once

#include "Colors.h"

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QObject;
class QWidget;

// Properties that the program's controls carry besides what Qt gives them.

// The control's Tag: a number that families of like controls carry (number buttons 1..80, ...).
int Tag(const QObject* control);
void SetTag(QObject* control, int tag);

// The control's font colour, which some commands use as state (a picked number button is 17919).
TColor FontColor(const QWidget* control);
void SetFontColor(QWidget* control, TColor color);

// A drop-down list that opens `rows` rows high below the box (scrolling beyond), whatever the
// style would do with a list that does not fit.
void SetDropDownRows(QComboBox* box, int rows);

// The face of a colour button: its face colour, a frame in hotTrack while the mouse rests on it
// (hot tracking) and the face in highlight while it is held down. The text keeps its font colour.
void SetButtonColors(QAbstractButton* button, TColor face, TColor hotTrack, TColor highlight);

// A grid or list over the model it now has is a Tab stop only while it holds rows: an empty one
// has no cell to show the focus on. A click still gives it the focus.
void TabStopWhileFilled(QAbstractItemView* view);
