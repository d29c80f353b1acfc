#include "metrics/ChartLabelFit.h"

#include <QFontMetricsF>
#include <algorithm>

int AxisLabelStep(int points, double axisWidth, double labelSpan) {
    int step = 1;
    if (axisWidth <= 0) // not laid out yet
        return step;
    while (step < points && ((points + step - 1) / step + 1) * labelSpan > axisWidth)
        ++step;
    return step;
}

double TurnedLabelSpan(double lineHeight) {
    // Qt Charts keeps 4 pixels either side of a label and measures it a pixel larger than its line.
    constexpr double kPadding = 2 * 4 + 4;
    return lineHeight + kPadding;
}

int ValueAxisSteps(double axisHeight, double lineHeight) {
    constexpr int kMostSteps = 10;
    if (axisHeight <= 0)
        return kMostSteps;
    // A label stands at each end of every step.
    const int labels = static_cast<int>(axisHeight / TurnedLabelSpan(lineHeight));
    return std::clamp(labels - 1, 1, kMostSteps);
}

BarValueLabels FitBarValueLabels(double barShare, double widestText, double lineHeight) {
    if (widestText <= barShare)
        return BarValueLabels::Level;
    return lineHeight <= barShare ? BarValueLabels::Turned : BarValueLabels::Hidden;
}

double TurnedLabelRoom(double heightBelowTitle) {
    constexpr double kMostShare = 0.4;
    constexpr double kPadding = 6; // the axis's label padding and a pixel to spare
    return kMostShare * heightBelowTitle - kPadding;
}

QFont TurnedLabelsFont(const QFont& base, const QStringList& labels, double room) {
    constexpr double kSmallestPoints = 6;
    constexpr double kPointStep = 0.5;
    QFont font = base;
    if (room <= 0 || font.pointSizeF() <= 0) // not laid out yet, or a font sized in pixels
        return font;
    auto longest = [&labels](const QFont& f) {
        const QFontMetricsF metrics(f);
        double widest = 0;
        for (const QString& label : labels)
            widest = std::max(widest, metrics.horizontalAdvance(label));
        return widest;
    };
    while (longest(font) > room && font.pointSizeF() - kPointStep >= kSmallestPoints)
        font.setPointSizeF(font.pointSizeF() - kPointStep);
    return font;
}
