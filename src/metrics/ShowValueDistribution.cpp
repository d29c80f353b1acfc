#include "ShowValueDistribution.h"

#include "metrics/DistributionChart.h"
#include "metrics/ValueDistribution.h"

#include <QAbstractItemModel>

void ShowValueDistribution(TDistributionChart& chart, QAbstractItemModel* grid, Query& tmpQuery,
                           const std::vector<std::string>& values, const QString& title,
                           const QString& subtitle) {
    const ValueDistribution distribution = ComputeValueDistribution(values);
    chart.ShowBars(distribution.bars, title + QStringLiteral(" (") + subtitle + QStringLiteral(")"));
    AppendDistributionRows(tmpQuery, distribution);
    if (grid)
        grid->setHeaderData(0, Qt::Horizontal, title);
}
