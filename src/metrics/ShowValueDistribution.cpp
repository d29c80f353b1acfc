/*
 * Computes the distribution once and gives it out twice, as bars to the chart and as rows to the
 * query, so both show the same counts. The computing comes first because a text that is no integer
 * throws there, with chart and table still unchanged.
 */
#include "ShowValueDistribution.h"

#include "metrics/DistributionChart.h"
#include "metrics/ValueDistribution.h"

#include "platform/QueryModel.h"

void ShowValueDistribution(TDistributionChart& chart, QueryModel* grid, Query& tmpQuery,
                           const std::vector<std::string>& values, const QString& title,
                           const QString& subtitle) {
    const ValueDistribution distribution = ComputeValueDistribution(values);
    chart.ShowBars(distribution.bars, title + QStringLiteral(" (") + subtitle + QStringLiteral(")"));
    AppendDistributionRows(tmpQuery, distribution);
    if (grid) {
        grid->setTitle(0, title);
        // Views read a caption again on this signal; 0, 0 limits it to the first column.
        emit grid->headerDataChanged(Qt::Horizontal, 0, 0);
    }
}
