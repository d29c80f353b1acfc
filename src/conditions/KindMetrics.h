#pragma once

#include "metrics/DrawingMetrics.h"

#include <QString>
#include <optional>

// The drawing metric of each base filter kind (1 to 21 and 41 to 69) and the kind's title; the
// default conditions and the filters assistant measure a kind through it.

// The kind's values over the drawings at the positions; nothing for a kind without a metric.
std::optional<ValueTexts> MeasureBaseKind(int kind, const DrawingTexts& drawings,
                                          const MetricPositions& positions, int maxNumber);

// The title of a base kind ("Odd", "Units (4) number count", ...); "" for any other kind.
QString BaseKindTitle(int kind);
