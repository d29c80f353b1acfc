// The page map of the statistics window: one entry per page, in tab order. A page whose
// computation is nullptr shows the range's dates and numbers alone.
#include "statistics/StatisticPage.h"

#include "statistics/DrawingPages.h"
#include "statistics/MetricPages.h"

const std::array<StatisticPage, kStatisticPageCount>& StatisticPages() {
    static const std::array<StatisticPage, kStatisticPageCount> pages = {{
        {"Base", "ComprehensiveAnalyze", "comDBGridEh", "comChart2", "DBGridEh1", "Base", CalcBaseStat,
         nullptr},
        {"Drawings Distributing", "DrawingsDistributing", "distributingDBGridEh", "", "", "",
         CalcDistributingStat, nullptr},
        {"Drawings", "DrawingsNumber", "drawingsDBGridEh", "drawingsChart2", "DBGridEh5", "Drawings",
         CalcDrawingsStat, nullptr},
        {"Hot-Cold ", "hotcold", "hotcoldDBGridEh", "hotcoldChart2", "DBGridEh7", "Hot-Cold", nullptr,
         nullptr},
        {"Odd-Even", "OddEven", "oddevenDBGridEh", "oddevenChart2", "DBGridEh3", "Odd-Even", nullptr,
         nullptr},
        {"Low-High", "BigSmall", "bigsmallDBGridEh", "bigsmallChart2", "DBGridEh4", "Low-High", nullptr,
         nullptr},
        {"Successive", "BeJoined", "bejoinedDBGridEh", "bejoinedChart2", "DBGridEh2", "Successive",
         CalcSuccessiveStat, nullptr},
        {"Sum", "SumA", "sumDBGridEh", "sumChart2", "DBGridEh6", "Sum", nullptr, nullptr},
        {"Distance", "Apart", "apartDBGridEh", "disChart2", "DBGridEh8", "Distance", CalcDistanceStat,
         nullptr},
        {"Range", "IntervalA", "intervalDBGridEh", "intervalChart2", "DBGridEh10", "Range", nullptr, nullptr},
        {"AC", "ACA", "acDBGridEh", "acChart2", "DBGridEh9", "AC", CalcACStat, nullptr},
        {"Divided", "Residue", "divDBGridEh", "divChart2", "DBGridEh11", "Divided", nullptr, nullptr},
        {"Multiple", "Multiple", "multipleDBGridEh", "muChart2", "DBGridEh12", "Multiple", nullptr, nullptr},
        {"Locked Number", "AppearCount", "appearDBGridEh", "", "", "", nullptr, nullptr},
        {"Prior Drawings", "BeforeDrawings", "beforedrawingsDBGridEh", "priChart2", "DBGridEh13",
         "Drawings Analyze", nullptr, nullptr},
        {"Units Number", "UnitsNumbers", "unitsnumberDBGridEh", "unitsChart2", "DBGridEh14",
         "Units Number Analyze", CalcUnitsNumberStat, nullptr},
        {"Lotto Number Hits ", "NumbersHits", "", "", "", "", nullptr, nullptr},
    }};
    return pages;
}
