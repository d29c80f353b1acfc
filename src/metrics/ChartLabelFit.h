#pragma once

#include <QFont>
#include <QStringList>

// How a chart's texts stay readable when a page holds many points or bars.

// The step between labelled points on a category axis `axisWidth` wide that keeps turned labels,
// each `labelSpan` wide, whole and apart: 1 labels every point, 2 every second, and so on.
// The axis gives each label an equal share of its width, one share more than it has labels. An
// axis not laid out yet (no width) labels every point.
int AxisLabelStep(int points, double axisWidth, double labelSpan);
// The width a label turned upright takes on the axis, its text `lineHeight` high: the line and the
// chart's padding on either side.
double TurnedLabelSpan(double lineHeight);
// The number of steps, at most ten, that a values axis `axisHeight` high is divided into so that
// every level label on it, a line `lineHeight` high, has its room along the axis: one step at the
// least. An axis not laid out yet (no height) takes ten.
int ValueAxisSteps(double axisHeight, double lineHeight);

// The value written on each bar: level when the widest one fits the bar's share of the axis,
// turned when a line of text does, otherwise not shown.
enum class BarValueLabels { Level, Turned, Hidden };
BarValueLabels FitBarValueLabels(double barShare, double widestText, double lineHeight);

// The room along a chart's height for the labels turned upright under it. Qt Charts gives the
// axis under a chart at most two fifths of the height left below its title (the plot area and the
// axes), cutting longer labels short, and keeps a padding of its own within that.
double TurnedLabelRoom(double heightBelowTitle);
// The labels' own font `base` when the longest of `labels` fits the `room`, otherwise the largest
// smaller size of it that fits (no smaller than a size still readable).
QFont TurnedLabelsFont(const QFont& base, const QStringList& labels, double room);
