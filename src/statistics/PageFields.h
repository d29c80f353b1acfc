#pragma once

#include "statistics/StatisticPage.h"

#include <QString>

// Appends a field the counting pages build as a window text; a null or empty text leaves the field
// empty.
void AddText(StatisticFields& fields, const QString& text);
