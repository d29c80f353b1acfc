#pragma once

#include "conditions/AssistantOpener.h"
#include "metrics/DrawingMetric.h"

#include <QString>
#include <optional>
#include <vector>

// What the filters assistant charts for a kind: the kind's values over the drawings at the ticked
// positions, and the chart's title.
struct KindAnalysis {
    ValueTexts values;
    QString title;
};

// "Position: " + the positions joined by ",".
QString PositionsCaption(const std::vector<int>& positions);

// The analysis of a kind: a base kind (1 to 21, 41 to 69), 109 (the numbers at the first ticked
// position), or an advanced kind 22 to 26 and 29 to 37 measured as the settings of the dialog it
// was opened from say. Nothing for a kind without an analysis, an advanced kind without settings
// or with a row that has none, or 109 without a position. A number text of the settings that
// cannot be read raises EConvertError; so does an unreadable drawing.
std::optional<KindAnalysis> AnalyseKind(int kind, const DrawingTexts& drawings,
                                        const std::vector<int>& positions,
                                        const std::optional<AssistantDialogSettings>& settings,
                                        int maxNumber);
