#pragma once

#include "Colors.h"

class QObject;
class QWidget;

// Properties that the program's controls carry besides what Qt gives them.

// The control's Tag: a number that families of like controls carry (number buttons 1..80, ...).
int Tag(const QObject* control);
void SetTag(QObject* control, int tag);

// The control's font colour, which some commands use as state (a picked number button is 17919).
TColor FontColor(const QWidget* control);
void SetFontColor(QWidget* control, TColor color);
