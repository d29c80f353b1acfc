#pragma once

#include <QString>
#include <string>
#include <vector>

class Query;
class QueryModel;
class TDistributionChart;

// Shows how often each value occurs: the bars on chart under the title line
// title + " (" + subtitle + ")", the rows appended to table tmp through tmpQuery (which the caller
// has emptied and opened, see PrepareTmpQuery), and title as the caption of the first column of
// the grid showing tmp (grid may be null). A value that is not a decimal integer raises EConvertError before
// anything changes.
void ShowValueDistribution(TDistributionChart& chart, QueryModel* grid, Query& tmpQuery,
                           const std::vector<std::string>& values, const QString& title,
                           const QString& subtitle);
